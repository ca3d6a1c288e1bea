/*
 * Drives a screen through a table of steps and gathers what went wrong as text, so that one run
 * reports several faults together. walkSteps does the work: walkLookups and menusShow build the
 * table for it, walk passes on the caller's, and fire triggers one control without a table. What a
 * look-up opens reaches the walk through a shared list: the handler that LookupAnswers installs
 * adds to `reads`, which walkLookups and walk pass as `opened`. The handler must therefore be in
 * place before the walk begins. onScreen and enterIn serve tests that work a dialog or a field
 * directly.
 */
#include "tests/support/lookup_walk.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "common/tables/screens/reference_table_forms.h"
#include "shell/screens/command_registry.h"
#include "tests/support/keys.h"

namespace rz::test {

// A key wins over the menu fields. byMenu(PopupBy::MenuKey, "List") reads `"List" by Menu key`;
// without a caption only the way is named.
QString Trigger::name() const
{
    if (!key.isEmpty())
        return key.toString();
    return caption.isEmpty() ? wayName(by) : QStringLiteral("\"%1\" by %2").arg(caption, wayName(by));
}

LookupAnswers::LookupAnswers(Answer answer) : answer_(answer)
{
    // The handler captures `this`, so it must not outlive the object. There is one slot: a second
    // LookupAnswers takes it over, and the end of either empties it.
    tables::refLookupAnswer = [this](const QString &sql) -> std::optional<QVariantMap> {
        // Kept before anything can fail, so the walk sees even a read that is not run or is
        // refused.
        reads << sql;
        chosen.clear();
        db::Params bound;
        for (const auto &[name, v] : params)
            if (sql.contains(name, Qt::CaseInsensitive))
                bound.emplace_back(name, v);
        // A read that names a parameter not given is only kept.
        static const QRegularExpression placeholder(QStringLiteral("(?<![:\\w]):\\w+"));
        // The pattern skips a colon that follows a colon or a word character: in `x = :code::text`
        // only `:code` is found. The captured name keeps its colon, so the names in `params` need
        // theirs too.
        for (auto it = placeholder.globalMatch(sql); it.hasNext();) {
            const QString name = it.next().captured(0);
            if (std::none_of(bound.begin(), bound.end(), [&](const auto &p) { return p.first.compare(name, Qt::CaseInsensitive) == 0; }))
                return std::nullopt;
        }
        // A refusal by the database becomes a fault here instead of an exception passing through
        // the screen that asked.
        try {
            QSqlQuery q = db::exec(db::club(), sql, bound);
            // Only the row's text is trimmed: a stored "12  " matches the value 12, but a value
            // with blanks at its ends matches nothing.
            for (const QVariantMap &row : db::rowMaps(q))
                if (column.isEmpty() || row.value(column).toString().trimmed() == value.toString()) {
                    // With None the statement has still been run, so a read that the database
                    // refuses is found in this mode too.
                    if (answer_ == Answer::None)
                        break;
                    chosen = row;
                    return row;
                }
        } catch (const db::DbError &e) {
            faults << sql + QStringLiteral(": ") + QString::fromStdString(e.what());
        }
        // No matching row, None and a refused read all end here, with `chosen` left empty.
        return std::nullopt;
    };
}

LookupAnswers::~LookupAnswers() { tables::refLookupAnswer = nullptr; }

namespace {

QString shownText(QWidget *w)
{
    // A missing field gives a text that shows up in the fault, where a null pointer would end the
    // run.
    if (!w)
        return QStringLiteral("(no such field)");
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return w->property("text").toString();
}

// The window in front again after a trigger, as the window system makes it, unless the trigger
// closed it or a window it opened stands over it.
void backInFront(QWidget *screen)
{
    QWidget *window = screen->window();
    QWidget *modal = QApplication::activeModalWidget();
    // The screen may itself be the modal window, which does not count as one standing over it.
    if (window->isVisible() && !QApplication::activePopupWidget() && (!modal || modal == window))
        (void)backToWindow(window);
}

// Triggers `t` on `w`: the captions its menu showed, `*chosen` false when it did not offer the entry.
QStringList pull(QWidget *w, const Trigger &t, bool *chosen)
{
    *chosen = true;
    if (t.key.isEmpty())
        return openPopup(w, t.by, t.caption, chosen);
    // Only the first combination of the sequence is sent. `*chosen` stays true for a key, as there
    // is no entry to miss.
    const QKeyCombination k = t.key[0];
    QTest::keyClick(w, k.key(), k.keyboardModifiers());
    return {};
}

} // namespace

// A menu trigger without a caption returns false, since openPopup reports true only for an entry
// it picked.
bool fire(QWidget *w, const Trigger &t)
{
    workIn(w);
    bool chosen = true;
    (void)pull(w, t, &chosen);
    settle();
    return chosen;
}

// A step that cannot get as far as its trigger is given its fault and left; the steps after it
// still run.
QStringList walkSteps(QWidget *screen, QStringList &opened, const QList<Step> &steps, const WalkOptions &options)
{
    QStringList faults;
    for (const Step &s : steps) {
        const QString control = QLatin1String(s.control);
        const auto fault = [&](const QString &what) { faults << QStringLiteral("%1 by %2: %3").arg(control, s.by.name(), what); };
        if (screen->window()->isVisible())
            (void)backToWindow(screen->window());
        // Runs before the control is looked up, so it may create or enable that control.
        if (s.setUp && !s.setUp(screen)) {
            fault(QStringLiteral("not brought to the state it works in"));
            continue;
        }
        auto *w = screen->findChild<QWidget *>(control);
        if (!w || !w->isEnabled()) {
            fault(QStringLiteral("not there or disabled"));
            continue;
        }
        // The page is turned first, because a control on a hidden page cannot take the focus.
        showPageOf(screen, w);
        (void)backToWindow(w->window());
        if (QApplication::focusWidget() != w) {
            w->setFocus(options.focus);
            settle();
        }
        if (QWidget *f = QApplication::focusWidget(); f != w) {
            fault(QStringLiteral("cannot be reached (the focus on %1)").arg(f ? f->objectName() : QStringLiteral("nothing")));
            continue;
        }
        // Emptied at the last moment, so that reads caused by setUp or by the focus moving are not
        // laid to the trigger.
        opened.clear();
        bool chosen = false;
        const QStringList shown = pull(w, s.by, &chosen);
        if (s.by.key.isEmpty()) {
            // Captions are compared whole and in order; a control without an entry in `menus` is
            // not checked.
            if (const auto m = options.menus.constFind(control); m != options.menus.cend() && shown != *m)
                fault(QStringLiteral("the menu shows [%1], not [%2]").arg(shown.join(QStringLiteral(", ")), m->join(QStringLiteral(", "))));
            if (!s.by.caption.isEmpty() && !chosen) {
                fault(QStringLiteral("the menu does not offer it"));
                continue;
            }
        }
        settle();
        backInFront(screen);
        // The whole list must match: a read asked twice is a fault, shown as [A | A].
        if (opened != (s.read.isEmpty() ? QStringList() : QStringList{s.read}))
            fault(QStringLiteral("opened [%1]").arg(opened.join(QStringLiteral(" | "))));
        if (s.shows) {
            QString text = shownText(screen->findChild<QWidget *>(QLatin1String(s.shows)));
            if (options.trimmed)
                text = text.trimmed();
            if (text != s.text)
                fault(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(QLatin1String(s.shows), text, s.text));
        }
        if (s.check)
            if (const QString f = s.check(screen, w); !f.isEmpty())
                fault(f);
    }
    return faults;
}

QStringList walkLookups(QWidget *screen, const QList<ControlLookups> &cases)
{
    // No parameters are given, so a read that names one is kept and compared but not run.
    LookupAnswers answers(LookupAnswers::Answer::None);
    WalkOptions options;
    options.focus = Qt::MouseFocusReason;
    const auto focusBack = [](QWidget *s, QWidget *w) {
        return s->focusWidget() == w ? QString() : QStringLiteral("the focus not back on it");
    };
    QList<Step> steps;
    int turn = 0;
    for (const ControlLookups &c : cases) {
        options.menus.insert(QLatin1String(c.control), c.entries);
        for (const PopupBy by : everyWay)
            steps << Step{c.control, byMenu(by), {}};
        // `turn` moves on only for entries with a read and carries over between controls. With
        // reads {"a", "", "b"} the first entry goes by right button and the third by Menu key; the
        // next control begins with Shift+F10.
        for (int i = 0; i < c.entries.size() && i < c.reads.size(); ++i)
            if (!c.reads[i].isEmpty())
                steps << Step{c.control, byMenu(everyWay[turn++ % everyWay.size()], c.entries[i]), c.reads[i], nullptr, {}, focusBack};
        steps << Step{c.control, byKey(QKeySequence(Qt::Key_Insert)), c.insert}
              << Step{c.control, byKey(QKeySequence(Qt::CTRL | Qt::Key_Insert)), c.ctrlInsert};
    }
    return walkSteps(screen, answers.reads, steps, options) + answers.faults;
}

void walk(QWidget *screen, LookupAnswers &answers, const QList<Step> &steps)
{
    const QStringList faults = walkSteps(screen, answers.reads, steps) + answers.faults;
    // Cleared before the check, which returns on failure; otherwise the next walk with the same
    // answers would report them again.
    answers.faults.clear();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void menusShow(QWidget *screen, const QList<std::pair<const char *, QStringList>> &menus)
{
    WalkOptions options;
    QList<Step> steps;
    for (const auto &[control, captions] : menus) {
        options.menus.insert(QLatin1String(control), captions);
        for (const PopupBy by : everyWay)
            steps << Step{control, byMenu(by), {}};
    }
    // Nothing adds to this list, so the faults come from reaching the controls and from their
    // captions.
    QStringList opened;
    const QStringList faults = walkSteps(screen, opened, steps, options);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void showPageOf(QWidget *screen, QWidget *w)
{
    // QTabWidget keeps its pages in a stacked widget of its own, so when `p` is that stack,
    // `child` is the page to turn to. Nested tab widgets are turned from the inside out.
    for (QWidget *child = w, *p = w->parentWidget(); p && p != screen; child = p, p = p->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(p))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(child);
}

void workIn(QWidget *w)
{
    if (QApplication::activeWindow() != w->window()) {
        w->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(w->window());
    }
    w->setFocus();
    settle();
}

QWidget *focusIn(QWidget *screen) { return screen->window()->focusWidget(); }

void enterIn(QWidget *screen, const QString &text, bool replace)
{
    QWidget *w = focusIn(screen);
    workIn(w ? w : screen);
    // Asked again, since activating the window may have moved the focus.
    w = focusIn(screen);
    // An empty text leaves the field as it is, unless `replace` is set, which then clears it.
    if (auto *e = qobject_cast<QLineEdit *>(w); e && (replace || !text.isEmpty()))
        e->setText(text);
    QTest::keyClick(w ? w : screen, Qt::Key_Return);
    settle();
}

bool onScreen(const char *form, const std::function<void(QDialog *)> &on, const std::function<void()> &open)
{
    bool ran = false;
    QTimer poll;
    // Polled from a timer because the opening may not return until the dialog closes.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d->objectName() != QLatin1String(form) || QApplication::activeWindow() != d)
            return;
        // Stopped before `on` runs: an event loop inside it would otherwise let the next tick
        // start it again on the same dialog.
        poll.stop();
        ran = true;
        const QPointer<QWidget> back = d->parentWidget() ? d->parentWidget()->window() : nullptr;
        // The guarded pointer covers a dialog that `on` has already closed and deleted.
        const auto close = qScopeGuard([d = QPointer<QDialog>(d), back] {
            if (d && d->isVisible())
                d->done(QDialog::Rejected);
            if (d && d->isVisible())
                d->QDialog::done(QDialog::Rejected);   // a screen that refused to close
            if (back) {
                back->activateWindow();
                (void)QTest::qWaitForWindowActive(back);
            }
        });
        settle();
        on(d);
    });
    poll.start(5);
    // Stays true when `open` is given; then only `ran` decides the result.
    bool opened = true;
    if (open)
        open();
    else
        opened = shell::openScreen(QLatin1String(form), nullptr);
    // A screen shown without a loop of its own is there once the opening returned.
    if (opened && !ran)
        (void)QTest::qWaitFor([&] { return ran; }, 5000);
    poll.stop();
    return opened && ran;
}

} // namespace rz::test
