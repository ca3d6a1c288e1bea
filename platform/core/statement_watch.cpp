#include "statement_watch.h"

#include <QLocale>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>

#include "apart.h"
#include "native_statements.h"
#include "progress.h"
#include "sqlite_rows.h"

namespace rz::db {

using native::nativeHandle;
using native::numberedPlaceholders;
using native::PgParam;
using native::pgParam;
using native::pgValue;

namespace {

// SQLite virtual machine steps between two looks at the clock: a few microseconds of work.
constexpr int kSteps = 4096;

// The innermost watch (one thread runs the screens and their rules), and the watch whose tick
// runs now.
thread_local StatementWatch *innermostWatch = nullptr;
thread_local const StatementWatch *ticking = nullptr;
// The connections with a streamed read open (StreamedRows): the server is still sending its rows.
thread_local QStringList streaming;

} // namespace

StatementWatch::StatementWatch(const QSqlDatabase &db, std::function<bool()> tick)
    : connection_(db.connectionName()), tick_(std::move(tick))
{
    if (!tick_)
        return;
    outer_ = innermostWatch;
    innermostWatch = this;
    clock_.start();
    if (auto *h = nativeHandle<sqlite3>(db, {"sqlite3*"})) {
        handle_ = h;
        sqlite3_progress_handler(h, kSteps, &StatementWatch::onProgress, this);
    } else if (auto *conn = nativeHandle<PGconn>(db, {"PGconn*", "pg_conn*"})) {
        handle_ = conn;
        server_ = true;
    }
}

StatementWatch::~StatementWatch()
{
    if (!tick_)
        return;
    innermostWatch = outer_;
    if (!handle_ || server_)
        return;
    auto *h = static_cast<sqlite3 *>(handle_);
    if (outer_ && outer_->handle_ == handle_)
        sqlite3_progress_handler(h, kSteps, &StatementWatch::onProgress, outer_);
    else
        sqlite3_progress_handler(h, 0, nullptr, nullptr);
}

bool StatementWatch::due()
{
    if (stopped_)
        return true;
    if (clock_.elapsed() < kTickMs)
        return false;
    clock_.restart();
    // A fault of the tick (a statement it ran here) breaks the statement off and is thrown
    // where the statement returns: it never unwinds through the driver.
    const StatementWatch *outerTick = ticking;
    ticking = this;
    try {
        stopped_ = tick_();
    } catch (...) {
        fault_ = std::current_exception();
        stopped_ = true;
    }
    ticking = outerTick;
    return stopped_;
}

void StatementWatch::turnOnly()
{
    if (clock_.elapsed() < kTickMs)
        return;
    clock_.restart();
    const StatementWatch *outerTick = ticking;
    ticking = this;
    try {
        (void)tick_();
    } catch (...) {
        if (!fault_)
            fault_ = std::current_exception();
    }
    ticking = outerTick;
}

void StatementWatch::rethrowFault() const
{
    if (fault_)
        std::rethrow_exception(fault_);
}

int StatementWatch::onProgress(void *watch)
{
    auto *w = static_cast<StatementWatch *>(watch);
    // Once stopped, the statements that follow (the rollback) run to their end.
    if (w->stopped_)
        return 0;
    return w->due() ? 1 : 0;
}

void StatementWatch::throwIfStopped() const
{
    rethrowFault();
    if (stopped_)
        throw Stopped{};
}

void checkNotInTick(const QSqlDatabase &db)
{
    if (ticking && ticking->connection_ == db.connectionName())
        throw std::logic_error("a statement was run on " + db.connectionName().toStdString()
                               + " from the tick of the statement watched there");
    if (!streaming.isEmpty() && streaming.contains(db.connectionName()))
        throw std::logic_error("a statement was run on " + db.connectionName().toStdString()
                               + " while the rows of a streamed read were coming there");
}

void rethrowTickFault(const QSqlDatabase &db)
{
    if (const StatementWatch *w = StatementWatch::of(db))
        w->rethrowFault();
}

StatementWatch *StatementWatch::of(const QSqlDatabase &db)
{
    for (StatementWatch *w = innermostWatch; w; w = w->outer_)
        if (w->connection_ == db.connectionName())
            return w;
    return nullptr;
}

namespace {

DbError pgFailure(const QSqlDatabase &db, const QString &text, const QString &state)
{
    return DbError::from(QSqlError(QStringLiteral("PostgreSQL"), text.trimmed(), QSqlError::StatementError, state), db);
}

// Sends a statement to PostgreSQL without waiting for it: its named placeholders numbered and
// each one's value bound on the server.
void serverSend(const QSqlDatabase &db, PGconn *conn, const QString &sql, const Params &params)
{
    // The statement with numbered placeholders, and each one's value in that order.
    QStringList names;
    const QByteArray text = numberedPlaceholders(sql, names);
    std::vector<PgParam> values;
    values.reserve(names.size());
    for (const QString &name : names) {
        const auto found = std::find_if(params.begin(), params.end(), [&name](const auto &p) {
            return p.first == name || (!p.first.startsWith(QLatin1Char(':')) && QLatin1Char(':') + p.first == name);
        });
        if (found == params.end())
            throw std::logic_error("statement placeholder not bound: " + name.toStdString());
        values.push_back(pgParam(found->second, db));
    }
    std::vector<const char *> data(values.size());
    std::vector<int> lengths(values.size()), formats(values.size());
    for (size_t k = 0; k < values.size(); ++k) {
        data[k] = values[k].null ? nullptr : values[k].data.constData();
        lengths[k] = int(values[k].data.size());
        formats[k] = values[k].binary ? 1 : 0;
    }
    // What the driver left unread of its last statement (a forward-only read stopped at its last
    // wanted row, as a dataset's page is) is let go first, as libpq's own blocking calls do.
    while (PGresult *left = PQgetResult(conn))
        PQclear(left);
    if (!PQsendQueryParams(conn, text.constData(), int(values.size()), nullptr, data.data(), lengths.data(), formats.data(), 0))
        throw pgFailure(db, QString::fromUtf8(PQerrorMessage(conn)), QString());
}

// The server asked to break off the statement running on a connection (it answers with the
// statement's failure, or with its end when it had ended already). The request goes on a
// connection of its own, which a busy server may take a tenth of a second to take: it is sent from
// a thread of its own, and wait() lets the loop turn until it has been delivered, so that it can
// never reach a later statement of the connection.
class ServerCancel {
public:
    ServerCancel() = default;
    ~ServerCancel() { wait({}); }
    ServerCancel(const ServerCancel &) = delete;
    ServerCancel &operator=(const ServerCancel &) = delete;

