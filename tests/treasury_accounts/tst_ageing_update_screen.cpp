// The ageing update screen: "&Iniciar" needs the grant to insert; it stamps the working year's
// parameter rows and rebuilds both sides; without the year's rows it still rebuilds; a second start
// while the rebuild runs is refused; "Parar" on its gauge leaves every row as it was.
#include <QPushButton>
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/screens/ageing/ageing_update.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

const QDate kToday(2026, 12, 14);

using rz::test::run;
using rz::test::val;

void grant(const QString &inserir)
{
    db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', 'RerAre C/C - Clientes', 'Actualizacao Saldos p/ Idades', 'ANA', 'S', :I, 'S', 'S', 'S')"),
             {{":I", inserir}});
    rights::clearGrants();
}

std::unique_ptr<PartyAgeingUpdateScreen> open()
{
    auto s = std::make_unique<PartyAgeingUpdateScreen>();
    s->show();
    if (!QTest::qWaitForWindowExposed(s.get()))
        qFatal("screen not exposed");
    QCoreApplication::processEvents();
    return s;
}

} // namespace

class TstAgeingUpdateScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(kToday);
    }

    void grantAndRun()
    {
        test::ScriptedMessages msgs;
        grant(QStringLiteral("N"));
        QVERIFY(!open()->beginButton()->isEnabled());

        run("INSERT INTO GTSPARGER (ANO) VALUES ('2026'), ('2025')");
        run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, DATVENC, VALDOC, TOTPAG, DEBCRE) VALUES (1, 1, 1, 1, :V, 80, 'N', 'D')",
            {{":V", kToday.addDays(-45)}});
        run("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, TOTPAG, DEBCRE) VALUES (2, 1, 1, :V, :V, 60, 'N', 'C')",
            {{":V", kToday}});
        grant(QStringLiteral("S"));
        auto s = open();
        QVERIFY(s->beginButton()->isEnabled());
        QTest::mouseClick(s->beginButton(), Qt::LeftButton);
        QCOMPARE(val("SELECT DEB3060 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), 80.0);
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 2").toDouble(), 60.0);
        QCOMPARE(val("SELECT DATULTACT FROM GTSPARGER WHERE ANO = '2026'").toDate(), kToday);
        QVERIFY(val("SELECT DATULTACT FROM GTSPARGER WHERE ANO = '2025'").isNull());
        QCOMPARE(msgs.script.shown.size(), 0);
    }

    // While the same rebuild runs (a click that reaches the screen again, another screen), a start
    // is refused with a beep and rebuilds nothing.
    void secondStartRefused()
    {
        test::ScriptedMessages msgs;
        grant(QStringLiteral("S"));
        run("DELETE FROM CLIVALCOB");
        auto s = open();
        ui::Batch::Watch watch;
        ui::Batch::setWatch(&watch);
        {
            ui::Batch running(s.get(), s->objectName());
            QVERIFY(!s->start());
        }
        ui::Batch::setWatch(nullptr);
        QCOMPARE(watch.refused, 1);
        QCOMPARE(msgs.script.beeps, 1);
        QCOMPARE(val("SELECT COUNT(*) FROM CLIVALCOB").toInt(), 0);
        QCOMPARE(msgs.script.shown.size(), 0);
        // The run shows what it does meanwhile, its gauge counting the statements to their end.
        ui::Batch::setWatch(&watch);
        QVERIFY(s->start());
        ui::Batch::setWatch(nullptr);
        const ui::Batch::Step last = watch.last(s->objectName());
        QCOMPARE(last.label, QStringLiteral("A actualizar os saldos por idades ..."));
        QVERIFY(last.total > 0);
        QCOMPARE(last.done, last.total);
        QCOMPARE(val("SELECT DEB3060 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), 80.0);
    }

    // "Parar" pressed on the gauge as the rebuild starts: everything rolls back (the parameter
    // rows' date, the documents, both sides' rows) and the screen says so; run again, it ends.
    void stopLeavesEverythingAsItWas()
    {
        test::ScriptedMessages msgs;
        grant(QStringLiteral("S"));
        run("DELETE FROM GTSPARGER");
        run("INSERT INTO GTSPARGER (ANO) VALUES ('2026')");
        // Stale rows: a document settled by a line but still open, a wrong bucket, a wrong day count.
        run("DELETE FROM CLICOBMAS");
        run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, DATVENC, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE, NRDIAS) "
            "VALUES (3, 1, 1, 7, :V, 50, 50, 'N', 'D', 2)",
            {{":V", kToday.addDays(-100)}});
        run("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, VALPAG, VALDESC, RECIBONRO) VALUES (3, 1, 1, 7, 1, 50, 0, 20260001)");
        run("UPDATE CLIVALCOB SET DEB0 = 999");
        run("UPDATE FRNVALCOB SET DEB180 = 7");
        const QStringList tables = {QStringLiteral("GTSPARGER"), QStringLiteral("CLICOBMAS"), QStringLiteral("CLIVALCOB"),
                                    QStringLiteral("FRNCOBMAS"), QStringLiteral("FRNVALCOB")};
        const QString before = test::tableSnapshot(tables);
        auto s = open();
        {
            test::GaugeUnderTest gauge;
            gauge.pressStopAtFirstTurn(QString::fromLatin1(PartyAgeingUpdateScreen::formCode));
            QVERIFY(!s->start());
            QVERIFY(gauge.firedInRun);
            QVERIFY(gauge.pressed);
        }
        QCOMPARE(msgs.script.last(), QStringLiteral("Actualização interrompida: os saldos ficaram como estavam."));
        QCOMPARE(test::tableSnapshot(tables), before);
        QVERIFY(s->start());
        QVERIFY(test::tableSnapshot(tables) != before);
        QCOMPARE(val("SELECT TOTPAG FROM CLICOBMAS WHERE CLIENTE = 3").toString(), QStringLiteral("S"));
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), 0.0);
        QCOMPARE(val("SELECT DATULTACT FROM GTSPARGER WHERE ANO = '2026'").toDate(), kToday);
    }
};

RZ_TEST_MAIN(tst_ageing_update_screen, TstAgeingUpdateScreen)
#include "tst_ageing_update_screen.moc"
