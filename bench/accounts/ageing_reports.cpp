// The ageing analysis, the ageing map (its screen opening, and the map laid out for printing)
// and the value movements report laid out, each the best of several runs, beside the plain SQL
// that computes the same figures; the value movements screen as the user waits for it (its longest
// freeze, "Parar" to the screen usable), and so the statements screen printing every member's
// statement (the document one and the accounting one) to the form handed to the preview.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <sys/resource.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench/figures.h"
#include "bench/freeze.h"
#include "club.h"
#include "members/accounts/rules/ageing/ageing_analysis.h"
#include "members/accounts/rules/ageing/ageing_map.h"
#include "members/accounts/rules/documents/kinds.h"
#include "members/accounts/rules/ageing/value_movements.h"
#include "members/accounts/screens/ageing/ageing_reports_common.h"
#include "members/accounts/screens/ageing/ageing_reports_print.h"
#include "members/accounts/screens/ageing/ageing_reports_screens.h"
#include "members/accounts/screens/reports/member_statement_forms.h"
#include "members/accounts/screens/reports/member_statements.h"
#include "platform/core/apart.h"
#include "platform/core/db.h"
#include "platform/report/report.h"
#include "screens.h"
#include "tests/members_ageing_reports/map_recomputed.h"
#include "tests/support/test_db.h"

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
    *pages = ageingMapReport(map, map.read(db::club()), false)->layout().pageCount();
    return ms(t);
}

