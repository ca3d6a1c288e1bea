#include "ageing.h"

#include <QStringList>
#include <functional>
#include <limits>
#include <memory>

#include "members/accounts/rules/documents/numbering.h"
#include "platform/core/db.h"
#include "platform/core/statement_watch.h"
#include "platform/core/sql_values.h"

namespace rz::members::accounts {

namespace {

// Relative change of one column, rounded to two decimals.
QString plus(const QString &column, const QString &param)
{
    return QStringLiteral("%1 = ROUND(CAST(COALESCE(%1, 0) + %2 AS NUMERIC), 2)").arg(column, param);
}

} // namespace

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
             {{QStringLiteral(":WVALOR"), db::param(amount)}, {QStringLiteral(":WCODIGO"), socio}});
}

void settleFromAgeing(const QSqlDatabase &db, int socio, double storedDays, Money4 amountPaid, bool postDated)
{
    const Money4 v = amountPaid.rounded(Rounding::cents());
    ensureAgeingRow(db, socio);
    db::exec(db,
             QStringLiteral("UPDATE CLB_CLIVALCOB SET %1, %2 WHERE CODIGO = :WCODIGO")
                 .arg(plus(bucketColumn(bucketOf(storedDays)), QStringLiteral(":WVALOR")), plus(QStringLiteral("PREDAT"), QStringLiteral(":WPREDAT"))),
             {{QStringLiteral(":WVALOR"), db::param(-v)}, {QStringLiteral(":WPREDAT"), db::param(postDated ? v : Money4())}, {QStringLiteral(":WCODIGO"), socio}});
}

void addPostDated(const QSqlDatabase &db, int socio, Money4 total)
{
    ensureAgeingRow(db, socio);
    db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 WHERE CODIGO = :WCODIGO").arg(plus(QStringLiteral("PREDAT"), QStringLiteral(":WVALOR"))),
             {{QStringLiteral(":WVALOR"), db::param(total)}, {QStringLiteral(":WCODIGO"), socio}});
}

