// The ageing rebuild of every member, one member's statements and the totals per member, each
// beside the plain SQL that computes the same figures.
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

#include "bench/figures.h"
#include "club.h"
#include "members/accounts/rules/ageing.h"
#include "members/accounts/rules/rebuild.h"
#include "members/accounts/rules/statements.h"
#include "members/accounts/rules/totals.h"
#include "platform/core/db.h"

namespace bench::accounts {

using namespace rz;
using namespace rz::members::accounts;

namespace {

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// The rebuild's figures read by plain statements: each document's line count and open amount
// from its payment lines, the members' buckets from the open documents and the post-dated
// receipts.
double rawRebuildMs(const QSqlDatabase &db, const QDate &today)
{
    QElapsedTimer t;
    t.start();
    db::scalar(db, QStringLiteral("SELECT COUNT(*) + SUM(N) + SUM(A) FROM (SELECT M.SOCIONRO, M.TIPDOC, M.DOCNRO, COUNT(D.DETAIL) AS N, "
                                  "MAX(M.VALDOC) - COALESCE(SUM(D.VALPAG), 0) AS A FROM CLB_CLICOBMAS M LEFT JOIN CLB_CLICOBDET D ON "
                                  "D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC AND D.DOCNRO = M.DOCNRO "
                                  "GROUP BY M.SOCIONRO, M.TIPDOC, M.DOCNRO) X"));
    db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT SOCIONRO, %1 FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' GROUP BY SOCIONRO) X")
                       .arg(bucketSumsSql(db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA")),
                                          QStringLiteral("SVALAPAGAR"))),
               {{QStringLiteral(":WDATA"), today}});
    db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT SOCIONRO, SUM(VALTOT) AS T FROM CLB_CLICOBREC WHERE TIPOPAG = 'P' "
                                  "AND DATVENCLIQ >= :WDATA GROUP BY SOCIONRO) X"),
               {{QStringLiteral(":WDATA"), today}});
    return ms(t);
}

double rawStatementMs(const QSqlDatabase &db, int socio, const StatementSelection &sel)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT M.*, (SELECT COUNT(*) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = M.SOCIONRO AND "
                                          "D.TIPDOC = M.TIPDOC AND D.DOCNRO = M.DOCNRO) AS LINHAS FROM CLB_CLICOBMAS M WHERE "
                                          "M.SOCIONRO = :S AND M.DATVENC >= :V1 AND M.DATVENC <= :V2 AND M.DATEMI >= :E1 AND "
                                          "M.DATEMI <= :E2 ORDER BY M.DATVENC, M.TIPDOC, M.DOCNRO"),
                           {{QStringLiteral(":S"), socio}, {QStringLiteral(":V1"), sel.vencFirst}, {QStringLiteral(":V2"), sel.vencLast},
                            {QStringLiteral(":E1"), sel.emiFirst}, {QStringLiteral(":E2"), sel.emiLast}});
    while (q.next()) {
    }
    return ms(t);
}

} // namespace

void benchAccountReports(const Club &club)
{
    const QSqlDatabase db = db::club();

    // The rebuild of every member: the first run after the club was written corrects what its
    // generator left (cancelled documents still carrying open amounts); the next run is the usual
    // one, where the account routines kept almost everything current.
    QElapsedTimer t;
    t.start();
    rebuildAllAgeing(db, club.today);
    const double first = ms(t);
    const double steady = bestMs(2, [&] { rebuildAllAgeing(db, club.today); });
    const double raw = bestMs(2, [&] { rawRebuildMs(db, club.today); });
    bench::atMost(QStringLiteral("ageing rebuild of every member, first run"), first / 1000.0, "s", 30, raw / 1000.0,
                  QStringLiteral("plain SELECTs"));
    bench::atMost(QStringLiteral("ageing rebuild of every member"), steady / 1000.0, "s", 30, raw / 1000.0, QStringLiteral("plain SELECTs"));
    bench::ratioAtMost(QStringLiteral("  the same against the plain statements"), steady, raw, "ms", 2, QStringLiteral("plain SELECTs"));

    // One member's statements (the rows of their pages; the member in the middle of the club).
    const int socio = club.members / 2 + 1;
    StatementSelection sel = statementDefaults(db, club.today);
    sel.socioFrom = sel.socioTo = socio;
    sel.history = true;
    sel.emiFirst = club.today.addYears(-club.years);
    sel.vencFirst = sel.emiFirst;
    const double rawSt = bestMs(3, [&] { rawStatementMs(db, socio, sel); });
    int lines = 0;
    const double doc = bestMs(3, [&] { lines = documentStatementRows(db, sel, club.today).size(); });
    bench::atMost(QStringLiteral("one member's document statement (%1 lines)").arg(lines), doc / 1000.0, "s", 2, rawSt / 1000.0,
                  QStringLiteral("SELECT"));
    const double acc = bestMs(3, [&] { lines = accountingStatementRows(db, sel, club.today).size(); });
    bench::atMost(QStringLiteral("one member's accounting statement (%1 lines)").arg(lines), acc / 1000.0, "s", 2, rawSt / 1000.0,
                  QStringLiteral("SELECT"));

    // The totals per member, computed when the screen opens.
    const double totals = bestMs(2, [&] { fillMemberTotals(db, QStringLiteral("BENCH")); });
    const int listed = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_WORKCLIGTS WHERE UTIL = 'BENCH'")).toInt();
    bench::atMost(QStringLiteral("totals per member (%1 members listed)").arg(listed), totals / 1000.0, "s", 10);
}

} // namespace bench::accounts
