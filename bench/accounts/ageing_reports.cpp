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
#include "members/accounts/rules/kinds.h"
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

// The same figures plainly, for the year `y`: the documents of the four kinds counted by kind and
// year class (Y + 2 on, Y + 1, Y, Y - 1 .. Y - 3, Y - 4 and before, undated); the lines of the
// documents issued from Y - 3 on (or undated) joined to their document, summed by what was paid
// by the end of the document's year, in Y and before Y - 3; the kinds' lines dated before Y - 3
// and in Y, with no document looked up; the year's credit notes shared among the documents they
// cancelled. The older years are only counted, never joined, as the report needs.
double rawMovementsMs(const QSqlDatabase &db, int y)
{
    QElapsedTimer t;
    t.start();
    const auto yearClass = [](const QString &col) {
        return QStringLiteral("CASE WHEN %1 IS NULL THEN -9 WHEN %1 >= :P2 THEN 2 WHEN %1 >= :P1 THEN 1 WHEN %1 >= :Y0 THEN 0 "
                              "WHEN %1 >= :M1 THEN -1 WHEN %1 >= :M2 THEN -2 WHEN %1 >= :M3 THEN -3 ELSE -4 END")
            .arg(col);
    };
    const db::Params years = {{QStringLiteral(":P2"), QDate(y + 2, 1, 1)}, {QStringLiteral(":P1"), QDate(y + 1, 1, 1)},
                              {QStringLiteral(":Y0"), QDate(y, 1, 1)},     {QStringLiteral(":M1"), QDate(y - 1, 1, 1)},
                              {QStringLiteral(":M2"), QDate(y - 2, 1, 1)}, {QStringLiteral(":M3"), QDate(y - 3, 1, 1)}};
    db::Params p = years;
    p.insert(p.end(), {{QStringLiteral(":K1"), kindText(Kind::Joia)}, {QStringLiteral(":K2"), kindText(Kind::Quota)},
                       {QStringLiteral(":K3"), kindText(Kind::PenalJoia)}, {QStringLiteral(":K4"), kindText(Kind::PenalQuota)}});
    drain(db::exec(db, QStringLiteral("SELECT TIPDOC, CE, COUNT(*), SUM(V) FROM (SELECT TIPDOC, %1 AS CE, COALESCE(VALDOC, 0) AS V "
                                      "FROM CLB_CLICOBMAS WHERE TIPDOC IN (:K1, :K2, :K3, :K4)) X GROUP BY TIPDOC, CE")
                                   .arg(yearClass(QStringLiteral("DATEMI"))),
                   p));
    drain(db::exec(db, QStringLiteral("SELECT TIPDOC, CE, SUM(CASE WHEN CP <> -9 AND CP <= CE THEN V ELSE 0 END), "
                                      "SUM(CASE WHEN CP = 0 THEN 1 ELSE 0 END), SUM(CASE WHEN CP = 0 THEN V ELSE 0 END), "
                                      "SUM(CASE WHEN CP = -4 THEN V ELSE 0 END) FROM (SELECT M.TIPDOC, %1 AS CE, %2 AS CP, "
                                      "COALESCE(D.VALPAG, 0) AS V FROM CLB_CLICOBMAS M JOIN CLB_CLICOBDET D ON D.SOCIONRO = M.SOCIONRO "
                                      "AND D.TIPDOC = M.TIPDOC AND D.DOCNRO = M.DOCNRO WHERE M.TIPDOC IN (:K1, :K2, :K3, :K4) "
                                      "AND (M.DATEMI >= :M3 OR M.DATEMI IS NULL)) X GROUP BY TIPDOC, CE")
                                   .arg(yearClass(QStringLiteral("M.DATEMI")), yearClass(QStringLiteral("D.DATPAG"))),
                   p));
    drain(db::exec(db, QStringLiteral("SELECT TIPDOC, CP, COUNT(*), SUM(V) FROM (SELECT TIPDOC, CASE WHEN DATPAG < :M3 THEN -4 ELSE 0 END "
                                      "AS CP, COALESCE(VALPAG, 0) AS V FROM CLB_CLICOBDET WHERE TIPDOC IN (:K1, :K2, :K3, :K4) AND "
                                      "(DATPAG < :M3 OR (DATPAG >= :Y0 AND DATPAG < :P1))) X GROUP BY TIPDOC, CP"),
                   p));
    db::Params pc = years;
    pc.push_back({QStringLiteral(":NC"), kindText(Kind::NotaCredito)});
    drain(db::exec(db, QStringLiteral("SELECT TIPDOC, CE, COUNT(*), SUM(COALESCE(PARTE, 0)) FROM (SELECT M.TIPDOC, %1 AS CE, "
                                      "N.VALDOC * M.VALDOC / (SELECT NULLIF(SUM(X.VALDOC), 0) FROM CLB_CLICOBMAS X "
                                      "WHERE X.SOCIONRO = M.SOCIONRO AND X.NOTACRED = M.NOTACRED AND X.TIPDOC <> :NC) AS PARTE "
                                      "FROM CLB_CLICOBMAS N JOIN CLB_CLICOBMAS M ON M.SOCIONRO = N.SOCIONRO AND M.NOTACRED = N.DOCNRO "
                                      "WHERE N.TIPDOC = :NC AND N.DATEMI >= :Y0 AND N.DATEMI < :P1 AND N.DOCNRO <> 0) X "
                                      "GROUP BY TIPDOC, CE")
                                   .arg(yearClass(QStringLiteral("M.DATEMI"))),
                   pc));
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
                  bestMs(runs, [&] { rawMovementsMs(db, year - 1); }));
}

} // namespace bench::accounts
