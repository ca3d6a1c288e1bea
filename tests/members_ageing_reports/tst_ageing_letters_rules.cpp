// The letters to members in debt: their dates, who gets a dues or a collection letter, the range
// checks and the penalty the letters state.
#include <QSqlQuery>
#include <QTest>

#include "fixture.h"
#include "members/accounts/rules/dues/letters.h"
#include "platform/core/session.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace agetest;

namespace {

// Runs a selection on the club database and returns the CODIGO of each row in the order the query
// gives, so comparisons with the result check order and duplicates as well as membership. When
// values is given, each row's VALOR is appended at the matching position; the list is not cleared
// first, so pass an empty one.
QList<int> codes(const LetterSelection &s, QList<double> *values = nullptr)
{
    QSqlQuery q = db::exec(club(), s.sql, s.params);
    QList<int> out;
    while (q.next()) {
        out << q.value(QStringLiteral("CODIGO")).toInt();
        if (values)
            *values << q.value(QStringLiteral("VALOR")).toDouble();
    }
    return out;
}

} // namespace

// The databases are created once for the whole class, while QTest calls init() before every test
// function and again for each row of a _data table. Member and document numbers are therefore
// reused freely from one case to the next.
class TestAgeingLettersRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase() { dbs.reset(); }
    void init() { startCase(); }

    void letterDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("dues");
        QTest::addColumn<QString>("collection");
        QTest::addColumn<QString>("line");
        // The expected texts are compared character by character: the collection form has two
        // spaces after the first "de", and the short form cuts the month to three letters.
        QTest::newRow("9 January 2010") << QDate(2010, 1, 9) << "9 Janeiro 2010" << "9 de  Janeiro de 2010" << "9 Jan 2010";
        QTest::newRow("31 March 2010") << QDate(2010, 3, 31) << "31 Março 2010" << "31 de  Março de 2010" << "31 Mar 2010";
        QTest::newRow("1 December 2024") << QDate(2024, 12, 1) << "1 Dezembro 2024" << "1 de  Dezembro de 2024" << "1 Dez 2024";
        // An invalid date must give empty text in all three forms, not a partly filled one.
        QTest::newRow("no date") << QDate() << "" << "" << "";
    }
    void letterDates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, dues);
        QFETCH(QString, collection);
        QFETCH(QString, line);
        QCOMPARE(duesLetterDate(date), dues);
        QCOMPARE(collectionLetterDate(date), collection);
        QCOMPARE(shortLetterDate(date), line);
    }

    // Who gets a dues letter: in debt, a processed schedule row of the year, address known.
    void duesLetterSelection()
    {
        putPostalCode("1000-001", "Lisboa");
        // This postal code exists but points to country 77, which this case does not add, so
        // member 6 can only drop out on the country and not on the postal code.
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, CODPAIS) VALUES (99, '9999-999', 'Nenhures', 77)");
        for (int s = 1; s <= 7; ++s)
            putMember(s, QStringLiteral("Sócio %1").arg(s), s == 5 ? QStringLiteral("2000-002") : s == 6 ? QStringLiteral("9999-999") : QStringLiteral("1000-001"));
        // 1: two processed instalments, two open documents -> once, the total counted once
        putSchedule(1, "2024", 1, 25.0);
        // Two schedule rows against two open documents would make four rows and 100.0 in a plain
        // join; the expected result is one row with 50.0.
        putSchedule(1, "2024", 2, 25.0);
        putDocument(1, Q, 1, QDate(2024, 1, 1), 25.0);
        putDocument(1, Q, 2, QDate(2024, 1, 1), 25.0);
        // Settled, with nothing left to pay: its 9.0 must not raise the total to 59.0.
        putDocument(1, Q, 3, QDate(2023, 1, 1), 9.0, {}, 0);
        // 2: in debt, no processed row of the year
        putSchedule(2, "2024", 1, 25.0, "N");
        // The processed row is of another year and the row of 2024 is not processed; neither may
        // stand in for the other.
        putSchedule(2, "2023", 1, 25.0);
        putDocument(2, Q, 4, QDate(2024, 1, 1), 25.0);
        // 3: all settled; 4: credit larger than the debt
        putSchedule(3, "2024", 1, 25.0);
        putDocument(3, Q, 5, QDate(2024, 1, 1), 25.0, {}, 0);
        putSchedule(4, "2024", 1, 25.0);
        putDocument(4, Q, 6, QDate(2024, 1, 1), 25.0);
        // 25.0 less 30.0 leaves -5.0, so the member has an open due but no debt.
        putDocument(4, NC, 7, QDate(2024, 1, 1), 30.0);
        // 5: postal code unknown; 6: country unknown
        for (int s : {5, 6}) {
            putSchedule(s, "2024", 1, 25.0);
            putDocument(s, Q, 10 + s, QDate(2024, 1, 1), 25.0);
        }
        // 7: listed; the credit counts in his total
        putSchedule(7, "2024", 1, 30.0);
        putDocument(7, Q, 20, QDate(2024, 1, 1), 30.0);
        // 30.0 less 10.0 gives the 20.0 expected below.
        putDocument(7, NC, 21, QDate(2024, 1, 1), 10.0);

        QList<double> values;
        QCOMPARE(codes(duesLetterMembers(1, 999999, "2024"), &values), (QList<int>{1, 7}));
        QCOMPARE(values, (QList<double>{50.0, 20.0}));
        // The range holds just the members left out above, so one wrongly let in shows up here by
        // number.
        QCOMPARE(codes(duesLetterMembers(2, 6, "2024")), QList<int>{});
        // The value of one instalment, not the 50.0 that the two add up to.
        QCOMPARE(duesValue(club(), 1, "2024").toDouble(), 25.0);
        QVERIFY(!duesValue(club(), 2, "2024").isValid());
    }

    // Who gets a collection letter: documents due before the working date only.
    void collectionLetterSelection()
    {
        putPostalCode("1000-001", "Lisboa");
        for (int s = 1; s <= 3; ++s)
            putMember(s, QStringLiteral("Sócio %1").arg(s));
        const QDate today(2024, 6, 15);
        putDocument(1, Q, 1, QDate(2024, 1, 1), 10.0, today);             // due today: not overdue
        putDocument(2, Q, 2, QDate(2024, 1, 1), 10.0, today.addDays(-1)); // due yesterday
        // Not yet due, so it must stay out of the total: member 2 owes 25.0 in all but the letter
        // counts 10.0.
        putDocument(2, Q, 3, QDate(2024, 1, 1), 15.0, today.addDays(30));
        // Long overdue but settled, so the date alone must not select member 3.
        putDocument(3, Q, 4, QDate(2024, 1, 1), 10.0, QDate(2024, 1, 31), 0);
        QList<double> values;
        QCOMPARE(codes(collectionLetterMembers(1, 999999, today), &values), QList<int>{2});
        QCOMPARE(values, QList<double>{10.0});
        // The letter's document list has to use the same cut-off as the selection: one row of
        // 10.0, matching the total above.
        const LetterSelection docs = overdueDocuments(2, today);
        QSqlQuery q = db::exec(club(), docs.sql, docs.params);
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("SVALAPAGAR")).toDouble(), 10.0);
        QVERIFY(!q.next());
    }

    void letterChecks()
    {
        // 0 and 1000000 lie just outside the accepted limits; the others are empty, not a number,
        // or negative.
        for (const char *bad : {"", "0", "1000000", "abc", "-3"})
            QCOMPARE(letterNumberProblem(QString::fromLatin1(bad)), QStringLiteral("Nº Inválido, Digite de (1...999999)"));
        // An empty text means there is no problem.
        QCOMPARE(letterNumberProblem("999999"), QString());
        QCOMPARE(letterRangeProblem(5, 4), QStringLiteral("Limite de Sócios Inválido ..."));
        // Equal limits are valid: they select a single member.
        QCOMPARE(letterRangeProblem(5, 5), QString());
    }

    // The penalty the letters state: the fee table's value or percentage and its period.
    void penaltyWording_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("perc");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("otherDays");
        QTest::addColumn<QString>("text");
        QTest::newRow("value monthly") << 5.0 << 0.0 << 1 << 0 << "5,00€ por cada mês de atraso";
        // Amounts take a dot for thousands and a comma with two decimals, while percentages show
        // only the decimals they need (10%, 2,5%). Period 0 names no interval.
        QTest::newRow("value once") << 1234.5 << 0.0 << 0 << 0 << "1.234,50€ por atraso";
        QTest::newRow("percent quarterly") << 0.0 << 10.0 << 3 << 0 << "10% do valor em dívida por cada trimestre de atraso";
        QTest::newRow("percent decimals yearly") << 0.0 << 2.5 << 12 << 0 << "2,5% do valor em dívida por cada ano de atraso";
        // The number of days is stated for period 13; the other rows leave otherDays at 0.
        QTest::newRow("other period") << 3.0 << 0.0 << 13 << 45 << "3,00€ por atraso superior a 45 dias";
        QTest::newRow("value wins over percent") << 2.5 << 10.0 << 2 << 0 << "2,50€ por cada bimestre de atraso";
        QTest::newRow("no penalty") << 0.0 << 0.0 << 1 << 0 << QString();
    }
    void penaltyWording()
    {
        QFETCH(double, valor);
        QFETCH(double, perc);
        QFETCH(int, period);
        QFETCH(int, otherDays);
        QFETCH(QString, text);
        PenaltyParams p;
        p.fixed = Money4::fromDouble(valor);
        p.percent = perc;
        p.period = period;
        p.otherDays = otherDays;
        QCOMPARE(penaltyRuleText(p), text);
    }

    // Read from row 1 of each fee table: a value rule and a percentage rule each keep their own
    // wording; a missing row states no penalty.
    void letterPenaltiesFromTables()
    {
        // The first argument picks the fee table: false sets the rule read back as quota, true the
        // one read back as joia.
        putPenaltyRule(false, 7.5, 0, QStringLiteral("PER_MENSAL"));
        putPenaltyRule(true, 0, 10, QStringLiteral("PER_SEMESTRAL"));
        LetterPenalties p = readLetterPenalties(club());
        QCOMPARE(p.quota, QStringLiteral("7,50€ por cada mês de atraso"));
        QCOMPARE(p.joia, QStringLiteral("10% do valor em dívida por cada semestre de atraso"));
        // The two ways to have no penalty are checked together: the joining fee has no row at all,
        // while the dues keep a row whose value and percentage are both 0.
        run(QStringLiteral("DELETE FROM CLB_JOIAS"));
        putPenaltyRule(false, 0, 0, QStringLiteral("PER_MENSAL"));
        p = readLetterPenalties(club());
        QVERIFY(p.quota.isEmpty());
        QVERIFY(p.joia.isEmpty());
        QVERIFY(!p.any());
    }
};

RZ_TEST_GUILESS_MAIN(tst_ageing_letters_rules, TestAgeingLettersRules)
#include "tst_ageing_letters_rules.moc"
