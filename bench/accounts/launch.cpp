// Dues launch: one instalment charged to every active member, beside the set-based statements
// that select the rows and write the same documents, ageing amounts and schedule marks; the
// launch screen as the user waits for it (the processing date found, the grid of members, the
// launch); and the per-member rebuild.
#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "bench/figures.h"
#include "bench/freeze.h"
#include "club.h"
#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/dues/launch.h"
#include "members/accounts/rules/documents/numbering.h"
#include "members/accounts/screens/dues/dues_launch.h"
#include "platform/core/db.h"
#include "platform/core/statement_watch.h"
#include "tests/support/test_db.h"

namespace bench::accounts {

using namespace rz;
using namespace rz::members::accounts;

namespace {

// The launch as plain set-based SQL: documents numbered by ROW_NUMBER, amounts added to the
// buckets of their days, the schedule rows marked; one transaction, committed.
double rawLaunchMs(const QSqlDatabase &db, const Club &club, const QDate &d)
{
    const QString ano = QString::number(club.today.year());
    const db::Params sel{{QStringLiteral(":WANO"), ano}, {QStringLiteral(":WDATA"), d}};
    const QString from = QStringLiteral(
        "FROM CLB_SOCIOSQUOTAS Q JOIN CLB_SOCIOS S ON S.CODIGO = Q.SOCIONRO WHERE Q.PROCESSADA = 'N' AND Q.ANO = :WANO "
        "AND Q.DATA_QUOTA <= :WDATA AND S.ACTIVO = 'S'");
    const QString days = db::dialect::daysBetween(db, QStringLiteral("Q.DATA_VENCQUOTA"), QStringLiteral(":WHOJE"));
    QElapsedTimer t;
    t.start();
    // The rows the grid shows.
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT Q.SOCIONRO, Q.PREST_QUOTA, S.NOMESOCIO, S.APELIDOFAMILIAR ") + from
                                       + QStringLiteral(" ORDER BY Q.SOCIONRO, Q.PREST_QUOTA"),
                               sel);
        while (q.next()) {
        }
    }
    db::Transaction tx(db);
    const int first = nextDocumentNumber(db, {QStringLiteral("Quota")}, club.today.year());
    db::Params p = sel;
    p.insert(p.end(), {{QStringLiteral(":WFIRST"), first - 1}, {QStringLiteral(":WDATEMI"), d}, {QStringLiteral(":WHOJE"), club.today}});
    db::exec(db,
             QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, "
                            "DATABERTURA, NROPAG, NRDIAS, SALDO, SVALAPAGAR, OBSERV, PENALIDADE, PREST1, PREST2, NOTACRED, PRINTE) "
                            "SELECT Q.SOCIONRO, 'Quota', :WFIRST + ROW_NUMBER() OVER (ORDER BY Q.SOCIONRO, Q.PREST_QUOTA), :WDATEMI, "
                            "Q.DATA_VENCQUOTA, Q.VALOR_QUOTA, Q.VALOR_QUOTA, 'N', 'D', %1, 0, %2, Q.VALOR_QUOTA, Q.VALOR_QUOTA, "
                            "'Quota ' || Q.ANO || ' - ' || Q.PREST_QUOTA || '/4', 'N', %3, '4', 0, 'N' %4")
                 .arg(db::dialect::serverNow(db), days, db::dialect::castText(db, QStringLiteral("Q.PREST_QUOTA")), from),
             p);
    QStringList set;
    for (int b = 0; b < kBucketCount; ++b)
        set << QStringLiteral("%1 = ROUND(CAST(COALESCE(CLB_CLIVALCOB.%1, 0) + S.%1 AS NUMERIC), 2)").arg(bucketColumn(bucketAt(b)));
    db::Params u = sel;
    u.push_back({QStringLiteral(":WHOJE"), club.today});
    db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 FROM (SELECT A.SOCIONRO, %2 FROM (SELECT Q.SOCIONRO, %3 AS DIAS, "
                                "Q.VALOR_QUOTA AS VALOR %4) A GROUP BY A.SOCIONRO) S WHERE CLB_CLIVALCOB.CODIGO = S.SOCIONRO")
                     .arg(set.join(QStringLiteral(", ")), bucketSumsSql(QStringLiteral("A.DIAS"), QStringLiteral("A.VALOR")), days, from),
             u);
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'S' WHERE PROCESSADA = 'N' AND ANO = :WANO AND DATA_QUOTA <= :WDATA "
                                "AND SOCIONRO IN (SELECT CODIGO FROM CLB_SOCIOS WHERE ACTIVO = 'S')"),
             sel);
    tx.commit();
    return t.nsecsElapsed() / 1e6;
}

