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
#include "club.h"
#include "members/accounts/rules/ageing/rebuild.h"
#include "members/accounts/screens/ageing/ageing_rebuild.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "screens.h"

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
    ~LoopWatch() { rz::ui::Batch::setWatch(nullptr); }
    void start()
    {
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
    double best = -1;
    for (int run = 1; run <= 3; ++run) {
        t.restart();
        members::accounts::rebuildAllAgeing(db, club.today.addDays(run));
        const double m = t.nsecsElapsed() / 1e6;
        best = best < 0 ? m : std::min(best, m);
    }
    bench::atMost(QStringLiteral("ageing rebuild of every member, the next day"), best / 1000.0, "s", db::isSqlite(db) ? 10 : 15);
}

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
        session::setDataTrabalho(day = day.addDays(1));
        LoopWatch w;
        w.start();
        s.start();
        total = w.clock.nsecsElapsed() / 1e6;
        longest = std::max(longest, w.longest);
        over200 += w.over200;
        QStringList at;
        for (const auto &[ms, done] : w.stepTimes)
            at << QStringLiteral("%1@%2").arg(done).arg(qRound(ms));
        std::printf("run %d: %.0f ms, longest freeze %.0f ms ending at %.0f ms; steps %s\n", run + 1, total, w.longest, w.longestAt,
                    qPrintable(at.join(QLatin1Char(' '))));
    }
    std::printf("ageing update screen, next day: %.0f ms, %d freezes over 200 ms\n", total, over200);
    bench::atMost(QStringLiteral("ageing update screen, longest freeze"), longest / 1000.0, "s", 0.2);
    // "Parar" at a third, at two thirds and near the end of a run.
    double slowestStop = 0;
    for (const double at : {total / 3, total * 2 / 3, total * 0.9}) {
        session::setDataTrabalho(day.addDays(1));
        LoopWatch w;
        w.stopAfterMs = at;
        w.start();
        const bool done = s.start();
        const double end = w.clock.nsecsElapsed() / 1e6;
        if (!done && w.pressedAt >= 0)
            slowestStop = std::max(slowestStop, end - w.pressedAt);
        std::printf("\"Parar\" at %.0f ms: %s at %.0f ms, longest freeze %.0f ms\n", w.pressedAt, done ? "finished" : "stopped", end, w.longest);
        longest = std::max(longest, w.longest);
    }
    bench::atMost(QStringLiteral("ageing update screen, \"Parar\" to a usable screen"), slowestStop / 1000.0, "s", 1);
    rz::ui::Messages::setScript(nullptr);
    s.close();
    session::setDataTrabalho(club.today);
}

} // namespace bench::accounts
