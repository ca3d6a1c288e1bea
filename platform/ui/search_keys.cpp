/*
 * Ties a list of actions to a line edit: a filter owned by the field turns Insert presses into
 * triggers of the first two, and a menu built at each request lists them all.
 */
#include "search_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace rz::ui {

namespace {

class InsertKeys : public QObject {
public:
    InsertKeys(QLineEdit *field, QAction *first, QAction *second) : QObject(field), first_(first), second_(second) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert) {
            e->accept();   // the key comes to the field, not to a shortcut of the screen
            return true;
        }
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert) {
            // Only Ctrl is tested, so Shift+Insert runs the first search too instead of pasting.
            QAction *a = static_cast<QKeyEvent *>(e)->modifiers() & Qt::ControlModifier ? second_ : first_;
            if (a)
                a->trigger();
            // Eaten even without an action: with one search, Ctrl+Insert does nothing, not even
            // copy.
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QAction *first_;
    QAction *second_;
};

} // namespace

void addSearchMenu(QLineEdit *field, const QList<QAction *> &searches)
{
    if (searches.isEmpty())
        return;
    // value() gives null past the end, so a single search leaves the second null.
    field->installEventFilter(new InsertKeys(field, searches.value(0), searches.value(1)));
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field, searches](const QPoint &at) {
        QMenu menu(field);
        // The menu does not own the actions, so they outlive it.
        for (QAction *a : searches)
            menu.addAction(a);
        menu.exec(field->mapToGlobal(at));
    });
}

} // namespace rz::ui
