#pragma once
// A forward read of a SQLite statement's rows that converts only the columns asked for, each as
// the Qt driver gives it (QSqlQuery::value), for reads of hundreds of thousands of rows (a year's
// SAF-T file): the driver converts every column of every row into a value first. The statement
// runs on the connection's own handle, so that it reads in the connection's transaction and
// snapshot and a StatementWatch on the connection hears it like any other.
//
//     db::SqliteRows q(db, sql, params);
//     const int name = q.column(QStringLiteral("NOME"));
//     while (q.next())
//         use(q.toLongLong(0), q.toString(name));
#include <QSqlDatabase>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVariant>

#include "db.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rz::db {

class SqliteRows {
public:
    // Prepares, binds the named parameters (as db::exec binds them) and readies the statement;
    // throws DbError (the connection must be a SQLite one).
    SqliteRows(const QSqlDatabase &db, const QString &sql, const Params &params = {});
    ~SqliteRows();
    SqliteRows(const SqliteRows &) = delete;
    SqliteRows &operator=(const SqliteRows &) = delete;

    // The next row; false after the last one. A failure (a statement broken off by a watch's
    // stop included) throws DbError, as db::exec does.
    bool next();
    // The column of that name (case-insensitive), -1 when the statement has none.
    int column(QStringView name) const;
    int columnCount() const;

    // The current row's column i.
    bool isNull(int i) const;
    QVariant value(int i) const;   // the value QSqlQuery::value(i) gives
    // The same as value(i).toString(), toLongLong(), toInt(), toDouble(), without the value.
    QString toString(int i) const;
    // The current row's column i as text, without a copy: valid until the next row. Empty for
    // NULL and for a column that is not text (isText tells).
    bool isText(int i) const;
    QStringView text(int i) const;
    // The same text as stored (UTF-8), without a copy: valid until the next row.
    QByteArrayView utf8(int i) const;
    qint64 toLongLong(int i) const;
    int toInt(int i) const;
    double toDouble(int i) const;

private:
    [[noreturn]] void fail(int code) const;
    QSqlDatabase db_;
    sqlite3 *handle_ = nullptr;
    sqlite3_stmt *stmt_ = nullptr;
};

} // namespace rz::db
