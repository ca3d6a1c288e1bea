#include "totals.h"

#include <memory>

#include "platform/core/db.h"

namespace rz::members::accounts {

namespace {

// Mean delay of the lines that meet `paid` (paid from the window's first day on), in whole days
// (integer division truncates toward zero on both databases).
QString meanDelay(const QString &paid, const QString &alias)
{
    return QStringLiteral("SUM(CASE WHEN %1 THEN ATRASO ELSE 0 END) / NULLIF(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0) AS %2").arg(paid, alias);
}

} // namespace

void fillMemberTotals(const QSqlDatabase &db, const QString &util)
{
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    auto u = [&util](int n) { return db::Params{{QStringLiteral(":WUTIL%1").arg(n), util}}; };
    const db::Params who = {{QStringLiteral(":WUTIL"), util}};

    // The open documents are read where they are (a copy of them per user cost more than the
    // whole computation on a large club); the user's copy of an earlier version goes.
    db::exec(db, QStringLiteral("DELETE FROM CLB_WORKGTSCLICOBMAS WHERE UTIL = :WUTIL"), who);
    const QString open = QStringLiteral("SELECT SOCIONRO, DATVENC, SVALAPAGAR FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' AND DATEMI IS NOT NULL");

    // First and last payment date of each member with open documents (the due dates of his
    // documents when he never paid): each one a seek into the member's lines by payment date.
    db::exec(db, QStringLiteral("DELETE FROM CLB_WORKGTSDATPAG WHERE UTIL = :WUTIL"), who);
    db::Params p = u(1);
    db::exec(db, QStringLiteral("INSERT INTO CLB_WORKGTSDATPAG (UTIL, SOCIONRO, INIDATPAG, ULTDATPAG) "
                                "SELECT :WUTIL1, W.SOCIONRO, "
                                "COALESCE((SELECT MIN(D.DATPAG) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = W.SOCIONRO), "
                                "(SELECT MIN(M.DATVENC) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = W.SOCIONRO)), "
                                "COALESCE((SELECT MAX(D.DATPAG) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = W.SOCIONRO), "
                                "(SELECT MAX(M.DATVENC) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = W.SOCIONRO)) "
                                "FROM (SELECT DISTINCT SOCIONRO FROM (%1) O) W").arg(open),
             p);

    // One row per member of the member file with open documents: balance, overdue part, mark.
    db::exec(db, QStringLiteral("DELETE FROM CLB_WORKCLIGTS WHERE UTIL = :WUTIL"), who);
    p = u(1);
    db::exec(db,
             QStringLiteral("INSERT INTO CLB_WORKCLIGTS (UTIL, SOCIONRO, NOMESOCIO, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO) "
                            "SELECT :WUTIL1, T.SOCIONRO, T.NOMESOCIO, T.VALTOT, T.ATRASO, 0, 0, 0, CASE WHEN T.ATRASO > 0 THEN '#' ELSE '' END "
                            "FROM (SELECT W.SOCIONRO, COALESCE(S.NOMESOCIO, '') AS NOMESOCIO, "
                            "ROUND(CAST(SUM(COALESCE(W.SVALAPAGAR, 0)) AS NUMERIC), 2) AS VALTOT, "
                            "ROUND(CAST(SUM(CASE WHEN W.DATVENC <= %1 THEN COALESCE(W.SVALAPAGAR, 0) ELSE 0 END) AS NUMERIC), 2) AS ATRASO "
                            "FROM (%2) W JOIN CLB_SOCIOS S ON S.CODIGO = W.SOCIONRO "
                            "GROUP BY W.SOCIONRO, S.NOMESOCIO) T WHERE T.VALTOT <> 0")
                 .arg(db::dialect::serverToday(db), open),
             p);

    // Mean delays over the member's payment lines (all his documents, open or not). Only the
    // lines paid within 365 days before his latest payment count: they are found from the first
    // day of that window on, and the narrower windows are the lines paid from their first day.
    // Each line's delay is worked out once. The latest payment is the latest payment date of his
    // lines whenever he has a paid line, so no line lies after it.
    p = u(1);
    for (auto &x : u(2))
        p.push_back(x);
    db::exec(db,
             QStringLiteral("WITH P AS MATERIALIZED (SELECT SOCIONRO AS P_SOCIONRO, %1 AS DESDE12, %2 AS DESDE6, %3 AS DESDE3 "
                            "FROM CLB_WORKGTSDATPAG WHERE UTIL = :WUTIL1 AND ULTDATPAG IS NOT NULL), "
                            "X AS MATERIALIZED (SELECT P.P_SOCIONRO AS X_SOCIONRO, D.DATPAG, P.DESDE6, P.DESDE3, %4 AS ATRASO "
                            "FROM P JOIN CLB_CLICOBDET D ON D.SOCIONRO = P.P_SOCIONRO AND D.DATPAG >= P.DESDE12 "
                            "WHERE D.DATVENC IS NOT NULL) "
                            "UPDATE CLB_WORKCLIGTS SET ATZ12 = COALESCE(A.A12, 0), ATZ6 = COALESCE(A.A6, 0), ATZ3 = COALESCE(A.A3, 0) "
                            "FROM (SELECT X_SOCIONRO, %5, %6, %7 FROM X GROUP BY X_SOCIONRO) A "
                            "WHERE CLB_WORKCLIGTS.UTIL = :WUTIL2 AND CLB_WORKCLIGTS.SOCIONRO = A.X_SOCIONRO")
                 .arg(db::dialect::addDays(db, QStringLiteral("ULTDATPAG"), -365), db::dialect::addDays(db, QStringLiteral("ULTDATPAG"), -180),
                      db::dialect::addDays(db, QStringLiteral("ULTDATPAG"), -90),
                      db::dialect::daysBetween(db, QStringLiteral("D.DATVENC"), QStringLiteral("D.DATPAG")),
                      meanDelay(QStringLiteral("1 = 1"), QStringLiteral("A12")), meanDelay(QStringLiteral("DATPAG >= DESDE6"), QStringLiteral("A6")),
                      meanDelay(QStringLiteral("DATPAG >= DESDE3"), QStringLiteral("A3"))),
             p);
    if (tx)
        tx->commit();
}

QString memberTotalsSql(TotalsOrder order)
{
    QString by;
    switch (order) {
    case TotalsOrder::Name: by = QStringLiteral("NOMESOCIO, SOCIONRO"); break;
    case TotalsOrder::Balance: by = QStringLiteral("VALTOT DESC, SOCIONRO"); break;
    case TotalsOrder::Overdue: by = QStringLiteral("VALOR_ATRASO DESC, SOCIONRO"); break;
    case TotalsOrder::Delay12: by = QStringLiteral("ATZ12 DESC, SOCIONRO"); break;
    case TotalsOrder::Delay6: by = QStringLiteral("ATZ6 DESC, SOCIONRO"); break;
    case TotalsOrder::Delay3: by = QStringLiteral("ATZ3 DESC, SOCIONRO"); break;
    }
    return QStringLiteral("SELECT ATRASO, NOMESOCIO, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, SOCIONRO, UTIL FROM CLB_WORKCLIGTS "
                          "WHERE UTIL = :WUTIL ORDER BY ") + by;
}

QString memberTotalsSumSql()
{
    return QStringLiteral("SELECT SUM(VALTOT) AS VALTOT, SUM(VALOR_ATRASO) AS VALOR_ATRASO FROM CLB_WORKCLIGTS WHERE UTIL = :WUTIL");
}

} // namespace rz::members::accounts
