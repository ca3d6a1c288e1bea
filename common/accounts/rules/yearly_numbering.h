#pragma once
// Yearly numbering of account documents and receipts: the year's four digits followed by
// "00001" for documents (2024 -> 202400001) and "0001" for receipts (2024 -> 20240001); the next
// number is the highest one in the year's range plus 1, or the year's first number.
//
// The range, not the dates: a document dated in another year than the one it was numbered in
// still counts in its numbering year, so its number is never proposed again. Read the number
// inside the transaction that inserts the row; the number column is unique, so a clash between
// two workstations fails the second insert, whose caller starts over with a new proposal.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "platform/core/db.h"

namespace rz::accounts {

int firstDocumentNumber(int year);
int firstReceiptNumber(int year);

// The highest number the statement `sql` reads within [first, nextFirst), bound as :WFIRST and
// :WNEXTFIRST beside `params`; 0 when it reads none. The statement returns one number (e.g.
// "SELECT DOCNRO FROM ... WHERE ... AND DOCNRO >= :WFIRST AND DOCNRO < :WNEXTFIRST ORDER BY DOCNRO DESC LIMIT 1").
int highestInRange(const QSqlDatabase &db, const QString &sql, db::Params params, int first, int nextFirst);

// The next number after `highest` in a range that starts at `first`.
int nextInRange(int highest, int first);

// A number typed by the user for a row of `table` (numbered in `column`, dated in DATEMI): it must
// be new in every year, and keep the date order of the rows dated in `year`: no row numbered below
// it dated after `date`, none numbered above it dated before. `table` and `column` are fixed
// upper-case words. The caller words the refusal (and refuses 0 or less before asking).
//
// NumberOrder::LaterOnly (customer receipts and supplier advices): numbers may be typed out of
// sequence; only a row of the year dated after `date` and numbered below or at the number breaks
// the order, and that test comes before the one for a number in use.
enum class NumberOrder { BothWays, LaterOnly };
struct YearlyNumberCheck {
    enum Result { Ok, Exists, LaterBelow, EarlierAbove };
    Result result = Ok;
    QDate conflictDate;   // LaterBelow / EarlierAbove: the date that breaks the order
    bool ok() const { return result == Ok; }
};
YearlyNumberCheck checkYearlyNumber(const QSqlDatabase &db, const QString &table, const QString &column, int number, const QDate &date,
                                    int year, NumberOrder order = NumberOrder::BothWays);

} // namespace rz::accounts
