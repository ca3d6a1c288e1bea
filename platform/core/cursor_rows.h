#pragma once
// A long PostgreSQL read that keeps the screen alive and its memory flat (a busy month's sales
// journal): the statement runs as a cursor of the open transaction (a db::ReadSnapshot) and its
// rows come a block at a time, each block one statement through db::rows, so that under the
// connection's StatementWatch the event loop turns while the server works (the first block waits
// for the whole sort) and a stop cancels it there. The cursor is planned for all of its rows, as
// the statement alone would be. PostgreSQL only: SQLite reads its statements as they run.
//
//     db::ReadSnapshot snapshot(db);
//     db::StatementWatch watch(db, tick);
//     db::CursorRows q(db, sql, params);
//     while (q.next())
//         use(q.value(0).toInt());
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

#include "db.h"

namespace rz::db {

class CursorRows {
public:
    // Declares the cursor; needs a StatementWatch on the connection (its values are bound on the
    // server, as db::rows binds them) and an open transaction. Throws DbError.
    CursorRows(const QSqlDatabase &db, const QString &sql, const Params &params = {}, int block = 4096);
    CursorRows(const CursorRows &) = delete;
    CursorRows &operator=(const CursorRows &) = delete;

    // The next row (the next block read when the last one is done); false after the last row.
    bool next();
    const QVariantList &row() const { return block_.at(at_); }
    QVariant value(int i) const { return row().at(i); }

private:
    QSqlDatabase db_;
    QString name_;
    int size_;
    QVector<QVariantList> block_;
    int at_ = -1;
    bool last_ = false;
};

} // namespace rz::db
