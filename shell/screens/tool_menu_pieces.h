#pragma once
// What the menus of the tool programs share (morvath's users menu, tenbrisk's backup menu): the
// suite's title, large and bold, and the language box.
#include <QComboBox>
#include <functional>

class QLabel;
class QWidget;

namespace rz::shell {

// "Gestão de Rudezo e Sócios" (not translated), centred, bold, 1.6 times the usual size.
QLabel *makeSuiteTitle(QWidget *parent);

// The language box (ComboLingua): Português, English, España, showing `shown` at first. Picking one
// in the box is choose().
class LanguageBox : public QComboBox {
    Q_OBJECT
public:
    LanguageBox(QWidget *parent, int shown, std::function<void()> switched);
    // Makes `lingua` (0 Portuguese, 1 English, 2 Spanish) the session's language, shows the language
    // taken, and runs `switched` (the menu's texts).
    void choose(int lingua);

private:
    std::function<void()> switched_;
};

} // namespace rz::shell
