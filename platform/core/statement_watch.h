#pragma once
// Long statements that keep the screen alive. While a StatementWatch lives on a connection, its
// `tick` is called every kTickMs or so while a long statement runs there (the screen's gauge takes
// its turn of the event loop and answers whether the user pressed "Parar"). A tick that returns
// true breaks the statement off: it fails with a DbError, and stopped() tells the caller that the
// user's stop did it, so that the rule rolls back and throws Stopped instead of a failure.
//
// SQLite watches every statement run on the connection meanwhile (db::exec included). PostgreSQL
// runs a statement on the server: a watched one goes through run() or rows() below, which send it
// with its values bound on the server (as text in the driver's formats: never written into the
// statement), wait for the server with the event loop turning and cancel the statement on a stop;
// statements run through db::exec there are not watched (StreamedRows below reads a long
// statement's rows as they come, under the watch). A transaction's commit is, on both
// (commitWatched): SQLite's COMMIT writes the transaction's pages into the file (and a checkpoint
// may follow it) on a worker thread, on the connection's own handle, while this thread only turns
// the loop. One statement per call. Without a watch on the connection, run() and rows() are
// plain statements.
//
// The tick must not use the watched connection (its statement is still running on it): a
// statement run there from inside the tick (db::exec, a transaction, a dataset's read, run or
// rows) is a programming error (std::logic_error). Thrown inside the tick, it breaks the watched
// statement off and is thrown again where that statement returns (run, rows, db::exec,
// throwIfStopped), never taken for the user's stop.
//
//     db::StatementWatch watch(db, [&stop] { return stopAsked(stop); });
//     try { db::run(db, bigUpdate, params); } catch (const db::DbError &) { watch.throwIfStopped(); throw; }
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariantList>
#include <QVector>
#include <exception>
#include <functional>

#include "db.h"

struct pg_conn;
struct pg_result;

namespace rz::db {

class StreamedRows;

class StatementWatch {
public:
    StatementWatch(const QSqlDatabase &db, std::function<bool()> tick);
    ~StatementWatch();
    StatementWatch(const StatementWatch &) = delete;
    StatementWatch &operator=(const StatementWatch &) = delete;

    // True once a tick asked to stop (the statement then running was broken off).
    bool stopped() const { return stopped_; }
    // Throws Stopped when a tick asked to stop; a rule calls it where it catches a DbError. A
    // fault of the tick is thrown instead.
    void throwIfStopped() const;
    // Throws what the tick threw, if anything.
    void rethrowFault() const;

    // The least time between two ticks.
    static constexpr int kTickMs = 50;

private:
    friend qint64 run(const QSqlDatabase &db, const QString &sql, const Params &params);
    friend qint64 runApart(const QSqlDatabase &db, const QString &sql, const Params &params);
    friend QVector<QVariantList> rows(const QSqlDatabase &db, const QString &sql, const Params &params, QSqlRecord *columns);
    friend bool watchedOnServer(const QSqlDatabase &db);
    friend void checkNotInTick(const QSqlDatabase &db);
    friend void rethrowTickFault(const QSqlDatabase &db);
    friend bool commitWatched(const QSqlDatabase &db);
    friend bool rollbackWatched(const QSqlDatabase &db);
    friend class StreamedRows;
    static int onProgress(void *watch);
    // The tick, when its time has come; true once stopped.
    bool due();
    // The tick, when its time has come, its stop not taken (a commit under way is never broken off).
    void turnOnly();
    // SQLite: `work` (statements on the connection's handle) run by a worker thread while this
    // thread turns the loop; a stop, when `stoppable`, interrupts the work's statement. Throws what
    // the work threw; false, nothing run, when the library cannot share the handle with another
    // thread.
    bool onWorker(const std::function<void()> &work, bool stoppable);
    // SQLite: the open transaction committed on the worker; false when there is none, or as
    // onWorker.
    bool commitOnWorker(const QSqlDatabase &db);
    static StatementWatch *of(const QSqlDatabase &db);

