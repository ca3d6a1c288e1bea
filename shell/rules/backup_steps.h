#pragma once
// How a backup or a restore shows its steps and hears "Parar" (no widgets: the screen gives the
// callbacks), for the main program's backup and the backup program alike. A backup is stopped at
// any point before its files take the place of the earlier ones; a restore up to the moment the
// live database starts being replaced (`lastStep`): from there on it goes to its end and the
// screen offers no "Parar".
//
// What could hold the screen (a connection opened to a server, a statement there, SQLite's copy,
// files moved and removed) runs on the run's worker thread, one thread for the whole run, while
// the event loop turns: a connection a step opens there serves the later steps and is closed
// there by the last of them.
#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/core/apart.h"
#include "platform/core/db.h"
#include "platform/core/progress.h"

class QFileDevice;

namespace rz::shell::backup {

// The run's callbacks; any member may be empty (the run then reports nothing and is not
// stopped). `gauge` gives the gauge of a named step (its done and total; a total of 0 while the
// length is not known); `tick` lets the event loop turn and answers true once the user asked to
// stop; `lastStep` is called with what the run does once it can no longer be stopped (the screen
// shows it without "Parar").
struct Work {
    std::function<Progress(const QString &label)> gauge;
    std::function<bool()> tick;
    std::function<void(const QString &label)> lastStep;
};

// A run's steps as the rules see them.
class Steps {
public:
    explicit Steps(const Work &work);
    ~Steps();
    Steps(const Steps &) = delete;
    Steps &operator=(const Steps &) = delete;

    // The gauge of a named step (reports nothing when the work shows none).
    Progress gauge(const QString &label) const;
    // The event loop's turn and the stop question, for a statement watch or a program waited for;
    // empty when the work has no tick. Past final() it turns and never answers "stop".
    std::function<bool()> tick() const;
    // True when the user asked to stop (never past final()).
    bool stopAsked() const;
    // Throws rz::Stopped when the user asked to stop (never past final()).
    void throwIfStopped() const;
    // From here on the run is not stopped: the screen is told what it does now.
    void final(const QString &label);
    // Runs `job` on the run's worker thread while the event loop turns (inline when there is no
    // tick); `stop` turns true when the user asks to stop, and the job then ends early and
    // rz::Stopped is thrown once it has. The job touches no widget and no connection of this
    // thread. What the job throws is thrown here.
    // `turn`, when given, is called at the turns in place of tick().
    void runApart(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &turn = {}) const;
    // As runApart, except that a stop gives the screen back at once: rz::Stopped is thrown as soon
    // as the user asked, and the job, told by its `stop`, ends on the worker on its own (a step the
    // database does not break off, such as the end of a copy made durable). The job then owns
    // what it touches (copies, shared pointers) and undoes there what it began (Apart).
    void runLeavingOnStop(std::function<void(const std::atomic_bool &stop)> job, const std::function<bool()> &turn = {}) const;
    // The same for a job that is not stopped (a step past the last stop, or the undoing of a
    // stopped one): the loop turns and a "Parar" pressed meanwhile is left to the caller.
    void runToEnd(const std::function<void()> &job) const;

private:
    const Work &work_;
    bool final_ = false;
    mutable Apart apart_;   // the run's worker thread
};

// A connection of its own to a database target (`database`, when given, in place of the
// target's), opened where it is made and closed there when it goes: the connections of the
// worker's jobs.
class OwnConnection {
public:
    explicit OwnConnection(const db::Target &t, const QString &database = {}, const QString &options = {});
    ~OwnConnection();
    OwnConnection(const OwnConnection &) = delete;
    OwnConnection &operator=(const OwnConnection &) = delete;
    bool isOpen() const;
    // The driver's words when it did not open.
    const QString &error() const { return error_; }
    QSqlDatabase db() const;

private:
    QString name_, error_;
};

// Copies the file `from` into `to` (open for writing) a block at a time, the gauge counting
// kilobytes; false, with the reason in `error`, when it cannot. Throws rz::Stopped when `stop`
// says so between two blocks.
bool copyBlocks(const QString &from, QFileDevice &to, QString *error, const Progress &progress = {}, const StopAsked &stop = {});

} // namespace rz::shell::backup
