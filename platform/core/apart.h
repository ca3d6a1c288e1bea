#pragma once
// Work on a worker thread while the calling thread's event loop turns: what could hold a screen
// (a statement waiting for database pages read from disk, a connection opened to a server, a file
// copied) runs there, and the screen keeps its gauge and its "Parar". One worker serves every job
// of a run, one at a time; a connection a job takes from db::Connections is the worker's own
// (one per alias and thread), kept for the run's later jobs and closed on the worker when the
// run ends.
//
//     rz::Apart apart;
//     apart.run([&](const std::atomic_bool &stop) { rows = readOnWorker(stop); }, [&] { return stopAsked(stop); });
#include <QThreadPool>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

class QObject;
class QSqlDatabase;
class QString;
class QThread;

namespace rz {

class Apart {
public:
    Apart();
    // Closes the connections the worker's jobs took from db::Connections (on the worker) and
    // ends the worker.
    ~Apart();
    Apart(const Apart &) = delete;
    Apart &operator=(const Apart &) = delete;

    // Runs `job` on the worker thread while this thread's event loop turns, user input left to
    // `turn`: `turn` is asked at once (answering true there, no job runs) and then every few
    // milliseconds (it gives the loop its own turn, as a gauge's stop question does), and once it
    // answers true the job's `stop` turns true; the job then ends early and rz::Stopped is thrown
    // here once it has. What the job
    // throws is thrown here. Without `turn` the job runs here, on this thread. The job touches no
    // widget and no connection of this thread.
    void run(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &turn);
    // As run(), except that a stop gives this thread back at once: rz::Stopped is thrown as soon
    // as `turn` answered true, the job's `stop` turned true and the job left to end on the worker
    // (a server's statement cancelled, rows read let go, a file dropped), which then closes its
    // connections and ends on its own; this Apart then has no worker (a later run starts one). The
    // job is kept by the worker: what it touches once stopped it owns (copies, shared pointers),
    // never the caller's locals, and it undoes there whatever it began.
    void runLeavingOnStop(std::function<void(const std::atomic_bool &stop)> job, const std::function<bool()> &turn);
    // Ends the run: the worker closes its connections while this thread's loop turns through
    // `turn` (a stop it answers is not taken: nothing is left to stop), then the worker ends. The
    // destructor does the same with the loop still, which a busy machine may make long.
    void finish(const std::function<bool()> &turn);
    // Ends the run without waiting at all: the worker closes its connections and ends on its own.
    void letGo();
    // Starts the worker, if it has none, and opens there its connection to the program's database
    // `alias` (db::Connections), without waiting for either: a screen that keeps its worker while
    // open calls it as it opens, and its first run finds both ready. A job sent later runs after
    // it, letGo lets the worker end after it; a connection that cannot open is left to the job
    // that needs it to say.
    void open(const QString &alias);

    // Set by runKeptApart for its run: the worker's connections sat idle since the worker's last
    // run (or open), and the server may have closed one meanwhile (restarted, an idle timeout, the
    // session ended by an administrator). The run's first read (readApart) takes it and, finding
    // its connection gone when it failed, opens it again and reads once more.
    void mayReopenGone(bool on) { reopenGone_ = on; }
    bool takeReopenGone() { return std::exchange(reopenGone_, false); }

private:
    struct Job;
    // `job` on the worker while the loop turns through `turn`; true when `turn` asked to stop
    // (and `stoppable`: the job's `stop` then turns true). `leave`: a stop returns at once, the
    // worker left with the job.
    bool await(std::function<void(const std::atomic_bool &stop)> job, const std::function<bool()> &turn, bool stoppable,
               bool leave = false);
    void startWorker();
    // The worker handed over to end on its own once its jobs have ended.
    void leaveWorker();

