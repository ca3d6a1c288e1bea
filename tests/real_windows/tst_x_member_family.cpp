// The member file typed in real windows as one burst through the X server: the family row, the
// question its admission date asks answered by the Enter typed ahead for it; a new member whose
// accents come from a Portuguese keyboard's dead keys, through the save and the joining fee.
#include "members/records/screens/commands.h"
#include "tests/members_records/member_screens_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/x_keys.h"

class TstXMemberFamily : public QObject, member_screens::MemberScreensCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { dbs.reset(); }
    void init() { startTest(); }

    // "Agregado Familiar", Alt+I, then the row's values each followed by Enter; leaving the admission
    // date, typed over the one proposed or kept as it is, asks "Confirma Data de Admissão ?", answered
    // by one more Enter typed ahead in the same burst. The row is stored as typed and the keys after
    // the question reach the fields after it.
    void familyRowTypedInOneBurstIsSaved_data()
    {
        QTest::addColumn<QString>("admission");
        QTest::addColumn<QDate>("stored");
        QTest::newRow("typed over") << "01122026\r" << QDate(2026, 12, 1);
        QTest::newRow("kept as proposed") << "\r" << QDate(2026, 6, 15);   // the working date, a spouse's
    }
    void familyRowTypedInOneBurstIsSaved()
    {
        QFETCH(QString, admission);
        QFETCH(QDate, stored);
        member_screens::addMember(21, QStringLiteral("TITULAR"));
        member_screens::run("DELETE FROM CLB_PAISES");
        member_screens::run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (1, 'PT', 'Portugal')");
        rz::test::UnscriptedMessages real;
        auto s = open();
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        QVERIFY(s->goToMember(21));
        member_screens::clickTab(s.get(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), s->familyGrid());
        const QStringList values{"C", "Marta Gomes Pereira", "22071982", "Enfermeira", "916333444", "", "F", "Porto", "PT",
                                 "11223344", "234567891", "SC", "01122026", "", admission, "", "", ""};
        rz::test::XBoxes boxes;
        rz::test::xType(QStringLiteral("{Alt+I}") + values.join(QLatin1Char('\r')) + QLatin1Char('\r'));
        QVERIFY(rz::test::xSettle());
        QCOMPARE(boxes.shown, QStringList{QStringLiteral("Confirma Data de Admissão ?")});
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(QApplication::focusWidget(), s->familyGrid());
        const QString row = QStringLiteral("FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'C' AND DETAIL = 1");
        QCOMPARE(member_screens::count("SELECT COUNT(*) " + row), 1);
        QCOMPARE(member_screens::text("SELECT NOME " + row), QStringLiteral("Marta Gomes Pereira"));
        QCOMPARE(member_screens::text("SELECT NIF " + row), QStringLiteral("234567891"));
        QCOMPARE(db::scalar(member_screens::club(), "SELECT DATA_ADMISSAO " + row).toDate(), stored);
    }

    // "O - Ficha de Sócio", Alt+I, then the member typed as a pt keyboard types him (dead keys for
    // ã, ê, é, à, á; ç on its own key), the save, the box that says the dues are not set up, and
    // the joining fee's window confirmed: every accented text stored as typed.
    void memberTypedWithDeadKeysIsStored()
    {
        QVERIFY(rz::test::xUseLayout(QStringLiteral("pt")));
        seedNewMemberCodes();
        registerMemberEventCommands();
        member_screens::run("UPDATE CLB_CATEGORIAS SET PERCJOIA = 100");
        member_screens::run("DELETE FROM CLB_JOIAS");
        member_screens::run("DELETE FROM CLB_JOIASPRESTACOES");
        member_screens::run("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR) VALUES (1, 25)");
        member_screens::run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (1, 60, 0)");
        member_screens::run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (2, 40, 30)");
        rz::test::UnscriptedMessages real;
        auto s = open();
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        QStringList values = member_screens::NewMemberKeys;
        values[1] = QStringLiteral("Conceição Estêvão Gonçalves");
        values[2] = QStringLiteral("Simões");
        values[3] = QStringLiteral("Rua Sé Pé, 3 à Direita");
        values[4] = QStringLiteral("Cave, Lá");
        rz::test::XBoxes boxes;
        // The member, the Enter that saves him, the Enter for the box that says the dues are not
        // set up, then the fee's Enter, Enter and Alt+C.
        const QString member = rz::test::deadKeys(values.join(QLatin1Char('\r')));
        rz::test::xType(QStringLiteral("{Alt+I}") + member + QStringLiteral("\r\r\r\r{Alt+C}"));
        const bool settled = rz::test::xSettle();
        rz::test::xUseLayout(QStringLiteral("us"));
        QVERIFY2(settled, qPrintable(rz::test::xBusyWhy()));
        QCOMPARE(boxes.stuck, 0);
        QVERIFY(!s->inserting());
        const QList<QPair<const char *, QString>> stored{{"NOMESOCIO", values[1]}, {"APELIDOFAMILIAR", values[2]},
                                                         {"MORADA", values[3]}, {"MORADA1", values[4]}, {"TELEFONE", values[6]}};
        for (const auto &c : stored)
            QCOMPARE(member_screens::text(QStringLiteral("SELECT %1 FROM CLB_SOCIOS WHERE CODIGO = 6").arg(QLatin1String(c.first))), c.second);
        QCOMPARE(member_screens::count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 6 AND TIPDOC = 'Joia'"), 2);
    }
};

RZ_TEST_MAIN(tst_x_member_family, TstXMemberFamily)
#include "tst_x_member_family.moc"
