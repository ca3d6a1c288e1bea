/*
 * Hangs one helper object on a control, as its child, and finds it again later, so that further
 * calls add entries to the same menu. The helper filters the control's events: a menu key builds a
 * fresh menu from the entries offered then, while an entry's own key triggers that entry's action.
 * A choice in the menu triggers the same action, so both ways end in the entry's run. The look-up
 * functions only prepare entries, with default keys or wrapped actions, before handing them on.
 */
#include "platform/ui/popup_menu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace rz::ui {

namespace {

// PopupMenu has no Q_OBJECT, so findChild matches any QObject: this name alone tells the helper
// from the control's other children.
const char *const kObjectName = "rzPopupMenu";

bool isOffered(const PopupEntry &e)
{
    return !e.offered || e.offered();
}

QKeySequence pressed(const QKeyEvent *k)
{
    // Insert on the keypad arrives with KeypadModifier set; without that flag it equals the plain
    // Insert of an entry's key. Ctrl, Shift and Alt still count.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return QKeySequence(QKeyCombination(mods, Qt::Key(k->key())));
}

class PopupMenu : public QObject {
public:
    explicit PopupMenu(QWidget *w) : QObject(w), w_(w)
    {
        setObjectName(QLatin1String(kObjectName));
        w->installEventFilter(this);
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // A list's right button reaches its viewport: the list says where, in the viewport's terms.
        auto *area = qobject_cast<QAbstractScrollArea *>(w);
        QObject::connect(w, &QWidget::customContextMenuRequested, this, [this, area](const QPoint &at) {
            open((area ? area->viewport() : w_.data())->mapToGlobal(at));
        });
    }

    void add(const QList<PopupEntry> &entries)
    {
        for (const PopupEntry &e : entries) {
            // Each entry is an action of the control too, found by its name.
            auto *a = new QAction(e.caption, w_);
            if (!e.objectName.isEmpty())
                a->setObjectName(e.objectName);
            QObject::connect(a, &QAction::triggered, this, [run = e.run] {
                if (run)
                    run();
            });
            entries_.append({e, a});
        }
    }

    QStringList captions() const
    {
        QStringList out;
        for (const auto &e : entries_)
            if (isOffered(e.entry))
                out << e.entry.caption;
        return out;
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        // The X platform follows the Menu key with a pop-up request of its own: the key opened the
        // menu already.
        if (e->type() == QEvent::ContextMenu && static_cast<QContextMenuEvent *>(e)->reason() == QContextMenuEvent::Keyboard)
            return true;
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const bool menuKey = (k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier)
                             || (k->key() == Qt::Key_F10 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
        const Entry *hit = nullptr;
        if (!menuKey) {
            const QKeySequence typed = pressed(k);
            // The first offered entry with the key wins, in the order added. One not offered is
            // passed over, so a later entry may share its key.
            for (const auto &entry : entries_)
                if (!entry.entry.key.isEmpty() && entry.entry.key == typed && isOffered(entry.entry)) {
                    hit = &entry;
                    break;
                }
            if (!hit)
                return false;
        }
        e->accept();   // the key comes to the control, not to a shortcut of the screen
        // An accepted ShortcutOverride makes Qt send the same key again as a KeyPress. Only that
        // second event acts, or one press would run the entry twice.
        if (e->type() == QEvent::KeyPress) {
            if (menuKey)
                open(w_->mapToGlobal(keyboardPoint()));
            else
                hit->action->trigger();
        }
        return true;
    }

private:
    // The action belongs to the control and outlives each menu shown.
    struct Entry {
        PopupEntry entry;
        QAction *action;
    };

    // Where a menu opened by a key shows: at the text cursor, the current row, or the middle.
    QPoint keyboardPoint() const
    {
        if (auto *line = qobject_cast<QLineEdit *>(w_.data()))
            return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        if (auto *view = qobject_cast<QAbstractItemView *>(w_.data())) {
            // The rectangle is in the viewport's terms and the caller maps from the control, hence
            // the mapTo. Without a current row it is invalid, and the middle serves.
            const QRect r = view->visualRect(view->currentIndex());
            if (r.isValid())
                return view->viewport()->mapTo(view, r.center());
        }
        return w_->rect().center();
    }

    void open(const QPoint &global)
    {
        QMenu menu(w_);
        menu.setObjectName(QStringLiteral("PopupMenu"));
        for (const auto &entry : entries_)
            if (isOffered(entry.entry)) {
                QAction *shown = menu.addAction(entry.entry.caption);
                shown->setShortcut(entry.entry.key);
                // The menu's action lasts only as long as this menu; it passes the choice on to
                // the lasting one.
                QObject::connect(shown, &QAction::triggered, entry.action, &QAction::trigger);
            }
        if (menu.isEmpty())
            return;
        menu.exec(global);
    }

    QPointer<QWidget> w_;
    QList<Entry> entries_;
};

// Direct children only: the menu of a control inside `w` must not be taken for its own.
PopupMenu *popupOf(const QWidget *w)
{
    return w ? w->findChild<PopupMenu *>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void addPopupMenu(QWidget *w, const QList<PopupEntry> &entries)
{
    if (!w || entries.isEmpty())
        return;
    PopupMenu *menu = popupOf(w);
    if (!menu)
        menu = new PopupMenu(w);
    menu->add(entries);
}

void addSearches(QWidget *field, QList<PopupEntry> searches)
{
    // Keys go by position: if the first entry carries F5, the second still gets Ctrl+Insert, not
    // Insert. From the third on, an entry without a key stays without one.
    for (int i = 0; i < searches.size() && i < 2; ++i)
        if (searches[i].key.isEmpty())
            searches[i].key = i == 0 ? QKeySequence(Qt::Key_Insert) : QKeySequence(Qt::CTRL | Qt::Key_Insert);
    addPopupMenu(field, searches);
}

void addSearchMenu(QWidget *field, const QList<QAction *> &searches)
{
    QList<PopupEntry> entries;
    for (QAction *a : searches) {
        if (!a)
            continue;
        PopupEntry e;
        e.caption = a->text();
        // The entry stays in the menu after its action is deleted; choosing it then does nothing.
        e.run = [a = QPointer<QAction>(a)] {
            if (a)
                a->trigger();
        };
        entries.append(e);
    }
    addSearches(field, entries);
}

PopupEntry buttonEntry(QAbstractButton *button, const QString &caption, QKeySequence key)
{
    // `button` must not be null here. If it is deleted later, the pointer turns null and the entry
    // is no longer offered.
    QPointer<QAbstractButton> b(button);
    PopupEntry e;
    e.caption = caption;
    e.key = std::move(key);
    e.objectName = button->objectName();
    e.run = [b] {
        if (b && b->isEnabled())
            b->click();
    };
    // isHidden looks at the button's own state, so a button on a page that is not in front is
    // still offered.
    e.offered = [b] { return b && b->isEnabled() && !b->isHidden(); };
    return e;
}

QStringList popupCaptions(const QWidget *w)
{
    const PopupMenu *menu = popupOf(w);
    return menu ? menu->captions() : QStringList();
}

} // namespace rz::ui
