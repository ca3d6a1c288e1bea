#pragma once
// A walk of the look-ups and pop-up menus of a screen's controls, as the clerk reaches them: each
// control of a table is shown (its page turned to) and focused, its pop-up menu opened by the right
// button, the Menu key and Shift+F10 shows the entries the form names, each entry is chosen from it
// (by one trigger after another), and Insert and Ctrl+Insert are pressed in it; what opens is the
// list's statement, which the look-ups hand to `tables::refLookupAnswer` (answered with nothing
// chosen, so that the field stays as it was).
#include <QApplication>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "common/tables/screens/reference_table_forms.h"
#include "tests/commercial_sales/line_grid_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/popup_walk.h"

namespace rz::test::lookups {

struct Walk {
    const char *control;   // its object name
    QStringList entries;   // the pop-up menu's captions, in order
    QStringList reads;     // what each entry opens (the list's statement; empty: no list)
    QString insert;        // what Insert opens (empty: nothing)
    QString ctrlInsert;    // what Ctrl+Insert opens (empty: nothing)
};

// The statements the look-ups were asked for while it lives, none chosen.
class Asked {
public:
    Asked()
    {
        tables::refLookupAnswer = [this](const QString &sql) -> std::optional<QVariantMap> {
            reads << sql;
            return std::nullopt;
        };
    }
    ~Asked() { tables::refLookupAnswer = nullptr; }
    Asked(const Asked &) = delete;
    Asked &operator=(const Asked &) = delete;
    QStringList reads;
};

// The page of every tab widget above `w` (inside `screen`) turned to the one that holds it.
inline void showPageOf(QWidget *screen, QWidget *w)
{
    for (QWidget *child = w, *p = w->parentWidget(); p && p != screen; child = p, p = p->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(p))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(child);
}

// What one trigger opened: nothing asked is an empty text.
inline QString opened(Asked &asked, QWidget *window, const std::function<void()> &trigger)
{
    const qsizetype before = asked.reads.size();
    trigger();
    (void)lines::backToWindow(window);
    return asked.reads.size() > before ? asked.reads.last() : QString();
}

// Walks `cases` on `screen`; the faults found, each naming its control and trigger.
inline QStringList walk(QWidget *screen, const QList<Walk> &cases)
{
    static const PopupBy kBy[] = {PopupBy::RightButton, PopupBy::MenuKey, PopupBy::ShiftF10};
    static const char *const kByName[] = {"right button", "Menu key", "Shift+F10"};
    QStringList faults;
    Asked asked;
    int turn = 0;
    (void)lines::backToWindow(screen);
    for (const Walk &c : cases) {
        auto *w = screen->findChild<QWidget *>(QLatin1String(c.control));
        if (!w || !w->isEnabled()) {
            faults << QStringLiteral("%1: not there or disabled").arg(QLatin1String(c.control));
            continue;
        }
        const auto focus = [&] {
            showPageOf(screen, w);
            w->setFocus(Qt::MouseFocusReason);
            settle();
        };
        focus();
        for (int b = 0; b < 3; ++b) {
            const QStringList shown = openPopup(w, kBy[b]);
            (void)lines::backToWindow(screen);
            if (shown != c.entries)
                faults << QStringLiteral("%1, %2: [%3]").arg(QLatin1String(c.control), QLatin1String(kByName[b]), shown.join(QLatin1String(", ")));
        }
        for (int i = 0; i < c.entries.size() && i < c.reads.size(); ++i) {
            if (c.reads[i].isEmpty())
                continue;
            focus();
            const int b = turn++ % 3;
            bool chosen = false;
            const QString read = opened(asked, screen, [&] { openPopup(w, kBy[b], c.entries[i], &chosen); });
            if (!chosen || read != c.reads[i])
                faults << QStringLiteral("%1, \"%2\" by %3: %4").arg(QLatin1String(c.control), c.entries[i], QLatin1String(kByName[b]), read);
            if (screen->focusWidget() != w)
                faults << QStringLiteral("%1, \"%2\": the focus not back on it").arg(QLatin1String(c.control), c.entries[i]);
        }
        for (const auto &[mods, expected] : {std::pair{Qt::KeyboardModifiers(Qt::NoModifier), c.insert},
                                            std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), c.ctrlInsert}}) {
            focus();
            const QString read = opened(asked, screen, [&] { QTest::keyClick(w, Qt::Key_Insert, mods); });
            if (read != expected)
                faults << QStringLiteral("%1, %2Insert: %3").arg(QLatin1String(c.control), mods ? QStringLiteral("Ctrl+") : QString(), read);
        }
    }
    return faults;
}

} // namespace rz::test::lookups
