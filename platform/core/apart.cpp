#include "apart.h"

#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <exception>

#include "progress.h"
#include "thread_connections.h"

namespace rz {

namespace {
// How often a job apart asks whether the user pressed "Parar".
constexpr int kAskMs = 10;
} // namespace

Apart::Apart() = default;

Apart::~Apart()
{
    if (!worker_)
        return;
    // No job runs now (run waits for each to end): the worker closes its own connections.
    QMetaObject::invokeMethod(context_.get(), [] { db::closeThreadConnections(); }, Qt::BlockingQueuedConnection);
    worker_->quit();
    worker_->wait();
    context_.reset();
}

void Apart::run(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &turn)
{
    if (!turn) {
        std::atomic_bool stop{false};
        job(stop);
        return;
    }
    if (!worker_) {
        worker_ = std::make_unique<QThread>();
        context_ = std::make_unique<QObject>();
        context_->moveToThread(worker_.get());
        worker_->start();
    }
    if (await(job, turn, true))
        throw Stopped();
}

void Apart::finish(const std::function<bool()> &turn)
{
    if (!worker_)
        return;
    if (turn)
        await([](const std::atomic_bool &) { db::closeThreadConnections(); }, turn, false);
    // The worker has nothing left but its end.
    worker_->quit();
    worker_->wait();
    context_.reset();
    worker_.reset();
}

bool Apart::await(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &turn, bool stoppable)
{
    std::atomic_bool stop{false};
    std::exception_ptr fault;
    std::atomic_bool done{false};
    QEventLoop loop;
    // The turn is asked at once (a stop already pressed runs no job) and then often: it gives the
    // loop its own turn at most every few tens of milliseconds, and a "Parar" pressed meanwhile
    // reaches the job at the next ask.
    bool ticking = false, asked = false;
    const auto ask = [&] {
        if (ticking || asked || done)
            return;
        ticking = true;
        if (turn()) {
            asked = true;
            if (stoppable)
                stop = true;
        }
        ticking = false;
    };
    ask();
    if (stop)
        return true;
    QMetaObject::invokeMethod(
        context_.get(),
        [&] {
            try {
                job(stop);
            } catch (...) {
                fault = std::current_exception();
            }
            done = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QTimer timer;
    timer.setInterval(kAskMs);
    QObject::connect(&timer, &QTimer::timeout, &loop, ask);
    timer.start();
    // The job's end quits the loop (sent after `done`); nothing else does.
    while (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (stop)
        return true;
    if (fault)
        std::rethrow_exception(fault);
    return false;
}

} // namespace rz
