/*
 * Computes the first number of a year's range, proposes the next free number, and checks a typed
 * number against the rows already stored. For a proposal, the caller passes the range's limits and
 * its own statement to highestInRange and hands the result to nextInRange. checkYearlyNumber runs
 * its queries one after another and returns at the first conflict, so their order decides which
 * refusal the user gets.
 */
#include "common/accounts/rules/yearly_numbering.h"

#include <QDate>
#include <QVariant>
#include <algorithm>

#include "platform/core/statement_watch.h"

namespace rz::accounts {

int firstDocumentNumber(int year)
{
    return year * 100000 + 1;
}

int firstReceiptNumber(int year)
{
    return year * 10000 + 1;
}

int highestInRange(const QSqlDatabase &db, const QString &sql, db::Params params, int first, int nextFirst)
{
    // The parameters are taken by value, so the two limits are added to a copy and the caller's
    // list stays as it was.
    params.push_back({QStringLiteral(":WFIRST"), first});
    params.push_back({QStringLiteral(":WNEXTFIRST"), nextFirst});
    // A statement the connection's watch covers when one is there (on PostgreSQL too): a run that
    // numbers its documents keeps the screen alive while the index is walked down to the range's
    // highest live number (past the entries of rows deleted or rolled back that the server still keeps).
    const QVector<QVariantList> top = db::rows(db, sql, params);
    const QVariant v = top.isEmpty() ? QVariant() : top.first().value(0);
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

int nextInRange(int highest, int first)
{
    // An empty range reads as 0 and yields the first number: 0 with 202400001 gives 202400001,
    // while 202400007 gives 202400008.
    return std::max(highest + 1, first);
}

YearlyNumberCheck checkYearlyNumber(const QSqlDatabase &db, const QString &table, const QString &column, int number, const QDate &date,
                                    int year, NumberOrder order)
{
    YearlyNumberCheck c;
    // The comparison includes the number itself, so a number in use on a row of the year dated
    // after the typed date is reported as LaterBelow, not Exists. The year runs up to but not
    // including 1 January of the next, which also covers a time of day on 31 December.
    if (order == NumberOrder::LaterOnly) {
        const QDate later = db::scalar(db,
                                       QStringLiteral("SELECT MAX(DATEMI) FROM %1 WHERE %2 <= :WNUMERO AND DATEMI > :WDATA "
                                                      "AND DATEMI >= :WDATA1 AND DATEMI < :WDATA2")
                                           .arg(table, column),
                                       {{QStringLiteral(":WNUMERO"), number},
                                        {QStringLiteral(":WDATA"), date},
                                        {QStringLiteral(":WDATA1"), QDate(year, 1, 1)},
                                        {QStringLiteral(":WDATA2"), QDate(year + 1, 1, 1)}})
                                .toDate();
        if (later.isValid()) {
            c.result = YearlyNumberCheck::LaterBelow;
            c.conflictDate = later;
            return c;
        }
    }
    // No year limit here: the number must be unused in the whole table.
    if (db::scalar(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :WNUMERO").arg(table, column), {{QStringLiteral(":WNUMERO"), number}})
            .isValid()) {
        c.result = YearlyNumberCheck::Exists;
        return c;
    }
    if (order == NumberOrder::LaterOnly)
        return c;
    const db::Params p = {{QStringLiteral(":WNUMERO"), number},
                          {QStringLiteral(":WDATA1"), QDate(year, 1, 1)},
                          {QStringLiteral(":WDATA2"), QDate(year + 1, 1, 1)}};
    // The latest date below is enough to test them all. Equal dates pass, and with no row below,
    // MAX gives null, which becomes an invalid date and skips the test.
    const QDate below =
        db::scalar(db, QStringLiteral("SELECT MAX(DATEMI) FROM %1 WHERE %2 < :WNUMERO AND DATEMI >= :WDATA1 AND DATEMI < :WDATA2").arg(table, column), p)
            .toDate();
    if (below.isValid() && below > date) {
        c.result = YearlyNumberCheck::LaterBelow;
        c.conflictDate = below;
        return c;
    }
    // The mirror test: if the earliest date above is not before the typed one, no other is.
    const QDate above =
        db::scalar(db, QStringLiteral("SELECT MIN(DATEMI) FROM %1 WHERE %2 > :WNUMERO AND DATEMI >= :WDATA1 AND DATEMI < :WDATA2").arg(table, column), p)
            .toDate();
    if (above.isValid() && above < date) {
        c.result = YearlyNumberCheck::EarlierAbove;
        c.conflictDate = above;
    }
    return c;
}

} // namespace rz::accounts
