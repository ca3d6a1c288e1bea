// The ageing rebuild of every member (the next day's, as the office runs it daily), one member's
// statements and the totals-per-member screen, each beside the plain SQL that does the same work.
#include <QElapsedTimer>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>
#include <QSqlQuery>
#include <cstdio>
#include <optional>
#include <utility>

#include "bench/figures.h"
#include "bench/freeze.h"
#include "club.h"
#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/ageing/rebuild.h"
#include "members/accounts/rules/reports/statements.h"
#include "members/accounts/rules/ageing/totals.h"
#include "members/accounts/screens/ageing/account_totals.h"
#include "platform/core/session.h"
#include "screens.h"
#include "platform/core/db.h"

namespace bench::accounts {

using namespace rz;
using namespace rz::members::accounts;

namespace {

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

// The rebuild done plainly, one transaction: each document's line count and open amount read
// from its payment lines, then the rows that change written: the days overdue of the open
// documents and the ageing rows whose buckets move (the club has no post-dated receipts); on the
// first run also the documents credit notes settled and the notes themselves, which the club's
// generator leaves with their open amounts (as the notes' issue does until the next rebuild).
// Returns the time and the documents and ageing rows written.
struct RawRebuild {
    double ms = 0;
    int documents = 0;
    int ageingRows = 0;
};
RawRebuild rawRebuild(const QSqlDatabase &db, const QDate &day, bool settledByNotes)
{
    RawRebuild r;
    QElapsedTimer t;
    t.start();
    db::Transaction tx(db);
    db::scalar(db, QStringLiteral("SELECT COUNT(*) + SUM(N) + SUM(A) FROM (SELECT M.SOCIONRO, M.TIPDOC, M.DOCNRO, COUNT(D.DETAIL) AS N, "
                                  "MAX(M.VALDOC) - COALESCE(SUM(D.VALPAG), 0) AS A FROM CLB_CLICOBMAS M LEFT JOIN CLB_CLICOBDET D ON "
                                  "D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC AND D.DOCNRO = M.DOCNRO "
                                  "GROUP BY M.SOCIONRO, M.TIPDOC, M.DOCNRO) X"));
    if (settledByNotes) {
        const QString closed = QStringLiteral("(VALAPAGAR <> 0 OR SVALAPAGAR <> 0 OR TOTPAG <> 'S')");
        r.documents += db::exec(db, QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = 0, SVALAPAGAR = 0, TOTPAG = 'S' "
                                                   "WHERE NOTACRED <> 0 AND %1").arg(closed))
                           .numRowsAffected();
        const QString lines = QStringLiteral("(SELECT COUNT(*) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = CLB_CLICOBMAS.SOCIONRO "
                                             "AND D.TIPDOC = CLB_CLICOBMAS.TIPDOC AND D.DOCNRO = CLB_CLICOBMAS.DOCNRO)");
        r.documents += db::exec(db, QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = 0, SVALAPAGAR = 0, TOTPAG = 'S', NROPAG = %1 "
                                                   "WHERE TIPDOC = :WNOTA AND NOTACRED = 0 AND EXISTS (SELECT 1 FROM CLB_CLICOBMAS C "
                                                   "WHERE C.NOTACRED = CLB_CLICOBMAS.DOCNRO AND C.SOCIONRO = CLB_CLICOBMAS.SOCIONRO) "
                                                   "AND (%2 OR NROPAG IS DISTINCT FROM %1)")
                                        .arg(lines, closed),
                                {{QStringLiteral(":WNOTA"), QStringLiteral("N/Crédito")}})
                           .numRowsAffected();
    }
    const QString days = db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA"));
    r.documents += db::exec(db, QStringLiteral("UPDATE CLB_CLICOBMAS SET NRDIAS = %1 WHERE TOTPAG = 'N' AND DATVENC IS NOT NULL "
                                              "AND NRDIAS IS DISTINCT FROM %2")
                                   .arg(days, db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA2"))),
                           {{QStringLiteral(":WDATA"), day}, {QStringLiteral(":WDATA2"), day}})
                      .numRowsAffected();
    QStringList set, differs;
    for (int b = 0; b < kBucketCount; ++b) {
        const QString c = bucketColumn(bucketAt(b));
        set << QStringLiteral("%1 = S.%1").arg(c);
        differs << QStringLiteral("CLB_CLIVALCOB.%1 IS DISTINCT FROM S.%1").arg(c);
    }
    r.ageingRows = db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 FROM (SELECT A.SOCIONRO, %2 FROM (SELECT SOCIONRO, %4 AS DIAS, SVALAPAGAR "
                                               "FROM CLB_CLICOBMAS WHERE TOTPAG = 'N') A GROUP BY A.SOCIONRO) S "
                                               "WHERE CLB_CLIVALCOB.CODIGO = S.SOCIONRO AND (%3)")
                                    .arg(set.join(QStringLiteral(", ")), bucketSumsSql(QStringLiteral("A.DIAS"), QStringLiteral("A.SVALAPAGAR")),
                                         differs.join(QStringLiteral(" OR ")), days),
                            {{QStringLiteral(":WDATA"), day}})
                       .numRowsAffected();
    tx.commit();
    r.ms = ms(t);
    return r;
}

// The totals per member plainly, one transaction: the first and last payment dates of each member
// with open documents (the due dates of his documents when he never paid), then the user's rows
// from the open documents with the mean delays of the lines paid in the 365, 180 and 90 days up
// to his last payment; the first page of the list read. On PostgreSQL under the planner settings
// the screen's statement runs with (no compiling to machine code, the tables read by their
// indexes), so that the two differ in how they are written, not in how the server is told to run
// them.
double rawTotalsMs(const QSqlDatabase &db)
{
    QElapsedTimer t;
    t.start();
    db::Transaction tx(db);
    std::optional<db::NoExpressionCompiling> noJit(std::in_place, db);
    std::optional<db::NoTableScans> noScans(std::in_place, db);
    db::exec(db, QStringLiteral("DELETE FROM CLB_WORKGTSDATPAG WHERE UTIL = 'RAW'"));
    db::exec(db, QStringLiteral("DELETE FROM CLB_WORKCLIGTS WHERE UTIL = 'RAW'"));
    db::exec(db, QStringLiteral("INSERT INTO CLB_WORKGTSDATPAG (UTIL, SOCIONRO, INIDATPAG, ULTDATPAG) SELECT 'RAW', O.SOCIONRO, "
                                "COALESCE((SELECT MIN(D.DATPAG) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = O.SOCIONRO), "
                                "(SELECT MIN(M.DATVENC) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = O.SOCIONRO)), "
                                "COALESCE((SELECT MAX(D.DATPAG) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = O.SOCIONRO), "
                                "(SELECT MAX(M.DATVENC) FROM CLB_CLICOBMAS M WHERE M.SOCIONRO = O.SOCIONRO)) "
                                "FROM (SELECT DISTINCT SOCIONRO FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' AND DATEMI IS NOT NULL) O"));
    auto mean = [](int days) {
        const QString in = days == 365 ? QStringLiteral("1 = 1") : QStringLiteral("D.DATPAG >= P.DESDE%1").arg(days);
        return QStringLiteral("SUM(CASE WHEN %1 THEN D.ATRASO ELSE 0 END) / NULLIF(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0) AS A%2").arg(in).arg(days);
    };
    const QString ult = QStringLiteral("ULTDATPAG");
    const QString owed = QStringLiteral("SUM(CASE WHEN M.DATVENC <= %1 THEN COALESCE(M.SVALAPAGAR, 0) ELSE 0 END)").arg(db::dialect::serverToday(db));
    db::exec(db, QStringLiteral("INSERT INTO CLB_WORKCLIGTS (UTIL, SOCIONRO, NOMESOCIO, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO) "
                                "SELECT 'RAW', M.SOCIONRO, COALESCE(MAX(S.NOMESOCIO), ''), ROUND(CAST(SUM(COALESCE(M.SVALAPAGAR, 0)) AS NUMERIC), 2), "
                                "ROUND(CAST(%1 AS NUMERIC), 2), COALESCE(MAX(A.A365), 0), COALESCE(MAX(A.A180), 0), COALESCE(MAX(A.A90), 0), "
                                "CASE WHEN ROUND(CAST(%1 AS NUMERIC), 2) > 0 THEN '#' ELSE '' END "
                                "FROM CLB_CLICOBMAS M JOIN CLB_SOCIOS S ON S.CODIGO = M.SOCIONRO LEFT JOIN "
                                "(SELECT P.SOCIONRO, %2, %3, %4 FROM (SELECT SOCIONRO, ULTDATPAG, %5 AS DESDE365, %6 AS DESDE180, %7 AS DESDE90 "
                                "FROM CLB_WORKGTSDATPAG WHERE UTIL = 'RAW') P JOIN (SELECT SOCIONRO, DATPAG, %8 AS ATRASO FROM CLB_CLICOBDET "
                                "WHERE DATVENC IS NOT NULL) D ON D.SOCIONRO = P.SOCIONRO AND D.DATPAG >= P.DESDE365 GROUP BY P.SOCIONRO) A "
                                "ON A.SOCIONRO = M.SOCIONRO WHERE M.TOTPAG = 'N' AND M.DATEMI IS NOT NULL GROUP BY M.SOCIONRO "
                                "HAVING ROUND(CAST(SUM(COALESCE(M.SVALAPAGAR, 0)) AS NUMERIC), 2) <> 0")
                     .arg(owed, mean(365), mean(180), mean(90), db::dialect::addDays(db, ult, -365), db::dialect::addDays(db, ult, -180),
                          db::dialect::addDays(db, ult, -90),
                          db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral("DATPAG"))));
    noScans.reset();
    noJit.reset();
    tx.commit();
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM CLB_WORKCLIGTS WHERE UTIL = 'RAW' ORDER BY VALOR_ATRASO DESC, SOCIONRO LIMIT 100"));
    while (q.next()) {
    }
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

void nextDayRebuilds(const Club &club, int runs)
{
    // On days 1, 3, 5, ... after the working date the program, on days 2, 4, 6, ... the plain
    // statements: each one a next day for the state the run before left, the two in turn.
    const QSqlDatabase db = db::club();
    double nextDay = -1;
    RawRebuild raw;
    raw.ms = -1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer r;
        r.start();
        rebuildAllAgeing(db, club.today.addDays(2 * run + 1));
        const double m = ms(r);
        nextDay = nextDay < 0 ? m : std::min(nextDay, m);
        const RawRebuild p = rawRebuild(db, club.today.addDays(2 * run + 2), false);
        if (raw.ms < 0 || p.ms < raw.ms)
            raw = p;
        std::printf("next day %d: %.0f ms, plain UPDATEs %.0f ms\n", run + 1, m, p.ms);
        std::fflush(stdout);
    }
    std::printf("next day: %d open documents and %d ageing rows change\n", raw.documents, raw.ageingRows);
    bench::atMost(QStringLiteral("ageing rebuild of every member, the next day"), nextDay / 1000.0, "s", rz::db::isSqlite(db) ? 10 : 15,
                  raw.ms / 1000.0, QStringLiteral("plain UPDATEs of those rows"));
}

