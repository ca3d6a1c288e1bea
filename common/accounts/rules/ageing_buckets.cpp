/*
 * Places a count of days overdue in one of seven ranges, in C++ and as generated SQL, from a
 * single ordered table. bucketOf scans the upper limits; bucketSql turns a row's limit and the one
 * before it into a CASE condition, and bucketSumsSql joins one summed CASE per row into a select
 * list.
 */
#include "common/accounts/rules/ageing_buckets.h"

#include <QStringList>
#include <limits>

namespace rz::accounts {

namespace {

// The one definition of the buckets: a document of d days overdue belongs to the first bucket
// whose limit d is below; the last bucket has no limit.
struct BucketDef {
    Bucket bucket;
    const char *column;
    int below;   // d < below (whole days: d ≤ below - 1)
};
constexpr int kNoLimit = std::numeric_limits<int>::max();
// Rows stand in enum order, because def and bucketSql index them by the enum's value, and with
// rising limits, because bucketOf takes the first match.
constexpr BucketDef kBuckets[kBucketCount] = {
    {Bucket::Deb0, "DEB0", 1},
    {Bucket::Deb30, "DEB30", 31},
    {Bucket::Deb3060, "DEB3060", 61},
    {Bucket::Deb6090, "DEB6090", 91},
    {Bucket::Deb90120, "DEB90120", 121},
    {Bucket::Deb120180, "DEB120180", 181},
    {Bucket::Deb180, "DEB180", kNoLimit},
};

const BucketDef &def(Bucket b)
{
    return kBuckets[int(b)];
}

} // namespace

Bucket bucketOf(double days)
{
    for (const BucketDef &d : kBuckets)
        if (d.below == kNoLimit || days < d.below)
            return d.bucket;
    return Bucket::Deb180;
}

QString bucketColumn(Bucket b)
{
    return QString::fromLatin1(def(b).column);
}

Bucket bucketAt(int index)
{
    return kBuckets[index].bucket;
}

int daysOverdue(const QDate &datvenc, const QDate &workingDate)
{
    // An invalid date counts as 0 days and so lands in DEB0, as does the negative count of a
    // document not yet due.
    return datvenc.isValid() && workingDate.isValid() ? int(datvenc.daysTo(workingDate)) : 0;
}

QString bucketSql(Bucket b, const QString &daysExpr, const QString &amountExpr)
{
    const int i = int(b);
    QStringList cond;
    // The lower bound is the previous row's limit, so neighbours meet without gap or overlap:
    // Deb30 gives (days) >= 1 AND (days) < 31.
    if (i > 0)
        cond << QStringLiteral("(%1) >= %2").arg(daysExpr, QString::number(kBuckets[i - 1].below));
    if (kBuckets[i].below != kNoLimit)
        cond << QStringLiteral("(%1) < %2").arg(daysExpr, QString::number(kBuckets[i].below));
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END").arg(cond.join(QStringLiteral(" AND ")), amountExpr);
}

QString bucketSumsSql(const QString &daysExpr, const QString &amountExpr)
{
    QStringList cols;
    for (const BucketDef &d : kBuckets)
        cols << QStringLiteral("SUM(%1) AS %2").arg(bucketSql(d.bucket, daysExpr, amountExpr), QString::fromLatin1(d.column));
    return cols.join(QStringLiteral(", "));
}

} // namespace rz::accounts
