#include "totals.h"

#include <QStringList>
#include <atomic>
#include <optional>

#include "platform/core/apart.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/thread_connections.h"

namespace rz::members::accounts {

namespace {

// Mean delay `delay` of the lines that meet `paid` (paid from the window's first day on), in
// whole days (integer division truncates toward zero on both databases).
QString meanDelay(const QString &paid, const QString &alias, const QString &delay)
{
    return QStringLiteral("SUM(CASE WHEN %1 THEN %3 ELSE 0 END) / NULLIF(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0) AS %2")
        .arg(paid, alias, delay);
}

// The three mean delays A12, A6, A3 over lines of the 12-month window with their delay `delay`
// (by default the column ATRASO); the narrower windows are the lines that meet `in6` and `in3`.
QString meanDelays(const QString &in6, const QString &in3, const QString &delay = QStringLiteral("ATRASO"))
{
    return QStringList{meanDelay(QStringLiteral("1 = 1"), QStringLiteral("A12"), delay), meanDelay(in6, QStringLiteral("A6"), delay),
                       meanDelay(in3, QStringLiteral("A3"), delay)}
        .join(QStringLiteral(", "));
}

// A member's balance and its overdue part (due up to the server's date) over open documents
// whose columns carry the prefix `p`, rounded to cents.
QString balanceSum(const QString &p)
{
    return QStringLiteral("ROUND(CAST(SUM(COALESCE(%1SVALAPAGAR, 0)) AS NUMERIC), 2)").arg(p);
}
QString overdueSum(const QSqlDatabase &db, const QString &p)
{
    return QStringLiteral("ROUND(CAST(SUM(CASE WHEN %1DATVENC <= %2 THEN COALESCE(%1SVALAPAGAR, 0) ELSE 0 END) AS NUMERIC), 2)")
        .arg(p, db::dialect::serverToday(db));
}

// SQLite: the open documents read once, summed by member into a work table of the connection;
// from it the first and last payment dates, one look into each member's lines by payment date
// each, and the balances; then the delays from those dates, the lines of each member read from
// the first day of his window on.
void fillOnSqlite(const QSqlDatabase &db, const QString &open, const QString &util)
{
    auto u = [&util](int n) { return db::Params{{QStringLiteral(":WUTIL%1").arg(n), util}}; };
    const QString sums = QStringLiteral("temp.RZ_TOTAIS_SOCIO");
    db::execScript(db, {QStringLiteral("DROP TABLE IF EXISTS %1").arg(sums)});
    db::exec(db, QStringLiteral("CREATE TEMPORARY TABLE RZ_TOTAIS_SOCIO AS SELECT W.SOCIONRO AS T_SOCIONRO, %1 AS T_VALTOT, %2 AS T_ATRASO "
                                "FROM (%3) W GROUP BY W.SOCIONRO")
                     .arg(balanceSum(QStringLiteral("W.")), overdueSum(db, QStringLiteral("W.")), open));
    db::exec(db, QStringLiteral("INSERT INTO CLB_WORKGTSDATPAG (UTIL, SOCIONRO, INIDATPAG, ULTDATPAG) "
                                "SELECT :WUTIL1, W.T_SOCIONRO, "
                                "COALESCE((SELECT MIN(D.DATPAG) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = W.T_SOCIONRO), "
                                "(SELECT MIN(M.DATVENC) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = W.T_SOCIONRO)), "
                                "COALESCE((SELECT MAX(D.DATPAG) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = W.T_SOCIONRO), "
                                "(SELECT MAX(M.DATVENC) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = W.T_SOCIONRO)) "
                                "FROM %1 W").arg(sums),
             u(1));

    db::exec(db,
             QStringLiteral("INSERT INTO CLB_WORKCLIGTS (UTIL, SOCIONRO, NOMESOCIO, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO) "
                            "SELECT :WUTIL1, T.T_SOCIONRO, COALESCE(S.NOMESOCIO, ''), T.T_VALTOT, T.T_ATRASO, 0, 0, 0, "
                            "CASE WHEN T.T_ATRASO > 0 THEN '#' ELSE '' END "
                            "FROM %1 T JOIN CLB_SOCIOS S ON S.CODIGO = T.T_SOCIONRO WHERE T.T_VALTOT <> 0")
                 .arg(sums),
             u(1));
    db::execScript(db, {QStringLiteral("DROP TABLE %1").arg(sums)});

    // The first days of each member's 12, 6 and 3 months up to his latest payment (the latest
    // payment is the latest payment date of his lines whenever he has a paid line, so no line lies
    // after it), worked out once into a work table keyed by member: his lines are then read in
    // member order through their index by member and payment date and summed as they come, with
    // no copy of them and no sorting. A line's delay is the difference of the day numbers of its
    // two dates (the whole part of a date's julian day from its midnight: the same whole days as
    // those of the two dates cut to the day, in half the date functions).
    const QString windows = QStringLiteral("temp.RZ_JANELAS_SOCIO");
    db::execScript(db, {QStringLiteral("DROP TABLE IF EXISTS %1").arg(windows),
                        QStringLiteral("CREATE TEMPORARY TABLE RZ_JANELAS_SOCIO (J_SOCIONRO INTEGER PRIMARY KEY, DESDE12, DESDE6, DESDE3)")});
    db::exec(db,
             QStringLiteral("INSERT INTO %1 (J_SOCIONRO, DESDE12, DESDE6, DESDE3) SELECT SOCIONRO, %2, %3, %4 "
                            "FROM CLB_WORKGTSDATPAG WHERE UTIL = :WUTIL1 AND ULTDATPAG IS NOT NULL")
                 .arg(windows, db::dialect::addDays(db, QStringLiteral("ULTDATPAG"), -365),
                      db::dialect::addDays(db, QStringLiteral("ULTDATPAG"), -180), db::dialect::addDays(db, QStringLiteral("ULTDATPAG"), -90)),
             u(1));
    db::exec(db,
             QStringLiteral("UPDATE CLB_WORKCLIGTS SET ATZ12 = COALESCE(A.A12, 0), ATZ6 = COALESCE(A.A6, 0), ATZ3 = COALESCE(A.A3, 0) "
                            "FROM (SELECT J.J_SOCIONRO AS X_SOCIONRO, %2 FROM %1 J JOIN CLB_CLICOBDET D "
                            "ON D.SOCIONRO = J.J_SOCIONRO AND D.DATPAG >= J.DESDE12 WHERE D.DATVENC IS NOT NULL GROUP BY J.J_SOCIONRO) A "
                            "WHERE CLB_WORKCLIGTS.UTIL = :WUTIL1 AND CLB_WORKCLIGTS.SOCIONRO = A.X_SOCIONRO")
                 .arg(windows, meanDelays(QStringLiteral("D.DATPAG >= J.DESDE6"), QStringLiteral("D.DATPAG >= J.DESDE3"),
                                          db::dialect::daysBetween(db, QStringLiteral("D.DATVENC"), QStringLiteral("D.DATPAG")))),
             u(1));
    db::execScript(db, {QStringLiteral("DROP TABLE %1").arg(windows)});
}

// PostgreSQL, one statement: the open documents read once, grouped by member in member order;
// for each member his first and last payment (a look at each end of his lines by payment date)
// and his delays (his lines from the first day of his window on), one member after the other so
// that the pages of his lines are read once; both work tables written from that. The members
// who never paid (no delays: no line in any window) get the due dates of their documents after it.
void fillOnPostgres(const QSqlDatabase &db, const QString &open, const QString &util)
{
    // Compiling the statement's expressions to machine code would cost a third of its run: the
    // server's estimate is high only for the many small looks into the lines. The open documents
    // are read by the open documents' index: they lie in the pages of the newest documents, and
    // the whole table read instead (ten years of documents, pages half free) took a third.
    std::optional<db::NoExpressionCompiling> noJit(std::in_place, db);
    std::optional<db::NoTableScans> noScans(std::in_place, db);
    const QString last = QStringLiteral("L.ULT");
    db::exec(db,
             QStringLiteral("WITH O AS MATERIALIZED (SELECT SOCIONRO, %1 AS VALTOT, %2 AS ATRASO FROM (%3) W "
                            "GROUP BY SOCIONRO ORDER BY SOCIONRO), "
                            "P AS MATERIALIZED (SELECT O.SOCIONRO, L.INI, L.ULT, A.A12, A.A6, A.A3 FROM O "
                            "CROSS JOIN LATERAL (SELECT MIN(D.DATPAG) AS INI, MAX(D.DATPAG) AS ULT FROM CLB_CLICOBDET D "
                            "WHERE D.SOCIONRO = O.SOCIONRO) L "
                            "CROSS JOIN LATERAL (SELECT %4 FROM (SELECT D.DATPAG, %5 AS DESDE6, %6 AS DESDE3, %7 AS ATRASO "
                            "FROM CLB_CLICOBDET D WHERE D.SOCIONRO = O.SOCIONRO AND D.DATPAG >= %8 AND D.DATVENC IS NOT NULL) X) A), "
                            "G AS (INSERT INTO CLB_WORKGTSDATPAG (UTIL, SOCIONRO, INIDATPAG, ULTDATPAG) SELECT :WUTIL1, SOCIONRO, INI, ULT FROM P) "
                            "INSERT INTO CLB_WORKCLIGTS (UTIL, SOCIONRO, NOMESOCIO, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO) "
                            "SELECT :WUTIL2, O.SOCIONRO, COALESCE(S.NOMESOCIO, ''), O.VALTOT, O.ATRASO, COALESCE(P.A12, 0), "
                            "COALESCE(P.A6, 0), COALESCE(P.A3, 0), CASE WHEN O.ATRASO > 0 THEN '#' ELSE '' END "
                            "FROM O JOIN CLB_SOCIOS S ON S.CODIGO = O.SOCIONRO JOIN P ON P.SOCIONRO = O.SOCIONRO WHERE O.VALTOT <> 0")
                 .arg(balanceSum(QString()), overdueSum(db, QString()), open,
                      meanDelays(QStringLiteral("X.DATPAG >= X.DESDE6"), QStringLiteral("X.DATPAG >= X.DESDE3")),
                      db::dialect::addDays(db, last, -180), db::dialect::addDays(db, last, -90),
                      db::dialect::daysBetween(db, QStringLiteral("D.DATVENC"), QStringLiteral("D.DATPAG")), db::dialect::addDays(db, last, -365)),
             {{QStringLiteral(":WUTIL1"), util}, {QStringLiteral(":WUTIL2"), util}});
    noScans.reset();
    noJit.reset();
    db::exec(db, QStringLiteral("UPDATE CLB_WORKGTSDATPAG SET "
                                "INIDATPAG = (SELECT MIN(M.DATVENC) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = CLB_WORKGTSDATPAG.SOCIONRO), "
                                "ULTDATPAG = (SELECT MAX(M.DATVENC) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = CLB_WORKGTSDATPAG.SOCIONRO) "
                                "WHERE UTIL = :WUTIL AND ULTDATPAG IS NULL"),
             {{QStringLiteral(":WUTIL"), util}});
}

// PostgreSQL plans the list's pages from the work table's statistics. Without this user's rows
// in them (a table never counted, or counted before his fill) it expects a handful of his rows
// and sorts every one of them for each page, rather than walk the index of the list's order. A
// small sample is all the count of each user's rows needs; taken in a transaction of its own, so
// its lock on the table is held only while it counts.
void countWorkRows(const QSqlDatabase &db)
{
    if (db::backend(db) != db::Backend::PostgreSQL)
        return;
    db::Transaction tx(db);
    db::execScript(db, {QStringLiteral("SET LOCAL default_statistics_target = 10"), QStringLiteral("ANALYZE CLB_WORKCLIGTS")});
    tx.commit();
}

} // namespace

void fillMemberTotals(const QSqlDatabase &db, const QString &util)
{
    db::JoinedTransaction tx(db);
    const db::Params who = {{QStringLiteral(":WUTIL"), util}};
    // The open documents are read where they are (a copy of them per user cost more than the
    // whole computation on a large club); the user's copy of an earlier version goes.
    for (const char *table : {"CLB_WORKGTSCLICOBMAS", "CLB_WORKGTSDATPAG", "CLB_WORKCLIGTS"})
        db::exec(db, QStringLiteral("DELETE FROM %1 WHERE UTIL = :WUTIL").arg(QLatin1String(table)), who);
    const QString open = QStringLiteral("SELECT SOCIONRO, DATVENC, SVALAPAGAR FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' AND DATEMI IS NOT NULL");
    if (db::backend(db) == db::Backend::PostgreSQL)
        fillOnPostgres(db, open, util);
    else
        fillOnSqlite(db, open, util);
    tx.commit();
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

MemberTotalsSum memberTotalsSum(const QSqlDatabase &db, const QString &util)
{
    QSqlQuery q = db::exec(db, memberTotalsSumSql(), {{QStringLiteral(":WUTIL"), util}});
    MemberTotalsSum s;
    if (q.next()) {
        s.valtot = db::money4(q.value(0));
        s.valorAtraso = db::money4(q.value(1));
    }
    return s;
}

MemberTotalsSum fillMemberTotals(const QSqlDatabase &db, const QString &util, const std::function<bool()> &turn)
{
    if (!turn || !db::isProgramDatabase(db.connectionName())) {
        fillMemberTotals(db, util);
        return memberTotalsSum(db, util);
    }
    // At 50,000 members the statements take seconds: here they would hold the screen's window.
    const QString alias = db.connectionName();
    const auto going = [&turn] {
        turn();
        return false;
    };
    MemberTotalsSum sum;
    runOnceApart(
        [&](Apart &worker) {
            worker.run(
                [&](const std::atomic_bool &) {
                    const QSqlDatabase c = db::Connections::get(alias);
                    fillMemberTotals(c, util);
                    countWorkRows(c);
                    sum = memberTotalsSum(c, util);
                },
                going);
        },
        going);
    return sum;
}

QString memberTotalsSumSql()
{
    return QStringLiteral("SELECT SUM(VALTOT) AS VALTOT, SUM(VALOR_ATRASO) AS VALOR_ATRASO FROM CLB_WORKCLIGTS WHERE UTIL = :WUTIL");
}

} // namespace rz::members::accounts
