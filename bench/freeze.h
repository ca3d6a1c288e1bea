#pragma once
// What the user feels of a screen's path: how long the screen froze (a 20 ms timer, as a screen's
// own repaint would be, records the longest gap between two of its firings: the event loop did not
// turn meanwhile) and how long "Parar" takes to give the screen back (pressed on the batch's gauge
// a set time into the run; usable once the path has returned).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench/stack_watch.h"
#include "platform/report/preview.h"
#include "platform/ui/batch.h"

namespace bench {

class FreezeGauge {
public:
    // With RZ_BENCH_GAPS=1 every gap over 200 ms is printed with the time it ended into the run
    // and, when `where` is given, what it says of the run then (to find the freeze's cause); with
    // RZ_BENCH_GAPS=2 also the stacks of the screen's thread sampled during it (StackWatch).
    explicit FreezeGauge(std::function<QString()> where = {}) : where_(std::move(where))
    {
        trace_ = qEnvironmentVariableIntValue("RZ_BENCH_GAPS") >= 1;
        timer_.setInterval(20);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { mark(); });
    }
    void start()
    {
        longest_ = 0;
        run_.start();
        since_.start();
        timer_.start();
        StackWatch::get().arm();
    }
    // The longest gap in milliseconds, the timer's own 20 ms included.
    double stop()
    {
        mark();
        timer_.stop();
        StackWatch::get().disarm();
        return longest_;
    }

private:
    void mark()
    {
        const double gap = since_.nsecsElapsed() / 1e6;
        longest_ = std::max(longest_, gap);
        if (trace_ && gap > StackWatch::thresholdNs() / 1e6)
            std::printf("  gap of %.0f ms ending at %.0f ms%s%s\n", gap, run_.nsecsElapsed() / 1e6, where_ ? ": " : "",
                        where_ ? qPrintable(where_()) : "");
        since_.restart();
        StackWatch::get().beat();
    }
    QTimer timer_;
    QElapsedTimer since_, run_;
    double longest_ = 0;
    std::function<QString()> where_;
    bool trace_ = false;
};

// RZ_BENCH_STOP_AT: how far into a run's time a benchmark presses "Parar" (0.4 by default), to try
// a stop in each step of the run.
inline double stopAt()
{
    return qEnvironmentVariableIsSet("RZ_BENCH_STOP_AT") ? qEnvironmentVariable("RZ_BENCH_STOP_AT").toDouble() : 0.4;
}

// Presses "Parar" on the gauge of the batch `name` (over `screen`) once it has run `afterMs`, or,
// given a share, once its gauge shows that share of its items done (a press that lands at the same
// point of the work however fast the machine runs it); only where the gauge offers "Parar".
class StopPress {
public:
    StopPress(QWidget *screen, const QString &name, int afterMs) : screen_(screen), name_(name), after_(afterMs)
    {
        start();
    }
    StopPress(QWidget *screen, const QString &name, double share) : screen_(screen), name_(name), after_(0), share_(share)
    {
        start();
    }
    ~StopPress() { rz::ui::Batch::setWatch(nullptr); }
    bool pressed() const { return pressed_.isValid(); }
    // Milliseconds since the press.
    double sincePressMs() const { return pressed_.isValid() ? pressed_.nsecsElapsed() / 1e6 : -1; }
    // The gauge's step as it stood at the press (which piece of work the stop broke off).
    const rz::ui::Batch::Step &stepAtPress() const { return atPress_; }

private:
    void start()
    {
        rz::ui::Batch::setWatch(&watch_);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    void look()
    {
        if (pressed_.isValid() || !screen_ || !rz::ui::Batch::running(name_)) {
            running_.invalidate();
            return;
        }
        if (!running_.isValid())
            running_.start();
        if (running_.elapsed() < after_)
            return;
        if (share_ > 0) {
            const rz::ui::Batch::Step last = watch_.last(name_);
            if (last.total <= 0 || last.done < share_ * last.total)
                return;
        }
        // Pressed only where the gauge offers "Parar": past a run's last stop it has none.
        auto *gauge = screen_->findChild<QProgressDialog *>(QStringLiteral("BatchGauge"));
        if (gauge && gauge->findChild<QPushButton *>()) {
            atPress_ = watch_.last(name_);
            pressed_.start();
            emit gauge->canceled();   // as its "Parar" button does
            timer_.stop();
        }
    }
    rz::ui::Batch::Watch watch_;
    QPointer<QWidget> screen_;
    QString name_;
    int after_;
    double share_ = 0;
    QTimer timer_;
    QElapsedTimer running_, pressed_;
    rz::ui::Batch::Step atPress_;
};

// "Parar" pressed `afterMs` into the batch `name` over `screen`, in each of `runs` runs of `path`
// (the screen's own, as "Imprimir" runs it): the longest from a press to the path's return (the
// screen usable again; negative when every run ended before its press) and the longest freeze of
// the runs pressed.
struct StopFigures {
    double toUsableMs = -1;
    double freezeMs = -1;
    bool pressed() const { return toUsableMs >= 0; }
};
inline StopFigures stopRuns(QWidget *screen, const QString &name, int afterMs, const std::function<void()> &path, int runs = 3)
{
    StopFigures f;
    for (int run = 0; run < runs; ++run) {
        FreezeGauge gauge;
        StopPress press(screen, name, afterMs);
        gauge.start();
        path();
        const double sincePress = press.sincePressMs();
        const double longest = gauge.stop();
        if (!press.pressed())
            continue;
        f.toUsableMs = std::max(f.toUsableMs, sincePress);
        f.freezeMs = std::max(f.freezeMs, longest);
    }
    return f;
}

// Waits, the event loop turning, until the preview has laid out its last page.
inline void waitLaidOut(rz::report::PreviewDialog &dlg)
{
    if (!dlg.layingOut())
        return;
    QEventLoop loop;
    QObject::connect(&dlg, &rz::report::PreviewDialog::laidOut, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
