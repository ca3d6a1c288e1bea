#pragma once
// A gauge whose steps are given on a worker thread (a job on rz::Apart) and shown on the screen's
// thread at its turns. The worker sets each step (the done and total of rz::Progress) at its own
// pace, never waiting; the screen's thread shows the last one given, only when it is not the one
// shown last. Both counts are kept in one word, so that a step is never shown half old and half
// new.
//
//     rz::WorkerGauge shown;
//     apart.run([&](const std::atomic_bool &stop) { work(shown.progress(), stop); }, shown.turn(gauge, tick));
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <utility>

#include "platform/core/progress.h"

namespace rz {

class WorkerGauge {
public:
    // No step given yet: nothing is shown until the worker gives one.
    WorkerGauge() = default;
    // The step shown at the first turn, before the worker gives one.
    WorkerGauge(int done, int total) : packed_(pack(done, total)) {}
    WorkerGauge(const WorkerGauge &) = delete;
    WorkerGauge &operator=(const WorkerGauge &) = delete;

    // On the worker (any thread): the step now.
    void set(int done, int total) { packed_.store(pack(done, total), std::memory_order_relaxed); }
    // set() as a rule's progress callback; the gauge must outlive it.
    Progress progress()
    {
        return [this](int done, int total) { set(done, total); };
    }
    // On the screen's thread: the last step given, when it is not the one shown last.
    void show(const Progress &progress)
    {
        const quint64 now = packed_.load(std::memory_order_relaxed);
        if (now == shown_)
            return;
        shown_ = now;
        reportProgress(progress, int(qint32(quint32(now >> 32))), int(qint32(quint32(now))));
    }
    // The turn of a job apart (rz::Apart::run): the last step shown, then `tick` asked, its
    // answer given back (no tick: never stop). The gauge must outlive it.
    std::function<bool()> turn(Progress progress, std::function<bool()> tick)
    {
        return [this, progress = std::move(progress), tick = std::move(tick)] {
            show(progress);
            return tick && tick();
        };
    }

private:
    static quint64 pack(int done, int total) { return (quint64(quint32(done)) << 32) | quint32(total); }
    // No step given yet (never a step's word: a total of -1).
    static constexpr quint64 kNone = ~quint64(0);
    std::atomic<quint64> packed_{kNone};
    quint64 shown_ = kNone;
};

} // namespace rz
