/*
 * Carries a long job through its named steps while the screen stays alive, turning the caller's
 * callbacks into a gauge, a stop question and a thrown Stopped. runApart puts the job on a worker
 * thread and asks the stop question from a timer on the calling thread, so the two sides share
 * only the atomic flag and, once the worker has ended, its exception. After final(), stop requests
 * no longer end the run.
 */
#include "tools/backup/rules/work_steps.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <exception>
#include <memory>

#include "platform/core/statement_watch.h"

namespace rz::tenbrisk {

Progress Steps::gauge(const QString &label) const
{
    return work_.gauge ? work_.gauge(label) : Progress();
}

std::function<bool()> Steps::tick() const
{
    if (!work_.tick)
        return {};
    // final_ is read when tick() is called, not at each turn: a function obtained before final()
    // can still answer "stop", so ask for a new one afterwards.
    if (final_)
        return [tick = work_.tick] {
            tick();
            return false;
        };
    return work_.tick;
}

void Steps::throwIfStopped() const
{
    if (!final_ && work_.tick && work_.tick())
        throw Stopped();
}

void Steps::final(const QString &label)
{
    final_ = true;
    if (work_.lastStep)
        work_.lastStep(label);
}

void Steps::pause(int ms) const
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void Steps::runApart(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &given) const
{
    std::atomic_bool stop{false};
    const std::function<bool()> turn = given && work_.tick ? given : tick();
    if (!turn) {
        job(stop);
        return;
    }
    std::exception_ptr fault;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            job(stop);
        } catch (...) {
            fault = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setInterval(db::StatementWatch::kTickMs);
    bool ticking = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // turn() may run the event loop and let this timer fire again inside itself; the flag
        // keeps those calls from nesting.
        if (ticking || stop)
            return;
        ticking = true;
        if (turn())
            stop = true;
        ticking = false;
    });
    timer.start();
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    // A stop wins over the job's own exception, and is reported even if the job had just finished.
    if (stop)
        throw Stopped();
    if (fault)
        std::rethrow_exception(fault);
}

} // namespace rz::tenbrisk
