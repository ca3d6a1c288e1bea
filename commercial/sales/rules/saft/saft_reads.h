#pragma once
// The reads of one export's run: the period's documents a span of dates a statement on SQLite,
// streamed in one statement on PostgreSQL; the master files' rows; and, as the rows are written,
// the gauge moved and a stop heard.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/core/db.h"
#include "platform/core/progress.h"
#include "saft_export.h"

namespace rz::db {
class SqliteRows;
}

namespace rz::commercial::saft::detail {

class PeriodReads {
public:
    // `db`: the club database's connection of the thread the run is made on.
    PeriodReads(const QSqlDatabase &db, const Period &period, const Progress &progress, const StopAsked &stop);

    // The period's bounds as :D1 and :D2.
    rz::db::Params periodParams() const;
    // The spans of dates the period is read in, about Export::documentsPerRead documents each of
    // the period's `entries`: each span's bounds as :D1 and :D2.
    std::vector<rz::db::Params> spans(qint64 entries) const;
    // Hands every row of a period's read to `local` (SQLite, read straight from the library) or
    // `server` (PostgreSQL), in the statement's order; either's false ends it early, and the read
    // then returns false. SQLite reads a span of dates a statement; PostgreSQL reads the period in
    // one statement whose rows it sends as they come.
    bool forEachRow(const QString &sql, qint64 entries, const std::function<bool(const rz::db::SqliteRows &)> &local,
                    const std::function<bool(const QVariantList &)> &server);
    // The same for a read of a master file (no period), each row as its first `columns` values.
    // On PostgreSQL both are streamed reads under the statement watch.
    bool forEachMasterRow(const QString &sql, int columns, const std::function<bool(const QVariantList &)> &each);

    // A row written: the gauge moves and a stop is heard (throws Stopped). Both calls are cheap
    // (the screen's side turns the event loop at most every few tens of milliseconds).
    void rowWritten(qint64 done, qint64 total);
    // The gauge set to `done` of `total` (busy when total is 0).
    void report(qint64 done, qint64 total);
    // Throws Stopped when a stop was asked.
    void hearStop();

private:
    bool forEachCursorRow(const QString &sql, const rz::db::Params &params, const std::function<bool(const QVariantList &)> &each);

    QSqlDatabase db_;
    Period period_;
    Progress progress_;
    StopAsked stop_;
};

} // namespace rz::commercial::saft::detail