// Takes a launch on `d` back: its amounts off the ageing rows, its instalments pending again, its documents gone.
void undoLaunch(const QSqlDatabase &db, const Club &club, const QDate &d)
{
    const db::Params p{{QStringLiteral(":WDATEMI"), d}, {QStringLiteral(":WHOJE"), club.today}};
    const db::Params q{{QStringLiteral(":WDATEMI"), d}, {QStringLiteral(":WANO"), QString::number(club.today.year())}};
    const db::Params r{{QStringLiteral(":WDATEMI"), d}};
    QStringList set;
    for (int b = 0; b < kBucketCount; ++b)
        set << QStringLiteral("%1 = ROUND(CAST(COALESCE(CLB_CLIVALCOB.%1, 0) - S.%1 AS NUMERIC), 2)").arg(bucketColumn(bucketAt(b)));
    db::Transaction tx(db);
    db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET %1 FROM (SELECT A.SOCIONRO, %2 FROM (SELECT SOCIONRO, %3 AS DIAS, VALDOC AS VALOR "
                                "FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota' AND DATEMI = :WDATEMI) A GROUP BY A.SOCIONRO) S "
                                "WHERE CLB_CLIVALCOB.CODIGO = S.SOCIONRO")
                     .arg(set.join(QStringLiteral(", ")), bucketSumsSql(QStringLiteral("A.DIAS"), QStringLiteral("A.VALOR")),
                          db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WHOJE"))),
             p);
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'N' WHERE ANO = :WANO AND PREST_QUOTA = 4 AND SOCIONRO IN "
                                "(SELECT SOCIONRO FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota' AND DATEMI = :WDATEMI)"),
             q);
    db::exec(db, QStringLiteral("DELETE FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota' AND DATEMI = :WDATEMI"), r);
    tx.commit();
    // PostgreSQL keeps the deleted documents' and the old schedule rows' index entries until a vacuum:
    // the next run's first reads (the list's documents of the day, the year's highest number) would
    // fetch 49,500 dead rows that no club has before its launch. Vacuumed away, as over the months
    // between two launches.
    if (!db::isSqlite(db))
        db::execScript(db, {QStringLiteral("VACUUM CLB_CLICOBMAS, CLB_SOCIOSQUOTAS, CLB_CLIVALCOB")});
}

// The launch screen from its opening: the processing date found, then the date field left (the
// list of members to charge shown, the question answered at once with `confirm`, the launch when
// confirmed), with the longest the screen froze; `stopAtShare` > 0 presses "Parar" once the gauge
// shows that share of the rows launched and times the screen given back.
struct ScreenRun {
    double ms = 0;
    double freezeMs = 0;
    double stopToUsableMs = -1;
    double listAfterStopMs = -1;   // the list read again in the stopped screen (its dataset opened)
    int doneAtStop = 0, totalAtStop = 0;
};