// The same figures plainly. SQLite: every open document read once, in member order, through the
// index of the open documents by member (its kind, due date and signed open amount), summed here
// into its member's twelve columns and counts; then the members' names by key, joined in number
// order. PostgreSQL sums faster than it hands every document over: the open documents grouped by
// member, kind and year class.
double rawMapMs(const QSqlDatabase &db, int year)
{
    QElapsedTimer t;
    t.start();
    if (db::backend(db) == db::Backend::PostgreSQL) {
        drain(db::exec(db, QStringLiteral("SELECT SOCIONRO, TIPDOC, NOVO, SUM(SVALAPAGAR), COUNT(*) FROM (SELECT SOCIONRO, TIPDOC, "
                                          "CASE WHEN DATVENC >= :Y THEN 1 ELSE 0 END AS NOVO, SVALAPAGAR FROM CLB_CLICOBMAS "
                                          "WHERE TOTPAG = 'N') X GROUP BY SOCIONRO, TIPDOC, NOVO"),
                       {{QStringLiteral(":Y"), QDate(year, 1, 1)}}));
        return ms(t);
    }
    struct Line {
        int codigo = 0;
        QString nome;
        double values[12] = {};
        int counts[12] = {};
    };
    std::vector<Line> lines;
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT SOCIONRO, TIPDOC, DATVENC, SVALAPAGAR FROM CLB_CLICOBMAS WHERE TOTPAG = 'N' "
                                                  "ORDER BY SOCIONRO"));
        while (q.next()) {
            const int socio = q.value(0).toInt();
            if (lines.empty() || lines.back().codigo != socio)
                lines.push_back(Line{socio});
            Line &l = lines.back();
            const QString kind = q.value(1).toString();
            const QDate due = q.value(2).toDate();
            const double v = q.value(3).toDouble();
            // Joining fees: 2 years back or more, last year, this year, later; dues: 4 or more,
            // 3, 2, 1 back, this year, later; then the total and the penalties.
            const int age = due.isValid() ? due.year() - year : -99;
            int col = -1;
            if (kind.startsWith(QLatin1String("Joi")))
                col = !due.isValid() ? -1 : age <= -2 ? 0 : age == -1 ? 1 : age == 0 ? 2 : 3;
            else if (kind.startsWith(QLatin1String("Quota")))
                col = !due.isValid() ? -1 : age <= -4 ? 4 : age == -3 ? 5 : age == -2 ? 6 : age == -1 ? 7 : age == 0 ? 8 : 9;
            const bool pen = kind.startsWith(QLatin1String("Pen"));
            if (col >= 0) {
                l.values[col] += v;
                ++l.counts[col];
            }
            if (pen) {
                l.values[11] += v;
                ++l.counts[11];
            }
            if (pen || kind.startsWith(QLatin1String("Joi")) || kind.startsWith(QLatin1String("Quota"))) {
                l.values[10] += v;
                ++l.counts[10];
            }
        }
    }
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO"));
    size_t at = 0;
    while (q.next() && at < lines.size()) {
        const int codigo = q.value(0).toInt();
        while (at < lines.size() && lines[at].codigo < codigo)
            ++at;
        if (at < lines.size() && lines[at].codigo == codigo)
            lines[at].nome = q.value(1).toString();
    }
    q.finish();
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
// issue date; the lines of the documents issued from Y - 3 on (or undated) joined to their
// document, summed by the document's issue date and the line's payment date; the kinds' lines
// summed by payment date, with no document looked up; the year's credit notes shared among the
// documents they cancelled. Each read groups by dates in the order of an index; the few hundred
// rows are sorted into the report's year classes here. The older years are only counted, never
// joined, as the report needs.
double rawMovementsMs(const QSqlDatabase &db, int y)
{
    QElapsedTimer t;
    t.start();
    // Year class of a date: 2 = Y + 2 or later, 1, 0 = Y, -1 .. -3, -4 = Y - 4 or before, -9 = none.
    const auto yearClass = [y](const QVariant &v) {
        const QDate d = v.toDate();
        return !d.isValid() ? -9 : std::clamp(d.year() - y, -4, 2);
    };
    QHash<QString, double> sums;   // kind | figure | classes
    const auto add = [&sums](const QVariant &kind, const char *figure, int a, int b, double v) {
        sums[QStringLiteral("%1|%2|%3|%4").arg(kind.toString(), QLatin1String(figure)).arg(a).arg(b)] += v;
    };
    const db::Params p = {{QStringLiteral(":K1"), kindText(Kind::Joia)}, {QStringLiteral(":K2"), kindText(Kind::Quota)},
                          {QStringLiteral(":K3"), kindText(Kind::PenalJoia)}, {QStringLiteral(":K4"), kindText(Kind::PenalQuota)},
                          {QStringLiteral(":M3"), QDate(y - 3, 1, 1)}};
    // Each statement in a block of its own, read to its end before the next one runs.
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT TIPDOC, DATEMI, COUNT(*), SUM(COALESCE(VALDOC, 0)) FROM CLB_CLICOBMAS "
                                                  "WHERE TIPDOC IN (:K1, :K2, :K3, :K4) GROUP BY TIPDOC, DATEMI"),
                               p);
        while (q.next()) {
            add(q.value(0), "qtd", yearClass(q.value(1)), 0, q.value(2).toDouble());
            add(q.value(0), "valor", yearClass(q.value(1)), 0, q.value(3).toDouble());
        }
    }
    const QString joined = QStringLiteral("SELECT M.TIPDOC, M.DATEMI, D.DATPAG, COUNT(*) AS N, SUM(COALESCE(D.VALPAG, 0)) AS V "
                                          "FROM CLB_CLICOBMAS M JOIN CLB_CLICOBDET D ON D.SOCIONRO = M.SOCIONRO AND D.TIPDOC = M.TIPDOC "
                                          "AND D.DOCNRO = M.DOCNRO WHERE M.TIPDOC IN (:K1, :K2, :K3, :K4) AND %1 "
                                          "GROUP BY M.TIPDOC, M.DATEMI, D.DATPAG");
    {
        QSqlQuery q = db::exec(db, joined.arg(QStringLiteral("M.DATEMI >= :M3")) + QStringLiteral(" UNION ALL ") +
                                       joined.arg(QStringLiteral("M.DATEMI IS NULL")),
                               p);
        while (q.next()) {
            const int ce = yearClass(q.value(1)), cp = yearClass(q.value(2));
            const double v = q.value(4).toDouble();
            if (cp != -9 && cp <= ce && ce != -9)
                add(q.value(0), "paidToCutOff", ce, 0, v);
            if (cp == 0) {
                add(q.value(0), "inYearQtd", ce, 0, q.value(3).toDouble());
                add(q.value(0), "inYear", ce, 0, v);
            }
            if (cp == -4)
                add(q.value(0), "beforeOld", ce, 0, v);
        }
    }
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT TIPDOC, DATPAG, COUNT(*), SUM(COALESCE(VALPAG, 0)) FROM CLB_CLICOBDET "
                                        "WHERE TIPDOC IN (:K1, :K2, :K3, :K4) GROUP BY TIPDOC, DATPAG"),
                     p);
        while (q.next()) {
            const int cp = yearClass(q.value(1));
            if (cp == 0 || cp == -4) {
                add(q.value(0), "linesQtd", cp, 0, q.value(2).toDouble());
                add(q.value(0), "lines", cp, 0, q.value(3).toDouble());
            }
        }
    }
    const db::Params pc = {{QStringLiteral(":NC"), kindText(Kind::NotaCredito)}, {QStringLiteral(":Y0"), QDate(y, 1, 1)},
                           {QStringLiteral(":P1"), QDate(y + 1, 1, 1)}};
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT M.TIPDOC, M.DATEMI, N.VALDOC * M.VALDOC / (SELECT NULLIF(SUM(X.VALDOC), 0) FROM CLB_CLICOBMAS X "
                                                  "WHERE X.SOCIONRO = M.SOCIONRO AND X.NOTACRED = M.NOTACRED AND X.TIPDOC <> :NC) "
                                                  "FROM CLB_CLICOBMAS N JOIN CLB_CLICOBMAS M ON M.SOCIONRO = N.SOCIONRO AND M.NOTACRED = N.DOCNRO "
                                                  "WHERE N.TIPDOC = :NC AND N.DATEMI >= :Y0 AND N.DATEMI < :P1 AND N.DOCNRO <> 0"),
                               pc);
        while (q.next())
            add(q.value(0), "cancelled", yearClass(q.value(1)), 0, q.value(2).toDouble());
    }
    return ms(t);
}

