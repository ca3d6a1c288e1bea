/*
 * Opens a control's pop-up menu with synthetic events, reads it from inside the menu's own event
 * loop, and puts a window back in front afterwards. openPopup starts a timer before it sends the
 * event, since the call may not return while the menu is up; the timer's handler fills the
 * captions and closes the menu.
 */
#include "tests/support/popup_walk.h"

#include "tests/support/keys.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace rz::test {

QStringList openPopup(QWidget *w, PopupBy by, const QString &choose, bool *chosen)
{
    QStringList captions;
    QPointer<QAction> pick;
    bool found = false;
    // The menu runs a loop of its own: it is read and closed from a timer of that loop.
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped first, so that a tick during the choice does not read the menu a second time.
        look.stop();
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isVisible()) {
                QString text = a->text();
                text.remove(QLatin1Char('&'));
                captions << text;
                // A disabled entry is listed but not picked; of two entries with the same caption
                // the first wins. "&Open" is matched as "Open".
                if (!choose.isEmpty() && text == choose && a->isEnabled() && !pick)
                    pick = a;
            }
        // Chosen as the user does: the entry made current, then Enter (the menu closes first).
        if (pick) {
            found = true;
            menu->setActiveAction(pick);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    look.start();
    if (by == PopupBy::MenuKey) {
        QTest::keyClick(w, Qt::Key_Menu);
    } else if (by == PopupBy::ShiftF10) {
        QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // A scroll area receives its mouse events on the viewport, so the event goes there.
        auto *area = qobject_cast<QAbstractScrollArea *>(w);
        QWidget *to = area ? area->viewport() : w;
        const QPoint at = to->rect().center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, to->mapToGlobal(at));
        QApplication::sendEvent(to, &e);
    }
    // Still running when no menu opened; the captions are then empty.
    look.stop();
    if (chosen)
        *chosen = found;
    return captions;
}

QString wayName(PopupBy by)
{
    switch (by) {
    case PopupBy::RightButton:
        return QStringLiteral("right button");
    case PopupBy::MenuKey:
        return QStringLiteral("Menu key");
    case PopupBy::ShiftF10:
        return QStringLiteral("Shift+F10");
    }
    return {};
}

bool backToWindow(QWidget *window)
{
    // Pending events run first, as they may change which window is active.
    settle();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        settle();
    }
    return true;
}

} // namespace rz::test