ScreenRun screenLaunch(bool confirm, double stopAtShare = 0)
{
    test::ScriptedMessages msgs;
    msgs.script.answers = {confirm};
    // The launch's gauge as it stood when a long freeze ended (RZ_BENCH_GAPS=1).
    rz::ui::Batch::Watch steps;
    if (stopAtShare <= 0)
        rz::ui::Batch::setWatch(&steps);
    bench::FreezeGauge freeze([&steps] {
        const rz::ui::Batch::Step last = steps.last(QString::fromLatin1(DuesLaunchScreen::formCode));
        return QStringLiteral("step %1 of the launch, %2 of %3 done").arg(steps.steps.size()).arg(last.done).arg(last.total);
    });
    ScreenRun r;
    QElapsedTimer t;
    t.start();
    freeze.start();
    DuesLaunchScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    QCoreApplication::processEvents();
    auto *date = s.findChild<QLineEdit *>(QStringLiteral("Edit_DataProc"));
    date->setFocus();
    std::unique_ptr<bench::StopPress> press;
    if (stopAtShare > 0)
        press = std::make_unique<bench::StopPress>(&s, QString::fromLatin1(DuesLaunchScreen::formCode), stopAtShare);
    // The list's dataset read after the stop: from its last reset begun to its rows in.
    QElapsedTimer listClock;
    QObject::connect(s.list(), &Dataset::aboutToReset, &s, [&listClock] { listClock.start(); });
    QObject::connect(s.list(), &Dataset::reset, &s, [&] {
        if (press && press->pressed() && s.list()->isOpen())
            r.listAfterStopMs = listClock.nsecsElapsed() / 1e6;
    });
    QTest::keyClick(date, Qt::Key_Return);
    QCoreApplication::processEvents();
    r.ms = t.nsecsElapsed() / 1e6;
    if (press) {
        r.stopToUsableMs = press->sincePressMs();
        r.doneAtStop = press->stepAtPress().done;
        r.totalAtStop = press->stepAtPress().total;
    }
    r.freezeMs = freeze.stop();
    if (stopAtShare <= 0)
        rz::ui::Batch::setWatch(nullptr);
    if (press) {
        if (!press->pressed() || !msgs.script.last().startsWith(QStringLiteral("Lançamento interrompido"))) {
            std::printf("dues launch screen: the stop was not heard (%s)  MISSED\n", qPrintable(msgs.script.last()));
            ++bench::missed;
        }
    } else if (std::none_of(msgs.script.shown.begin(), msgs.script.shown.end(), [](const auto &m) { return m.text == QLatin1String("Confirma ?"); })
               || !msgs.script.answers.isEmpty()) {
        std::printf("dues launch screen: the question was not asked (%s)  MISSED\n", qPrintable(msgs.script.last()));
        ++bench::missed;
    }
    return r;
}

// The launch screen opened with nothing left to launch (the day launched whole): the processing date
// looked for, the reason told, the screen closed; its time and longest freeze.
ScreenRun screenNothingPending()
{
    test::ScriptedMessages msgs;
    bench::FreezeGauge freeze;
    ScreenRun r;
    QElapsedTimer t;
    t.start();
    freeze.start();
    {
        DuesLaunchScreen s;
        s.show();
        while (s.isVisible() && t.elapsed() < 30000)
            QTest::qWait(5);
    }
    r.ms = t.nsecsElapsed() / 1e6;
    r.freezeMs = freeze.stop();
    if (!msgs.script.last().startsWith(QStringLiteral("Não existem Quotas a Processar"))) {
        std::printf("dues launch screen: nothing pending was not told (%s)  MISSED\n", qPrintable(msgs.script.last()));
        ++bench::missed;
    }
    return r;
}

} // namespace

