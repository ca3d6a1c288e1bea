#pragma once
// Every button shows its key without the mouse: the program's style underlines, in the caption,
// the letter its Alt key types ("Inserir" with Alt+N underlines the "n"), whether the key is the
// caption's mnemonic or one given by keyButton, and writes the key beside a caption that lacks
// its letter ("... Alt+D", "Recibo F2"). Mnemonics show always, not only while Alt is held.
// Only what is drawn changes: the button's text and its keys stay as they are.
// The control that has the focus shows it however the focus came to it (by Enter, by a screen's
// own move, not only by Tab): a check box or radio button its focus frame, a list or grid a frame
// in the highlight colour.
#include <QProxyStyle>
#include <QString>

class QAbstractButton;
class QWidget;

namespace rz::ui {

// The caption `button` shows: its text with the letter of its key underlined ('&' before it),
// or with the key written after it when the caption has no such letter. Its text when it has no
// key.
QString keyCaption(const QAbstractButton *button);

// Makes room on the buttons of `window` whose caption has no letter for their key for the key
// written beside it (giveButtonKeys calls it once the keys are given).
void widenForKeys(QWidget *window);

class KeyStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Makes the application's style show the buttons' keys (once; every program and test at start).
void useKeyStyle();

} // namespace rz::ui