    std::unique_ptr<QThread> worker_;
    std::unique_ptr<QObject> context_;   // lives on the worker: the jobs are sent to it
    bool reopenGone_ = false;
};

// A screen's reads as a job of `worker` (Apart::run): `reads` is given the worker's own connection
// of the program's database `alias` (db::Connections) and runs under a statement watch that the
// job's stop breaks off, while this thread's loop turns through `turn`. Stopped or failed, `dropped`
// (if any) runs on the worker (what the reads had taken let go there) and rz::Stopped, or the
// failure, is thrown here. The first read of a kept worker's run (runKeptApart) that fails because
// its connection is gone (closed by the server while the worker sat idle, not a statement's
// error nor a stop) runs `dropped`, opens the connection again and runs `reads` once more on the
// worker, before anything was handed back; a second failure is thrown here. `reads` therefore
// leaves what it makes in what `dropped` empties. A statement waiting for database pages read from disk holds the worker,
// never the screen. With `leaveOnStop` (Apart::runLeavingOnStop) a stop throws at once and the
// worker ends the job on its own (a statement the watch does not break off runs to its end there):
// `reads` and `dropped` then touch only what they own.
void readApart(Apart &worker, const QString &alias, std::function<void(const QSqlDatabase &)> reads, const std::function<bool()> &turn,
               std::function<void()> dropped = {}, bool leaveOnStop = false);

// One run on a worker of its own: `start` starts it on `worker` (Apart::run, runLeavingOnStop,
// readApart), then the run is ended as Apart::finish does while the loop turns through `turn`. A
// failure or a stop lets the worker go (it closes its connections and ends on its own) and is
// thrown here.
void runOnceApart(const std::function<void(Apart &worker)> &start, const std::function<bool()> &turn);

// A run on a worker the caller keeps for its later runs (a screen's, while it is open): `start`
// starts it on `worker` as above, and the worker stays with its connections and what they hold
// (SQLite's pages of the file mapped, the memory the reads took, a server's session), so that the
// next run opens nothing and reads warm. A new worker's first read pays for all of that: at 50,000
// members the ageing map's read there met some 6,000 page faults more than on a kept one, 0.1-0.3 s
// on a loaded machine (a PostgreSQL connection: 30-50 ms more; Apart::open starts the worker and
// opens it as the screen opens, the page faults stay the first read's). A connection the server
// closed while the worker sat idle is opened again by the run's first read (readApart). A failure
// or a stop lets the worker go (it closes its connections and ends on its own) and is thrown here;
// the next run starts another. The caller ends it with Apart::letGo (or its destructor) when done.
void runKeptApart(Apart &worker, const std::function<void(Apart &worker)> &start);

// Waits until every worker left to end on its own (Apart::runLeavingOnStop, letGo) has ended, its
// connections closed. Connections::closeAll and the program's end wait so.
void waitLeftApart();

// The threads letGoApart frees on: a pool of their own. Qt's painting shares its large fills out
// to Qt's global pool and waits for them there; a second of freeing queued on that pool held the
// screen's thread in a paint for 0.3 s.
QThreadPool &letGoPool();

// What a run holds (a container of rows read or made), let go on a thread of letGoPool() while the
// run goes on or the screen is given back: hundreds of thousands of rows take a second or more to
// free, even a piece at each turn of the loop, and a job apart that freed them before it ended
// would keep its caller waiting as long. `held` is left empty. The values may share nothing but
// through Qt's implicit sharing, whose counts are atomic.
template <typename T>
void letGoApart(T &held)
{
    if (held.isEmpty())
        return;
    auto *apart = new T(std::move(held));
    held = T();
    letGoPool().start([apart] { delete apart; });
}

// The same for what a run holds alone (a file it made, removed as it goes): a large file's
// removal waits on the disk while the system gives its blocks back.
template <typename T>
void letGoApart(std::unique_ptr<T> &held)
{
    if (!held)
        return;
    QThreadPool::globalInstance()->start([apart = held.release()] { delete apart; });
}

} // namespace rz
