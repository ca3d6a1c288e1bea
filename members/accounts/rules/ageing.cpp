#include "ageing.h"

#include <QStringList>
#include <limits>
#include <memory>

#include "platform/core/db.h"

namespace rz::members::accounts {

namespace {

// The one definition of the buckets: a document of d days overdue belongs to the first bucket
// whose limit d is below; the last bucket has no limit.
struct BucketDef {
    Bucket bucket;
    const char *column;
    int below;   // d < below (whole days: d ≤ below - 1)
};
constexpr int kNoLimit = std::numeric_limits<int>::max();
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

// Relative change of one column, rounded to two decimals.
QString plus(const QString &column, const QString &param)
{
    return QStringLiteral("%1 = ROUND(CAST(COALESCE(%1, 0) + %2 AS NUMERIC), 2)").arg(column, param);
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
    return datvenc.isValid() && workingDate.isValid() ? int(datvenc.daysTo(workingDate)) : 0;
}

QString bucketSql(Bucket b, const QString &daysExpr, const QString &amountExpr)
{
    const int i = int(b);
    QStringList cond;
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

void ensureAgeingRow(const QSqlDatabase &db, int socio)
{
    db::exec(db,
             QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                            "VALUES (:WCODIGO, 0, 0, 0, 0, 0, 0, 0, 0) ON CONFLICT (CODIGO) DO NOTHING"),
             {{QStringLiteral(":WCODIGO"), socio}});
}

void addToAgeing(const QSqlDatabase &db, int socio, double days, Money4 amount)
{
    ensureAgeingRow(db, socio);
    db::exec(db,
             QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 WHERE CODIGO = :WCODIGO").arg(plus(bucketColumn(bucketOf(days)), QStringLiteral(":WVALOR"))),
             {{QStringLiteral(":WVALOR"), amount.toDouble()}, {QStringLiteral(":WCODIGO"), socio}});
}

void settleFromAgeing(const QSqlDatabase &db, int socio, double storedDays, double amountPaid, bool postDated)
{
    const double v = RoundValor(amountPaid);
    ensureAgeingRow(db, socio);
    db::exec(db,
             QStringLiteral("UPDATE CLB_CLIVALCOB SET %1, %2 WHERE CODIGO = :WCODIGO")
                 .arg(plus(bucketColumn(bucketOf(storedDays)), QStringLiteral(":WVALOR")), plus(QStringLiteral("PREDAT"), QStringLiteral(":WPREDAT"))),
             {{QStringLiteral(":WVALOR"), -v}, {QStringLiteral(":WPREDAT"), postDated ? v : 0.0}, {QStringLiteral(":WCODIGO"), socio}});
}

void addPostDated(const QSqlDatabase &db, int socio, double total)
{
    ensureAgeingRow(db, socio);
    db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 WHERE CODIGO = :WCODIGO").arg(plus(QStringLiteral("PREDAT"), QStringLiteral(":WVALOR"))),
             {{QStringLiteral(":WVALOR"), total}, {QStringLiteral(":WCODIGO"), socio}});
}

void rebuildAgeingRows(const QSqlDatabase &db, const QDate &predatFrom)
{
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    db::exec(db, QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                                "SELECT DISTINCT SOCIONRO, 0, 0, 0, 0, 0, 0, 0, 0 FROM CLB_CLICOBMAS WHERE TRUE "
                                "ON CONFLICT (CODIGO) DO NOTHING"));
    db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET DEB0 = 0, DEB30 = 0, DEB3060 = 0, DEB6090 = 0, DEB90120 = 0, "
                                "DEB120180 = 0, DEB180 = 0, PREDAT = 0"));
    QStringList set;
    for (const BucketDef &d : kBuckets)
        set << QStringLiteral("%1 = ROUND(CAST(S.%1 AS NUMERIC), 2)").arg(QString::fromLatin1(d.column));
    db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 FROM (SELECT SOCIONRO, %2 FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' "
                                "GROUP BY SOCIONRO) S WHERE CLB_CLIVALCOB.CODIGO = S.SOCIONRO")
                     .arg(set.join(QStringLiteral(", ")), bucketSumsSql(QStringLiteral("NRDIAS"), QStringLiteral("COALESCE(SVALAPAGAR, 0)"))));
    db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET PREDAT = ROUND(CAST(S.TOTAL AS NUMERIC), 2) FROM (SELECT SOCIONRO, SUM(VALTOT) AS TOTAL "
                                "FROM CLB_CLICOBREC WHERE TIPOPAG = 'P' AND DATVENCLIQ >= :WDATA GROUP BY SOCIONRO) S "
                                "WHERE CLB_CLIVALCOB.CODIGO = S.SOCIONRO"),
             {{QStringLiteral(":WDATA"), predatFrom}});
    if (tx)
        tx->commit();
}

} // namespace rz::members::accounts
