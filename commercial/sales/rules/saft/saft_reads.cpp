#include "saft_reads.h"

#include <QSqlQuery>
#include <algorithm>

#include "platform/core/sqlite_rows.h"
#include "platform/core/statement_watch.h"

namespace rz::commercial::saft::detail {

PeriodReads::PeriodReads(const QSqlDatabase &db, const Period &period, const Progress &progress, const StopAsked &stop)
    : db_(db), period_(period), progress_(progress), stop_(stop)
{
}

rz::db::Params PeriodReads::periodParams() const
{
    return {{QStringLiteral(":D1"), period_.start}, {QStringLiteral(":D2"), period_.end.addDays(1)}};
}

std::vector<rz::db::Params> PeriodReads::spans(qint64 entries) const
{
    // About Export::documentsPerRead documents a span, as the period's average goes: the server
    // sorts one span before its first row comes, so that the gauge moves and a stop is heard
    // within moments whatever the period holds, while a quiet period is read in one or a few
    // statements.
    const qint64 kDocuments = std::max<qint64>(1, Export::documentsPerRead);
    const QDate end = period_.end.addDays(1);
    const qint64 days = period_.start.daysTo(end);
    const qint64 spanDays = entries > kDocuments ? std::max<qint64>(1, days * kDocuments / entries) : days;
    std::vector<rz::db::Params> out;
    for (QDate from = period_.start; from < end; from = from.addDays(spanDays))
        out.push_back({{QStringLiteral(":D1"), from}, {QStringLiteral(":D2"), std::min(from.addDays(spanDays), end)}});
    return out;
}

bool PeriodReads::forEachCursorRow(const QString &sql, const rz::db::Params &params,
                                   const std::function<bool(const QVariantList &)> &each)
{
    // The server plans the read as a plain statement would be (no cursor: the whole of its rows
    // wanted) and sends the rows as they come, each taken with the screen alive; a stop cancels
    // it, and so does a read left early (the run then ends).
    rz::db::StreamedRows q(db_, sql, params);
    while (q.next())
        if (!each(q.row()))
            return false;
    return true;
}

bool PeriodReads::forEachRow(const QString &sql, qint64 entries, const std::function<bool(const rz::db::SqliteRows &)> &local,
                             const std::function<bool(const QVariantList &)> &server)
{
    if (!rz::db::isSqlite(db_))
        return forEachCursorRow(sql, periodParams(), server);
    // A span of dates a statement: each sorts its span only, and the watch hears a stop.
    // Read straight from the library: only the columns used are converted.
    for (const rz::db::Params &span : spans(entries)) {
        rz::db::SqliteRows q(db_, sql, span);
        while (q.next())
            if (!local(q))
                return false;
    }
    return true;
}

bool PeriodReads::forEachMasterRow(const QString &sql, int columns, const std::function<bool(const QVariantList &)> &each)
{
    if (!rz::db::isSqlite(db_))
        return forEachCursorRow(sql, {}, each);
    // SQLite hears a stop in any statement on the connection.
    QSqlQuery q = rz::db::exec(db_, sql);
    QVariantList row;
    while (q.next()) {
        row.clear();
        for (int i = 0; i < columns; ++i)
            row << q.value(i);
        if (!each(row))
            return false;
    }
    return true;
}

void PeriodReads::rowWritten(qint64 done, qint64 total)
{
    reportProgress(progress_, int(done), int(total));
    if (rz::stopAsked(stop_))
        throw Stopped{};
}

void PeriodReads::report(qint64 done, qint64 total)
{
    reportProgress(progress_, int(done), int(total));
}

void PeriodReads::hearStop()
{
    if (rz::stopAsked(stop_))
        throw Stopped{};
}

} // namespace rz::commercial::saft::detail
