#pragma once
// A long PostgreSQL read that keeps the screen alive and its memory flat (a busy month's sales
// journal, SAF-T's master files): the statement's rows are taken as the server sends them
// (db::StreamedRows), so that under the connection's StatementWatch the event loop turns while the
// server works (the first row waits for the whole sort) and between rows, and a stop cancels the
// statement on the server. The statement is planned and run as the statement alone would be
// (parallel workers included) and reads one snapshot; reads that must agree with each other share
// a db::ReadSnapshot. PostgreSQL only: SQLite reads its statements as they run.
//
//     db::ReadSnapshot snapshot(db);
//     db::StatementWatch watch(db, tick);
//     db::CursorRows q(db, sql, params);
//     while (q.next())
//         use(q.value(0).toInt());
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>

#include "db.h"

namespace rz::db {

class StreamedRows;

class CursorRows {
public:
    // Sends the statement (its values bound on the server, as db::rows binds them); made inside
    // the scope of the connection's StatementWatch, when there is one. Nothing else runs on the
    // connection until the last row is read or the object is gone. `block` is kept for the callers
    // of the block-wise read this replaced: the rows come one at a time whatever it says. Throws
    // DbError.
    CursorRows(const QSqlDatabase &db, const QString &sql, const Params &params = {}, int block = 4096);
    ~CursorRows();
    CursorRows(const CursorRows &) = delete;
    CursorRows &operator=(const CursorRows &) = delete;

    // The next row; false after the last. Throws DbError (a stop: the watch tells it).
    bool next();
    const QVariantList &row() const;
    QVariant value(int i) const { return row().at(i); }

private:
    std::unique_ptr<StreamedRows> rows_;
};

} // namespace rz::db
