// Two clerks at two workstations admit a member at once, in real windows: this test's member file
// and a second program's (clerk_process.h) on its own connections, each member typed in one burst
// through the X server into his clerk's active window. Both are proposed the same number; the
// member saved second is kept under the next number, every field as typed, the clerk told so
// beside the buttons (no box takes his keys), and a joining fee typed ahead after each save is
// charged to each.
#include "tests/members_records/member_screens_fixture.h"
#include "members/records/screens/commands.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "tests/real_windows/clerk_process.h"
#include "tests/real_windows/x_activate.h"
#include "tests/support/test_classes.h"
#include "tests/support/x_keys.h"

using namespace member_screens;

class TstXMemberRace : public QObject, MemberScreensCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { dbs.reset(); }
    void init() { startTest(); }

    // This clerk presses Alt+I and is proposed nº 6; the other clerk presses Alt+I, is proposed
    // nº 6 too and types and saves his member first; this clerk then types his in one burst, with
    // the keys of any new member's save: nothing more for his member taking nº 7, which the screen
    // says beside its buttons. After his save each clerk types ahead the Enter for the notice that
    // the club has no dues set up yet and, in a category with a joining fee, the fee's keys
    // ("Enter, Enter, Alt+C"): both meet the same boxes, and the fee's "Confirma ?" takes the
    // Enter typed for it.
    void membersTypedAtOnceAreBothKept_data()
    {
        QTest::addColumn<bool>("fee");
        QTest::newRow("category without a joining fee") << false;
        QTest::newRow("joining fee typed ahead") << true;
    }
    void membersTypedAtOnceAreBothKept()
    {
        QFETCH(bool, fee);
        seedNewMemberCodes();
        registerMemberEventCommands();   // the joining fee's window
        run("DELETE FROM CLB_JOIAS");
        run("DELETE FROM CLB_JOIASPRESTACOES");
        if (!fee) {
            run("UPDATE CLB_CATEGORIAS SET PAGAJOIA = 'N'");
        } else {
            run("UPDATE CLB_CATEGORIAS SET PERCJOIA = 100");
            run("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR) VALUES (1, 25)");
            run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (1, 60, 0)");
            run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (2, 40, 30)");
        }
        const QString afterSave = QStringLiteral("\r") + (fee ? QStringLiteral("\r\r{Alt+C}") : QString());
        auto s = open();
        test::ClerkProcess other(QStringLiteral("members"), *dbs);
        QVERIFY2(other.ok(), qPrintable(other.error()));
        rz::test::XBoxes boxes;
        const auto mine = [&] { return test::clerkActivates(s.get()); };
        QVERIFY(mine());
        QTRY_COMPARE(QApplication::focusWidget(), s->memberGrid());
        rz::test::xType(QStringLiteral("{Alt+I}"));
        QVERIFY(rz::test::xSettle());
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("6"));

        QStringList theirs = NewMemberKeys;
        theirs[1] = QStringLiteral("RUI OUTRO POSTO");
        theirs[2] = QStringLiteral("OUTRO");
        QStringList theirBoxes;
        QVERIFY2(other.type(QStringLiteral("{Alt+I}") + theirs.join(QLatin1Char('\r')) + QLatin1Char('\r') + afterSave, &theirBoxes),
                 qPrintable(other.error()));

        QVERIFY(mine());
        rz::test::xType(NewMemberKeys.join(QLatin1Char('\r')) + QStringLiteral("\r") + afterSave);
        QVERIFY(rz::test::xSettle());

        QCOMPARE(child<QLabel>(s.get(), "Label_AvisoNumero")->text(),
                 QStringLiteral("O sócio nº 6 já existe (gravado noutro posto de trabalho). Gravado com o nº 7."));
        QCOMPARE(boxes.stuck, 0);
        QVERIFY2(boxes.shown == theirBoxes, qPrintable(boxes.shown.join(QLatin1Char('|')) + " / " + theirBoxes.join(QLatin1Char('|'))));
        if (fee)
            QVERIFY2(boxes.shown.contains(QStringLiteral("Confirma ?")), qPrintable(boxes.shown.join(QLatin1Char('|'))));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!s->inserting());
        QCOMPARE(QApplication::focusWidget(), s->memberGrid());
        QCOMPARE(s->currentMember(), 7);
        // Both members as their clerks typed them.
        verifyNewMember(7);
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("RUI OUTRO POSTO"));
        QCOMPARE(text("SELECT APELIDOFAMILIAR FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("OUTRO"));
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 6 AND TIPO = 'S'"), QStringLiteral("RUI OUTRO POSTO"));
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 7 AND TIPO = 'S'"), QStringLiteral("JOAO NOVO"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 3);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE TIPO = 'S'"), 3);
        // Each new member's joining fee, charged once (none without one).
        for (int member : {6, 7}) {
            const db::Params p{{":S", member}};
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = 'Joia'", p), fee ? 2 : 0);
            QCOMPARE(db::money4(db::scalar(club(), "SELECT COALESCE(SUM(VALDOC), 0) FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = 'Joia'", p)),
                     Money4::fromDouble(fee ? 25 : 0));
        }
    }
};

RZ_TEST_MAIN(tst_x_member_race, TstXMemberRace)
#include "tst_x_member_race.moc"
