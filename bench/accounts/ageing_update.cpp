// The members' ageing update screen as the user runs it: on a next day, the longest time the event
// loop did not turn (what a person sees as a frozen window), and after "Parar" the time until the
// screen is usable again (the run rolled back and its message shown).
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "bench/figures.h"
#include "bench/stack_watch.h"
#include "club.h"
#include "members/accounts/rules/ageing/rebuild.h"
#include "members/accounts/screens/ageing/ageing_rebuild.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "screens.h"
#include "shell/rules/menu_session.h"

namespace bench::accounts {

using namespace rz;

namespace {

// A timer that fires every few milliseconds while the screen runs: the longest gap between two
// of its turns, and the moment of the first turn after `stopAfterMs` (then "Parar" is pressed).
struct LoopWatch {
    QTimer timer;
    QElapsedTimer clock, sinceTurn;
    double longest = 0, longestAt = 0;
    int over200 = 0;
    double stopAfterMs = -1;
    double pressedAt = -1;
    rz::ui::Batch::Watch steps;   // the gauge's steps, each timed at the first turn after it
    QList<std::pair<double, int>> stepTimes;

    LoopWatch()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            const double gap = sinceTurn.nsecsElapsed() / 1e6;
            if (gap > longest) {
                longest = gap;
                longestAt = clock.nsecsElapsed() / 1e6;
            }
            if (gap > 200)
                ++over200;
            sinceTurn.restart();
            bench::StackWatch::get().beat();
            if (!steps.steps.isEmpty() && (stepTimes.isEmpty() || stepTimes.last().second != steps.steps.last().done))
                stepTimes.append({clock.nsecsElapsed() / 1e6, steps.steps.last().done});
            if (stopAfterMs >= 0 && pressedAt < 0 && clock.nsecsElapsed() / 1e6 >= stopAfterMs) {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *gauge = qobject_cast<QProgressDialog *>(w); gauge && gauge->isVisible()) {
                        if (auto *stop = gauge->findChild<QPushButton *>()) {
                            pressedAt = clock.nsecsElapsed() / 1e6;
                            stop->click();
                            break;
                        }
                    }
            }
        });
    }
    // With RZ_BENCH_GAPS=2 the stacks of the screen's thread in each freeze over 200 ms are
    // printed at the end of the run (bench::StackWatch).
    ~LoopWatch()
    {
        bench::StackWatch::get().disarm();
        rz::ui::Batch::setWatch(nullptr);
    }
    void start()
    {
        bench::StackWatch::get().arm();
        rz::ui::Batch::setWatch(&steps);
        clock.start();
        sinceTurn.start();
        timer.start();
    }
};

} // namespace

void benchAgeingUpdate(const Club &club)
{
    const QSqlDatabase db = db::club();
    QElapsedTimer t;
    t.start();
    members::accounts::rebuildAllAgeing(db, club.today);
    std::printf("ageing rebuild of every member, first run: %.0f ms\n", t.nsecsElapsed() / 1e6);
    nextDayRebuilds(club, qEnvironmentVariableIntValue("RZ_BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_RUNS") : 3);
}

namespace {

// One run of the screen on `day` ("Parar" pressed at the first turn after `stopAfterMs`, when not
// negative): what it printed, and whether it ran to its end.
struct ScreenRun {
    double total = 0, longest = 0, pressedAt = -1;
    int over200 = 0;
    bool done = false;
};

ScreenRun runScreen(members::accounts::MemberAgeingRebuildScreen &s, const QDate &day, double stopAfterMs, const char *name)
{
    session::setDataTrabalho(day);
    LoopWatch w;
    w.stopAfterMs = stopAfterMs;
    w.start();
    ScreenRun r;
    r.done = s.start();
    r.total = w.clock.nsecsElapsed() / 1e6;
    r.longest = w.longest;
    r.over200 = w.over200;
    r.pressedAt = w.pressedAt;
    QStringList at;
    for (const auto &[ms, done] : w.stepTimes)
        at << QStringLiteral("%1@%2").arg(done).arg(qRound(ms));
    if (stopAfterMs < 0)
        std::printf("%s: %.0f ms, longest freeze %.0f ms ending at %.0f ms; steps %s\n", name, r.total, w.longest, w.longestAt,
                    qPrintable(at.join(QLatin1Char(' '))));
    else
        std::printf("%s: \"Parar\" at %.0f ms: %s at %.0f ms, longest freeze %.0f ms ending at %.0f ms; steps %s\n", name, w.pressedAt,
                    r.done ? "finished" : "stopped", r.total, w.longest, w.longestAt, qPrintable(at.join(QLatin1Char(' '))));
    std::fflush(stdout);
    return r;
}

} // namespace

void benchAgeingUpdateScreen(const Club &club)
{
    allowScreens();
    rz::ui::Messages::Script script;
    rz::ui::Messages::setScript(&script);
    members::accounts::MemberAgeingRebuildScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    // Days after the other figures' runs, each a next day for the one before.
    QDate day = club.today.addDays(20);
    double longest = 0, total = 0;
    int over200 = 0;
    for (int run = 0; run < 2; ++run) {
        const ScreenRun r = runScreen(s, day = day.addDays(1), -1, run == 0 ? "run 1" : "run 2");
        total = r.total;
        longest = std::max(longest, r.longest);
        over200 += r.over200;
    }
    std::printf("ageing update screen, next day: %.0f ms, %d freezes over 200 ms\n", total, over200);
    bench::atMost(QStringLiteral("ageing update screen, longest freeze"), longest / 1000.0, "s", 0.2);
    // "Parar" at a third, at two thirds and near the end of a run.
    double slowestStop = 0;
    for (const double at : {total / 3, total * 2 / 3, total * 0.9}) {
        const ScreenRun r = runScreen(s, day.addDays(1), at, "stop");
        if (!r.done && r.pressedAt >= 0)
            slowestStop = std::max(slowestStop, r.total - r.pressedAt);
    }
    bench::atMost(QStringLiteral("ageing update screen, \"Parar\" to a usable screen"), slowestStop / 1000.0, "s", 1);
    rz::ui::Messages::setScript(nullptr);
    s.close();
    session::setDataTrabalho(club.today);
}

void benchAgeingUpdateCold(const QDate &today, int day, double stopAfterMs)
{
    allowScreens();
    rz::ui::Messages::Script script;
    rz::ui::Messages::setScript(&script);
    // The club as the program's start leaves it: its menu reads the member parameters from the
    // club at sign-in, so that the screen finds the connection open (opened in the run, it held the
    // run's first 60-790 ms on a server just restarted, which no user of the program waits for).
    shell::menu::reloadParameters();
    // The screen as the user opens it, its first read of the club with it.
    LoopWatch opening;
    opening.start();
    members::accounts::MemberAgeingRebuildScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    QCoreApplication::processEvents();
    std::printf("ageing update screen opened cold: %.0f ms, longest freeze %.0f ms\n", opening.clock.nsecsElapsed() / 1e6, opening.longest);
    const ScreenRun r = runScreen(s, today.addDays(day), stopAfterMs, "cold run, the next day");
    bench::atMost(QStringLiteral("ageing update screen cold, longest freeze"), r.longest / 1000.0, "s", 0.2);
    if (stopAfterMs >= 0 && !r.done && r.pressedAt >= 0)
        bench::atMost(QStringLiteral("ageing update screen cold, \"Parar\" to a usable screen"), (r.total - r.pressedAt) / 1000.0, "s", 1);
    rz::ui::Messages::setScript(nullptr);
    s.close();
}

} // namespace bench::accounts
