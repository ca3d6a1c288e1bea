#pragma once
// Database access: connections by alias, bound-parameter statements, transactions and the
// few places where SQLite and PostgreSQL differ.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "settings.h"

namespace rz::db {

// Aliases of the two databases. "DBPRDXFACTUR" is another name of the club database.
inline const QString Club = QStringLiteral("RUDEZO");
inline const QString General = QStringLiteral("VIDOVOVUDAR");

enum class Backend { SQLite, PostgreSQL };

// The text of a database failure: what the user reads, in the session language, and as its
// detail the driver's own words (for whoever looks into the fault). It is a QString of the
// user's text, so code that builds messages from it never shows the driver's words;
// rz::ui::Messages shows the detail apart (a message box's detailed text).
class ErrorText : public QString {
public:
    ErrorText() = default;
    ErrorText(const QString &text, const QString &detail = {}) : QString(text), detail(detail) {}
    QString detail;
};

// A failed statement. kind tells the few causes that screens react to.
class DbError : public std::runtime_error {
public:
    // Changed: the row to write was changed or deleted meanwhile at another workstation.
    // Locked: another workstation holds what this write needs (busy / lock timeout).
    enum Kind { Other, UniqueViolation, Locked, Connection, Changed };
    // msg is shown to the user as it is; detail (the driver's text) only as the message's detail.
    DbError(Kind k, const QString &msg, const QString &native = {}, const QString &detail = {})
        : std::runtime_error((detail.isEmpty() ? msg : msg + QStringLiteral(" (") + detail + QLatin1Char(')')).toStdString()),
          kind(k), message(msg, detail), nativeCode(native) {}
    // A driver's error: a message in the session language for its cause, the driver's text as
    // the detail.
    static DbError from(const QSqlError &e, const QSqlDatabase &db);
    Kind kind;
    ErrorText message;
    QString nativeCode;
};

// Where each alias points; filled from the installation settings (or by tests).
struct Target {
    Backend backend = Backend::SQLite;
    QString sqliteFile;       // SQLite: database file
    QString host;             // PostgreSQL
    int port = 5432;
    QString database;
    QString user;
    QString password;
};

// Registry of connections by alias. Each alias has one connection per thread name; the
// connection name equals the canonical alias.
class Connections {
public:
    // Targets from the installation settings: SQLite files under the folder root's "BDados"
    // ("RUDEZO.db", "VIDOVOVUDAR.db"), or the PostgreSQL databases and logins.
    static void configureFromSettings(const InstallSettings &s);
    static void setTarget(const QString &alias, const Target &t);
    static Target target(const QString &alias);
    // Opens (once) and returns the connection of an alias; throws DbError when it cannot open.
    static QSqlDatabase get(const QString &alias);
    static void closeAll();
    static QString canonical(const QString &alias);
    // SQLite: whether opening a database whose file does not exist creates it. The programs turn
    // it off at their start: a missing file is then an error naming it, and only a new
    // installation made on purpose (CreatingDatabases) creates the files.
    static void setCreateMissing(bool on);
    static bool createMissing();
};

// While it lives, missing SQLite database files may be created (a new installation).
class CreatingDatabases {
public:
    CreatingDatabases() : was_(Connections::createMissing()) { Connections::setCreateMissing(true); }
    ~CreatingDatabases() { Connections::setCreateMissing(was_); }
    CreatingDatabases(const CreatingDatabases &) = delete;
    CreatingDatabases &operator=(const CreatingDatabases &) = delete;
private:
    bool was_;
};

inline QSqlDatabase club() { return Connections::get(Club); }
inline QSqlDatabase general() { return Connections::get(General); }

Backend backend(const QSqlDatabase &db);
inline bool isSqlite(const QSqlDatabase &db) { return backend(db) == Backend::SQLite; }

// Makes a SQLite database file, and its WAL, shared-memory and journal files, readable and
// writable by their owner only (files of earlier runs may have been made for everyone to read).
void restrictToOwner(const QString &sqliteFile);

using Params = std::vector<std::pair<QString, QVariant>>;

// Normalises a value for binding: dates as "YYYY-MM-DD", moments as "YYYY-MM-DDTHH:MM:SS" on SQLite.
QVariant bindable(const QVariant &v, const QSqlDatabase &db);

// Prepares, binds the named parameters (":WCODIGO") and runs a statement; throws DbError.
QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const Params &params = {});
// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase &db, const QString &sql, const Params &params = {});
// The query's current row by its column names in upper case, and every row from the next on.
QVariantMap rowMap(const QSqlQuery &q);
QVector<QVariantMap> rowMaps(QSqlQuery &q);
// Runs a statement that must not fail when repeated (used by guarded schema steps).
void execScript(const QSqlDatabase &db, const QStringList &statements);