    void send(PGconn *conn)
    {
        PGcancel *c = PQgetCancel(conn);
        if (!c)
            return;
        auto deliver = [c, this] {
            char error[256];
            PQcancel(c, error, int(sizeof error));
            PQfreeCancel(c);
            done_ = true;
        };
        try {
            worker_ = std::thread(deliver);
        } catch (const std::system_error &) {
            deliver();
        }
    }
    void wait(const std::function<void()> &turn)
    {
        if (!worker_.joinable())
            return;
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (turn)
                turn();
        }
        worker_.join();
    }

private:
    std::thread worker_;
    std::atomic<bool> done_{false};
};

// Waits up to a tick for the server's answer on `conn`; false when the connection is lost.
bool awaitServer(PGconn *conn)
{
    pollfd p{PQsocket(conn), POLLIN, 0};
    ::poll(&p, 1, StatementWatch::kTickMs);
    return PQconsumeInput(conn) != 0;
}

// Runs a statement on PostgreSQL without blocking: the server is waited for a tick at a time
// (`due`: true to stop), and a stop cancels the statement there; until the server answers the
// cancel, `turn` keeps the screen's turns. Returns the last result (the caller clears it).
PGresult *serverRun(const QSqlDatabase &db, PGconn *conn, const QString &sql, const Params &params,
                    const std::function<bool()> &due, const std::function<void()> &turn)
{
    serverSend(db, conn, sql, params);
    ServerCancel cancel;
    bool cancelled = false;
    // The server waited for a tick at a time (a stop is taken while the statement runs, never once
    // it has answered: `stoppable`): false once the connection is lost.
    const auto answered = [conn, &turn, &cancelled, &due, &cancel](bool stoppable) {
        for (;;) {
            if (!PQconsumeInput(conn))
                return false;
            if (!PQisBusy(conn))
                return true;
            pollfd p{PQsocket(conn), POLLIN, 0};
            ::poll(&p, 1, StatementWatch::kTickMs);
            // A statement that has ended meanwhile is not cancelled: the screen takes its turn
            // (a stop pressed then is heard by the next statement) and the server's answer is taken.
            if (!PQconsumeInput(conn))
                return false;
            if (!PQisBusy(conn)) {
                turn();
                return true;
            }
            if (cancelled || !stoppable) {
                turn();
            } else if (due()) {
                cancelled = true;
                cancel.send(conn);
            }
        }
    };
    if (!answered(true))
        throw pgFailure(db, QString::fromUtf8(PQerrorMessage(conn)), QString());
    cancel.wait(turn);
    PGresult *last = nullptr;
    QString error, state;
    // After a failure the server ends the transaction's work before it says it is ready for the
    // next statement (a long one, after a big statement broken off): waited with the loop turning.
    while (PGresult *r = PQgetResult(conn)) {
        if (!answered(false)) {
            PQclear(r);
            if (last)
                PQclear(last);
            throw pgFailure(db, QString::fromUtf8(PQerrorMessage(conn)), QString());
        }
        const ExecStatusType s = PQresultStatus(r);
        if (s == PGRES_FATAL_ERROR || s == PGRES_BAD_RESPONSE || s == PGRES_NONFATAL_ERROR) {
            if (error.isEmpty()) {
                error = QString::fromUtf8(PQresultErrorMessage(r));
                state = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
            }
            PQclear(r);
            continue;
        }
        if (last)
            PQclear(last);
        last = r;
    }
    if (!error.isEmpty()) {
        if (last)
            PQclear(last);
        throw pgFailure(db, error, state);
    }
    return last;
}

// serverRun for run and rows: refused from the watch's own tick, and a fault of that tick comes
// back in place of the broken-off statement's error.
PGresult *watchedServerRun(const QSqlDatabase &db, const StatementWatch &w, PGconn *conn, const QString &sql,
                           const Params &params, const std::function<bool()> &due, const std::function<void()> &turn)
{
    checkNotInTick(db);
    try {
        return serverRun(db, conn, sql, params, due, turn);
    } catch (const DbError &) {
        w.rethrowFault();
        throw;
    }
}

} // namespace

