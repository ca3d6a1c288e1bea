// The ageing analysis, the ageing map (its screen opening, and the map laid out for printing)
// and the value movements report laid out, each the best of several runs, beside the plain SQL
// that computes the same figures.
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

#include "bench/figures.h"
#include "club.h"
#include "members/accounts/rules/ageing_analysis.h"
#include "members/accounts/rules/ageing_map.h"
#include "members/accounts/rules/value_movements.h"
#include "members/accounts/screens/ageing_reports_print.h"
#include "members/accounts/screens/ageing_reports_screens.h"
#include "platform/core/db.h"
#include "platform/report/report.h"
#include "screens.h"

namespace bench::accounts {

using namespace rz;
using bench::bestMs;
using namespace rz::members::accounts;

namespace {

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

void drain(QSqlQuery q)
{
    while (q.next()) {
    }
    q.finish();
}

// Analysis: the eight counts and sums, the first page of a bucket's list and its first member's
// account.
double analysisMs(const QSqlDatabase &db, int *firstMember)
{
    QElapsedTimer t;
    t.start();
    const AgeingTotals totals = ageingTotals(db, kAllMembersFirst, kAllMembersLast);
    Q_UNUSED(totals);
    int socio = 0;
    {
        QSqlQuery q = db::exec(db, bucketListSql(6) + QStringLiteral(" LIMIT 100"),
                               {{QStringLiteral(":WSOCIONRO1"), kAllMembersFirst}, {QStringLiteral(":WSOCIONRO2"), kAllMembersLast}});
        if (q.next())
            socio = q.value(0).toInt();
        while (q.next()) {
        }
        q.finish();
    }
    memberAccount(db, socio, false, QDate::currentDate());
    *firstMember = socio;
    return ms(t);
}

double rawAnalysisMs(const QSqlDatabase &db, int socio)
{
    QElapsedTimer t;
    t.start();
    drain(db::exec(db, QStringLiteral("SELECT COUNT(DEB0), SUM(DEB0), COUNT(DEB30), SUM(DEB30), COUNT(DEB3060), SUM(DEB3060), "
                                      "COUNT(DEB6090), SUM(DEB6090), COUNT(DEB90120), SUM(DEB90120), COUNT(DEB120180), "
                                      "SUM(DEB120180), COUNT(DEB180), SUM(DEB180), COUNT(PREDAT), SUM(PREDAT) FROM CLB_CLIVALCOB")));
    drain(db::exec(db, QStringLiteral("SELECT CODIGO, DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 + PREDAT AS T "
                                      "FROM CLB_CLIVALCOB WHERE DEB180 <> 0 ORDER BY T DESC LIMIT 100")));
    drain(db::exec(db, QStringLiteral("SELECT * FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TOTPAG = 'N' ORDER BY DATVENC"),
                   {{QStringLiteral(":S"), socio}}));
    return ms(t);
}

// The map's print layout: every member's twelve columns, the totals and the counts, laid out
// into pages as the preview shows them.
double mapPrintMs(int year, int *pages)
{
    QElapsedTimer t;
    t.start();
    const AgeingMap map(kAllMembersFirst, kAllMembersLast, year, false);
    *pages = ageingMapReport(map, false)->layout().pageCount();
    return ms(t);
}

double rawMapMs(const QSqlDatabase &db, int year)
{
    QElapsedTimer t;
    t.start();
    drain(db::exec(db, QStringLiteral("SELECT SOCIONRO, TIPDOC, NOVO, SUM(SVALAPAGAR), COUNT(*) FROM (SELECT SOCIONRO, TIPDOC, "
                                      "CASE WHEN DATVENC >= :Y THEN 1 ELSE 0 END AS NOVO, SVALAPAGAR FROM CLB_CLICOBMAS "
                                      "WHERE TOTPAG = 'N') X GROUP BY SOCIONRO, TIPDOC, NOVO"),
                   {{QStringLiteral(":Y"), QDate(year, 1, 1)}}));
    return ms(t);
}

// The value movements of a year laid out on their page.
double movementsMs(const QSqlDatabase &db, int year, const QDate &today)
{
    QElapsedTimer t;
    t.start();
    valueMovementsReport(computeValueMovements(db, year, today))->layout();
    return ms(t);
}

double rawMovementsMs(const QSqlDatabase &db)
{
    QElapsedTimer t;
    t.start();
    drain(db::exec(db, QStringLiteral("SELECT TIPDOC, SUBSTR(CAST(DATEMI AS VARCHAR(30)), 1, 4) AS A, COUNT(*), SUM(VALDOC) "
                                      "FROM CLB_CLICOBMAS GROUP BY TIPDOC, SUBSTR(CAST(DATEMI AS VARCHAR(30)), 1, 4)")));
    drain(db::exec(db, QStringLiteral("SELECT M.TIPDOC, SUBSTR(CAST(D.DATPAG AS VARCHAR(30)), 1, 4) AS A, COUNT(*), SUM(D.VALPAG) "
                                      "FROM CLB_CLICOBDET D JOIN CLB_CLICOBMAS M ON M.SOCIONRO = D.SOCIONRO AND M.TIPDOC = D.TIPDOC "
                                      "AND M.DOCNRO = D.DOCNRO GROUP BY M.TIPDOC, SUBSTR(CAST(D.DATPAG AS VARCHAR(30)), 1, 4)")));
    return ms(t);
}

} // namespace

void benchAgeingReports(const Club &club)
{
    const QSqlDatabase db = db::club();
    std::printf("-- ageing analysis, ageing map, value movements (%d members)\n", club.members);
    const int runs = 3;
    int socio = 0;
    const double analysis = bestMs(runs, [&] { analysisMs(db, &socio); });
    bench::atMost(QStringLiteral("ageing analysis: totals, bucket list, first account (ms)"), analysis, "ms", 2000,
                  bestMs(runs, [&] { rawAnalysisMs(db, socio); }));
    const int year = club.today.isValid() ? club.today.year() : QDate::currentDate().year();
    allowScreens();
    const double mapOpen = bestMs(runs, [] { openScreenMs<TFACF1073>(); });
    bench::atMost(QStringLiteral("ageing map screen open (ms)"), mapOpen, "ms", 1000);
    int pages = 0;
    const double mapPrint = bestMs(runs, [&] { mapPrintMs(year, &pages); });
    bench::atMost(QStringLiteral("ageing map laid out for printing, %1 pages (ms)").arg(pages), mapPrint, "ms", 2000,
                  bestMs(runs, [&] { rawMapMs(db, year); }));
    bench::atMost(QStringLiteral("value movements of the year laid out (ms)"),
                  bestMs(runs, [&] { movementsMs(db, year - 1, club.today); }), "ms", 2000,
                  bestMs(runs, [&] { rawMovementsMs(db); }));
}

} // namespace bench::accounts