// One database transaction: all or nothing. SQLite starts it immediately (takes the write lock
// at once, waiting up to the busy timeout); PostgreSQL starts a normal transaction.
// The destructor rolls back what was not committed.
class Transaction {
public:
    explicit Transaction(const QSqlDatabase &db);
    ~Transaction();
    void commit();
    void rollback();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
private:
    QSqlDatabase db_;
    bool open_ = false;
};

// True while an rz::db::Transaction is open on that connection.
bool inTransaction(const QSqlDatabase &db);

// One operation that may run inside a caller's operation: it joins the transaction open on the
// connection, else opens its own. commit() commits only a transaction it opened.
class JoinedTransaction {
public:
    explicit JoinedTransaction(const QSqlDatabase &db)
    {
        if (!inTransaction(db))
            tx_.emplace(db);
    }
    void commit()
    {
        if (tx_)
            tx_->commit();
    }
private:
    std::optional<Transaction> tx_;
};

// PostgreSQL: a server setting of the planner changed while the object lives, inside a
// transaction (or a read snapshot), whose own setting comes back at its end; its statements are
// watched where a StatementWatch lives on the connection. SQLite: nothing.
class LocalSetting {
public:
    LocalSetting(const QSqlDatabase &db, const QString &name, const QString &value);
    ~LocalSetting();
    LocalSetting(const LocalSetting &) = delete;
    LocalSetting &operator=(const LocalSetting &) = delete;
private:
    QSqlDatabase db_;
    QString name_;
    QString before_;   // the setting it replaced (empty: nothing replaced)
};

// The statements run while it lives are not compiled to machine code. For a report statement
// made of many small index looks the server's cost estimate runs high, and compiling costs more
// than the run saves.
class NoExpressionCompiling : public LocalSetting {
public:
    explicit NoExpressionCompiling(const QSqlDatabase &db) : LocalSetting(db, QStringLiteral("jit"), QStringLiteral("off")) {}
};

// The statements run while it lives read tables through their indexes, never whole. Where a
// statement reads a small part of a large table that lies in a few of its pages (the open
// documents among years of settled ones, in the pages of the newest), the server takes those rows
// for scattered over the table and reads all of it, in one process alone inside a statement that
// writes. Only for statements whose every table read has an index that serves it.
class NoTableScans : public LocalSetting {
public:
    explicit NoTableScans(const QSqlDatabase &db) : LocalSetting(db, QStringLiteral("enable_seqscan"), QStringLiteral("off")) {}
};

// The differences between the two backends, in one place.
namespace dialect {
QString serverNow(const QSqlDatabase &db);                        // current date and time on the server
QString serverToday(const QSqlDatabase &db);                      // current date on the server
QString daysBetween(const QSqlDatabase &db, const QString &from, const QString &to);  // whole days to - from
QString addDays(const QSqlDatabase &db, const QString &dateExpr, int days);  // the date `days` days after the date of dateExpr
QString year(const QSqlDatabase &db, const QString &dateExpr);    // four-digit year as text
QString castText(const QSqlDatabase &db, const QString &expr);
bool tableExists(const QSqlDatabase &db, const QString &table);
int tableCount(const QSqlDatabase &db);   // tables of the database (PostgreSQL: of its current schema)
QStringList columnNames(const QSqlDatabase &db, const QString &table);   // upper case
// " FOR UPDATE" to end a SELECT whose rows the transaction locks until it ends (PostgreSQL);
// empty on SQLite, whose write transactions hold the whole database from their start.
QString forUpdate(const QSqlDatabase &db);
// The value of `expr` rounded to `scale` decimals (half away from zero, as an exact decimal), to
// be stored in an amount column at its scale: a sum of doubles such as COALESCE(X, 0) + :V keeps
// no binary dust.
QString roundedTo(const QSqlDatabase &db, const QString &expr, int scale);
} // namespace dialect

} // namespace rz::db