bool StatementWatch::onWorker(const std::function<void()> &work, bool stoppable)
{
    auto *h = static_cast<sqlite3 *>(handle_);
    // Only a library that serializes each handle's use may hand it to another thread.
    if (sqlite3_threadsafe() != 1)
        return false;
    struct Outcome {
        std::mutex lock;
        std::condition_variable ended;
        bool done = false;
        std::exception_ptr failure;
    } out;
    // The progress handler runs the tick: never on the worker.
    sqlite3_progress_handler(h, 0, nullptr, nullptr);
    std::thread worker;
    try {
        worker = std::thread([&work, &out] {
            std::exception_ptr failure;
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard<std::mutex> guard(out.lock);
            out.failure = failure;
            out.done = true;
            out.ended.notify_one();
        });
    } catch (const std::system_error &) {
        sqlite3_progress_handler(h, kSteps, &StatementWatch::onProgress, this);
        return false;
    }
    // Meanwhile this thread runs nothing on the connection: a statement the tick tries there is
    // refused before it reaches the handle (checkNotInTick). A stop interrupts the work's
    // statement, which then fails; SQLite clears the interruption before the next statement.
    bool interrupted = false;
    {
        std::unique_lock<std::mutex> wait(out.lock);
        while (!out.done) {
            out.ended.wait_for(wait, std::chrono::milliseconds(kTickMs / 5));
            if (out.done)
                break;
            wait.unlock();
            const bool stop = stoppable && !interrupted ? due() : (turnOnly(), false);
            wait.lock();
            if (stop && !out.done) {
                interrupted = true;
                sqlite3_interrupt(h);
            }
        }
    }
    worker.join();
    sqlite3_progress_handler(h, kSteps, &StatementWatch::onProgress, this);
    if (out.failure)
        std::rethrow_exception(out.failure);
    return true;
}

bool StatementWatch::commitOnWorker(const QSqlDatabase &db)
{
    auto *h = static_cast<sqlite3 *>(handle_);
    // No transaction open, nothing to commit here.
    if (sqlite3_get_autocommit(h))
        return false;
    int code = SQLITE_OK;
    QString text;
    const bool ran = onWorker(
        [h, &code, &text] {
            if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                code = sqlite3_extended_errcode(h);
                text = QString::fromUtf8(sqlite3_errmsg(h));
            }
        },
        false);
    if (!ran)
        return false;
    if (code != SQLITE_OK)
        throw DbError::from(QSqlError(QStringLiteral("SQLite"), text, QSqlError::TransactionError, QString::number(code)), db);
    return true;
}