// "Imprimir" on the value movements screen for `year`, to the report laid out (as its preview
// shows it): the time, the longest freeze, and with `stopAfterMs` >= 0 "Parar" pressed that long
// into the reads, to the screen given back.
struct ScreenRun {
    double ms = 0, freezeMs = 0, stopToUsableMs = -1;
    bool shown = false;
};

// "Imprimir" on `s` to its return and the loop's next turn: the time, the longest freeze, and with
// `stopAfterMs` >= 0 "Parar" pressed that long into the run, to the screen given back.
template <typename S>
void timePrint(S &s, int stopAfterMs, ScreenRun &r)
{
    std::unique_ptr<bench::StopPress> press;
    if (stopAfterMs >= 0)
        press = std::make_unique<bench::StopPress>(&s, s.objectName(), stopAfterMs);
    bench::FreezeGauge freeze;
    QElapsedTimer t;
    t.start();
    freeze.start();
    s.print();
    QCoreApplication::processEvents();
    r.ms = ms(t);
    r.freezeMs = freeze.stop();
    if (press)
        r.stopToUsableMs = press->sincePressMs();
}

ScreenRun movementsScreen(int year, int stopAfterMs)
{
    test::ScriptedMessages msgs;
    ScreenRun r;
    ageingPreviewAnswer = [&r](report::Report &rep) {
        rep.layout();
        r.shown = true;
    };
    ValueMovementsScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    QCoreApplication::processEvents();
    s.ano()->setText(QString::number(year));
    timePrint(s, stopAfterMs, r);
    ageingPreviewAnswer = nullptr;
    return r;
}

void benchMovementsScreen(int year)
{
    ScreenRun best;
    double longest = 0;
    movementsScreen(year, -1);   // untimed: the first screen's fonts and styles
    for (int run = 0; run < 3; ++run) {
        const ScreenRun r = movementsScreen(year, -1);
        if (run == 0 || r.ms < best.ms)
            best = r;
        longest = std::max(longest, r.freezeMs);
    }
    const ScreenRun stopped = movementsScreen(year, int(best.ms * 0.4));
    if (!best.shown || stopped.shown || stopped.stopToUsableMs < 0) {
        std::printf("value movements screen: %s  MISSED\n", best.shown ? "the stop was not heard" : "nothing shown");
        ++bench::missed;
    }
    std::printf("value movements screen, \"Imprimir\" to the report laid out: %.0f ms\n", best.ms);
    bench::atMost(QStringLiteral("value movements screen: longest freeze"), longest, "ms", 200);
    bench::atMost(QStringLiteral("value movements screen: longest freeze with \"Parar\""), stopped.freezeMs, "ms", 200);
    bench::atMost(QStringLiteral("value movements screen: \"Parar\" to the screen usable"), stopped.stopToUsableMs, "ms", 1000);
}