namespace {

// The ageing rows rebuilt from the open documents and the post-dated receipts; `socio` 0 for every
// member. One statement computes each row's new values and writes the rows that differ.
void rebuildRows(const QSqlDatabase &db, const QDate &predatFrom, int socio, const std::function<void()> &afterStatement = {})
{
    const auto stepDone = [&afterStatement] {
        if (afterStatement)
            afterStatement();
    };
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    if (socio)
        ensureAgeingRow(db, socio);
    else
        // The members with documents and no row. Such a member's number lies between two members'
        // rows that follow each other (or before the first, or after the last): only those gaps
        // are looked into, the members with documents in each found by one seek into the
        // documents' key apiece (the next member after the last one found). The members' rows
        // usually follow each other without a gap, and every member's seek took most of a second
        // on a large club.
        db::runApart(db, QStringLiteral("WITH RECURSIVE V(CODIGO, SEGUINTE) AS (SELECT CODIGO, LEAD(CODIGO) OVER (ORDER BY CODIGO) FROM CLB_CLIVALCOB), "
                                    "G(DE, ATE) AS (SELECT CODIGO + CAST(1 AS BIGINT), COALESCE(SEGUINTE - CAST(1 AS BIGINT), CAST(:WMAX1 AS BIGINT)) FROM V "
                                    "WHERE SEGUINTE IS NULL OR SEGUINTE > CODIGO + CAST(1 AS BIGINT) UNION ALL "
                                    "SELECT CAST(:WMIN AS BIGINT), COALESCE(MIN(CODIGO) - CAST(1 AS BIGINT), CAST(:WMAX2 AS BIGINT)) FROM CLB_CLIVALCOB), "
                                    "S(C, ATE) AS (SELECT (SELECT MIN(M.SOCIONRO) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO >= G.DE AND M.SOCIONRO <= G.ATE), "
                                    "G.ATE FROM G WHERE G.DE <= G.ATE UNION ALL "
                                    "SELECT (SELECT MIN(M.SOCIONRO) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO > S.C AND M.SOCIONRO <= S.ATE), S.ATE "
                                    "FROM S WHERE S.C IS NOT NULL) "
                                    "INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                                    "SELECT C, 0, 0, 0, 0, 0, 0, 0, 0 FROM S WHERE C IS NOT NULL ON CONFLICT (CODIGO) DO NOTHING"),
                 {{QStringLiteral(":WMIN"), std::numeric_limits<int>::min()},
                  {QStringLiteral(":WMAX1"), std::numeric_limits<int>::max()},
                  {QStringLiteral(":WMAX2"), std::numeric_limits<int>::max()}});
    stepDone();
    // The rows locked before they are worked out (in key order, after the documents, as a receipt
    // locks them): a receipt closed meanwhile has either written its change to the row already,
    // and the statement below reads its documents, or waits to add it to what this writes. Without
    // the lock the statement could write a row from documents read before such a receipt, over
    // the receipt's change. (PostgreSQL; SQLite's transaction holds the write lock.)
    if (const QString lock = db::dialect::forUpdate(db); !lock.isEmpty()) {
        if (socio)
            db::rows(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT CODIGO FROM CLB_CLIVALCOB WHERE CODIGO = :WCODIGO%1) L").arg(lock),
                     {{QStringLiteral(":WCODIGO"), socio}});
        else
            db::rows(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT CODIGO FROM CLB_CLIVALCOB ORDER BY CODIGO%1) L").arg(lock));
    }
    stepDone();
    db::Params p = {{QStringLiteral(":WDATA"), predatFrom}};
    QString docs, receipts, rows;
    if (socio) {
        docs = QStringLiteral(" AND SOCIONRO = :WSOCIO1");
        receipts = QStringLiteral(" AND SOCIONRO = :WSOCIO2");
        rows = QStringLiteral(" WHERE V.CODIGO = :WSOCIO3");
        p.emplace_back(QStringLiteral(":WSOCIO1"), socio);
        p.emplace_back(QStringLiteral(":WSOCIO2"), socio);
        p.emplace_back(QStringLiteral(":WSOCIO3"), socio);
    }
    receipts.prepend(QStringLiteral(" AND ") + closedReceipt());   // a receipt still being entered holds nothing
    QStringList newValues, set, differs;
    for (int i = 0; i < kBucketCount; ++i) {
        const QString c = bucketColumn(bucketAt(i));
        newValues << QStringLiteral("COALESCE(ROUND(CAST(S.%1 AS NUMERIC), 2), 0) AS N_%1").arg(c);
        set << QStringLiteral("%1 = N.N_%1").arg(c);
        differs << QStringLiteral("CLB_CLIVALCOB.%1 IS DISTINCT FROM N.N_%1").arg(c);
    }
    newValues << QStringLiteral("COALESCE(ROUND(CAST(P.TOTAL AS NUMERIC), 2), 0) AS N_PREDAT");
    set << QStringLiteral("PREDAT = N.N_PREDAT");
    differs << QStringLiteral("CLB_CLIVALCOB.PREDAT IS DISTINCT FROM N.N_PREDAT");
    // Watched (a gauge's turn, a stop) when the rebuild screen's run watches the connection.
    db::runApart(db,
             QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 FROM (SELECT V.CODIGO AS N_CODIGO, %2 FROM CLB_CLIVALCOB V "
                            "LEFT JOIN (SELECT SOCIONRO, %3 FROM CLB_CLICOBMAS WHERE TOTPAG = 'N'%4 GROUP BY SOCIONRO) S ON S.SOCIONRO = V.CODIGO "
                            "LEFT JOIN (SELECT SOCIONRO, SUM(VALTOT) AS TOTAL FROM CLB_CLICOBREC WHERE TIPOPAG = 'P' AND DATVENCLIQ >= :WDATA%5 "
                            "GROUP BY SOCIONRO) P ON P.SOCIONRO = V.CODIGO%6) N WHERE CLB_CLIVALCOB.CODIGO = N.N_CODIGO AND (%7)")
                 .arg(set.join(QStringLiteral(", ")), newValues.join(QStringLiteral(", ")),
                      bucketSumsSql(QStringLiteral("NRDIAS"), QStringLiteral("COALESCE(SVALAPAGAR, 0)")), docs, receipts, rows,
                      differs.join(QStringLiteral(" OR "))),
             p);
    stepDone();
    if (tx)
        tx->commit();
}

} // namespace

void rebuildAgeingRows(const QSqlDatabase &db, const QDate &predatFrom, const std::function<void()> &afterStatement)
{
    rebuildRows(db, predatFrom, 0, afterStatement);
}

void rebuildAgeingRow(const QSqlDatabase &db, const QDate &predatFrom, int socio)
{
    rebuildRows(db, predatFrom, socio);
}

} // namespace rz::members::accounts
