#include "totals.h"

#include <memory>

#include "platform/core/db.h"

namespace rz::members::accounts {

namespace {

// Mean delay of the lines paid within `days` days before the member's latest payment date.
QString meanDelay(const QSqlDatabase &db, int days, const QString &alias)
{
    const QString within = QStringLiteral("%1 <= %2").arg(db::dialect::daysBetween(db, QStringLiteral("D.DATPAG"), QStringLiteral("P.ULTDATPAG")),
                                                          QString::number(days));
    const QString delay = db::dialect::daysBetween(db, QStringLiteral("D.DATVENC"), QStringLiteral("D.DATPAG"));
    return QStringLiteral("SUM(CASE WHEN %1 THEN %2 ELSE 0 END) / NULLIF(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0) AS %3")
        .arg(within, delay, alias);
}

} // namespace

void fillMemberTotals(const QSqlDatabase &db, const QString &util)
{
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    auto u = [&util](int n) { return db::Params{{QStringLiteral(":WUTIL%1").arg(n), util}}; };
    const db::Params who = {{QStringLiteral(":WUTIL"), util}};

    // The open documents.
    db::exec(db, QStringLiteral("DELETE FROM CLB_WORKGTSCLICOBMAS WHERE UTIL = :WUTIL"), who);
    db::exec(db, QStringLiteral("INSERT INTO CLB_WORKGTSCLICOBMAS (UTIL, SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, DATVENC_PROJ, SVALAPAGAR) "
                                "SELECT :WUTIL, SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, DATVENC, SVALAPAGAR FROM CLB_CLICOBMAS "
                                "WHERE TOTPAG = 'N' AND DATEMI IS NOT NULL"),
             who);

    // First and last payment date of each member with open documents (the due dates of his
    // documents when he never paid).
    db::exec(db, QStringLiteral("DELETE FROM CLB_WORKGTSDATPAG WHERE UTIL = :WUTIL"), who);
    db::Params p = u(1);
    for (auto &x : u(2))
        p.push_back(x);
    db::exec(db, QStringLiteral("INSERT INTO CLB_WORKGTSDATPAG (UTIL, SOCIONRO, INIDATPAG, ULTDATPAG) "
                                "SELECT :WUTIL1, M.SOCIONRO, COALESCE(MIN(D.DATPAG), MIN(M.DATVENC)), COALESCE(MAX(D.DATPAG), MAX(M.DATVENC)) "
                                "FROM CLB_CLICOBMAS M LEFT JOIN CLB_CLICOBDET D ON D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC "
                                "AND D.DOCNRO = M.DOCNRO WHERE M.SOCIONRO IN (SELECT DISTINCT SOCIONRO FROM CLB_WORKGTSCLICOBMAS "
                                "WHERE UTIL = :WUTIL2) GROUP BY M.SOCIONRO"),
             p);

    // One row per member of the member file with open documents: balance, overdue part, mark.
    db::exec(db, QStringLiteral("DELETE FROM CLB_WORKCLIGTS WHERE UTIL = :WUTIL"), who);
    p = u(1);
    for (auto &x : u(2))
        p.push_back(x);
    db::exec(db,
             QStringLiteral("INSERT INTO CLB_WORKCLIGTS (UTIL, SOCIONRO, NOMESOCIO, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO) "
                            "SELECT :WUTIL1, T.SOCIONRO, T.NOMESOCIO, T.VALTOT, T.ATRASO, 0, 0, 0, CASE WHEN T.ATRASO > 0 THEN '#' ELSE '' END "
                            "FROM (SELECT W.SOCIONRO, COALESCE(S.NOMESOCIO, '') AS NOMESOCIO, "
                            "ROUND(CAST(SUM(COALESCE(W.SVALAPAGAR, 0)) AS NUMERIC), 2) AS VALTOT, "
                            "ROUND(CAST(SUM(CASE WHEN W.DATVENC <= %1 THEN COALESCE(W.SVALAPAGAR, 0) ELSE 0 END) AS NUMERIC), 2) AS ATRASO "
                            "FROM CLB_WORKGTSCLICOBMAS W JOIN CLB_SOCIOS S ON S.CODIGO = W.SOCIONRO WHERE W.UTIL = :WUTIL2 "
                            "GROUP BY W.SOCIONRO, S.NOMESOCIO) T WHERE T.VALTOT <> 0")
                 .arg(db::dialect::serverToday(db)),
             p);

    // Mean delays over the member's payment lines (all his documents, open or not).
    p = u(1);
    for (auto &x : u(2))
        p.push_back(x);
    db::exec(db,
             QStringLiteral("UPDATE CLB_WORKCLIGTS SET ATZ12 = COALESCE(A.A12, 0), ATZ6 = COALESCE(A.A6, 0), ATZ3 = COALESCE(A.A3, 0) "
                            "FROM (SELECT D.SOCIONRO AS A_SOCIONRO, %1, %2, %3 FROM CLB_CLICOBDET D JOIN CLB_WORKGTSDATPAG P "
                            "ON P.SOCIONRO = D.SOCIONRO AND P.UTIL = :WUTIL1 WHERE D.DATPAG IS NOT NULL AND D.DATVENC IS NOT NULL "
                            "GROUP BY D.SOCIONRO) A WHERE CLB_WORKCLIGTS.UTIL = :WUTIL2 AND CLB_WORKCLIGTS.SOCIONRO = A.A_SOCIONRO")
                 .arg(meanDelay(db, 365, QStringLiteral("A12")), meanDelay(db, 180, QStringLiteral("A6")), meanDelay(db, 90, QStringLiteral("A3"))),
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
