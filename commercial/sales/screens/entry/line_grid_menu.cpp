#include "line_grid_menu.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/popup_menu.h"
#include "platform/ui/type_ahead.h"

namespace rz::commercial::sales {

namespace {

// The entry of `button`: offered while it shows and is enabled; chosen, it clicks the button
// once the menu is gone and the grid's window has the focus back (the keys typed meanwhile wait
// for it, and then go to where the click left the focus).
ui::PopupEntry entryOf(QPushButton *button, const QString &caption, const QKeySequence &key)
{
    ui::PopupEntry e = ui::buttonEntry(button, QLatin1Char('&') + caption, key);
    e.run = [b = QPointer<QPushButton>(button)] {
        if (!b)
            return;
        ui::afterCurrentEvent(b, [b] {
            if (b && !b->isHidden() && b->isEnabled())
                b->click();
        });
    };
    return e;
}

} // namespace

QString LineGridMenu::insertText() { return tr("Inserir"); }
QString LineGridMenu::deleteText() { return tr("Eliminar"); }
QString LineGridMenu::alterText() { return tr("Alterar"); }

void LineGridMenu::add(QAbstractItemView *grid, const Buttons &b)
{
    QList<ui::PopupEntry> entries;
    if (b.insert)
        entries << entryOf(b.insert, insertText(), b.insertKey);
    if (b.remove)
        entries << entryOf(b.remove, deleteText(), b.removeKey);
    if (b.alter)
        entries << entryOf(b.alter, alterText(), b.alterKey);
    ui::addPopupMenu(grid, entries);
}

} // namespace rz::commercial::sales
