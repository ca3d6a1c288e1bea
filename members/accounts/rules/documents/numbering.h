#pragma once
// Yearly numbering of member account documents and receipts (the arithmetic of the yearly
// ranges: common/accounts/rules/yearly_numbering.h).
//
// Documents: the year's four digits followed by "00001" (2024 -> 202400001), then the highest
// number of the family in the year's range (202400001 to 202499999), plus 1. Receipts: the year's
// digits followed by "0001" (2024 -> 20240001), then the highest receipt in the year's range plus
// 1. The range, not the dates: a document or receipt dated in another year than the one it was
// numbered in still counts in its numbering year, so its number is never proposed again.
//
// Read the number inside the transaction that inserts the row. The number columns are unique
// (documents per kind and number, receipts by number): when two workstations take the same number
// the second insert fails with AccountError::NumberTaken and its caller rolls back and starts over
// with a new proposal. On SQLite write transactions run one at a time, so the clash only happens on
// PostgreSQL.
#include <QSqlDatabase>
#include <QDate>
#include <QStringList>

#include "common/accounts/rules/yearly_numbering.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

// The yearly number arithmetic is shared with the other current accounts.
using rz::accounts::firstDocumentNumber;
using rz::accounts::firstReceiptNumber;
using rz::accounts::highestInRange;
using rz::accounts::nextInRange;

// Next document number of the family (see familyOf / familyContaining) in the range of `year`.
int nextDocumentNumber(const QSqlDatabase &db, const QStringList &family, int year);
// Next receipt number of `year` (the working year).
int nextReceiptNumber(const QSqlDatabase &db, int year);

} // namespace rz::members::accounts

namespace rz::members::accounts {

// A receipt number typed by the user: it must be new (and not 0) and keep the date order of the
// year's receipts (no receipt numbered below it dated after `date`, none numbered above it dated
// before). `message` is the text for the user when the number is refused.
struct ReceiptNumberCheck {
    enum Result { Ok, Invalid, Exists, LaterBelow, EarlierAbove };
    Result result = Ok;
    QDate conflictDate;   // LaterBelow / EarlierAbove: the receipt date that breaks the order
    QString message;
    bool ok() const { return result == Ok; }
};
ReceiptNumberCheck checkReceiptNumber(const QSqlDatabase &db, int number, const QDate &date, int year);

// Reserves a receipt number: writes the receipt's row at once (number, member, date), in the
// caller's transaction or its own, so that no other workstation can pay under it. The row stays
// open until the receipt closes: it carries no total (0), no settlement type and no print mark,
// and nothing that lists, prints or adds up receipts reads it (`closedReceipt`). Its number still
// counts for the next number proposed and for a typed number's checks. Throws
// AccountError::NumberTaken when another workstation has it already.
void reserveReceipt(const QSqlDatabase &db, int number, int socio, const QDate &date);

// The condition that a row of CLB_CLICOBREC (under `alias`, none when empty) is a closed receipt.
// A row reserved and not yet closed (or left so by a workstation that stopped) has no settlement
// type; closing writes it. Every reader of the receipts adds this condition; only the numbering,
// the close and the removal of an unfinished or closed receipt see the open rows.
QString closedReceipt(const QString &alias = {});

} // namespace rz::members::accounts
