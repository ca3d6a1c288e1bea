#include "line_grid_menu.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/type_ahead.h"


namespace rz::commercial::sales {

namespace {

struct Entry {
    QString caption;
    QPointer<QPushButton> button;
    QKeySequence key;
};

// Shows the menu at `at` (the grid viewport's coordinates); the entry chosen clicks its button.
void openMenu(QAbstractItemView *grid, const QList<Entry> &entries, const QPoint &at)
{
    QMenu menu(grid);
    menu.setObjectName(QStringLiteral("LineGridMenu"));
    QList<QPair<QAction *, QPointer<QPushButton>>> actions;
    for (const Entry &e : entries) {
        if (!e.button || e.button->isHidden())
            continue;
        QString caption = QLatin1Char('&') + e.caption;
        // The key the button has on the grid, shown beside the entry.
        if (!e.key.isEmpty())
            caption += QLatin1Char('\t') + e.key.toString(QKeySequence::NativeText);
        QAction *a = menu.addAction(caption);
        a->setEnabled(e.button->isEnabled());
        actions.append({a, e.button});
    }
    if (actions.isEmpty())
        return;
    QAction *chosen = menu.exec(grid->viewport()->mapToGlobal(at));
    for (const auto &[a, b] : actions) {
        if (a != chosen || !b)
            continue;
        // Once the menu is gone and its window has the focus back (the keys typed meanwhile wait).
        ui::afterCurrentEvent(b, [b = b] {
            if (b && !b->isHidden() && b->isEnabled())
                b->click();
        });
    }
}

// The Menu key and Shift+F10 on the grid: the menu over its current line.
class MenuKeys : public QObject {
public:
    MenuKeys(QAbstractItemView *grid, QList<Entry> entries) : QObject(grid), grid_(grid), entries_(std::move(entries)) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        const bool menuKey = k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier;
        const bool shiftF10 = k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier;
        if (!menuKey && !shiftF10)
            return false;
        e->accept();
        if (e->type() == QEvent::KeyPress) {
            const QRect r = grid_->visualRect(grid_->currentIndex());
            openMenu(grid_, entries_, r.isValid() ? r.center() : QPoint(0, 0));
        }
        return true;
    }

private:
    QAbstractItemView *grid_;
    QList<Entry> entries_;
};

} // namespace

QString LineGridMenu::insertText() { return tr("Inserir"); }
QString LineGridMenu::deleteText() { return tr("Eliminar"); }
QString LineGridMenu::alterText() { return tr("Alterar"); }

void LineGridMenu::add(QAbstractItemView *grid, const Buttons &b)
{
    const QList<Entry> entries{{insertText(), b.insert, b.insertKey}, {deleteText(), b.remove, b.removeKey}, {alterText(), b.alter, b.alterKey}};
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, grid,
                     [grid, entries](const QPoint &at) { openMenu(grid, entries, at); });
    grid->installEventFilter(new MenuKeys(grid, entries));
}

} // namespace rz::commercial::sales
