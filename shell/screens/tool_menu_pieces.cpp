/*
 * Builds the title label and the language box for menus; a pick in the box changes the session's
 * language and then runs the caller's callback.
 */
#include "shell/screens/tool_menu_pieces.h"

#include <QLabel>
#include <QSignalBlocker>

#include "platform/core/session.h"

namespace rz::shell {

QLabel *makeSuiteTitle(QWidget *parent)
{
    auto *title = new QLabel(QStringLiteral("Gestão de Rudezo e Sócios"), parent);
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

LanguageBox::LanguageBox(QWidget *parent, int shown, std::function<void()> switched) : QComboBox(parent), switched_(std::move(switched))
{
    setObjectName(QStringLiteral("ComboLingua"));
    addItems({QStringLiteral("Português"), QStringLiteral("English"), QStringLiteral("España")});
    setCurrentIndex(shown);
    // Connected after the first index is set, so that showing the starting language does not count
    // as a choice.
    connect(this, &QComboBox::currentIndexChanged, this, &LanguageBox::choose);
}

void LanguageBox::choose(int lingua)
{
    lingua = session::setLinguaActiva(lingua);
    if (currentIndex() != lingua) {
        // The session may settle on another language than asked; without the blocker, showing it
        // would call choose() again.
        const QSignalBlocker block(this);
        setCurrentIndex(lingua);
    }
    if (switched_)
        switched_();
}

} // namespace rz::shell
