// The member file's family row typed in real windows as one burst through the X server, the
// question its admission date asks answered by the Enter typed ahead for it.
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
};

RZ_TEST_MAIN(tst_x_member_family, TstXMemberFamily)
#include "tst_x_member_family.moc"
