/*
 * Gives the next free document and receipt numbers of a year, which carry the year as their
 * leading digits. Each is one above the highest stored number dated in that year, but never below
 * the year's first. Nothing is reserved, so a number can be taken before the caller stores it.
 */
#include "numbering.h"

#include <QDate>
#include <QVariant>
#include <algorithm>

#include "platform/core/db.h"

namespace rz::members::accounts {

// Five digits follow the year: 2024 starts at 202400001.
int firstDocumentNumber(int year)
{
    return year * 100000 + 1;
}

int firstReceiptNumber(int year)
{
    return year * 10000 + 1;
}

int nextDocumentNumber(const QSqlDatabase &db, const QStringList &family, int year)
{
    // One kind at a time: each reads its unique (kind, number) index from the top down.
    int highest = 0;
    for (const QString &kind : family) {
        const QVariant v = db::scalar(
            db,
            QStringLiteral("SELECT DOCNRO FROM CLB_CLICOBMAS WHERE TIPDOC = :WTIPDOC AND DATEMI >= :WDATA1 "
                           "AND DATEMI < :WDATA2 ORDER BY DOCNRO DESC LIMIT 1"),
            {{QStringLiteral(":WTIPDOC"), kind},
             {QStringLiteral(":WDATA1"), QDate(year, 1, 1)},
             {QStringLiteral(":WDATA2"), QDate(year + 1, 1, 1)}});
        if (v.isValid() && !v.isNull())
            highest = std::max(highest, v.toInt());
    }
    // A highest of 202400017 gives 202400018; an empty year, or one holding only small numbers
    // such as 57, gives 202400001.
    return std::max(highest + 1, firstDocumentNumber(year));
}

int nextReceiptNumber(const QSqlDatabase &db, int year)
{
    const QVariant v = db::scalar(
        db,
        QStringLiteral("SELECT RECIBO FROM CLB_CLICOBREC WHERE DATEMI >= :WDATA1 AND DATEMI < :WDATA2 "
                       "ORDER BY RECIBO DESC LIMIT 1"),
        {{QStringLiteral(":WDATA1"), QDate(year, 1, 1)}, {QStringLiteral(":WDATA2"), QDate(year + 1, 1, 1)}});
    // No receipt in the year counts as 0, so the year's first number results.
    const int highest = v.isValid() && !v.isNull() ? v.toInt() : 0;
    return std::max(highest + 1, firstReceiptNumber(year));
}

} // namespace rz::members::accounts