bool commitWatched(const QSqlDatabase &db)
{
    StatementWatch *w = StatementWatch::of(db);
    if (!w || !w->handle_)
        return false;
    checkNotInTick(db);
    if (!w->server_)
        return w->commitOnWorker(db);
    PGresult *r = serverRun(
        db, static_cast<PGconn *>(w->handle_), QStringLiteral("COMMIT"), {},
        [w] {
            w->turnOnly();
            return false;
        },
        [w] { w->turnOnly(); });
    // A transaction that had failed ends in a rollback, which the server reports as such.
    const bool rolledBack = r && qstrcmp(PQcmdStatus(r), "ROLLBACK") == 0;
    if (r)
        PQclear(r);
    // A fault of the tick meanwhile stays with the watch: the next statement or stop question
    // throws it (the commit itself is done).
    if (rolledBack)
        throw DbError::from(QSqlError(QStringLiteral("PostgreSQL"), QStringLiteral("Could not commit transaction"), QSqlError::TransactionError), db);
    return true;
}

bool rollbackWatched(const QSqlDatabase &db)
{
    StatementWatch *w = StatementWatch::of(db);
    if (!w || !w->handle_ || !w->server_)
        return false;
    if ((ticking && ticking->connection_ == db.connectionName()) || streaming.contains(db.connectionName()))
        return false;
    try {
        PGresult *r = serverRun(
            db, static_cast<PGconn *>(w->handle_), QStringLiteral("ROLLBACK"), {},
            [w] {
                w->turnOnly();
                return false;
            },
            [w] { w->turnOnly(); });
        if (r)
            PQclear(r);
    } catch (const DbError &) {
        // The connection lost: there is nothing left to roll back.
    } catch (const std::logic_error &) {
        return false;
    }
    return true;
}

qint64 run(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    StatementWatch *w = StatementWatch::of(db);
    if (!w || !w->server_)
        return exec(db, sql, params).numRowsAffected();
    PGresult *r = watchedServerRun(db, *w, static_cast<PGconn *>(w->handle_), sql, params, [w] { return w->due(); }, [w] { w->turnOnly(); });
    const qint64 changed = r ? QByteArray(PQcmdTuples(r)).toLongLong() : 0;
    if (r)
        PQclear(r);
    return changed;
}

qint64 runApart(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    StatementWatch *w = StatementWatch::of(db);
    if (!w || !w->handle_ || w->server_)
        return run(db, sql, params);
    checkNotInTick(db);
    auto *h = static_cast<sqlite3 *>(w->handle_);
    // Prepared and bound here, as db::exec binds; stepped on the worker. Once stopped, the
    // statements that follow (a rollback's) run to their end, as under the progress handler.
    SqliteRows q(db, sql, params);
    qint64 changed = 0;
    const auto work = [&q, &changed, h] {
        while (q.next()) {
        }
        changed = sqlite3_changes64(h);
    };
    try {
        if (!w->onWorker(work, !w->stopped_))
            work();
    } catch (const DbError &) {
        w->rethrowFault();
        throw;
    }
    return changed;
}

bool watchedOnServer(const QSqlDatabase &db)
{
    const StatementWatch *w = StatementWatch::of(db);
    return w && w->server_;
}

QVector<QVariantList> rows(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    return rows(db, sql, params, nullptr);
}

QVector<QVariantList> rows(const QSqlDatabase &db, const QString &sql, const Params &params, QSqlRecord *record)
{
    QVector<QVariantList> out;
    StatementWatch *w = StatementWatch::of(db);
    if (!w || !w->server_) {
        QSqlQuery q = exec(db, sql, params);
        if (record)
            *record = q.record();
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row << q.value(c);
            out << row;
        }
        // A SQLite statement broken off by a stop ends its rows early: never taken as all of them.
        if (w && w->stopped())
            letGoApart(out);
        if (w)
            w->throwIfStopped();
        if (q.lastError().isValid())
            throw DbError::from(q.lastError(), db);
        return out;
    }
    PGresult *r = watchedServerRun(db, *w, static_cast<PGconn *>(w->handle_), sql, params, [w] { return w->due(); }, [w] { w->turnOnly(); });
    if (!r)
        return out;
    const int n = PQntuples(r), columns = PQnfields(r);
    for (int c = 0; record && c < columns; ++c)
        record->append(QSqlField(QString::fromUtf8(PQfname(r, c)), native::pgType(r, c)));
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Many rows take a while to convert: the screen keeps its turns, and a stop drops them
        // as the server's cancel would.
        if ((i & 1023) == 1023 && w->due()) {
            PQclear(r);
            letGoApart(out);
            w->rethrowFault();
            throw pgFailure(db, QStringLiteral("canceling statement due to user request"), QStringLiteral("57014"));
        }
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << pgValue(r, i, c);
        out << row;
    }
    PQclear(r);
    return out;
}

