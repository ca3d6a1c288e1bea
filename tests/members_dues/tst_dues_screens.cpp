// The dues screens offscreen: the dues launch (nothing pending closes it, the date, the
// confirmation, the launch), the account upkeep (member refusals, insert by Enter, the field
// refusals, alteration, deletion with its question, the grants) and the penalties confirmation.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "members/accounts/rules/dues/penalties.h"
#include "members/accounts/screens/ageing/member_ageing_panel.h"
#include "members/accounts/screens/documents/account_maintenance.h"
#include "members/accounts/screens/dues/dues_launch.h"
#include "members/accounts/screens/dues/penalties.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "shell/rules/schema/indexes.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace rz::test;

namespace {

// Every expected date and ageing figure below is worked out from this fixed work date, so moving
// it breaks them: a document due on 01/03/2024 is 30 days late by the end of March and 50 by 20
// April.
const QDate kScreenToday(2024, 4, 20);

using rz::test::run;
using rz::test::val;

const QString kAccounts = QStringLiteral("C/Correntes");   // the member accounts' chapter of rights

// Fills just the columns these tests need. The name is built from the number, so member 1 is
// "SOCIO 1", the text the name label is compared with later. ACTIVO holds 'S' or 'N', and an
// inactive member is left out of the dues launch and refused by the account upkeep.
void putScreenMember(int socio, bool active = true)
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, ACTIVO) VALUES (:C, :N, 'FAM', :S)"),
        {{":C", socio}, {":N", QStringLiteral("SOCIO %1").arg(socio)}, {":S", active ? QStringLiteral("S") : QStringLiteral("N")}});
}

} // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around each test slot. The
// databases therefore live through the whole run, while rows, grants and scripted messages start
// afresh for each test, and no test may count on what an earlier one wrote to the emptied tables.
class TstDuesScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Takes the place of the message boxes: it hands out the queued answers and records the texts
    // shown and the beeps. Without it a question such as "Confirma ?" would have nobody to answer
    // it.
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        // The databases have to be there before the indexes can be built on them, and they are
        // given the same day as the session's work date.
        dbs = std::make_unique<test::TestDatabases>(true, kScreenToday);
        schema::ensureIndexes();
    }
    void init()
    {
        // The tests compare whole-table counts and first document numbers, such as 202400001, so
        // one row left from the test before would make them fail.
        for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLIVALCOB", "CLB_SOCIOS", "CLB_SOCIOSQUOTAS", "CLB_QUOTASPRESTACOES",
                              "CLB_QUOTAS", "CLB_JOIAS", "WORK_PENALIDADES"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::UtilActual = QStringLiteral("TESTE");
        session::setDataTrabalho(kScreenToday);
        rights::clearGrants();
        // A new script for each test drops unused answers and starts the beeps and the list of
        // messages from nothing.
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup()
    {
        msgs.reset();
        // The language is session-wide state. It is put back here because a failed check returns
        // from the test function at once, skipping whatever follows it there.
        session::setLinguaActiva(0);
    }

    // Nothing pending: a beep, the message with why and what to do, and the screen closes.
    void launchNothingPending()
    {
        // Opens a fresh screen against the rows as they stand and expects it to have closed itself
        // by the time the events are settled. A failed check returns from this lambda alone: the
        // failure is recorded, but the later stages of the test still run.
        const auto opened = [this](const char *why) {
            // The counts below are exact, one beep and one message, so what the previous stage
            // recorded has to go first.
            msgs->script.clear();
            DuesLaunchScreen s;
            s.show();
            settle();
            QVERIFY(!s.isVisible());
            QCOMPARE(msgs->script.beeps, 1);
            QCOMPARE(msgs->script.shown.size(), 1);
            QVERIFY2(msgs->script.last().startsWith(QStringLiteral("Não existem Quotas a Processar"))
                         && msgs->script.last().contains(QString::fromUtf8(why)),
                     qPrintable(msgs->script.last()));
        };
        opened("\"K - Quotas\"");   // no instalments
        // The day and month are packed as DDMM: '1512' is 15 December and '3112' is 31 December.
        // With instalments defined but no dues rows for the year, the reason given moves on to the
        // next missing piece.
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '1501', '3101'), (2, '1512', '3112')");
        opened("botão \"Sócios\"");   // no schedule for the year
        putScreenMember(1, true);
        // An active member now has an unprocessed row, but it is dated 15 December, well after the
        // work date of 20 April, so it exists and still cannot be launched.
        run("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
            "VALUES (:A, 1, 2, :D, :D, 'X', 25, 'N')",
            {{":A", QString::number(kScreenToday.year())}, {":D", QDate(kScreenToday.year(), 12, 15)}});
        // True for the fixed work date. It keeps the stage from failing should that constant be
        // moved to 15 December or later, when the row would no longer lie ahead.
        if (kScreenToday < QDate(kScreenToday.year(), 12, 15))
            opened("depois da data de trabalho");
        // With the single row marked as processed, nothing is left waiting for its date, and the
        // reason becomes that the dues were already launched.
        run("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'S'");
        opened("já foram lançadas");
        putScreenMember(2, false);
        // The only unprocessed row now belongs to an inactive member. It is dated ahead of the
        // work date too, yet the inactive member is the reason expected, so this also holds the
        // order in which the reasons are chosen.
        run("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
            "VALUES (:A, 2, 2, :D, :D, 'Y', 25, 'N')",
            {{":A", QString::number(kScreenToday.year())}, {":D", QDate(kScreenToday.year(), 12, 15)}});
        opened("sócios inactivos");
        // In every language.
        session::setLinguaActiva(1);
        // The language is set both in the session and in the translations. Only the number of
        // messages is checked afterwards, since the Portuguese wording compared above no longer
        // applies.
        i18n::setLanguage(1);
        msgs->script.clear();
        {
            DuesLaunchScreen s;
            s.show();
            settle();
        }
        QCOMPARE(msgs->script.shown.size(), 1);
        i18n::setLanguage(0);
        run("DELETE FROM CLB_SOCIOSQUOTAS");
        run("DELETE FROM CLB_QUOTASPRESTACOES");
    }

    // The date shown, a blank date refused, No closes, Yes launches and the screen stays.
    void launchFlow()
    {
        // Instalment 2 falls on '1504', 15 April, which is already past on the work date of 20
        // April; that is the date the screen is expected to find and show.
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '1501', '3101'), (2, '1504', '3004')");
        for (int m = 1; m <= 3; ++m) {
            // Members 1 and 2 are active and member 3 is not, so three rows are pending but just
            // two can be charged: two documents of 25, or 50 in all.
            putScreenMember(m, m != 3);
            run("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
                "VALUES ('2024', :S, 2, '2024-04-15', '2024-04-30', 'X', 25, 'N')",
                {{":S", m}});
        }
        {
            // The first screen has its own block because answering No closes it; it is destroyed
            // before a second one is opened on the same, still unlaunched rows.
            DuesLaunchScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            settle();
            auto *date = child<QLineEdit>(&s, "Edit_DataProc");
            QCOMPARE(focused(), date);
            QCOMPARE(date->text(), QStringLiteral("15/04/2024"));
            // The date takes no typing, and looks so: the launch always takes the date found.
            QVERIFY(date->isReadOnly());
            // These are keystrokes sent to the field with the focus, so they test the read-only
            // state itself. The blank date below is then put in the field to show that the check
            // made on Enter still refuses it.
            rz::test::typeAhead(QStringLiteral("16122026"));
            QCOMPARE(date->text(), QStringLiteral("15/04/2024"));
            enter(QStringLiteral("  /  /    "), true);
            QCOMPARE(msgs->script.last(), QStringLiteral("Data Inválida ... <Enter>"));
            QCOMPARE(focused(), date);
            // The answer is queued before Enter, because the question is asked and answered inside
            // that call.
            msgs->script.answers = {false};
            enter(QStringLiteral("15/04/2024"));
            QCOMPARE(msgs->script.last(), QStringLiteral("Confirma ?"));
            QVERIFY(!s.isVisible());
            // No must leave the accounts untouched; the second half of the test relies on the same
            // rows being still pending.
            QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 0);
        }
        DuesLaunchScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        msgs->script.answers = {true};
        enter(QStringLiteral("01/01/2024"), true);   // another date typed: the launch keeps the date found
        auto *grid = child<QTableView>(&s, "Grid_Socios");
        QCOMPARE(child<QLineEdit>(&s, "Edit_DataProc")->text(), QStringLiteral("15/04/2024"));
        // The grid keeps the two members just charged after the launch, without inactive member 3,
        // so the user can see what was done.
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(1, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(grid->model()->index(1, 3).data().toString(), QStringLiteral("2"));
        grab(&s, QStringLiteral("dues_launch"));
        QVERIFY(s.isVisible());
        // The documents carry 15 April although 01/01/2024 was put in the field, which shows that
        // the launch date does not come from the text.
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE DATEMI = '2024-04-15' AND TIPDOC = 'Quota'").toInt(), 2);
        // The due date, 30 April, is still ahead of the work date, so both amounts go into the
        // not-yet-overdue column: 2 x 25 = 50.
        QCOMPARE(val("SELECT SUM(DEB0) FROM CLB_CLIVALCOB").toDouble(), 50.0);
    }

    // The launch runs under a gauge with "Parar" and the event loop turns while it works: pressed
    // there, nothing is charged, the screen says so and lists the members still to charge.
    void launchStopped()
    {
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '1501', '3101'), (2, '1504', '3004')");
        for (int m = 1; m <= 3; ++m) {
            // All three members are active here, so the gauge's total and the number of rows left
            // after stopping are both 3.
            putScreenMember(m);
            run("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
                "VALUES ('2024', :S, 2, '2024-04-15', '2024-04-30', 'X', 25, 'N')",
                {{":S", m}});
        }
        DuesLaunchScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        test::GaugeUnderTest gauge;
        // Armed before Enter, because the launch runs to its end inside that call and the button
        // can be pressed only from an event handled while it is working.
        gauge.pressStopAtFirstTurn(QStringLiteral("TFACF1065"));
        msgs->script.answers = {true};
        enter(QStringLiteral("15/04/2024"));
        // Checked before the results: if the gauge had never turned the event loop, or its button
        // had not been found, the zero counts below would say nothing about stopping.
        QVERIFY(gauge.firedInRun);
        QVERIFY(gauge.pressed);
        QCOMPARE(msgs->script.last(), QStringLiteral("Lançamento interrompido: 0 quotas lançadas; as restantes ficam por lançar."));
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLIVALCOB").toInt(), 0);
        // The dues rows keep their 'N' along with the accounts staying empty, so the same dues can
        // be launched again later.
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE PROCESSADA = 'N'").toInt(), 3);
        QCOMPARE(child<QTableView>(&s, "Grid_Socios")->model()->rowCount(), 3);
        QVERIFY(s.isVisible());
        QCOMPARE(gauge.watch.last(QStringLiteral("TFACF1065")).total, 3);
    }

    // "Parar" once a batch is in: the members left to charge are read again while the gauge is still
    // up (the gauge goes with the new list in the grid), as the database holds them then, with what
    // another workstation changed after the list was first shown; the grid's keys move over it. The
    // gauge shows the rows written all along.
    void launchStoppedListsWhatIsLeft()
    {
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '1501', '3101'), (2, '1504', '3004')");
        // The recursive query yields the numbers 1 to 4000 in one statement. The list has to span
        // several batches, so that stopping after the first leaves plenty to list; one row per
        // member makes rows and members count alike.
        run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, ACTIVO) WITH RECURSIVE R(I) AS (SELECT 1 UNION ALL "
            "SELECT I + 1 FROM R WHERE I < 4000) SELECT I, 'SOCIO ' || I, 'FAM', 'S' FROM R");
        run("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
            "SELECT '2024', CODIGO, 2, '2024-04-15', '2024-04-30', 'X', 25, 'N' FROM CLB_SOCIOS");
        DuesLaunchScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        test::GaugeUnderTest gauge;
        const QString name = QString::fromLatin1(DuesLaunchScreen::formCode);
        // As the launch starts (the list shown, nothing launched yet, no transaction open) another
        // workstation changes members at the end of the list; "Parar" once a batch is in. What the
        // grid holds as the gauge goes is kept.
        QStringList other;
        bool changed = false;
        bool pressed = false;   // "Parar" resets the gauge
        // Stays at -1 if the gauge is never destroyed and becomes 0 if the list is closed or empty
        // at that moment, so a failure shows which of the two happened. Otherwise it is the first
        // member listed.
        int firstAtGaugeEnd = -1;
        QTimer press;
        // A zero interval fires at each turn of the event loop, which is how this code gets to run
        // in the middle of a launch that has not yet returned.
        press.setInterval(0);
        connect(&press, &QTimer::timeout, &press, [&] {
            // The timer is started before Enter, so turns that come before the launch has begun
            // are passed over.
            if (!ui::Batch::running(name))
                return;
            if (!changed) {
                changed = true;
                // The changes go through another workstation's own connection, as a second user's
                // would, and happen once only. Any errors are kept in a list and checked after the
                // launch, since a failed check in here would leave just this lambda.
                test::Beside beside(QStringLiteral("other_workstation"), [](test::Workstation &w) {
                    // Each change has its own trace in the final list: 3900 must be missing, 3950
                    // must carry the new name, and 4100, added next, must come last.
                    db::exec(w.conn, QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'S' WHERE SOCIONRO = 3900"));
                    db::exec(w.conn, QStringLiteral("UPDATE CLB_SOCIOS SET NOMESOCIO = 'OUTRO POSTO' WHERE CODIGO = 3950"));
                    db::exec(w.conn, QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, ACTIVO) VALUES (4100, 'NOVO', 'FAM', 'S')"));
                    db::exec(w.conn, QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, "
                                                    "VALOR_QUOTA, PROCESSADA) VALUES ('2024', 4100, 2, '2024-04-15', '2024-04-30', 'X', 25, 'N')"));
                });
                other = beside.finish();
            }
            // No batch has been written yet; stopping now would repeat the case where nothing is
            // charged.
            if (gauge.watch.last(name).done == 0)
                return;
            // The timer stops before the click, because the click can turn the event loop again
            // and would otherwise bring this code back in a second time.
            press.stop();
            pressed = true;
            for (QWidget *w : QApplication::allWidgets()) {
                if (w->objectName() != QLatin1String("BatchGauge"))
                    continue;
                // Reads the list at the very moment the gauge goes away. If the members left were
                // read only afterwards, this would catch the old list, still beginning with member
                // 1, or a closed one.
                connect(w, &QObject::destroyed, &s, [&] {
                    firstAtGaugeEnd = s.list()->isOpen() && !s.list()->isEmpty() ? s.list()->value(0, QStringLiteral("SOCIONRO")).toInt() : 0;
                });
                if (auto *stop = w->findChild<QPushButton *>())
                    stop->click();
            }
        });
        // Up to "Parar", at every turn of the loop the gauge shows the last step, the rows of the
        // batches written (each step comes right after its batch's commit, which turns the loop
        // while it waits).
        QStringList behind;
        QTimer look;
        look.setInterval(0);
        // Compares the value the progress dialog shows with the last step recorded. It only
        // collects differences, five at most, for the check after the launch, as a failure raised
        // inside a timer would not stop the test.
        connect(&look, &QTimer::timeout, &look, [&] {
            if (!ui::Batch::running(name) || pressed)
                return;
            for (QWidget *w : QApplication::allWidgets()) {
                auto *shown = qobject_cast<QProgressDialog *>(w);
                if (shown && shown->objectName() == QLatin1String("BatchGauge") && shown->value() != gauge.watch.last(name).done
                    && behind.size() < 5)
                    behind << QStringLiteral("%1 shown, %2 done").arg(shown->value()).arg(gauge.watch.last(name).done);
            }
        });
        look.start();
        press.start();
        msgs->script.answers = {true};
        enter(QStringLiteral("15/04/2024"));
        look.stop();
        QVERIFY2(other.isEmpty(), qPrintable(other.join(QLatin1Char(' '))));
        const int launched = val("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota'").toInt();
        // One row per member makes each full batch 1000 rows, so the count must be a whole number
        // of batches, above none and below all 4000. Anything else means a batch was cut in the
        // middle or the stop was ignored.
        QVERIFY2(launched > 0 && launched % 1000 == 0 && launched < 4000, qPrintable(msgs->script.last()));
        QVERIFY2(behind.isEmpty(), qPrintable(behind.join(QStringLiteral("; "))));
        QCOMPARE(gauge.watch.last(name).done, launched);
        QCOMPARE(msgs->script.last(), QStringLiteral("Lançamento interrompido: %1 quotas lançadas; as restantes ficam por lançar.").arg(launched));
        // The rows the database holds pending, in the list's order: what the grid lists, whole.
        QList<int> pending;
        {
            // Read straight from the tables with the screen's conditions, unprocessed and active,
            // so the grid is compared with the database and not with itself.
            QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT Q.SOCIONRO FROM CLB_SOCIOSQUOTAS Q JOIN CLB_SOCIOS S ON S.CODIGO = Q.SOCIONRO "
                                                              "WHERE Q.PROCESSADA = 'N' AND S.ACTIVO = 'S' ORDER BY Q.SOCIONRO"));
            while (q.next())
                pending << q.value(0).toInt();
        }
        // Members are charged in number order with no gaps, so after 1000 documents the first one
        // left is 1001.
        QCOMPARE(pending.first(), launched + 1);
        QCOMPARE(pending.last(), 4100);
        QVERIFY(!pending.contains(3900));
        QCOMPARE(firstAtGaugeEnd, launched + 1);
        auto *grid = child<QTableView>(&s, "Grid_Socios");
        // The member on the grid's row `offset` rows from its current one.
        const auto member = [&s, grid](int offset = 0) {
            return s.list()->value(grid->currentIndex().row() + offset, QStringLiteral("SOCIONRO")).toInt();
        };
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(member(), launched + 1);
        // Keys over the list read under the gauge: its end read from the end (the other
        // workstation's new member last), its start again, a row down.
        grid->setFocus();
        // The list is read in pages, so jumping to the end makes it reach rows it has not loaded
        // yet.
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        settle();
        QCOMPARE(member(), 4100);
        // Member 4100 is last and 4000 is one row above it, so 3950 is 1 + 50 = 51 rows up. Member
        // 3900 lies further up and does not affect the count.
        QCOMPARE(member(-51), 3950);
        QCOMPARE(grid->model()->index(grid->currentIndex().row() - 51, 1).data().toString(), QStringLiteral("OUTRO POSTO"));
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        settle();
        QCOMPARE(member(), launched + 1);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(member(), launched + 2);
        // The row count covers only what has been read so far; the rest is fetched first, or the
        // comparison would stop at a page's end.
        s.list()->fetchAll();
        QList<int> listed;
        for (int r = 0; r < s.list()->rowCount(); ++r)
            listed << s.list()->value(r, QStringLiteral("SOCIONRO")).toInt();
        QCOMPARE(listed, pending);
    }

    // A long list is shown as the grid reads it, a page at a time, yet the launch charges every
    // row of it, whole members per batch, the gauge moving batch by batch and the event loop
    // turning all along; the ageing rows hold exactly the amounts charged.
    void launchLongListInPages()
    {
        // Enough members for more than one batch and more than one page, with some of them owing
        // two instalments, so a member's rows could be split if batches were cut by rows alone.
        const int members = 1100;
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '1501', '3101'), (2, '1504', '3004')");
        run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, ACTIVO) WITH RECURSIVE R(I) AS (SELECT 1 UNION ALL "
                           "SELECT I + 1 FROM R WHERE I < %1) SELECT I, 'SOCIO ' || I, 'FAM', 'S' FROM R").arg(members));
        // Each member gets two rows, one per instalment. Instalment 2 is pending for everybody,
        // instalment 1 only where the number divides by 3. Member 3 thus owes two rows of 13 and
        // member 4 one row of 14; the varying values would show amounts that were swapped or lost.
        run(QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
                           "SELECT '2024', CODIGO, P.PREST_NRO, '2024-04-15', "
                           "'2024-04-30', 'X', 10 + CODIGO % 7, CASE WHEN P.PREST_NRO = 1 AND CODIGO % 3 <> 0 THEN 'S' ELSE 'N' END "
                           "FROM CLB_SOCIOS, CLB_QUOTASPRESTACOES P"));
        const int pending = val("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE PROCESSADA = 'N'").toInt();
        // 1100 rows of instalment 2 and 366 of instalment 1, as 1100 / 3 drops the remainder: 1466
        // in all.
        QCOMPARE(pending, members + members / 3);
        DuesLaunchScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        test::GaugeUnderTest gauge;
        msgs->script.answers = {true};
        enter(QStringLiteral("15/04/2024"));
        // The confirmation must still be the last message. An error during the launch would have
        // come after it, and its detail is then printed with the failure.
        QVERIFY2(msgs->script.last() == QStringLiteral("Confirma ?"), qPrintable(msgs->script.shown.value(msgs->script.shown.size() - 1).detail));
        auto *grid = child<QTableView>(&s, "Grid_Socios");
        QVERIFY(grid->model()->rowCount() > 0);
        // Fewer rows than are pending proves that the grid holds only the pages it has read, while
        // the counts below show that the launch did not stop where the grid did.
        QVERIFY2(grid->model()->rowCount() < pending, qPrintable(QString::number(grid->model()->rowCount())));
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota'").toInt(), pending);
        // The span from the lowest to the highest number equals the number of documents, so the
        // numbering runs on across batches without a hole.
        QCOMPARE(val("SELECT MAX(DOCNRO) - MIN(DOCNRO) + 1 FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota'").toInt(), pending);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE PROCESSADA <> 'S'").toInt(), 0);
        // All seven ageing columns are added up, so the check holds whichever column an amount
        // falls in and fails if one is missing or counted twice.
        QCOMPARE(val("SELECT SUM(DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180) FROM CLB_CLIVALCOB").toDouble(),
                 val("SELECT SUM(VALDOC) FROM CLB_CLICOBMAS").toDouble());
        // Batches of whole members: the gauge at 0, after each batch, and at the end.
        QList<int> done;
        // Only steps of this launch with the full total are kept, so another gauge or a reset does
        // not disturb the sequence.
        for (const ui::Batch::Step &st : gauge.watch.steps)
            if (st.batch == QLatin1String("TFACF1065") && st.total == pending)
                done << st.done;
        QCOMPARE(done.first(), 0);
        QCOMPARE(done.last(), pending);
        // The start, at least one step in between and the end: with fewer, the whole list would
        // have gone in a single batch.
        QVERIFY(done.size() >= 3);
        QVERIFY(gauge.watch.turns >= done.size());
    }

    // The upkeep screen's member field: Insert finds the member by number (the field checked on
    // leaving it), and his photo shows beside his name.
    void maintenanceSearchAndPhoto()
    {
        grant(kAccounts, QStringLiteral("Manutencao de C/Correntes"), QStringLiteral("SSSSSSSSS"));
        putScreenMember(1);
        QTemporaryDir photos;
        QImage img(40, 50, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        // The picture must be on disk before the screen looks for it. The member's row holds only
        // the file name, which is looked up in the session's photo folder.
        QVERIFY(img.save(photos.filePath(QStringLiteral("socio1.png"))));
        run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, FOTO) VALUES (1, 'SO', 1, 'socio1.png')"));
        // The folder is session-wide, so the old value is kept and put back at the end; the
        // temporary folder disappears with this test.
        const QString oldPath = session::PathFotosSocios;
        session::PathFotosSocios = photos.path();
        QString asked;
        // Answers the lookup in place of its window and keeps the SQL it was given, so the sort
        // order can be checked. It holds a reference to a local variable and therefore has to be
        // removed before the test returns.
        tables::refLookupAnswer = [&asked](const QString &sql) {
            asked = sql;
            return std::optional<QVariantMap>(QVariantMap{{"CODIGO", 1}, {"NOMESOCIO", "SOCIO 1"}});
        };
        AccountMaintenanceScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *socio = child<QLineEdit>(&s, "Edit_SocioNro");
        QCOMPARE(focused(), socio);
        QTest::keyClick(socio, Qt::Key_Insert);
        settle();
        QVERIFY(asked.contains(QStringLiteral("ORDER BY CODIGO")));
        QCOMPARE(socio->text(), QStringLiteral("1"));
        QCOMPARE(focused(), socio);
        QVERIFY(child<QLabel>(&s, "Label_NomeSocio")->text().isEmpty());   // checked on leaving the field
        // Insert alone looks members up in number order, and with Ctrl in name order. Either way
        // the field receives the number.
        QTest::keyClick(socio, Qt::Key_Insert, Qt::ControlModifier);
        settle();
        QVERIFY(asked.contains(QStringLiteral("ORDER BY NOMESOCIO")));
        // Leaving the field is what checks the member, so the name and the photo appear only now.
        enter();
        QCOMPARE(child<QLabel>(&s, "Label_NomeSocio")->text(), QStringLiteral("SOCIO 1"));
        QVERIFY(!child<QLabel>(&s, "Image_Foto")->pixmap().isNull());
        grab(&s, QStringLiteral("account_maintenance_photo"));
        // Going to another member must clear the photo, or the previous member's face would stay
        // beside an empty field.
        child<QPushButton>(&s, "BotNewSocio")->click();
        settle();
        QVERIFY(child<QLabel>(&s, "Image_Foto")->pixmap().isNull());
        tables::refLookupAnswer = nullptr;
        session::PathFotosSocios = oldPath;
    }

    // The upkeep screen: member refusals, a document typed field by field, alteration, deletion.
    void maintenanceFlow()
    {
        grant(kAccounts, QStringLiteral("Manutencao de C/Correntes"), QStringLiteral("SSSSSSSSS"));
        putScreenMember(1);
        putScreenMember(2, false);
        AccountMaintenanceScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *socio = child<QLineEdit>(&s, "Edit_SocioNro");
        auto *list = child<QTableWidget>(&s, "DBGrid1");
        QCOMPARE(focused(), socio);
        // The refusals come first, while the member field is still open: an unknown number and
        // then an inactive member both leave the user in it. An accepted member locks the field,
        // so the documents listed cannot come to belong to another number.
        enter(QStringLiteral("9"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Sócio Inexistente ..."));
        QCOMPARE(focused(), socio);
        enter(QStringLiteral("2"), true);
        QCOMPARE(msgs->script.last(), QStringLiteral("Sócio Inactivo ... Não pode processar movimentos ..."));
        enter(QStringLiteral("1"), true);
        QCOMPARE(child<QLabel>(&s, "Label_NomeSocio")->text(), QStringLiteral("SOCIO 1"));
        QCOMPARE(focused(), list);
        QVERIFY(!socio->isEnabled());

        // Insert a "Quota" by Enter through every field.
        child<QPushButton>(&s, "BotInserir")->click();
        settle();
        auto *kind = child<QComboBox>(&s, "Edit_TipDoc");
        QCOMPARE(focused(), kind->lineEdit() ? static_cast<QWidget *>(kind) : kind);
        // A kind this screen does not take by hand. The text is set directly, so it is the check
        // on Enter that has to refuse it.
        kind->setEditText(QStringLiteral("Recibo"));
        QTest::keyClick(kind, Qt::Key_Return);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Tipo de documento inválido..."));
        kind->setEditText(QStringLiteral("Quota"));
        QTest::keyClick(kind, Qt::Key_Return);
        settle();
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatEmi"));
        enter(QStringLiteral("01/02/2024"), true);
        // The number shows as soon as the emission date is accepted: the year 2024 followed by
        // 00001, as the accounts table is empty.
        QCOMPARE(child<QLabel>(&s, "Label_DocNro")->text(), QStringLiteral("202400001"));
        // One day before the emission date of 01/02/2024, so it is refused and the focus stays on
        // the due date.
        enter(QStringLiteral("31/01/2024"), true);
        QCOMPARE(msgs->script.last(), QStringLiteral("Data Inválida ..."));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatVenc"));
        enter(QStringLiteral("01/03/2024"), true);
        const int beeps = msgs->script.beeps;
        enter(QStringLiteral("0,00"), true);   // every zero refused
        QCOMPARE(msgs->script.beeps, beeps + 1);
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_ValDoc"));
        enter(QStringLiteral("30,50"), true);
        // The instalment and the number of instalments, shown in the list as "1/4".
        enter(QStringLiteral("1"));
        enter(QStringLiteral("4"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_Confirma"));
        enter(QStringLiteral("S"), true);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Quota 2024 - 1/4"));
        QCOMPARE(val("SELECT VALDOC FROM CLB_CLICOBMAS WHERE DOCNRO = 202400001").toDouble(), 30.5);
        QCOMPARE(val("SELECT DEB3060 FROM CLB_CLIVALCOB WHERE CODIGO = 1").toDouble(), 30.5);   // 50 days overdue
        // The panel counts its columns from 0: not overdue, up to 30 days, then 30 to 60, so index
        // 2 is the column just read from the database. Only the start of the text is compared.
        QVERIFY(child<MemberAgeingPanel>(&s, {})->amountText(2).startsWith(QStringLiteral("30")));
        grab(&s, QStringLiteral("account_maintenance"));

        // Alter its due date and value: the kind cannot change; the focus starts on the emission date.
        list->setFocus();
        child<QPushButton>(&s, "BotAlterarLinha")->click();
        settle();
        QVERIFY(!kind->isEnabled());
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatEmi"));
        enter();
        // The due date moves from 50 days late to ten days ahead, so the amount has to leave its
        // old ageing column and turn up, as 31, among those not overdue.
        enter(QStringLiteral("30/04/2024"), true);
        enter(QStringLiteral("31"), true);
        enter();
        enter();
        enter(QStringLiteral("S"), true);
        QCOMPARE(val("SELECT VALDOC FROM CLB_CLICOBMAS WHERE DOCNRO = 202400001").toDouble(), 31.0);
        QCOMPARE(val("SELECT DEB0 FROM CLB_CLIVALCOB WHERE CODIGO = 1").toDouble(), 31.0);

        // Delete: No keeps it, Yes deletes it.
        list->setFocus();
        // The list and the table must be unchanged after No, as the same row is deleted by the
        // second press.
        msgs->script.answers = {false};
        child<QPushButton>(&s, "BotDelete")->click();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Eliminação !!! Confirma ?"));
        QCOMPARE(list->rowCount(), 1);
        msgs->script.answers = {true};
        child<QPushButton>(&s, "BotDelete")->click();
        settle();
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 0);

        // Novo Sócio gives the member field back.
        child<QPushButton>(&s, "BotNewSocio")->click();
        settle();
        QVERIFY(socio->isEnabled());
        QCOMPARE(focused(), socio);
    }

    // A credit note that settled two dues is listed to be deleted, not altered: "Alterar" is not
    // offered on it (and beeps), and on the dues it reopened once deleted it is.
    void maintenanceSettlingNoteOnlyDeleted()
    {
        grant(kAccounts, QStringLiteral("Manutencao de C/Correntes"), QStringLiteral("SSSSSSSSS"));
        putScreenMember(1);
        // The documents are made through the account rules rather than the screen, because a note
        // settling several dues has to exist before the screen opens.
        Accounts a(club(), kScreenToday);
        QList<DocumentKey> dues;
        for (const double v : {30.0, 20.0}) {
            NewDocument q;
            q.socio = 1;
            q.kind = Kind::Quota;
            q.datemi = q.datvenc = kScreenToday;
            q.valdoc = Money4::fromDouble(v);
            // The new document's number is only known from the returned value. Member, kind and
            // number together form the key by which the note finds the dues it settles.
            dues << DocumentKey{1, QStringLiteral("Quota"), a.addDocument(q)};
        }
        NewDocument note;
        note.socio = 1;
        note.datemi = kScreenToday;
        // Exactly 30 + 20, so both dues are settled in full and leave the list; the note is then
        // the only row.
        note.valdoc = Money4::fromDouble(50);
        a.addCreditNote(note, dues);
        AccountMaintenanceScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("1"), true);
        auto *list = child<QTableWidget>(&s, "DBGrid1");
        auto *alter = child<QPushButton>(&s, "BotAlterarLinha");
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(focused(), list);
        QVERIFY(!alter->isEnabled());
        const int beeps = msgs->script.beeps;
        // Called directly because a disabled button ignores a click. The method has to refuse by
        // itself, with a beep and the edit fields still locked.
        s.alterDocument();
        settle();
        QCOMPARE(msgs->script.beeps, beeps + 1);
        QVERIFY(!child<QLineEdit>(&s, "Edit_DatEmi")->isEnabled());
        msgs->script.answers = {true};
        child<QPushButton>(&s, "BotDelete")->click();
        settle();
        // Deleting the note undoes the settlement: the note is gone and the two dues are open and
        // listed again.
        QCOMPARE(list->rowCount(), 2);
        list->setFocus();
        settle();
        QVERIFY(alter->isEnabled());
    }

    // A value beyond the ceiling: the range message (not the zero beep), the focus and the text
    // kept, nothing written; a sound value then saves.
    void maintenanceValueBeyondCeiling()
    {
        grant(kAccounts, QStringLiteral("Manutencao de C/Correntes"), QStringLiteral("SSSSSSSSS"));
        putScreenMember(1);
        AccountMaintenanceScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("1"), true);
        child<QPushButton>(&s, "BotInserir")->click();
        settle();
        auto *kind = child<QComboBox>(&s, "Edit_TipDoc");
        kind->setEditText(QStringLiteral("Quota"));
        QTest::keyClick(kind, Qt::Key_Return);
        settle();
        enter(QStringLiteral("01/02/2024"), true);
        enter(QStringLiteral("01/03/2024"), true);
        auto *value = child<QLineEdit>(&s, "Edit_ValDoc");
        QCOMPARE(focused(), value);
        // Different ways of passing the ceiling: far above it, with thousands separators, and the
        // plain round figure just one cent above 999999999,99. The text must stay as typed so that
        // the user can correct it.
        for (const QString &huge : {QStringLiteral("99999999999999"), QStringLiteral("1.000.000.000"), QStringLiteral("1000000000")}) {
            enter(huge, true);
            QCOMPARE(msgs->script.last(), valorRangeMessage());
            QCOMPARE(focused(), value);
            QCOMPARE(value->text(), huge);
        }
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 0);
        // The ceiling itself is accepted, so the limit is inclusive, and it must reach the
        // database without losing its cents.
        enter(QStringLiteral("999999999,99"), true);
        enter(QStringLiteral("1"));
        enter(QStringLiteral("4"));
        enter(QStringLiteral("S"), true);
        QCOMPARE(val("SELECT VALDOC FROM CLB_CLICOBMAS").toDouble(), kMaxValor);
    }

    // Grants: Insert only with INSERIR, Alter only with INSERIR and ALTERAR, Delete only with ELIMINAR.
    void maintenanceGrants()
    {
        struct Case {
            const char *flags;
            bool insert, alter, del;
        };
        // The flags are read by position. With the second one off, both insert and alter go, which
        // shows that altering needs the insert right as well; with the third and fourth off, only
        // insert is left.
        const Case cases[] = {{"SSSSSSSSS", true, true, true}, {"SSNNSSSSS", true, false, false}, {"SNSSSSSSS", false, false, true}};
        for (const Case &c : cases) {
            // Qt calls init() once per test slot, not per case, so it is called by hand here;
            // otherwise the grant of the case before would still count.
            init();
            grant(kAccounts, QStringLiteral("Manutencao de C/Correntes"), QString::fromLatin1(c.flags));
            AccountMaintenanceScreen s;
            s.show();
            settle();
            QCOMPARE(child<QPushButton>(&s, "BotInserir")->isVisible(), c.insert);
            QCOMPARE(child<QPushButton>(&s, "BotAlterarLinha")->isVisible(), c.alter);
            QCOMPARE(child<QPushButton>(&s, "BotDelete")->isVisible(), c.del);
        }
        // No grant row: nothing.
        init();
        // The absence of a grant must hide the buttons, not show them: a right that is not
        // recorded is a right not given.
        AccountMaintenanceScreen s;
        s.show();
        settle();
        QVERIFY(!child<QPushButton>(&s, "BotInserir")->isVisible());
        QVERIFY(!child<QPushButton>(&s, "BotDelete")->isVisible());
    }

    // The penalties confirmation: ticked rows charged with the typed amount; Cancelar charges nothing.
    void penaltiesScreen()
    {
        putScreenMember(1);
        // The same rule for dues and for joining fees: a fixed 2.5 with a percentage of 0, which
        // gives the 2,50 proposed on the screen whatever the document is worth.
        for (const char *t : {"CLB_QUOTAS", "CLB_JOIAS"})
            run(QStringLiteral("INSERT INTO %1 (CODIGO, PEN_VALOR, PEN_PERC, ATRS_DIAS, PER_UNICA) VALUES (1, 2.5, 0, 0, 'S')").arg(QLatin1String(t)));
        // Due on 31 January, this one is 80 days late on 20 April and has had no penalty so far
        // (PENALIDADE 'N'), so it qualifies.
        run("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, NROPAG, NRDIAS, SALDO, "
            "SVALAPAGAR, PENALIDADE, NOTACRED) VALUES (1, 'Quota', 202400001, '2024-01-15', '2024-01-31', 30, 30, 'N', 'D', 0, 0, 30, 30, 'N', 0)");
        // The message, then the screen (closed here as soon as it shows).
        bool shown = false;
        QTimer closer;
        // checkPenalties() opens a modal screen and does not return until it closes. The timer
        // still fires inside that screen's own event loop, finds it by name and rejects it; any
        // other modal window is left alone.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget()); w && w->objectName() == QLatin1String("TFACF1062PEN")) {
                shown = true;
                w->reject();
            }
        });
        closer.start(20);
        checkPenalties(nullptr, 1, kScreenToday);
        closer.stop();
        QVERIFY(shown);
        QCOMPARE(msgs->script.shown.first().text, QStringLiteral("EXISTEM PENALIDADES A APLICAR POR ATRASO NOS PAGAMENTOS !!!"));
        // Closing the screen charges nothing, so the original document is still the only one.
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 1);
        {
            PenaltiesScreen s(1);
            s.show();
            settle();
            auto *grid = child<QTableWidget>(&s, "Grid_Penalidades");
            QCOMPARE(grid->rowCount(), 1);
            QCOMPARE(grid->item(0, 6)->text(), QStringLiteral("2,50"));
            child<QPushButton>(&s, "BotCancelar")->click();
            settle();
            // Cancelling leaves the document unmarked, which is why the next screen can offer the
            // same penalty again.
            QCOMPARE(val("SELECT PENALIDADE FROM CLB_CLICOBMAS WHERE DOCNRO = 202400001").toString(), QStringLiteral("N"));
        }
        PenaltiesScreen s(1);
        s.show();
        settle();
        auto *grid = child<QTableWidget>(&s, "Grid_Penalidades");
        // Column 7 holds the tick and column 6 the amount, which the user may overwrite. The row
        // is ticked first, since the amounts checked are those of ticked rows.
        grid->item(0, 7)->setCheckState(Qt::Checked);
        grid->item(0, 6)->setText(QStringLiteral("abc"));
        // A refused amount makes confirm() return false, keeps the screen open and writes nothing,
        // so the same screen is used for the next attempts.
        QVERIFY(!s.confirm());
        QCOMPARE(msgs->script.last(), QStringLiteral("Valor a debitar inválido ... <Enter>"));
        grid->item(0, 6)->setText(QStringLiteral("1.000.000.000.000,00"));
        QVERIFY(!s.confirm());
        QCOMPARE(msgs->script.last(), valorRangeMessage());
        QCOMPARE(grid->item(0, 6)->text(), QStringLiteral("1.000.000.000.000,00"));
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 1);
        // Differs from the 2,50 proposed, so the document charged shows whether the typed amount
        // or the rule's was used.
        grid->item(0, 6)->setText(QStringLiteral("3,10"));
        grab(&s, QStringLiteral("penalties"));
        child<QPushButton>(&s, "BotOk")->click();
        settle();
        QVERIFY(!s.isVisible());
        QCOMPARE(val("SELECT VALDOC FROM CLB_CLICOBMAS WHERE TIPDOC = 'Penal. Quota'").toDouble(), 3.1);
        // The original document is marked as penalised, beside the new penalty document. The kind
        // is part of the condition because the number alone does not tell the two documents apart.
        QCOMPARE(val("SELECT PENALIDADE FROM CLB_CLICOBMAS WHERE DOCNRO = 202400001 AND TIPDOC = 'Quota'").toString(), QStringLiteral("S"));
    }
};

// The class is declared in this .cpp and uses Q_OBJECT, so the code moc generates for it is
// included after the class and not compiled on its own.
RZ_TEST_MAIN(tst_dues_screens, TstDuesScreens)
#include "tst_dues_screens.moc"