void benchLaunch(const Club &club)
{
    const QSqlDatabase db = db::club();
    // RZ_BENCH_EXPLAIN=1 (PostgreSQL): the plans of the statements taking 100 ms or more
    // (RZ_BENCH_EXPLAIN_MS), with their buffers, go to the server's log.
    if (!db::isSqlite(db) && qEnvironmentVariableIntValue("RZ_BENCH_EXPLAIN") == 1)
        db::execScript(db, {QStringLiteral("LOAD 'auto_explain'"),
                            QStringLiteral("SET auto_explain.log_min_duration = %1")
                                .arg(qEnvironmentVariableIsSet("RZ_BENCH_EXPLAIN_MS") ? qEnvironmentVariableIntValue("RZ_BENCH_EXPLAIN_MS") : 100),
                            QStringLiteral("SET auto_explain.log_analyze = on"), QStringLiteral("SET auto_explain.log_buffers = on")});
    DuesLaunch launch(db, club.today);
    const QDate d = launch.processingDate();
    if (!d.isValid()) {
        std::printf("dues launch: nothing pending in the synthetic club\n");
        ++bench::missed;
        return;
    }
    // RZ_BENCH_LAUNCH_STOPPED=1: only the screen's list and the stopped launch with what follows it
    // (the rule and the whole launches not run), for a sweep of "Parar" points on one kept club.
    const bool stopsOnly = qEnvironmentVariableIntValue("RZ_BENCH_LAUNCH_STOPPED") == 1;
    // Best of three, each launch taken back before the next.
    double raw = -1, ms = -1, selectMs = 0;
    LaunchResult r;
    for (int run = 0; run < (stopsOnly ? 0 : 3); ++run) {
        const double rawRun = rawLaunchMs(db, club, d);
        undoLaunch(db, club, d);
        raw = raw < 0 ? rawRun : qMin(raw, rawRun);
        QElapsedTimer t;
        t.start();
        const DuesLaunch::List list = launch.rowsToLaunchList(d);
        (void)db::rows(db, list.sql, list.params);
        const double sel = t.nsecsElapsed() / 1e6;
        t.restart();
        r = launch.launch(d);
        const double run_ms = t.nsecsElapsed() / 1e6;
        if (run < 2)
            undoLaunch(db, club, d);
        if (ms < 0 || run_ms < ms) {
            ms = run_ms;
            selectMs = sel;
        }
    }
    if (!stopsOnly) {
        std::printf("dues launch on %s: %d documents, numbers %d to %d; the rows to launch chosen in %.0f ms\n",
                    qPrintable(d.toString(Qt::ISODate)), r.launched, r.firstNumber, r.lastNumber, selectMs);
        bench::atMost(QStringLiteral("launch one instalment for every member"), ms / 1000.0, "s", 10, raw / 1000.0,
                      QStringLiteral("INSERT ... SELECT"));
        bench::ratioAtMost(QStringLiteral("  the same against the set-based statements"), ms, raw, "ms", 2,
                           QStringLiteral("INSERT ... SELECT"));
    }

    // The screen: the date and the list (the question answered No, nothing launched), then the
    // whole wait with the launch (answered Yes), each launch taken back before the next run; and
    // "Parar" pressed when a launch has gone 40% of its time.
    undoLaunch(db, club, d);
    const DuesLaunch::List list = launch.rowsToLaunchList(d);
    const int listed = int(db::rows(db, list.sql, list.params).size());
    ScreenRun grid, whole;
    screenLaunch(false);   // untimed: the program's first screen (fonts, styles) costs apart
    for (int run = 0; run < (stopsOnly ? 1 : 3); ++run) {
        const ScreenRun g = screenLaunch(false);
        if (run == 0 || g.ms < grid.ms)
            grid.ms = g.ms;
        grid.freezeMs = std::max(grid.freezeMs, g.freezeMs);
        if (stopsOnly)
            break;
        const ScreenRun w = screenLaunch(true);
        if (run == 0 || w.ms < whole.ms)
            whole.ms = w.ms;
        whole.freezeMs = std::max(whole.freezeMs, w.freezeMs);
        undoLaunch(db, club, d);
    }
    // The statistics as a club's server has them at its launch: taken with none of the day's
    // documents (the runs above may have had them taken meanwhile with the day launched). SQLite's
    // keep no values, only the indexes' shapes.
    if (!db::isSqlite(db))
        db::execScript(db, {QStringLiteral("ANALYZE CLB_CLICOBMAS"), QStringLiteral("ANALYZE CLB_SOCIOSQUOTAS")});
    // RZ_BENCH_STOP_AT: how far into the launch's rows (its gauge) "Parar" is pressed (0.4 by default;
    // 0.9 leaves most of the day's rows launched before the list is read again).
    const double stopAt = bench::stopAt();
    const ScreenRun stopped = screenLaunch(true, stopAt > 0 ? stopAt : 0.4);
    // Taken up again after the stop, as a clerk does: the list read again (the launched members'
    // documents newer than the planner's statistics) and the rest launched.
    const ScreenRun listAgain = screenLaunch(false);
    const ScreenRun rest = screenLaunch(true);
    // The screen opened again with the day launched whole: nothing pending, and why (the first
    // opening meets what the launch left in the indexes; two more after it).
    const ScreenRun noneFirst = screenNothingPending();
    ScreenRun noneAgain = screenNothingPending();
    const ScreenRun noneThird = screenNothingPending();
    noneAgain.ms = std::min(noneAgain.ms, noneThird.ms);
    noneAgain.freezeMs = std::max(noneAgain.freezeMs, noneThird.freezeMs);
    undoLaunch(db, club, d);
    bench::atMost(QStringLiteral("launch screen: date found, list of %1 rows").arg(listed), grid.ms / 1000.0, "s", 2);
    if (!stopsOnly)
        bench::atMost(QStringLiteral("launch screen: date, list and the launch"), whole.ms / 1000.0, "s", 10, ms / 1000.0,
                      QStringLiteral("the rule"));
    bench::atMost(QStringLiteral("launch screen: longest freeze (date, list, launch)"), std::max(grid.freezeMs, whole.freezeMs), "ms", 200);
    bench::atMost(QStringLiteral("launch screen: longest freeze with \"Parar\""), stopped.freezeMs, "ms", 200);
    bench::atMost(QStringLiteral("launch screen: \"Parar\" to the screen usable"), stopped.stopToUsableMs, "ms", 1000);
    std::printf("  \"Parar\" at %d of %d rows launched; the list read again in that screen: %.1f ms\n", stopped.doneAtStop,
                stopped.totalAtStop, stopped.listAfterStopMs);
    bench::ratioAtMost(QStringLiteral("after \"Parar\": date found, list"), listAgain.ms, grid.ms, "ms", 2,
                       QStringLiteral("before the launch"));
    bench::atMost(QStringLiteral("after \"Parar\": date, list and the rest launched"), rest.ms / 1000.0, "s", 10,
                  stopsOnly ? -1 : whole.ms / 1000.0, QStringLiteral("the whole launch"));
    bench::atMost(QStringLiteral("after \"Parar\": longest freeze (list, the rest launched)"), std::max(listAgain.freezeMs, rest.freezeMs),
                  "ms", 200);
    bench::atMost(QStringLiteral("after the whole launch: screen opened, nothing pending (first)"), noneFirst.ms, "ms", 1000,
                  noneAgain.ms, QStringLiteral("the best of two after it"));
    bench::atMost(QStringLiteral("after the whole launch: longest freeze opening the screen"), std::max(noneFirst.freezeMs, noneAgain.freezeMs),
                  "ms", 200);

    if (stopsOnly)
        return;
    // The per-member rebuild (penalty confirmation, maintenance) on a member with ten years of documents.
    const int who = qMin(12345, club.members);
    Accounts accounts(db, club.today);
    const double rebuild = bench::bestMs(7, [&] { accounts.rebuild(who); });
    const double rebuildRaw = bench::bestMs(7, [&] {
        QSqlQuery a = db::exec(db, QStringLiteral("SELECT TIPDOC, DOCNRO, VALPAG FROM CLB_CLICOBDET WHERE SOCIONRO = :S"), {{QStringLiteral(":S"), who}});
        while (a.next()) {
        }
        QSqlQuery b = db::exec(db, QStringLiteral("SELECT TIPDOC, DOCNRO, VALDOC, DEBCRE, DATVENC FROM CLB_CLICOBMAS WHERE SOCIONRO = :S "
                                                  "AND TOTPAG = 'N' ORDER BY DATVENC"),
                               {{QStringLiteral(":S"), who}});
        while (b.next()) {
        }
    });
    bench::atMost(QStringLiteral("rebuild one member's account (%1 documents)")
                      .arg(db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = :S"), {{QStringLiteral(":S"), who}}).toInt()),
                  rebuild, "ms", 50, rebuildRaw, QStringLiteral("its reads"));
}

} // namespace bench::accounts
