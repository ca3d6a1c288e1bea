#pragma once
// Member ageing balances (CLB_CLIVALCOB): one row per member, the open amounts split by days
// overdue into seven buckets, plus PREDAT (post-dated receipts not yet matured).
//
// The bucket limits are defined once (common/accounts/rules/ageing_buckets.h) and used both by the C++ routines (bucketOf) and by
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
#include <functional>

#include "common/accounts/rules/ageing_buckets.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

// The buckets are the shared account ones.
using rz::accounts::Bucket;
using rz::accounts::BucketAmounts;
using rz::accounts::bucketAt;
using rz::accounts::bucketColumn;
using rz::accounts::bucketOf;
using rz::accounts::bucketSql;
using rz::accounts::bucketSumsSql;
using rz::accounts::daysOverdue;
using rz::accounts::kBucketCount;

// The member's row, all zeros, when he has none.
void ensureAgeingRow(const QSqlDatabase &db, int socio);
// ActSaldos, add: the amount goes into the bucket of `days`.
void addToAgeing(const QSqlDatabase &db, int socio, double days, Money4 amount);
// ActSaldos, settle: the amount paid (rounded to two decimals) comes off the bucket of the
// document's stored days; PREDAT rises by it when the receipt is post-dated (payment type "P").
void settleFromAgeing(const QSqlDatabase &db, int socio, double storedDays, Money4 amountPaid, bool postDated);
// ActRecibo: a post-dated receipt's total onto PREDAT.
void addPostDated(const QSqlDatabase &db, int socio, Money4 total);

// Set-based: every ageing row (a row for each member with a document, none removed) rewritten
// from the open documents' signed open amounts by their stored days (NRDIAS), and PREDAT from the
// post-dated receipts maturing on or after `predatFrom`. Runs in the caller's transaction or its own.
// Only rows whose values change are written. `afterStatement` runs after each of its three steps
// (the rows of members with documents created, the rows locked, the rows written).
void rebuildAgeingRows(const QSqlDatabase &db, const QDate &predatFrom, const std::function<void()> &afterStatement = {});
// The same for one member's row, created when missing.
void rebuildAgeingRow(const QSqlDatabase &db, const QDate &predatFrom, int socio);

} // namespace rz::members::accounts