    QString connection_;
    bool server_ = false;
    void *handle_ = nullptr;
    StatementWatch *outer_ = nullptr;
    std::function<bool()> tick_;
    QElapsedTimer clock_;
    bool stopped_ = false;
    std::exception_ptr fault_;
};

// A statement about to run on `db`: a programming error (std::logic_error) while the tick of a
// watch of that connection runs. Every statement of the database layer asks it (db::exec,
// execScript, transactions, a dataset's reads and apply, run and rows).
void checkNotInTick(const QSqlDatabase &db);
// A statement on `db` failed: what the tick of the watch on `db` threw, if anything, is thrown
// in its place (the tick broke the statement off).
void rethrowTickFault(const QSqlDatabase &db);

// The open transaction committed with the event loop turning while it is made durable (PostgreSQL:
// the server's flush; SQLite: the pages written into the file, on a worker thread), when a watch
// lives on `db` (a stop pressed meanwhile is not taken: the commit ends); false, nothing done,
// without a watch there (the caller commits plainly). Throws DbError when the transaction was
// rolled back instead.
bool commitWatched(const QSqlDatabase &db);
// PostgreSQL: the open transaction rolled back with the event loop turning while the server ends
// it (after a big statement broken off by a stop the server may take a while), when a watch lives
// on `db`; false, nothing done, without one there or from its tick (the caller rolls back
// plainly). Never throws: a connection lost meanwhile has nothing left to roll back.
bool rollbackWatched(const QSqlDatabase &db);
// A statement that returns no rows; the rows it changed. Watched when a watch lives on `db`.
qint64 run(const QSqlDatabase &db, const QString &sql, const Params &params = {});
// A statement that returns no rows, as run(), that never holds the loop on SQLite: under a watch
// there it runs on a worker thread, on the connection's own handle (in its transaction), while
// this thread turns the loop, and a stop interrupts it. The progress handler turns the loop between
// a statement's steps, but one step that waits for the disk (a file's pages not yet in memory,
// read at random: a cold start) holds it as long as the disk takes. PostgreSQL: run().
qint64 runApart(const QSqlDatabase &db, const QString &sql, const Params &params = {});
// A statement's rows, each its columns' values; watched when a watch lives on `db`.
QVector<QVariantList> rows(const QSqlDatabase &db, const QString &sql, const Params &params = {});
// The same, with the statement's columns (their names and the type of their values, in their order)
// put into `columns`: a null value comes as an empty QVariant, whose column tells its type.
QVector<QVariantList> rows(const QSqlDatabase &db, const QString &sql, const Params &params, QSqlRecord *columns);
// True while a watch lives on `db` and sends its statements to the server (PostgreSQL): a read to be
// watched there goes through run(), rows() or StreamedRows, as db::exec is not watched.
bool watchedOnServer(const QSqlDatabase &db);

// PostgreSQL: a statement's rows taken one at a time as the server sends them (libpq's single-row
// mode; its values bound on the server, as run and rows bind them), so that a read of any size
// holds one row at once. Under the connection's StatementWatch the screen keeps its turns while the
// server works and between rows, and a stop cancels the statement on the server: next() then
// throws DbError, which the watch tells as a stop. One statement reads one snapshot of the data
// (several reads that must agree share a ReadSnapshot). A read left before its end (the object
// gone early, a stop, a failure) is cancelled on the server and what is left of it let go with the
// screen's turns, the connection ready for the next statement (inside a transaction the cancel
// fails the transaction, which then only rolls back, as after any failed statement). Nothing else
// runs on the connection while the read is open (a statement tried there is a programming error,
// std::logic_error). Made inside the watch's scope, when there is one.
//
//     db::StatementWatch watch(db, tick);
//     db::StreamedRows q(db, sql, params);
//     while (q.next())
//         use(q.row().at(0).toInt());
class StreamedRows {
public:
    // Sends the statement. Throws DbError; std::logic_error on SQLite (its statements are read as
    // they run) or from the tick of the watch on `db`.
    StreamedRows(const QSqlDatabase &db, const QString &sql, const Params &params = {});
    ~StreamedRows();
    StreamedRows(const StreamedRows &) = delete;
    StreamedRows &operator=(const StreamedRows &) = delete;

    // The next row; false after the last. Throws DbError: the statement failed, the connection was
    // lost, or a stop broke it off (the rows given so far are not the whole read).
    bool next();
    // The row next() gave, each column's value as run and rows read it.
    const QVariantList &row() const { return row_; }

private:
    // The next result that holds rows, the server waited for a tick at a time; false at the
    // statement's end.
    bool fetch();
    // Cancels the statement on the server (when `cancel`) and lets the rest of it go, the loop
    // turning; the connection is then free.
    void close(bool cancel);
    // The read ended by a failure, or broken off by a stop: DbError, after the tick's own fault.
    [[noreturn]] void fail(const QString &text, const QString &state);
    [[noreturn]] void breakOff();

    QSqlDatabase db_;
    pg_conn *conn_ = nullptr;
    StatementWatch *watch_ = nullptr;
    pg_result *result_ = nullptr;
    int at_ = 0;
    bool open_ = false;
    QString error_, state_;
    QVariantList row_;
};

} // namespace rz::db
