// Dues launch: one instalment charged to every active member, beside the set-based statements
// that select the rows and write the same documents, ageing amounts and schedule marks; the
// launch screen as the user waits for it (the processing date found, the grid of members, the
// launch); and the per-member rebuild.
#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <cstdio>

#include "bench/figures.h"
#include "club.h"
#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/dues/launch.h"
#include "members/accounts/rules/documents/numbering.h"
#include "members/accounts/screens/dues/dues_launch.h"
#include "platform/core/db.h"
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
}

// The launch screen from its opening: the processing date found, then the date field left (the
// grid of members to charge filled, the question answered at once with `confirm`, the launch
// when confirmed). Returns the milliseconds; `rows` gets the grid's rows.
double screenLaunchMs(bool confirm, int *rows)
{
    test::ScriptedMessages msgs;
    msgs.script.answers = {confirm};
    QElapsedTimer t;
    t.start();
    DuesLaunchScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    QCoreApplication::processEvents();
    auto *date = s.findChild<QLineEdit *>(QStringLiteral("Edit_DataProc"));
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Return);
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    *rows = s.findChild<QTableWidget *>(QStringLiteral("Grid_Socios"))->rowCount();
    if (msgs.script.last() != QLatin1String("Confirma ?") || !msgs.script.answers.isEmpty()) {
        std::printf("dues launch screen: the question was not asked (%s)  MISSED\n", qPrintable(msgs.script.last()));
        ++bench::missed;
    }
    return ms;
}

} // namespace

void benchLaunch(const Club &club)
{
    const QSqlDatabase db = db::club();
    DuesLaunch launch(db, club.today);
    const QDate d = launch.processingDate();
    if (!d.isValid()) {
        std::printf("dues launch: nothing pending in the synthetic club\n");
        ++bench::missed;
        return;
    }
    // Best of three, each launch taken back before the next.
    double raw = -1, ms = -1, selectMs = 0;
    LaunchResult r;
    for (int run = 0; run < 3; ++run) {
        const double rawRun = rawLaunchMs(db, club, d);
        undoLaunch(db, club, d);
        raw = raw < 0 ? rawRun : qMin(raw, rawRun);
        QElapsedTimer t;
        t.start();
        const QList<LaunchRow> rows = launch.rowsToLaunch(d);
        const double sel = t.nsecsElapsed() / 1e6;
        r = launch.launch(d, rows);
        const double run_ms = t.nsecsElapsed() / 1e6;
        if (run < 2)
            undoLaunch(db, club, d);
        if (ms < 0 || run_ms < ms) {
            ms = run_ms;
            selectMs = sel;
        }
    }
    std::printf("dues launch on %s: %d documents, numbers %d to %d; the rows to launch chosen in %.0f ms\n",
                qPrintable(d.toString(Qt::ISODate)), r.launched, r.firstNumber, r.lastNumber, selectMs);
    bench::atMost(QStringLiteral("launch one instalment for every member"), ms / 1000.0, "s", 10, raw / 1000.0,
                  QStringLiteral("INSERT ... SELECT"));
    bench::ratioAtMost(QStringLiteral("  the same against the set-based statements"), ms, raw, "ms", 2,
                       QStringLiteral("INSERT ... SELECT"));

    // The screen: the date and the grid (the question answered No, nothing launched), then the
    // whole wait with the launch (answered Yes), each launch taken back before the next run.
    undoLaunch(db, club, d);
    double gridMs = -1, wholeMs = -1;
    int shown = 0;
    for (int run = 0; run < 3; ++run) {
        const double g = screenLaunchMs(false, &shown);
        gridMs = gridMs < 0 ? g : std::min(gridMs, g);
        const double w = screenLaunchMs(true, &shown);
        wholeMs = wholeMs < 0 ? w : std::min(wholeMs, w);
        if (run < 2)
            undoLaunch(db, club, d);
    }
    bench::atMost(QStringLiteral("launch screen: date found, grid of %1 members").arg(shown), gridMs / 1000.0, "s", 2);
    bench::atMost(QStringLiteral("launch screen: date, grid and the launch"), wholeMs / 1000.0, "s", 10, raw / 1000.0,
                  QStringLiteral("SELECT + INSERT ... SELECT"));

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