// The user looking at a screen just opened before pressing a button: the loop turns that long
// (what the screen started as it opened runs meanwhile); its longest freeze.
constexpr int kLookMs = 300;
double lookAtScreen()
{
    bench::FreezeGauge freeze;
    QElapsedTimer t;
    t.start();
    freeze.start();
    while (t.elapsed() < kLookMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return freeze.stop();
}

// "Imprimir" on the ageing map screen with every member, to the report handed to the preview (which
// lays its pages out under a gauge of its own), pressed kLookMs after the screen opened: the time
// and the longest freeze (the screen's first kLookMs too); with `stopAfterMs` >= 0 "Parar" pressed
// that long into the reads.
ScreenRun mapScreen(int stopAfterMs)
{
    test::ScriptedMessages msgs;
    ScreenRun r;
    ageingPreviewAnswer = [&r](report::Report &) { r.shown = true; };
    MemberAgeingMapScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    QCoreApplication::processEvents();
    const double looking = lookAtScreen();
    timePrint(s, stopAfterMs, r);
    r.freezeMs = std::max(r.freezeMs, looking);
    ageingPreviewAnswer = nullptr;
    if (stopAfterMs < 0)
        std::printf("  ageing map screen: a run %.0f ms, longest freeze %.0f ms\n", r.ms, r.freezeMs);
    return r;
}

// "Imprimir" pressed again on one open screen, whose worker and connection stay between its runs:
// each press's time and longest freeze; the best of the presses after the first.
ScreenRun mapScreenPressedAgain(int presses)
{
    test::ScriptedMessages msgs;
    ScreenRun best;
    double longest = 0;
    MemberAgeingMapScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    QCoreApplication::processEvents();
    longest = lookAtScreen();
    for (int press = 0; press < presses; ++press) {
        ScreenRun r;
        ageingPreviewAnswer = [&r](report::Report &) { r.shown = true; };
        timePrint(s, -1, r);
        ageingPreviewAnswer = nullptr;
        std::printf("  ageing map screen, press %d on one screen: %.0f ms, longest freeze %.0f ms\n", press + 1, r.ms, r.freezeMs);
        if (press == 1 || (press > 1 && r.ms < best.ms))
            best = r;
        longest = std::max(longest, r.freezeMs);
    }
    best.freezeMs = longest;
    return best;
}

void benchMapScreen()
{
    ScreenRun best;
    double longest = 0;
    for (int run = 0; run < 3; ++run) {
        const ScreenRun r = mapScreen(-1);
        if (run == 0 || r.ms < best.ms)
            best = r;
        longest = std::max(longest, r.freezeMs);
    }
    const ScreenRun again = mapScreenPressedAgain(3);
    longest = std::max(longest, again.freezeMs);
    const ScreenRun stopped = mapScreen(int(best.ms * 0.4));
    if (!best.shown) {
        std::printf("ageing map screen: nothing shown  MISSED\n");
        ++bench::missed;
    }
    std::printf("ageing map screen, \"Imprimir\" to the preview: %.0f ms; pressed again on the same screen: %.0f ms\n", best.ms, again.ms);
    bench::atMost(QStringLiteral("ageing map screen: longest freeze"), longest, "ms", 200);
    if (stopped.stopToUsableMs >= 0 && !stopped.shown) {
        bench::atMost(QStringLiteral("ageing map screen: longest freeze with \"Parar\""), stopped.freezeMs, "ms", 200);
        bench::atMost(QStringLiteral("ageing map screen: \"Parar\" to the screen usable"), stopped.stopToUsableMs, "ms", 1000);
    }
}

// Where "Imprimir"'s time goes, each piece timed alone in rounds (five, in the same order, so that
// each meets the cache state the one before left), with the minor page faults of the process meanwhile:
// the read on the screen's own connection (as it ran before it moved to a worker), a worker started
// and ended with nothing to do, a worker that opens the club's connection (its set-up) and closes
// it, the read on a new worker (its own connection opened, read, closed), the read on a worker kept
// from round to round (its connection and the pages it mapped kept), and the report made from the
// lines read. Each piece: its shortest and its median time.
void mapPieces(int year)
{
    const AgeingMap map(kAllMembersFirst, kAllMembersLast, year, false);
    const QString alias = db::club().connectionName();
    const auto turn = [] {
        QCoreApplication::processEvents();
        return false;
    };
    struct Piece {
        const char *name;
        std::function<void()> run;
        std::vector<double> ms, faults;
    };
    Apart kept;
    MapData data;
    std::vector<Piece> pieces;
    pieces.push_back({"read on the screen's connection", [&] { map.read(db::club()); }, {}, {}});
    pieces.push_back({"a worker started and ended", [&] {
                          runOnceApart([&](Apart &w) { w.run([](const std::atomic_bool &) {}, turn); }, turn);
                      }, {}, {}});
    pieces.push_back({"a worker's connection opened and closed", [&] {
                          runOnceApart([&](Apart &w) { w.run([&](const std::atomic_bool &) { db::Connections::get(alias); }, turn); }, turn);
                      }, {}, {}});
    pieces.push_back({"read on a new worker", [&] { map.read(db::club(), [] { return false; }); }, {}, {}});
    pieces.push_back({"read on a kept worker", [&] {
                          readApart(kept, alias, [&](const QSqlDatabase &c) { data = map.read(c); }, turn);
                      }, {}, {}});
    pieces.push_back({"report made from the lines", [&] { ageingMapReport(map, data, false); }, {}, {}});
    const auto minorFaults = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_minflt);
    };
    for (int round = 0; round < 5; ++round)
        for (Piece &p : pieces) {
            const double f = minorFaults();
            QElapsedTimer t;
            t.start();
            p.run();
            p.ms.push_back(ms(t));
            p.faults.push_back(minorFaults() - f);
        }
    QElapsedTimer t;
    t.start();
    kept.finish(turn);
    const double closed = ms(t);
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("  ageing map \"Imprimir\", its pieces (5 rounds: shortest, median ms; median minor faults):\n");
    for (const Piece &p : pieces)
        std::printf("    %-44s %7.1f %7.1f  %8.0f\n", p.name, *std::min_element(p.ms.begin(), p.ms.end()), median(p.ms), median(p.faults));
    std::printf("    %-44s %7.1f\n", "the kept worker's connection closed, its end", closed);
}