void benchAccountReports(rz::test::TestDatabases &dbs, const Club &club)
{
    // The rebuild of every member. The first run after the club was written settles what its
    // generator left (cancelled documents and their credit notes still carrying open amounts):
    // the plain statements doing the same writes run first, then the program, each on its own
    // fresh copy of the club as it was built, newly connected, so that neither finds the other's
    // pages in the caches. The office then runs it once a day: on each next day every
    // open document's days overdue move and some ageing amounts change bucket. Runs on days 1, 3,
    // 5 after the working date, the plain statements on days 2, 4, 6: each one a next day for the
    // state the run before left.
    const QString asBuilt = dbs.isPostgres() ? QStringLiteral("rz_bench_first_run") : dbs.folderRoot() + QStringLiteral("/first-run.db");
    bench::keepClub(dbs, asBuilt);
    bench::reuseClub(dbs, asBuilt);
    const RawRebuild rawFirst = rawRebuild(db::club(), club.today, true);
    bench::reuseClub(dbs, asBuilt);
    bench::dropKeptClub(dbs, asBuilt);
    const QSqlDatabase db = db::club();
    QElapsedTimer t;
    t.start();
    rebuildAllAgeing(db, club.today);
    const double first = ms(t);
    std::printf("first run: %d documents written\n", rawFirst.documents);
    bench::atMost(QStringLiteral("ageing rebuild of every member, first run"), first / 1000.0, "s", 30, rawFirst.ms / 1000.0,
                  QStringLiteral("plain UPDATEs of those rows"));
    nextDayRebuilds(club, 3);
    // Back to the working date for the figures that follow (not timed).
    rebuildAllAgeing(db, club.today);

    // One member's statements (the rows of their pages; the member in the middle of the club).
    const int socio = club.members / 2 + 1;
    StatementSelection sel = statementDefaults(db, club.today);
    sel.socioFrom = sel.socioTo = socio;
    sel.history = true;
    sel.emiFirst = club.today.addYears(-club.years);
    sel.vencFirst = sel.emiFirst;
    const double rawSt = bestMs(3, [&] { rawStatementMs(db, socio, sel); });
    int lines = 0;
    const double doc = bestMs(3, [&] {
        lines = 0;
        documentStatementInto(db, sel, club.today, [&lines](QVariantMap &&) { ++lines; });
    });
    bench::atMost(QStringLiteral("one member's document statement (%1 lines)").arg(lines), doc / 1000.0, "s", 2, rawSt / 1000.0,
                  QStringLiteral("SELECT"));
    const double acc = bestMs(3, [&] { lines = accountingStatementRows(db, sel, club.today).size(); });
    bench::atMost(QStringLiteral("one member's accounting statement (%1 lines)").arg(lines), acc / 1000.0, "s", 2, rawSt / 1000.0,
                  QStringLiteral("SELECT"));
    benchMemberTotals();
}