StreamedRows::StreamedRows(const QSqlDatabase &db, const QString &sql, const Params &params) : db_(db)
{
    checkNotInTick(db);
    conn_ = nativeHandle<PGconn>(db, {"PGconn*", "pg_conn*"});
    if (!conn_)
        throw std::logic_error("a streamed read is for PostgreSQL");
    watch_ = StatementWatch::of(db);
    serverSend(db, conn_, sql, params);
    // Without single-row mode (refused only once a result is read) the rows come as one result.
    PQsetSingleRowMode(conn_);
    open_ = true;
    streaming << db.connectionName();
}

StreamedRows::~StreamedRows()
{
    close(true);
}

void StreamedRows::close(bool cancel)
{
    if (result_) {
        PQclear(result_);
        result_ = nullptr;
    }
    if (!open_)
        return;
    ServerCancel cancelling;
    if (cancel)
        cancelling.send(conn_);
    // The rows already on their way, and the statement's end, let go; the tick turns meanwhile,
    // a stop asked meanwhile not taken (the read is ending anyway).
    for (;;) {
        while (!PQisBusy(conn_)) {
            PGresult *r = PQgetResult(conn_);
            if (!r)
                break;
            const ExecStatusType s = PQresultStatus(r);
            if ((s == PGRES_FATAL_ERROR || s == PGRES_BAD_RESPONSE) && error_.isEmpty()) {
                error_ = QString::fromUtf8(PQresultErrorMessage(r));
                state_ = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
            }
            PQclear(r);
            if (watch_)
                watch_->turnOnly();
        }
        if (!PQisBusy(conn_) || !awaitServer(conn_))
            break;
        if (watch_)
            watch_->turnOnly();
    }
    cancelling.wait([this] {
        if (watch_)
            watch_->turnOnly();
    });
    open_ = false;
    streaming.removeOne(db_.connectionName());
}

void StreamedRows::fail(const QString &text, const QString &state)
{
    close(false);
    if (watch_)
        watch_->rethrowFault();
    throw pgFailure(db_, text, state);
}

void StreamedRows::breakOff()
{
    close(true);
    fail(QStringLiteral("canceling statement due to user request"), QStringLiteral("57014"));
}

bool StreamedRows::fetch()
{
    while (open_) {
        if (PQisBusy(conn_)) {
            // The server still works (or its rows are on their way): a tick at a time.
            if (!awaitServer(conn_))
                fail(QString::fromUtf8(PQerrorMessage(conn_)), QString());
            if (watch_ && watch_->due())
                breakOff();
            continue;
        }
        PGresult *r = PQgetResult(conn_);
        if (!r) {
            // The statement's end: its failure, if it failed after rows were given.
            open_ = false;
            streaming.removeOne(db_.connectionName());
            if (!error_.isEmpty())
                fail(error_, state_);
            return false;
        }
        const ExecStatusType s = PQresultStatus(r);
        if ((s == PGRES_SINGLE_TUPLE || s == PGRES_TUPLES_OK) && PQntuples(r) > 0) {
            result_ = r;
            at_ = 0;
            return true;
        }
        if ((s == PGRES_FATAL_ERROR || s == PGRES_BAD_RESPONSE) && error_.isEmpty()) {
            error_ = QString::fromUtf8(PQresultErrorMessage(r));
            state_ = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        }
        PQclear(r);
    }
    return false;
}

bool StreamedRows::next()
{
    // A stop asked between rows breaks the read off as one asked while the server works.
    if (open_ && watch_ && watch_->due())
        breakOff();
    // Single-row mode gives each row its own result (refused, the rows come in one).
    if (!result_ || ++at_ >= PQntuples(result_)) {
        if (result_) {
            PQclear(result_);
            result_ = nullptr;
        }
        if (!fetch())
            return false;
    }
    const int columns = PQnfields(result_);
    if (row_.size() != columns)
        row_.resize(columns);
    for (int c = 0; c < columns; ++c)
        row_[c] = pgValue(result_, at_, c);
    return true;
}

} // namespace rz::db