// "Imprimir" on the statements screen with its defaults (every member), `accounting` the
// accounting statement, to its form handed to the preview. RZ_BENCH_PDF=<folder>: the form is
// written there as a PDF too, inside the time (statement_document.pdf, statement_accounting.pdf:
// the printed text of two builds compared on a small club).
ScreenRun statementsScreen(bool accounting, int stopAfterMs)
{
    test::ScriptedMessages msgs;
    ScreenRun r;
    // The preview lays its pages out under a gauge of its own: timed here to the form handed to it.
    statementPreviewAnswer = [&r, accounting](report::Report &form) {
        r.shown = true;
        const QString folder = qEnvironmentVariable("RZ_BENCH_PDF");
        if (!folder.isEmpty())
            form.exportPdf(QDir(folder).filePath(accounting ? QStringLiteral("statement_accounting.pdf") : QStringLiteral("statement_document.pdf")));
    };
    MemberStatementsScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    QCoreApplication::processEvents();
    s.findChild<QRadioButton *>(accounting ? QStringLiteral("RadContab") : QStringLiteral("RadNormal"))->setChecked(true);
    timePrint(s, stopAfterMs, r);
    statementPreviewAnswer = nullptr;
    // Each run printed as well as the best: a later run of the same process may meet memory the run
    // before left, which the best alone hides.
    if (stopAfterMs < 0)
        std::printf("  statements screen (%s): a run %.0f ms, longest freeze %.0f ms\n", accounting ? "accounting" : "document", r.ms, r.freezeMs);
    return r;
}

