/*
 * Creates the pair of buttons at the foot of an account screen, names them and appends them to the
 * caller's row, then hands back both pointers with no signal connected. The screen is their
 * parent, so Qt deletes them with it, and the returned struct owns nothing.
 */
#include "common/accounts/screens/screen_buttons.h"

#include <QBoxLayout>
#include <QPushButton>

#include "platform/ui/screen.h"

namespace rz::accounts {

namespace {

QPushButton *namedButton(rz::ui::Screen *screen, const QString &caption, const QString &name)
{
    auto *b = new QPushButton(caption, screen);
    b->setObjectName(name);
    return b;
}

} // namespace

DeletionButtons addDeletionButtons(rz::ui::Screen *screen, QBoxLayout *row, const QString &eraseCaption, const QString &closeCaption,
                                   const QString &eraseName)
{
    const DeletionButtons b{namedButton(screen, eraseCaption, eraseName), namedButton(screen, closeCaption, QStringLiteral("BotTerminar"))};
    for (QPushButton *p : {b.erase, b.close}) {
        p->setAutoDefault(false);
        rz::ui::Screen::skipChecksOnFocus(p);
        row->addWidget(p);
    }
    return b;
}

PrintAndClose addPrintAndClose(rz::ui::Screen *screen, QBoxLayout *row, const QString &printCaption, const QString &closeCaption)
{
    const PrintAndClose b{namedButton(screen, printCaption, QStringLiteral("BotPrint")), namedButton(screen, closeCaption, QStringLiteral("BotTerminar"))};
    // The print button is left out, so taking the focus with it still runs the check of the field
    // being left.
    rz::ui::Screen::skipChecksOnFocus(b.close);
    row->addWidget(b.print);
    row->addWidget(b.close);
    return b;
}

} // namespace rz::accounts
