#pragma once
// Ageing buckets of open amounts: the days overdue of a document split into seven buckets. The
// limits are defined once, here, and used both by the C++ routines (bucketOf) and by the
// set-based SQL (bucketSql / bucketSumsSql), so a row built document by document and a row
// rebuilt by one statement always agree.
#include <QDate>
#include <QString>
#include <array>

#include "platform/core/money.h"

namespace rz::accounts {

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

} // namespace rz::accounts
