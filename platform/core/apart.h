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
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>

class QObject;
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
    // `turn`: `turn` is asked at once and then every few milliseconds (it gives the loop its own
    // turn, as a gauge's stop question does), and once it answers true the job's `stop` turns
    // true; the job then ends early and rz::Stopped is thrown here once it has. What the job
    // throws is thrown here. Without `turn` the job runs here, on this thread. The job touches no
    // widget and no connection of this thread.
    void run(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &turn);

private:
    std::unique_ptr<QThread> worker_;
    std::unique_ptr<QObject> context_;   // lives on the worker: the jobs are sent to it
};

} // namespace rz
