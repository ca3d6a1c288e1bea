#include "statement_watch.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <QVariant>
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>

#include "progress.h"

namespace rz::db {

namespace {

// SQLite virtual machine steps between two looks at the clock: a few microseconds of work.
constexpr int kSteps = 4096;

// The innermost watch (one thread runs the screens and their rules).
thread_local StatementWatch *current = nullptr;

// The driver's handle of the connection when it is of the type named (PostgreSQL's is named by its
// struct, "pg_conn*").
template <typename T>
T *nativeHandle(const QSqlDatabase &db, std::initializer_list<const char *> types)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || std::none_of(types.begin(), types.end(), [&v](const char *t) { return qstrcmp(v.typeName(), t) == 0; }))
        return nullptr;
    return *static_cast<T *const *>(v.constData());
}

// The statement with its bound values written in as the driver writes them (the driver's own
// quoting, as it does for its prepared statements on PostgreSQL). Placeholders inside quoted text
// and "::" casts are left alone.
QString withValues(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    QHash<QString, QString> values;
    for (const auto &[name, value] : params) {
        const QVariant v = bindable(value, db);
        QSqlField f(QString(), v.metaType());
        f.setValue(v);
        values.insert(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, db.driver()->formatValue(f));
    }
    auto identifier = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    QString out;
    out.reserve(sql.size() + 64);
    bool quoted = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char(':') && i + 1 < sql.size() && identifier(sql.at(i + 1))
                   && (i == 0 || sql.at(i - 1) != QLatin1Char(':'))) {
            qsizetype end = i + 1;
            while (end < sql.size() && identifier(sql.at(end)))
                ++end;
            const auto found = values.constFind(sql.mid(i + 1, end - i - 1));
            if (found != values.cend()) {
                out += *found;
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QVariant pgValue(const PGresult *res, int row, int col)
{
    if (PQgetisnull(res, row, col))
        return QVariant();
    const QString text = QString::fromUtf8(PQgetvalue(res, row, col), PQgetlength(res, row, col));
    switch (PQftype(res, col)) {
    case 16: return text == QLatin1String("t");
    case 20: return text.toLongLong();
    case 21:
    case 23:
    case 26: return text.toInt();
    case 700:
    case 701:
    case 1700: return text.toDouble();
    case 1082: return QDate::fromString(text, Qt::ISODate);
    case 1114: return QDateTime::fromString(text, Qt::ISODate);
    default: return text;
    }
}

} // namespace

StatementWatch::StatementWatch(const QSqlDatabase &db, std::function<bool()> tick)
    : connection_(db.connectionName()), tick_(std::move(tick))
{
    if (!tick_)
        return;
    outer_ = current;
    current = this;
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
    current = outer_;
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
    stopped_ = tick_();
    return stopped_;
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
    if (stopped_)
        throw Stopped{};
}

StatementWatch *StatementWatch::of(const QSqlDatabase &db)
{
    for (StatementWatch *w = current; w; w = w->outer_)
        if (w->connection_ == db.connectionName())
            return w;
    return nullptr;
}

namespace {

// Runs a statement on PostgreSQL without blocking: the server is waited for a tick at a time,
// and a stop cancels the statement there. Returns the last result (the caller clears it).
PGresult *serverRun(const QSqlDatabase &db, PGconn *conn, const QString &sql, const Params &params,
                    const std::function<bool()> &due)
{
    auto failure = [&db](const QString &text, const QString &state) {
        return DbError::from(QSqlError(QStringLiteral("PostgreSQL"), text.trimmed(), QSqlError::StatementError, state), db);
    };
    if (!PQsendQuery(conn, withValues(db, sql, params).toUtf8().constData()))
        throw failure(QString::fromUtf8(PQerrorMessage(conn)), QString());
    bool cancelled = false;
    for (;;) {
        if (!PQconsumeInput(conn))
            throw failure(QString::fromUtf8(PQerrorMessage(conn)), QString());
        if (!PQisBusy(conn))
            break;
        pollfd p{PQsocket(conn), POLLIN, 0};
        ::poll(&p, 1, StatementWatch::kTickMs);
        if (!cancelled && due()) {
            cancelled = true;
            if (PGcancel *c = PQgetCancel(conn)) {
                char error[256];
                PQcancel(c, error, int(sizeof error));
                PQfreeCancel(c);
            }
        }
    }
    PGresult *last = nullptr;
    QString error, state;
    while (PGresult *r = PQgetResult(conn)) {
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
        throw failure(error, state);
    }
    return last;
}

} // namespace

qint64 run(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    StatementWatch *w = StatementWatch::of(db);
    if (!w || !w->server_)
        return exec(db, sql, params).numRowsAffected();
    PGresult *r = serverRun(db, static_cast<PGconn *>(w->handle_), sql, params, [w] { return w->due(); });
    const qint64 changed = r ? QByteArray(PQcmdTuples(r)).toLongLong() : 0;
    if (r)
        PQclear(r);
    return changed;
}

QVector<QVariantList> rows(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    QVector<QVariantList> out;
    StatementWatch *w = StatementWatch::of(db);
    if (!w || !w->server_) {
        QSqlQuery q = exec(db, sql, params);
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row << q.value(c);
            out << row;
        }
        // A SQLite statement broken off by a stop ends its rows early: never taken as all of them.
        if (w)
            w->throwIfStopped();
        if (q.lastError().isValid())
            throw DbError::from(q.lastError(), db);
        return out;
    }
    PGresult *r = serverRun(db, static_cast<PGconn *>(w->handle_), sql, params, [w] { return w->due(); });
    if (!r)
        return out;
    const int n = PQntuples(r), columns = PQnfields(r);
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << pgValue(r, i, c);
        out << row;
    }
    PQclear(r);
    return out;
}

} // namespace rz::db
