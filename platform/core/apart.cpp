#include "apart.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "progress.h"
#include "statement_watch.h"
#include "thread_connections.h"

namespace rz {

namespace {
// How often a job apart asks whether the user pressed "Parar".
constexpr int kAskMs = 10;

// The workers left to end on their own, each with the object its jobs were sent to.
struct LeftWorker {
    std::unique_ptr<QThread> thread;
    std::unique_ptr<QObject> context;
};
struct LeftWorkers {
    std::mutex lock;
    std::vector<LeftWorker> workers;
    bool waitedAtEnd = false;
};
LeftWorkers &leftWorkers()
{
    static LeftWorkers left;
    return left;
}

// Ends a worker that has ended (or waits for it): the object its jobs went to, then the thread.
void endLeft(LeftWorker &w)
{
    w.thread->wait();
    w.context.reset();
    w.thread.reset();
}
} // namespace

// A job sent to the worker, shared by both threads: a caller that stops without waiting leaves
// it with the worker.
struct Apart::Job {
    std::function<void(const std::atomic_bool &stop)> work;
    std::atomic_bool stop{false};
    std::atomic_bool done{false};
    std::exception_ptr fault;
    std::mutex lock;
    QEventLoop *loop = nullptr;   // the caller's, while it waits: the job's end quits it
};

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

void Apart::startWorker()
{
    if (worker_)
        return;
    worker_ = std::make_unique<QThread>();
    context_ = std::make_unique<QObject>();
    context_->moveToThread(worker_.get());
    worker_->start();
}

void Apart::run(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &turn)
{
    if (!turn) {
        std::atomic_bool stop{false};
        job(stop);
        return;
    }
    startWorker();
    if (await(job, turn, true))
        throw Stopped();
}

void Apart::runLeavingOnStop(std::function<void(const std::atomic_bool &stop)> job, const std::function<bool()> &turn)
{
    if (!turn) {
        std::atomic_bool stop{false};
        job(stop);
        return;
    }
    startWorker();
    if (await(std::move(job), turn, true, true))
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

void Apart::letGo()
{
    leaveWorker();
}

void Apart::open(const QString &alias)
{
    startWorker();
    QMetaObject::invokeMethod(
        context_.get(),
        [alias] {
            try {
                db::Connections::get(alias);
            } catch (const db::DbError &) {
                // The run that needs the connection tries again and tells the user.
            }
        },
        Qt::QueuedConnection);
}

void Apart::leaveWorker()
{
    if (!worker_)
        return;
    // After the jobs sent before it: the worker's connections closed there, then its end.
    QMetaObject::invokeMethod(
        context_.get(),
        [] {
            db::closeThreadConnections();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    LeftWorkers &left = leftWorkers();
    std::vector<LeftWorker> ended;
    {
        const std::lock_guard<std::mutex> guard(left.lock);
        // The workers left earlier that have ended go now.
        for (auto it = left.workers.begin(); it != left.workers.end();) {
            if (it->thread->isFinished()) {
                ended.push_back(std::move(*it));
                it = left.workers.erase(it);
            } else {
                ++it;
            }
        }
        left.workers.push_back({std::move(worker_), std::move(context_)});
        // The program's end waits for them (a thread destroyed while it runs ends the program).
        if (!left.waitedAtEnd && QCoreApplication::instance()) {
            left.waitedAtEnd = true;
            qAddPostRoutine(waitLeftApart);
        }
    }
    for (LeftWorker &w : ended)
        endLeft(w);
}

QThreadPool &letGoPool()
{
    // Two threads: freeing waits on memory more than on the processor. Its end (the program's)
    // waits for what it still frees.
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(2);
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

namespace {
// `start` on `worker`; a failure or a stop lets the worker go and is thrown.
void startApart(Apart &worker, const std::function<void(Apart &worker)> &start)
{
    try {
        start(worker);
    } catch (...) {
        worker.letGo();
        throw;
    }
}
} // namespace

void runKeptApart(Apart &worker, const std::function<void(Apart &worker)> &start)
{
    worker.mayReopenGone(true);
    try {
        startApart(worker, start);
    } catch (...) {
        worker.mayReopenGone(false);
        throw;
    }
    worker.mayReopenGone(false);
}

void runOnceApart(const std::function<void(Apart &worker)> &start, const std::function<bool()> &turn)
{
    Apart worker;
    startApart(worker, start);
    try {
        worker.finish(turn);
    } catch (...) {
        worker.letGo();
        throw;
    }
}

void readApart(Apart &worker, const QString &alias, std::function<void(const QSqlDatabase &)> reads, const std::function<bool()> &turn,
               std::function<void()> dropped, bool leaveOnStop)
{
    const bool reopenGone = worker.takeReopenGone();
    auto job = [alias, reads = std::move(reads), dropped = std::move(dropped), reopenGone](const std::atomic_bool &stop) {
        for (bool again = reopenGone;;) {
            QSqlDatabase c;
            try {
                c = db::Connections::get(alias);
                db::StatementWatch watch(c, [&stop] { return stop.load(); });
                try {
                    reads(c);
                } catch (const db::DbError &) {
                    watch.throwIfStopped();
                    throw;
                }
                watch.throwIfStopped();
                return;
            } catch (const db::DbError &) {
                if (dropped)
                    dropped();
                // The server closed the connection (its driver no longer holds it open): it is
                // opened again and the reads run once more. A statement's own error leaves the
                // connection open and is thrown as it is.
                if (!again || stop || !c.isValid() || c.isOpen())
                    throw;
                again = false;
                c.close();
            } catch (...) {
                if (dropped)
                    dropped();
                throw;
            }
        }
    };
    if (leaveOnStop)
        worker.runLeavingOnStop(std::move(job), turn);
    else
        worker.run(job, turn);
}

void waitLeftApart()
{
    LeftWorkers &left = leftWorkers();
    std::vector<LeftWorker> all;
    {
        const std::lock_guard<std::mutex> guard(left.lock);
        all = std::move(left.workers);
        left.workers.clear();
    }
    for (LeftWorker &w : all)
        endLeft(w);
}

bool Apart::await(std::function<void(const std::atomic_bool &stop)> work, const std::function<bool()> &turn, bool stoppable,
                  bool leave)
{
    const auto job = std::make_shared<Job>();
    job->work = std::move(work);
    QEventLoop loop;
    // The turn is asked at once (a stop already pressed runs no job) and then often: it gives the
    // loop its own turn at most every few tens of milliseconds, and a "Parar" pressed meanwhile
    // reaches the job at the next ask (and, when the job is left, ends the wait).
    bool ticking = false, asked = false;
    const auto ask = [&] {
        if (ticking || asked || job->done)
            return;
        ticking = true;
        if (turn()) {
            asked = true;
            if (stoppable) {
                job->stop = true;
                if (leave)
                    loop.quit();
            }
        }
        ticking = false;
    };
    ask();
    if (job->stop)
        return true;
    {
        const std::lock_guard<std::mutex> guard(job->lock);
        job->loop = &loop;
    }
    QMetaObject::invokeMethod(
        context_.get(),
        [job] {
            try {
                job->work(job->stop);
            } catch (...) {
                job->fault = std::current_exception();
            }
            // What the job holds goes here, on the worker.
            job->work = nullptr;
            const std::lock_guard<std::mutex> guard(job->lock);
            job->done = true;
            if (job->loop)
                QMetaObject::invokeMethod(job->loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QTimer timer;
    timer.setInterval(kAskMs);
    QObject::connect(&timer, &QTimer::timeout, &loop, ask);
    timer.start();
    // The job's end quits the loop (sent after `done`), and so does a stop when the job is left.
    while (!job->done && !(leave && job->stop))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    {
        const std::lock_guard<std::mutex> guard(job->lock);
        job->loop = nullptr;
    }
    if (!job->done) {
        leaveWorker();
        return true;
    }
    if (job->stop)
        return true;
    if (job->fault)
        std::rethrow_exception(job->fault);
    return false;
}

} // namespace rz