void benchStatementsScreen()
{
    for (bool accounting : {false, true}) {
        const char *name = accounting ? "accounting" : "document";
        ScreenRun best;
        double longest = 0;
        for (int run = 0; run < 2; ++run) {
            const ScreenRun r = statementsScreen(accounting, -1);
            if (run == 0 || r.ms < best.ms)
                best = r;
            longest = std::max(longest, r.freezeMs);
        }
        const ScreenRun stopped = statementsScreen(accounting, int(best.ms * 0.4));
        if (!best.shown || stopped.shown || stopped.stopToUsableMs < 0) {
            std::printf("statements screen (%s): %s  MISSED\n", name, best.shown ? "the stop was not heard" : "nothing shown");
            ++bench::missed;
        }
        std::printf("statements screen, every member's %s statement, \"Imprimir\" to the preview: %.0f ms\n", name, best.ms);
        bench::atMost(QStringLiteral("statements screen (%1): longest freeze").arg(QLatin1String(name)), longest, "ms", 200);
        bench::atMost(QStringLiteral("statements screen (%1): longest freeze with \"Parar\"").arg(QLatin1String(name)), stopped.freezeMs, "ms", 200);
        bench::atMost(QStringLiteral("statements screen (%1): \"Parar\" to the screen usable").arg(QLatin1String(name)), stopped.stopToUsableMs,
                      "ms", 1000);
    }
}

} // namespace

void benchStatements()
{
    allowScreens();
    benchStatementsScreen();
}

// The map read as "Imprimir" reads it (on a worker) against the map recomputed document by
// document, line by line, by number and by name (in the order of the screen's list): a difference
// is a MISSED.
void mapEqualsGrouped(int year)
{
    const QMap<int, MapLine> recomputed = agetest::recomputedMap(db::club(), kAllMembersFirst, kAllMembersLast, year);
    for (const bool byName : {false, true}) {
        const AgeingMap map(kAllMembersFirst, kAllMembersLast, year, byName);
        Apart worker;
        const MapData data = map.read(db::club(), [] { return false; }, worker);
        worker.letGo();
        QSqlQuery q = db::exec(db::club(), map.membersSql(), map.params());
        qsizetype i = 0;
        bool same = data.lines.size() == recomputed.size();
        for (; q.next() && same; ++i) {
            same = i < data.lines.size() && data.lines.at(i).codigo == q.value(0).toInt();
            const MapLine want = same ? recomputed.value(data.lines.at(i).codigo) : MapLine();
            same = same && data.lines.at(i).nome == want.nome && data.lines.at(i).values == want.values;
        }
        same = same && i == data.lines.size();
        std::printf("ageing map read (%s) equals the map recomputed document by document, %lld lines: %s\n", byName ? "by name" : "by number",
                    static_cast<long long>(data.lines.size()), same ? "yes" : "no  MISSED");
        if (!same)
            ++bench::missed;
    }
}

void benchAgeingMap(const Club &club)
{
    const int year = club.today.isValid() ? club.today.year() : QDate::currentDate().year();
    allowScreens();
    const QSqlDatabase db = db::club();
    int pages = 0;
    const double mapPrint = bestMs(3, [&] { mapPrintMs(year, &pages); });
    bench::atMost(QStringLiteral("ageing map laid out for printing, %1 pages (ms)").arg(pages), mapPrint, "ms", 2000,
                  bestMs(3, [&] { rawMapMs(db, year); }));
    benchMapScreen();
    mapPieces(year);
    mapEqualsGrouped(year);
}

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
    const double mapOpen = bestMs(runs, [] { openScreenMs<MemberAgeingMapScreen>(); });
    bench::atMost(QStringLiteral("ageing map screen open (ms)"), mapOpen, "ms", 1000);
    int pages = 0;
    const double mapPrint = bestMs(runs, [&] { mapPrintMs(year, &pages); });
    bench::atMost(QStringLiteral("ageing map laid out for printing, %1 pages (ms)").arg(pages), mapPrint, "ms", 2000,
                  bestMs(runs, [&] { rawMapMs(db, year); }));
    bench::atMost(QStringLiteral("value movements of the year laid out (ms)"),
                  bestMs(runs, [&] { movementsMs(db, year - 1, club.today); }), "ms", 2000,
                  bestMs(runs, [&] { rawMovementsMs(db, year - 1); }));
    benchMapScreen();
    benchMovementsScreen(year - 1);
    benchStatementsScreen();
}

} // namespace bench::accounts
