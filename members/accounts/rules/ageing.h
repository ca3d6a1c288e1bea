#pragma once
// Member ageing balances (CLB_CLIVALCOB): one row per member, the open amounts split by days
// overdue into seven buckets, plus PREDAT (post-dated receipts not yet matured).
//
// The bucket limits are defined once, here, and used both by the C++ routines (bucketOf) and by
// the set-based SQL (bucketSql / bucketSumsSql), so a row built document by document and a row
// rebuilt by one statement always agree.
//
// Every change is a relative update of the member's row inside the caller's transaction (the row
// is created, all zeros, at the member's first amount); the changed columns are rounded to two
// decimals.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <array>

#include "platform/core/money.h"

namespace rz::members::accounts {

enum class Bucket { Deb0, Deb30, Deb3060, Deb6090, Deb90120, Deb120180, Deb180 };
inline constexpr int kBucketCount = 7;
using BucketAmounts = std::array<Money4, kBucketCount>;

// Days overdue d: ≤ 0 DEB0; 1-30 DEB30; 31-60 DEB3060; 61-90 DEB6090; 91-120 DEB90120;
// 121-180 DEB120180; over 180 DEB180.
Bucket bucketOf(double days);
QString bucketColumn(Bucket b);
Bucket bucketAt(int index);   // 0 .. kBucketCount - 1, in column order

// Days overdue of a document on the working date: working date minus due date, in whole days.
int daysOverdue(const QDate &datvenc, const QDate &workingDate);

// SQL: `amountExpr` when `daysExpr` falls in the bucket, else 0.
QString bucketSql(Bucket b, const QString &daysExpr, const QString &amountExpr);
// SQL select list "SUM(...) AS DEB0, ..., SUM(...) AS DEB180" of the seven buckets.
QString bucketSumsSql(const QString &daysExpr, const QString &amountExpr);

// The member's row, all zeros, when he has none.
void ensureAgeingRow(const QSqlDatabase &db, int socio);
// ActSaldos, add: the amount goes into the bucket of `days`.
void addToAgeing(const QSqlDatabase &db, int socio, double days, Money4 amount);
// ActSaldos, settle: the amount paid (rounded to two decimals) comes off the bucket of the
// document's stored days; PREDAT rises by it when the receipt is post-dated (payment type "P").
void settleFromAgeing(const QSqlDatabase &db, int socio, double storedDays, double amountPaid, bool postDated);
// ActRecibo: a post-dated receipt's total onto PREDAT.
void addPostDated(const QSqlDatabase &db, int socio, double total);

// Set-based: every ageing row (a row for each member with a document, none removed) rewritten
// from the open documents' signed open amounts by their stored days (NRDIAS), and PREDAT from the
// post-dated receipts maturing on or after `predatFrom`. Runs in the caller's transaction or its own.
// Only rows whose values change are written.
void rebuildAgeingRows(const QSqlDatabase &db, const QDate &predatFrom);
// The same for one member's row, created when missing.
void rebuildAgeingRow(const QSqlDatabase &db, const QDate &predatFrom, int socio);

} // namespace rz::members::accounts