void benchMemberTotals()
{
    // The totals-per-member screen: it computes the totals when it opens and shows the list.
    const QSqlDatabase db = db::club();
    allowScreens();
    double totals = -1, longest = 0, reorder = 0, reorderFreeze = 0;
    // On the open screen each of the six orders is picked once (the one shown at the opening
    // last), as the user clicks its radio button: the list's first page read again in that order.
    const auto orders = [&](MemberAccountTotalsScreen &s) {
        for (const char *name : {"RadNome", "RadRespTot", "Rad12M", "Rad6M", "Rad3M", "RadValAtraso"}) {
            auto *radio = s.findChild<QRadioButton *>(QLatin1String(name));
            if (!radio)
                continue;
            bench::FreezeGauge freeze;
            freeze.start();
            QElapsedTimer t;
            t.start();
            radio->click();
            QCoreApplication::processEvents();
            const double m = t.nsecsElapsed() / 1e6;
            const double f = freeze.stop();
            std::printf("    order %s: %.0f ms, longest freeze %.0f ms\n", name, m, f);
            reorder = std::max(reorder, m);
            reorderFreeze = std::max(reorderFreeze, f);
        }
    };
    for (int run = 0; run < 3; ++run) {
        bench::FreezeGauge freeze;
        freeze.start();
        double f = 0;
        const double m = openScreenMs<MemberAccountTotalsScreen>([&](MemberAccountTotalsScreen &s) {
            f = freeze.stop();
            orders(s);
        });
        std::printf("  totals-per-member screen: a run %.0f ms, longest freeze %.0f ms\n", m, f);
        totals = totals < 0 ? m : std::min(totals, m);
        longest = std::max(longest, f);
    }
    const double totalsRaw = bestMs(3, [&] { rawTotalsMs(db); });
    const int listed = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_WORKCLIGTS WHERE UTIL = :U"),
                                  {{QStringLiteral(":U"), rz::session::UtilActual}}).toInt();
    // The plain statements wrote the same rows as the screen.
    for (const char *table : {"CLB_WORKGTSDATPAG", "CLB_WORKCLIGTS"}) {
        const QString cols = QLatin1String(table) == QLatin1String("CLB_WORKCLIGTS")
                                 ? QStringLiteral("SOCIONRO, NOMESOCIO, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO")
                                 : QStringLiteral("SOCIONRO, INIDATPAG, ULTDATPAG");
        int differ = 0;
        for (const auto &[from, less] : {std::pair{":U", "'RAW'"}, std::pair{"'RAW'", ":U"}})
            differ += db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM (SELECT %2 FROM %1 WHERE UTIL = %3 EXCEPT SELECT %2 FROM %1 WHERE UTIL = %4) X")
                                         .arg(QLatin1String(table), cols, QLatin1String(from), QLatin1String(less)),
                                 {{QStringLiteral(":U"), rz::session::UtilActual}})
                          .toInt();
        if (differ)
            std::printf("the plain statements and the screen differ in %d rows of %s\n", differ, table);
    }
    bench::atMost(QStringLiteral("totals-per-member screen open (%1 members listed)").arg(listed), totals / 1000.0, "s", 2,
                  totalsRaw / 1000.0, QStringLiteral("plain INSERT ... SELECTs"));
    bench::atMost(QStringLiteral("totals-per-member screen open: longest freeze"), longest, "ms", 200);
    bench::atMost(QStringLiteral("totals-per-member screen, an order picked: longest"), reorder, "ms", 200);
    bench::atMost(QStringLiteral("totals-per-member screen, an order picked: longest freeze"), reorderFreeze, "ms", 200);
}

} // namespace bench::accounts
