/*
 * Keeps each member's overdue balances in CLB_CLIVALCOB, split by age. One table of limits drives
 * both the C++ choice of bucket and the generated CASE expressions, so the two agree on where a
 * document belongs. Single postings make sure the member's row exists and then add a signed amount
 * to a column. The rebuild instead works the columns out again from documents and receipts and
 * overwrites what differs, so its result doesn't depend on earlier postings.
 */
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
// Marks the open-ended bucket; it is tested by equality and never written into the SQL as a limit.
constexpr int kNoLimit = std::numeric_limits<int>::max();
// Entries must stand in the enum's order, because lookups index by position, and with rising
// limits, because the first match wins and each lower bound comes from the entry before.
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
    // A NULL column counts as 0, and the sum is rounded rather than the parameter alone. The
    // parameter is a placeholder name that the caller must bind.
    return QStringLiteral("%1 = ROUND(CAST(COALESCE(%1, 0) + %2 AS NUMERIC), 2)").arg(column, param);
}

} // namespace

// Fractions stay in the bucket of their whole day: 30.5 is not below 1 but is below 31, so it
// gives DEB30.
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
    // A missing date counts as 0 days, which lands in DEB0; a document not yet due gives a
    // negative number, also DEB0.
    return datvenc.isValid() && workingDate.isValid() ? int(datvenc.daysTo(workingDate)) : 0;
}

// The first bucket has no lower bound and the last no upper one. Deb3060 over NRDIAS gives
// "(NRDIAS) >= 31 AND (NRDIAS) < 61". Both expressions are pasted in as SQL text, and NULL days
// fall to the ELSE in every bucket.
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
    // The UPDATE would silently change nothing for a member without a row.
    ensureAgeingRow(db, socio);
    db::exec(db,
             QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 WHERE CODIGO = :WCODIGO").arg(plus(bucketColumn(bucketOf(days)), QStringLiteral(":WVALOR"))),
             {{QStringLiteral(":WVALOR"), amount.toDouble()}, {QStringLiteral(":WCODIGO"), socio}});
}

// Paying 25.50 on a document stored at 45 days takes 25.50 off DEB3060 and, if post-dated, adds
// 25.50 to PREDAT. The days must be those the amount was posted under, or another bucket is
// reduced.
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

namespace {

// The ageing rows rebuilt from the open documents and the post-dated receipts; `socio` 0 for every
// member. One statement computes each row's new values and writes the rows that differ.
void rebuildRows(const QSqlDatabase &db, const QDate &predatFrom, int socio)
{
    std::unique_ptr<db::Transaction> tx;
    // Commits only a transaction opened here; a caller's own stays open for the caller to finish.
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    // Rows must exist first, since the later statement only updates. WHERE TRUE keeps SQLite from
    // reading ON CONFLICT as a join condition.
    if (socio)
        ensureAgeingRow(db, socio);
    else
        db::exec(db, QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                                    "SELECT DISTINCT SOCIONRO, 0, 0, 0, 0, 0, 0, 0, 0 FROM CLB_CLICOBMAS WHERE TRUE "
                                    "ON CONFLICT (CODIGO) DO NOTHING"));
    db::Params p = {{QStringLiteral(":WDATA"), predatFrom}};
    QString docs, receipts, rows;
    if (socio) {
        docs = QStringLiteral(" AND SOCIONRO = :WSOCIO1");
        receipts = QStringLiteral(" AND SOCIONRO = :WSOCIO2");
        // Needed along with the two inner filters: without it, other members would find no joined
        // sums and be set to zero.
        rows = QStringLiteral(" WHERE V.CODIGO = :WSOCIO3");
        p.emplace_back(QStringLiteral(":WSOCIO1"), socio);
        p.emplace_back(QStringLiteral(":WSOCIO2"), socio);
        p.emplace_back(QStringLiteral(":WSOCIO3"), socio);
    }
    QStringList newValues, set, differs;
    for (const BucketDef &d : kBuckets) {
        const QString c = QString::fromLatin1(d.column);
        // A member with no open documents has no joined row, so COALESCE resets the old balance to
        // 0.
        newValues << QStringLiteral("COALESCE(ROUND(CAST(S.%1 AS NUMERIC), 2), 0) AS N_%1").arg(c);
        set << QStringLiteral("%1 = N.N_%1").arg(c);
        // Unlike <>, this also holds when the stored column is NULL, so such a row is rewritten
        // with numbers.
        differs << QStringLiteral("CLB_CLIVALCOB.%1 IS DISTINCT FROM N.N_%1").arg(c);
    }
    newValues << QStringLiteral("COALESCE(ROUND(CAST(P.TOTAL AS NUMERIC), 2), 0) AS N_PREDAT");
    set << QStringLiteral("PREDAT = N.N_PREDAT");
    differs << QStringLiteral("CLB_CLIVALCOB.PREDAT IS DISTINCT FROM N.N_PREDAT");
    db::exec(db,
             QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 FROM (SELECT V.CODIGO AS N_CODIGO, %2 FROM CLB_CLIVALCOB V "
                            "LEFT JOIN (SELECT SOCIONRO, %3 FROM CLB_CLICOBMAS WHERE TOTPAG = 'N'%4 GROUP BY SOCIONRO) S ON S.SOCIONRO = V.CODIGO "
                            "LEFT JOIN (SELECT SOCIONRO, SUM(VALTOT) AS TOTAL FROM CLB_CLICOBREC WHERE TIPOPAG = 'P' AND DATVENCLIQ >= :WDATA%5 "
                            "GROUP BY SOCIONRO) P ON P.SOCIONRO = V.CODIGO%6) N WHERE CLB_CLIVALCOB.CODIGO = N.N_CODIGO AND (%7)")
                 .arg(set.join(QStringLiteral(", ")), newValues.join(QStringLiteral(", ")),
                      bucketSumsSql(QStringLiteral("NRDIAS"), QStringLiteral("COALESCE(SVALAPAGAR, 0)")), docs, receipts, rows,
                      differs.join(QStringLiteral(" OR "))),
             p);
    if (tx)
        tx->commit();
}

} // namespace

void rebuildAgeingRows(const QSqlDatabase &db, const QDate &predatFrom)
{
    rebuildRows(db, predatFrom, 0);
}

void rebuildAgeingRow(const QSqlDatabase &db, const QDate &predatFrom, int socio)
{
    // A number of 0 here rebuilds every member.
    rebuildRows(db, predatFrom, socio);
}

} // namespace rz::members::accounts
