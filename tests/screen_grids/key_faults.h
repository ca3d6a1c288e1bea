#pragma once
// The keys of a screen's buttons and pages, as the sweep over every screen checks them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QHash>
#include <QKeySequence>
#include <QMenuBar>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/ui/button_keys.h"
#include "platform/ui/key_style.h"
#include "platform/ui/screen.h"

namespace rz::test {

// The keyboard alone reaches every button and page of a screen: each push or tool button with a
// caption (or a tooltip), and each one that shows and acts whatever its caption ("..."), has a
// key, no two of them that show together the same, shown in its tooltip; none, and no page, takes
// a letter of a menu bar of the window; a screen with pages turns them by Ctrl+Tab (its shortcut
// is there).
inline QStringList keyFaults(QWidget *w, const QString &where)
{
    QStringList out;
    if (!qobject_cast<ui::Screen *>(w))
        return out;
    // Buttons on different pages of one tab widget or stack never show at once: they may share a key.
    const auto pageOf = [](const QWidget *b) {
        QHash<const QWidget *, const QWidget *> pages;
        for (const QWidget *c = b; c && !c->isWindow(); c = c->parentWidget()) {
            const auto *stack = qobject_cast<const QStackedWidget *>(c->parentWidget());
            const auto *layout = stack ? qobject_cast<const QStackedLayout *>(stack->layout()) : nullptr;
            if (layout && layout->stackingMode() == QStackedLayout::StackOne && stack->indexOf(const_cast<QWidget *>(c)) >= 0)
                pages.insert(stack, c);
        }
        return pages;
    };
    const auto together = [&](const QWidget *a, const QWidget *b) {
        const auto pa = pageOf(a), pb = pageOf(b);
        for (auto it = pa.begin(); it != pa.end(); ++it)
            if (pb.contains(it.key()) && pb.value(it.key()) != it.value())
                return false;
        return true;
    };
    QSet<int> menus;
    for (QMenuBar *bar : w->findChildren<QMenuBar *>())
        if (bar->window() == w)
            for (QAction *a : bar->actions())
                if (const QKeySequence m = QKeySequence::mnemonic(a->text()); !m.isEmpty())
                    menus.insert(m[0].toCombined());
    // Shown now, or once its page is: nothing between it and the window hidden but a page.
    const auto wouldShow = [w](const QWidget *b) {
        for (const QWidget *c = b; c && c != w; c = c->parentWidget()) {
            const auto *stack = qobject_cast<const QStackedWidget *>(c->parentWidget());
            if (c->isHidden() && !(stack && stack->indexOf(const_cast<QWidget *>(c)) >= 0))
                return false;
        }
        return true;
    };
    const auto inControl = [w](const QWidget *b) {
        for (const QWidget *p = b->parentWidget(); p && p != w; p = p->parentWidget())
            if (qobject_cast<const QTabBar *>(p) || qobject_cast<const QCalendarWidget *>(p))
                return true;
        return false;
    };
    QMultiHash<int, QAbstractButton *> owners;
    static const QRegularExpression letter(QStringLiteral("\\w"));
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if ((!qobject_cast<QPushButton *>(b) && !qobject_cast<QToolButton *>(b)) || b->window() != w || inControl(b))
            continue;
        const QString caption = b->text().isEmpty() ? b->toolTip() : b->text();
        if (!caption.contains(letter) && !(wouldShow(b) && b->isEnabled()))
            continue;
        const QKeySequence k = ui::buttonKey(b);
        const QString name = b->objectName().isEmpty() ? caption : b->objectName();
        if (k.isEmpty()) {
            out << QStringLiteral("%1: button %2 has no key").arg(where, name);
            continue;
        }
        if (!ui::keyHint(b).contains(k.toString(QKeySequence::NativeText)))
            out << QStringLiteral("%1: button %2 does not show its key").arg(where, name);
        // Without the mouse too: the caption drawn underlines its letter or writes the key.
        const QString drawn = ui::keyCaption(b);
        if (!qobject_cast<const ui::KeyStyle *>(QApplication::style())
            || (QKeySequence::mnemonic(drawn) != k && !drawn.contains(k.toString(QKeySequence::NativeText))))
            out << QStringLiteral("%1: button %2 does not show its key in its caption").arg(where, name);
        const int c = k[0].toCombined();
        if (menus.contains(c))
            out << QStringLiteral("%1: button %2 takes %3 of the menu bar").arg(where, name, k.toString());
        for (QAbstractButton *o : owners.values(c))
            if (together(o, b))
                out << QStringLiteral("%1: buttons %2 and %3 share %4").arg(where, o->objectName().isEmpty() ? o->text() : o->objectName(), name, k.toString());
        owners.insert(c, b);
    }
    bool pages = false;
    for (QTabWidget *t : w->findChildren<QTabWidget *>()) {
        if (t->window() != w)
            continue;
        pages = pages || t->count() > 1;
        for (int i = 0; i < t->count(); ++i)
            if (const QKeySequence m = QKeySequence::mnemonic(t->tabText(i)); !m.isEmpty() && menus.contains(m[0].toCombined()))
                out << QStringLiteral("%1: page %2 takes %3 of the menu bar").arg(where, t->tabText(i), m.toString());
    }
    if (pages) {
        bool ctrlTab = false;
        for (QShortcut *sc : w->findChildren<QShortcut *>())
            ctrlTab = ctrlTab || sc->key() == QKeySequence(Qt::CTRL | Qt::Key_Tab);
        if (!ctrlTab)
            out << QStringLiteral("%1: its pages have no key").arg(where);
    }
    return out;
}

} // namespace rz::test
