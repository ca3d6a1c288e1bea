/*
 * Proposes the next document and receipt numbers, checks a receipt number typed by the user and
 * reserves one by inserting its row. Both proposals take the highest number from the year's first
 * up to, but not including, the next year's first, and pass it to nextInRange. They only read and
 * hold nothing back: a number is secured by the insert that uses it, which for a receipt is
 * reserveReceipt.
 */
#include "numbering.h"

#include <QDate>
#include <QVariant>
#include <algorithm>

#include <QCoreApplication>
#include <memory>

#include "kinds.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

namespace rz::members::accounts {

int nextDocumentNumber(const QSqlDatabase &db, const QStringList &family, int year)
{
    // The year's range of numbers, whatever the documents' dates: a document emitted in one year
    // and numbered in another still takes its number out of the numbering year's range. One kind
    // at a time: each reads its unique (kind, number) index from the top of the range down.
    int highest = 0;
    for (const QString &kind : family)
        highest = std::max(highest, highestInRange(db,
                                                   QStringLiteral("SELECT DOCNRO FROM CLB_CLICOBMAS WHERE TIPDOC = :WTIPDOC AND DOCNRO >= :WFIRST "
                                                                  "AND DOCNRO < :WNEXTFIRST ORDER BY DOCNRO DESC LIMIT 1"),
                                                   {{QStringLiteral(":WTIPDOC"), kind}}, firstDocumentNumber(year), firstDocumentNumber(year + 1)));
    // The highest of the whole family counts, not of one kind: tops of 202400012 and 202400015
    // give 202400016. A family with no number in 2024 starts at 202400001.
    return nextInRange(highest, firstDocumentNumber(year));
}

int nextReceiptNumber(const QSqlDatabase &db, int year)
{
    // The year's range of numbers, whatever the receipts' dates.
    const int highest = highestInRange(db,
                                       QStringLiteral("SELECT RECIBO FROM CLB_CLICOBREC WHERE RECIBO >= :WFIRST AND RECIBO < :WNEXTFIRST "
                                                      "ORDER BY RECIBO DESC LIMIT 1"),
                                       {}, firstReceiptNumber(year), firstReceiptNumber(year + 1));
    return nextInRange(highest, firstReceiptNumber(year));
}

ReceiptNumberCheck checkReceiptNumber(const QSqlDatabase &db, int number, const QDate &date, int year)
{
    ReceiptNumberCheck c;
    // Refused before any query is made, with no conflict date.
    if (number <= 0) {
        c.result = ReceiptNumberCheck::Invalid;
        c.message = QCoreApplication::translate("MemberAccounts", "Nº de Recibo inválido !!!");
        return c;
    }
    const rz::accounts::YearlyNumberCheck order =
        rz::accounts::checkYearlyNumber(db, QStringLiteral("CLB_CLICOBREC"), QStringLiteral("RECIBO"), number, date, year);
    c.conflictDate = order.conflictDate;
    switch (order.result) {
    case rz::accounts::YearlyNumberCheck::Ok:
        break;
    case rz::accounts::YearlyNumberCheck::Exists:
        c.result = ReceiptNumberCheck::Exists;
        c.message = QCoreApplication::translate("MemberAccounts", "O Recibo nº %1 Já existe !!!").arg(number);
        break;
    // Say 20240010 is typed with the 5th as its date. If 20240009 is dated the 8th, the result is
    // LaterBelow; if 20240011 is dated the 1st of that month, it is EarlierAbove. The message
    // shows the date of the receipt in the way.
    case rz::accounts::YearlyNumberCheck::LaterBelow:
        c.result = ReceiptNumberCheck::LaterBelow;
        c.message = QCoreApplication::translate("MemberAccounts",
                                                "Existem recibos com numeração anterior e com data posterior --> %1. INSIRA OUTRA DATA.")
                        .arg(formatData(order.conflictDate));
        break;
    case rz::accounts::YearlyNumberCheck::EarlierAbove:
        c.result = ReceiptNumberCheck::EarlierAbove;
        c.message = QCoreApplication::translate("MemberAccounts",
                                                "Existem recibos com numeração superior e com data anterior  --> %1. INSIRA OUTRA DATA.")
                        .arg(formatData(order.conflictDate));
        break;
    }
    return c;
}

void reserveReceipt(const QSqlDatabase &db, int number, int socio, const QDate &date)
{
    // Opens a transaction only when the connection has none. Inside the caller's, the row stands
    // or falls with the caller's commit, and other workstations see it only after that.
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    try {
        db::exec(db,
                 QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, NRODEPOSITO, TESDOCNRO) "
                                "VALUES (:WRECIBO, :WSOCIONRO, :WDATEMI, 0, 0, 0)"),
                 {{QStringLiteral(":WRECIBO"), number}, {QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WDATEMI"), date}});
    } catch (const db::DbError &e) {
        // Only the clash on the number becomes an AccountError, carrying the number so that the
        // caller can propose another; other database errors pass unchanged. The caller must roll
        // back its own transaction after a clash, as PostgreSQL accepts no further statements in a
        // failed one.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        throw AccountError(AccountError::NumberTaken,
                           QCoreApplication::translate("MemberAccounts", "O Recibo nº %1 Já existe !!!").arg(number), number);
    }
    if (tx)
        tx->commit();
}

// Alias "R" gives "R.TIPDOCLIQ IS NOT NULL", an empty one the bare column. The row reserveReceipt
// writes sets no TIPDOCLIQ, so it fails this condition until the receipt is closed.
QString closedReceipt(const QString &alias)
{
    return (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QStringLiteral("TIPDOCLIQ IS NOT NULL");
}

} // namespace rz::members::accounts
