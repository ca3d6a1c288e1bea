// Fee tables, their change history and the yearly dues schedule, on the backend of the run.
#include <QSqlQuery>
#include <QTest>

#include "members/tables/rules/dues_schedule.h"
#include "members/tables/rules/fees_tables.h"
#include "members/tables/rules/history.h"
#include "members/tables/rules/params.h"
#include "platform/core/db.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::club;

using rz::test::run;

// A NULL or non-numeric result comes back as 0 through toInt(), so this helper suits COUNT(*)
// queries, where 0 is a real answer.
int countOf(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toInt(); }

// Members point at a category by its sigla, not by its number; the code only fills CODIGO. paga is
// the S/N flag for whether the category owes dues at all, and perc is the whole percentage of the
// yearly amount that it pays.
void addCategory(int code, const QString &sigla, const QString &paga, int perc)
{
    run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA) "
                       "VALUES (:C, :S, :D, :P, :Q)"),
        {{":C", code}, {":S", sigla}, {":D", sigla + QStringLiteral(" cat")}, {":P", paga}, {":Q", perc}});
}

// A member with its own family row (TIPO "S").
void addMember(int code, const QString &cat, const QDate &admitted, const QString &situacao = QStringLiteral("SC"),
               const QString &activo = QStringLiteral("S"), const QString &rowActivo = QStringLiteral("S"))
{
    // Two rows make one member: the record itself here, and below its own line in the family
    // table. Each has its own ACTIVO flag, set by activo and rowActivo in turn, so a test can
    // switch off one and leave the other on. The situation sits on the family line, the category
    // on the member.
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) "
                       "VALUES (:C, :N, :D, :K, :A)"),
        {{":C", code}, {":N", QStringLiteral("Socio %1").arg(code)}, {":D", admitted}, {":K", cat}, {":A", activo}});
    run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, SITUACAO, NOME, ACTIVO) "
                       "VALUES (:C, 'S', 1, :S, :N, :A)"),
        {{":C", code}, {":S", situacao}, {":N", QStringLiteral("Socio %1").arg(code)}, {":A", rowActivo}});
}

// Replaces the whole dues instalment table. Each pair is the emission and the due day-month as
// four digits, day first, so "0107" is 1 July. The rows go through FeeTable, the same way the fee
// table tests write theirs. An empty list leaves the table empty.
void setInstalments(const QList<QPair<QString, QString>> &rows)
{
    run(QStringLiteral("DELETE FROM CLB_QUOTASPRESTACOES"));
    // Incremented before use, so instalments are numbered from 1 in list order; sched() looks them
    // up by that number.
    int n = 0;
    for (const auto &r : rows)
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {++n, r.first, r.second});
}

// What a test needs from one schedule row. valor is 0 both for a missing row and for a row of 0,
// so found is the field that tells them apart.
struct Sched {
    double valor = 0;
    QDate due;
    QString processada;
    bool found = false;
};
// Reads the row of one year, member and instalment number straight from the table, without going
// through DuesSchedule. Without a match the defaults come back, with found false and due invalid.
Sched sched(const QString &ano, int socio, int prest)
{
    Sched s;
    QSqlQuery q = db::exec(club(),
                           QStringLiteral("SELECT VALOR_QUOTA, DATA_VENCQUOTA, PROCESSADA FROM CLB_SOCIOSQUOTAS "
                                          "WHERE ANO = :A AND SOCIONRO = :S AND PREST_QUOTA = :P"),
                           {{":A", ano}, {":S", socio}, {":P", prest}});
    if (q.next()) {
        s.found = true;
        s.valor = q.value(0).toDouble();
        s.due = q.value(1).toDate();
        // When the column does not convert to a date directly, the first ten characters are read
        // as yyyy-MM-dd, which drops any time part after them. A NULL date stays invalid either
        // way.
        if (!s.due.isValid())
            s.due = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
        // Trimmed so that a flag padded with blanks by the column type still equals "N" or "S".
        s.processada = q.value(2).toString().trimmed();
    }
    return s;
}

// Loads the single row of a parameter table afresh, so that a test compares what was really saved
// and not the map it passed in.
QVariantMap stored(const QString &table)
{
    return ParamRow(table).load(club());
}
} // namespace

// Qt Test runs the private slots of this class one by one. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row and picks up its columns by name
// with QFETCH. The databases are opened once for the whole run and shared, and init() empties the
// tables before each run, data rows included. So no test may count on rows left by another, and
// each one builds its own categories, members and instalments first.
class TstFeesRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // A fixed clock handed to save() and justify(), so that stored moments can be compared as
    // text. It is separate from the date a change is filed under, which the tests pass on its own.
    const QDateTime now{QDate(2026, 12, 14), QTime(10, 0)};

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    // Released here, while the test run is still going, and not left to the destruction of the
    // test object.
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        // Schedule and family rows are deleted before the members whose number they carry, and
        // members before categories. A test that writes to a further table must add it to this
        // list, or its rows will leak into the tests that follow.
        for (const char *t : {"CLB_SOCIOSQUOTAS", "CLB_SOCIOSDET", "CLB_SOCIOS", "CLB_CATEGORIAS", "CLB_SITUACAO",
                              "CLB_QUOTAS", "CLB_QUOTASPRESTACOES", "CLB_QUOTASALTER", "CLB_JOIAS",
                              "CLB_JOIASPRESTACOES", "CLB_JOIASALTER", "CLB_PARAMTABLES", "FACTURAOBS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }

    // ---- yearly dues schedule ----

    void workedExample()
    {
        addCategory(1, QStringLiteral("EF"), QStringLiteral("S"), 100);
        addCategory(2, QStringLiteral("ME"), QStringLiteral("S"), 50);
        // Member 10 gets both reductions: the ME category pays 50% and the situation SP takes off
        // another 20%. 120 gives 60, then 48, and a third of that is 16 per instalment.
        addMember(10, QStringLiteral("ME"), QDate(2020, 3, 1), QStringLiteral("SP"));
        addMember(11, QStringLiteral("EF"), QDate(2026, 8, 15));
        setInstalments({{"0101", "3101"}, {"0107", "3107"}, {"0112", "3101"}});
        // In order: the yearly amount, the days of grace after a due date within which a new
        // member still owes that instalment, and the percentage taken off for suspended members.
        const DuesParams p{Money4::fromDouble(120.0), 30, 20};
        const auto r = DuesSchedule::generate(club(), QStringLiteral("2026"), p);
        QVERIFY2(r.ok, qPrintable(r.error));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(sched("2026", 10, i).valor, 16.0);
        // The due day 31 January comes before the emission day 1 December, so it falls in the year
        // after the schedule's.
        QCOMPARE(sched("2026", 10, 3).due, QDate(2027, 1, 31));
        QVERIFY(!sched("2026", 11, 1).found);   // 196 days after its due date
        // The second instalment was due on 31 July, 15 days before the admission on 15 August.
        // That is within the 30 days of grace, so it is owed in full: 120 / 3 = 40.
        QCOMPARE(sched("2026", 11, 2).valor, 40.0);
        QCOMPARE(sched("2026", 11, 3).valor, 40.0);
        // New rows start as not launched. Only rows in this state are replaced when the year is
        // generated again.
        QCOMPARE(sched("2026", 11, 2).processada, QStringLiteral("N"));
        // Three rows for member 10 and two for member 11.
        QCOMPARE(r.inserted, 5);
    }

    // Covers how a day-month pair becomes two real dates. The emission lies in the schedule's
    // year; the due date is the first such day strictly after it, in the same year or the next.
    void instalmentDates_data()
    {
        QTest::addColumn<QString>("emis");
        QTest::addColumn<QString>("venc");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("emission");
        QTest::addColumn<QDate>("due");   // invalid: refused
        QTest::newRow("due later in the year") << "1501" << "0102" << 2026 << QDate(2026, 1, 15) << QDate(2026, 2, 1);
        QTest::newRow("due in next year") << "0112" << "3101" << 2026 << QDate(2026, 12, 1) << QDate(2027, 1, 31);
        // An equal day-month counts as next year, so the due date never coincides with the
        // emission.
        QTest::newRow("equal day-month") << "0101" << "0101" << 2026 << QDate(2026, 1, 1) << QDate(2027, 1, 1);
        QTest::newRow("same month, earlier day") << "2003" << "1003" << 2026 << QDate(2026, 3, 20) << QDate(2027, 3, 10);
        QTest::newRow("29 Feb in a leap year") << "2902" << "3103" << 2028 << QDate(2028, 2, 29) << QDate(2028, 3, 31);
        // The due day is checked in the year it lands in. 2027 has no 29 February, but the due
        // date falls in 2028, which has one.
        QTest::newRow("29 Feb due in next leap year") << "0103" << "2902" << 2027 << QDate(2027, 3, 1) << QDate(2028, 2, 29);
        QTest::newRow("29 Feb in a common year") << "2902" << "3103" << 2026 << QDate() << QDate();
        QTest::newRow("31 February") << "3102" << "3103" << 2026 << QDate() << QDate();
        QTest::newRow("month 13") << "0113" << "3101" << 2026 << QDate() << QDate();
        QTest::newRow("letters") << "01A1" << "3101" << 2026 << QDate() << QDate();
        QTest::newRow("empty due") << "0101" << "" << 2026 << QDate() << QDate();
        // Not padded to "0101": the text must have four digits.
        QTest::newRow("three digits") << "101" << "3101" << 2026 << QDate() << QDate();
    }
    void instalmentDates()
    {
        QFETCH(QString, emis);
        QFETCH(QString, venc);
        QFETCH(int, year);
        QFETCH(QDate, emission);
        QFETCH(QDate, due);
        QString error;
        const auto d = DuesSchedule::instalmentDates({{1, emis, venc}}, year, &error);
        // An invalid expected due date marks a refused pair. The refusal must show twice, as an
        // empty result and as an error text for the user.
        if (!due.isValid()) {
            QVERIFY(d.isEmpty());
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.first().emission, emission);
        QCOMPARE(d.first().due, due);
    }

    // Each share but the last is the yearly amount divided by n and rounded to the cent; the last
    // takes what remains, so the sum is exact. 10 in six gives five times 1.67 = 8.35, which
    // leaves 1.65. The last share can thus be smaller or larger than the others.
    void sharesAddUp_data()
    {
        QTest::addColumn<double>("yearly");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("100 in three") << 100.0 << 3 << QList<double>{33.33, 33.33, 33.34};
        QTest::newRow("120 in three") << 120.0 << 3 << QList<double>{40.0, 40.0, 40.0};
        QTest::newRow("10 in six") << 10.0 << 6 << QList<double>{1.67, 1.67, 1.67, 1.67, 1.67, 1.65};
        // A single share is rounded to the cent as well, with the half going up.
        QTest::newRow("one instalment") << 33.335 << 1 << QList<double>{33.34};
        QTest::newRow("zero") << 0.0 << 2 << QList<double>{0.0, 0.0};
    }
    void sharesAddUp()
    {
        QFETCH(double, yearly);
        QFETCH(int, n);
        QFETCH(QList<double>, expected);
        QList<double> got;
        for (const Money4 &share : DuesSchedule::shares(Money4::fromDouble(yearly), n))
            got.append(share.toDouble());
        // Comparing whole lists also checks the number of shares and that the odd cents land on
        // the last one.
        QCOMPARE(got, expected);
    }

    // The percentages of category and situation apply to the yearly amount before it is split, not
    // to each share. The last row shows the difference: 50% of 100 is 50, split into 16.67, 16.67
    // and 16.66. Halving the shares 33.33, 33.33 and 33.34 would give 16.67 three times and a
    // total one cent too high.
    void amountsPerMember_data()
    {
        QTest::addColumn<int>("percQuota");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("percSusp");
        QTest::addColumn<QList<double>>("amounts");
        QTest::newRow("full, three parts of 100") << 100 << "SC" << 20 << QList<double>{33.33, 33.33, 33.34};
        QTest::newRow("category pays 0: rows of 0") << 0 << "SC" << 0 << QList<double>{0.0, 0.0, 0.0};
        QTest::newRow("suspended, no reduction set") << 100 << "SP" << 0 << QList<double>{33.33, 33.33, 33.34};
        // 100 less 25% is 75, which splits evenly into three times 25.
        QTest::newRow("suspended, 25% off") << 100 << "SP" << 25 << QList<double>{25.0, 25.0, 25.0};
        // The suspension percentage is set here but goes unused, because only the situation SP
        // triggers it.
        QTest::newRow("other situation not reduced") << 50 << "RD" << 25 << QList<double>{16.67, 16.67, 16.66};
    }
    void amountsPerMember()
    {
        QFETCH(int, percQuota);
        QFETCH(QString, situacao);
        QFETCH(int, percSusp);
        QFETCH(QList<double>, amounts);
        addCategory(1, QStringLiteral("XX"), QStringLiteral("S"), percQuota);
        addMember(5, QStringLiteral("XX"), QDate(2000, 1, 1), situacao);
        setInstalments({{"0101", "3101"}, {"0105", "3105"}, {"0109", "3009"}});
        // No days of grace are needed: the member joined in 2000, long before these due dates, so
        // no instalment falls away.
        QVERIFY(DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(100.0), 0, percSusp}).ok);
        QList<double> got;
        for (int i = 1; i <= 3; ++i)
            got << sched("2026", 5, i).valor;
        QCOMPARE(got, amounts);
    }

    // An instalment is left out only when the admission comes more than the days of grace after
    // its due date. The limit itself still counts as owed: 2 March is day 30 and gets a row, 3
    // March is day 31 and does not.
    void graceDaysBoundary()
    {
        addCategory(1, QStringLiteral("EF"), QStringLiteral("S"), 100);
        setInstalments({{"0101", "3101"}});
        addMember(1, QStringLiteral("EF"), QDate(2026, 3, 2));   // 30 days after 31 January
        addMember(2, QStringLiteral("EF"), QDate(2026, 3, 3));   // 31 days after
        addMember(3, QStringLiteral("EF"), QDate(2026, 1, 31));  // on the due date
        addMember(4, QStringLiteral("EF"), QDate());             // no admission date
        QVERIFY(DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(100.0), 30, 0}).ok);
        QVERIFY(sched("2026", 1, 1).found);
        QVERIFY(!sched("2026", 2, 1).found);
        QVERIFY(sched("2026", 3, 1).found);
        // Without an admission date there is nothing to measure the delay from, so the member owes
        // the instalment.
        QVERIFY(sched("2026", 4, 1).found);
    }

    // Eight members, of whom only the first gets a row. Those left out fall into two groups:
    // members who rightly owe nothing (2, 4 and 8) are passed over in silence, while active
    // members whose record is at fault (3, 5, 6 and 7) are reported with a reason. Being inactive
    // outweighs a fault, which is why member 8 is not named despite the unknown category.
    void whoIsScheduled()
    {
        addCategory(1, QStringLiteral("EF"), QStringLiteral("S"), 100);
        addCategory(2, QStringLiteral("HN"), QStringLiteral("N"), 100);
        setInstalments({{"0101", "3101"}});
        addMember(1, QStringLiteral("EF"), QDate(2000, 1, 1));
        addMember(2, QStringLiteral("HN"), QDate(2000, 1, 1));                       // category pays no dues
        addMember(3, QStringLiteral("ZZ"), QDate(2000, 1, 1));                       // category missing
        addMember(4, QStringLiteral("EF"), QDate(2000, 1, 1), "SC", "N");            // inactive member
        addMember(5, QStringLiteral("EF"), QDate(2000, 1, 1), "SC", "S", "N");       // inactive own row
        addMember(6, QStringLiteral("1"), QDate(2000, 1, 1));                        // the category's number typed
        addMember(7, QString(), QDate(2000, 1, 1));                                  // no category
        addMember(8, QStringLiteral("ZZ"), QDate(2000, 1, 1), "SC", "N");            // inactive: owes nothing
        const auto r = DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(100.0), 0, 0});
        QVERIFY(r.ok);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS")), 1);
        QVERIFY(sched("2026", 1, 1).found);
        // The active members left out by a fault of their record are named, with the cause.
        QStringList skipped;
        // Name and reason go into a single arg() call, which fills both places in one pass, so a
        // percent sign within the name cannot be taken for a place marker.
        for (const DuesSchedule::Skipped &m : r.skipped)
            skipped << QStringLiteral("%1 %2: %3").arg(m.socio).arg(m.nome, m.reason);
        // The list is compared in order, so the skipped members must come sorted by number. The
        // reasons are compared word for word; changing a message in the schedule code means
        // changing it here.
        QCOMPARE(skipped, (QStringList{QStringLiteral("3 Socio 3: a categoria \"ZZ\" não existe"),
                                       QStringLiteral("5 Socio 5: sem linha própria activa no Agregado Familiar"),
                                       QStringLiteral("6 Socio 6: a categoria \"1\" não existe"),
                                       QStringLiteral("7 Socio 7: sem categoria")}));
        // This flag speaks of the instalment table, not of the result: it stays false here, as one
        // instalment exists, however many members are skipped.
        QVERIFY(!r.noInstalments);
        // One member's run names only him.
        const auto one = DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(100.0), 0, 0}, 6);
        QCOMPARE(one.skipped.size(), 1);
        QCOMPARE(one.skipped.first().socio, 6);
    }

    // A second run for a year replaces only the rows not yet launched. With three instalments, the
    // amounts tell which run wrote a row: 20 comes from 60 for 2025, 30 from 90, 40 from 120 and
    // 50 from 150.
    void rerunKeepsLaunchedRowsAndOtherYears()
    {
        addCategory(1, QStringLiteral("EF"), QStringLiteral("S"), 100);
        addMember(1, QStringLiteral("EF"), QDate(2000, 1, 1));
        addMember(2, QStringLiteral("EF"), QDate(2000, 1, 1));
        setInstalments({{"0101", "3101"}, {"0105", "3105"}, {"0109", "3009"}});
        QVERIFY(DuesSchedule::generate(club(), QStringLiteral("2025"), {Money4::fromDouble(60.0), 0, 0}).ok);
        QVERIFY(DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(90.0), 0, 0}).ok);
        // Marks the first instalment of both members as launched, which leaves four of the six
        // rows of 2026 open.
        run(QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'S' WHERE ANO = '2026' AND PREST_QUOTA = 1"));
        const auto r = DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(120.0), 0, 0});
        QVERIFY(r.ok);
        QCOMPARE(r.deleted, 4);
        // Four and not six: an instalment that already has a launched row is not inserted a second
        // time.
        QCOMPARE(r.inserted, 4);
        QCOMPARE(sched("2026", 1, 1).valor, 30.0);   // launched: untouched
        QCOMPARE(sched("2026", 1, 1).processada, QStringLiteral("S"));
        // The new share is 120 / 3, with all instalments counted. What the launched row already
        // charged is not made up for; spreading the remaining 90 over two rows would give 45.
        QCOMPARE(sched("2026", 1, 2).valor, 40.0);
        QCOMPARE(sched("2026", 2, 3).valor, 40.0);
        QCOMPARE(sched("2025", 1, 1).valor, 20.0);   // other year untouched
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE ANO = '2025'")), 6);

        // The one-member form touches that member only.
        const auto one = DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(150.0), 0, 0}, 2);
        QVERIFY(one.ok);
        QCOMPARE(sched("2026", 2, 2).valor, 50.0);
        QCOMPARE(sched("2026", 1, 2).valor, 40.0);
        // Member 2's launched row also survives the run made for that member alone.
        QCOMPARE(sched("2026", 2, 1).valor, 30.0);
    }

    // One bad day-month refuses the whole run. The rows of the earlier run must still be there
    // afterwards, so the dates have to be settled before any row is deleted, or the deletion
    // undone.
    void invalidDayMonthLeavesScheduleUntouched()
    {
        addCategory(1, QStringLiteral("EF"), QStringLiteral("S"), 100);
        addMember(1, QStringLiteral("EF"), QDate(2000, 1, 1));
        setInstalments({{"0101", "3101"}, {"0105", "3105"}});
        QVERIFY(DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(100.0), 0, 0}).ok);
        // The third instalment is the bad one, 31 February, after two good ones. The yearly amount
        // is also changed below, to 300, so a partial run would show up in the amounts.
        setInstalments({{"0101", "3101"}, {"0105", "3105"}, {"3102", "3103"}});
        const auto r = DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(300.0), 0, 0});
        QVERIFY(!r.ok);
        // The message quotes the offending text, so the user can find it in the instalment table.
        QVERIFY(r.error.contains(QStringLiteral("3102")));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS")), 2);
        QCOMPARE(sched("2026", 1, 1).valor, 50.0);
        QCOMPARE(sched("2026", 1, 2).valor, 50.0);
    }

    // An empty instalment table is no error, unlike a bad date. The run succeeds, deletes the open
    // rows, inserts nothing and reports the cause through noInstalments. The launched row stays,
    // which is the one row counted at the end.
    void noInstalmentsClearsUnprocessedRows()
    {
        addCategory(1, QStringLiteral("EF"), QStringLiteral("S"), 100);
        addMember(1, QStringLiteral("EF"), QDate(2000, 1, 1));
        setInstalments({{"0101", "3101"}, {"0105", "3105"}});
        QVERIFY(DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(100.0), 0, 0}).ok);
        run(QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'S' WHERE PREST_QUOTA = 1"));
        setInstalments({});
        const auto r = DuesSchedule::generate(club(), QStringLiteral("2026"), {Money4::fromDouble(100.0), 0, 0});
        QVERIFY(r.ok);
        QCOMPARE(r.inserted, 0);
        QVERIFY(r.noInstalments);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS")), 1);
    }

    // ---- fee tables and their history ----

    void joiningFeeInstalmentTotal_data()
    {
        QTest::addColumn<QList<double>>("percs");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("complete");
        QTest::newRow("50 + 50") << QList<double>{50, 50} << 100.0 << true;
        QTest::newRow("50 + 30 + 30") << QList<double>{50, 30, 30} << 110.0 << false;
        QTest::newRow("none") << QList<double>{} << 0.0 << false;
        QTest::newRow("thirds to the cent") << QList<double>{33.33, 33.33, 33.34} << 100.0 << true;
        QTest::newRow("tenths") << QList<double>{10.1, 20.2, 69.7} << 100.0 << true;
        QTest::newRow("99.99") << QList<double>{33.33, 33.33, 33.33} << 99.99 << false;
    }
    void joiningFeeInstalmentTotal()
    {
        QFETCH(QList<double>, percs);
        QFETCH(double, total);
        QFETCH(bool, complete);
        const FeeTable t(FeeKind::Joias);
        // The number is asked for anew on each pass, as each write moves it on by one. The
        // percentage goes in as text with a decimal comma, the way a user types it. In this table
        // the second value is a percentage, where the dues table has the emission day-month.
        for (double p : percs)
            t.writeInstalment(club(), {t.nextInstalmentNumber(club()), QString::number(p).replace('.', ','), 30});
        QCOMPARE(t.totalPercent(club()), total);
        QCOMPARE(FeeTable::totalIsComplete(t.totalPercent(club())), complete);
    }

    // The next number is the highest one in use plus one, and 1 for an empty table. Gaps are not
    // filled: after 1, 2 and 4 comes 5, not 3.
    void instalmentNumbering()
    {
        const FeeTable t(FeeKind::Joias);
        QCOMPARE(t.nextInstalmentNumber(club()), 1);
        for (int n : {1, 2, 4})
            t.writeInstalment(club(), {n, 10.0, 0});
        QCOMPARE(t.nextInstalmentNumber(club()), 5);
        t.writeInstalment(club(), {2, QStringLiteral("12,5"), QStringLiteral("45")});   // replaces row 2
        // Still three rows, as writing an existing number replaces that row. Index 1 is number 2,
        // since the list comes in order of number.
        QCOMPARE(t.instalments(club()).size(), 3);
        QCOMPARE(t.instalments(club()).at(1).a.toDouble(), 12.5);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, t.writeInstalment(club(), {7, QStringLiteral("abc"), 1}));
        t.deleteInstalment(club(), 4);
        // With 4 gone the highest number is 2. This also proves that the refused instalment 7 left
        // no row behind, for otherwise the answer would be 8.
        QCOMPARE(t.nextInstalmentNumber(club()), 3);
    }

    // save() compares the new values with the stored row, writes one history row for each field
    // that differs and returns how many it wrote. It relies on loadOrCreate() having made the row
    // with its defaults, which are the old values of the first change.
    void saveWritesOneHistoryRowPerChangedField()
    {
        const FeeTable t(FeeKind::Joias);
        const QVariantMap created = t.loadOrCreate(club());
        QCOMPARE(created.value("ATRS_SN").toString(), QStringLiteral("N"));
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_JOIAS")), 1);
        t.loadOrCreate(club());   // not created twice
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_JOIAS")), 1);

        const QDate day(2026, 12, 14);
        // From the default 0 to 12.5: one change, one history row.
        QCOMPARE(t.save(club(), {{"JOIA_VALOR", QStringLiteral("12,5")}}, "ANA", day, now), 1);
        // three fields changed: three rows, same DATA, consecutive DETAIL, field-table order
        QCOMPARE(t.save(club(),
                        {{"JOIA_VALOR", 15}, {"PEN_PERC", QStringLiteral("10")}, {"PER_MENSAL", QStringLiteral("S")}},
                        "ANA", day, now),
                 3);
        QCOMPARE(t.save(club(), {{"JOIA_VALOR", 15}}, "ANA", day, now), 0);   // baseline refreshed
        QSqlQuery q = db::exec(club(), QStringLiteral("SELECT DATA, DETAIL, CAMPO, OLDVALOR, NEWVALOR, UTILIZADOR, "
                                                      "CAMPO_DESCRI_L0, CAMPO_DESCRI_L1, JUSTIFICADO, TIPO "
                                                      "FROM CLB_JOIASALTER ORDER BY DETAIL"));
        // The expected part of one history row: its number within the day, the number of the
        // changed field, and both values as text.
        struct R {
            int detail, campo;
            QString oldv, newv;
        };
        // The numbering runs on across saves filed under the same date: the first save wrote 1,
        // the second wrote 2 to 4. Within a save the rows follow the field numbers 1, 3 and 7.
        // Amounts appear with a decimal comma and without trailing zeros.
        const QList<R> want{{1, 1, "0", "12,5"}, {2, 1, "12,5", "15"}, {3, 3, "0", "10"}, {4, 7, "N", "S"}};
        for (const R &w : want) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("2026-12-14"));
            QCOMPARE(q.value(1).toInt(), w.detail);
            QCOMPARE(q.value(2).toInt(), w.campo);
            QCOMPARE(q.value(3).toString().trimmed(), w.oldv);
            QCOMPARE(q.value(4).toString().trimmed(), w.newv);
            QCOMPARE(q.value(5).toString().trimmed(), QStringLiteral("ANA"));
            QCOMPARE(q.value(8).toString(), QStringLiteral("N"));
            QCOMPARE(q.value(9).toString(), QStringLiteral("M"));
        }
        // No fifth row: the save that changed nothing left no trace.
        QVERIFY(!q.next());
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_JOIASALTER WHERE CAMPO = 1 AND CAMPO_DESCRI_L1 = 'Entrance fee'")), 2);
        QCOMPARE(stored("CLB_JOIAS").value("JOIA_VALOR").toDouble(), 15.0);
    }

    // The first value is good and the second is not a number. Neither may reach the table, and no
    // history row may claim a change, so all values have to pass before the save takes effect.
    void badValueSavesNothing()
    {
        const FeeTable t(FeeKind::Quotas);
        t.loadOrCreate(club());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 t.save(club(), {{"QUOTA_VALOR", 50}, {"ATRS_DIAS", QStringLiteral("dez")}}, "ANA",
                                        QDate(2026, 1, 1), now));
        QCOMPARE(stored("CLB_QUOTAS").value("QUOTA_VALOR").toDouble(), 0.0);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_QUOTASALTER")), 0);
    }

    void duesSuspensionReductionIsField16()
    {
        const FeeTable t(FeeKind::Quotas);
        t.loadOrCreate(club());
        t.save(club(), {{"PERC_SUSPENSAO", 10}}, "ANA", QDate(2026, 1, 1), now);
        // Clears the row written by the first save, so that the query below can only find the
        // change from 10 to 20.
        run(QStringLiteral("DELETE FROM CLB_QUOTASALTER"));
        QCOMPARE(t.save(club(), {{"PERC_SUSPENSAO", 20}}, "RUI", QDate(2026, 2, 1), now), 1);
        QSqlQuery q = db::exec(club(), QStringLiteral("SELECT CAMPO, OLDVALOR, NEWVALOR, CAMPO_DESCRI_L0 FROM CLB_QUOTASALTER"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 16);
        QCOMPARE(q.value(1).toString().trimmed(), QStringLiteral("10"));
        QCOMPARE(q.value(2).toString().trimmed(), QStringLiteral("20"));
        QCOMPARE(q.value(3).toString().trimmed(), QStringLiteral("% Redução Suspensão"));
    }

    // A history row goes from open to justified and back. justify() and cancelJustification()
    // answer Done when they changed the row, Unchanged when it was already in that state, and
    // NotFound when the key matches no row.
    void justifyAndWithdraw()
    {
        const FeeTable t(FeeKind::Quotas);
        t.loadOrCreate(club());
        t.save(club(), {{"QUOTA_VALOR", 100}, {"PEN_VALOR", 5}}, "ANA", QDate(2026, 3, 1), now);
        const ChangeHistory h = feeHistory(FeeKind::Quotas);
        // The key of a history row is code, date, number within the day and type. The save above
        // changed two fields on one date, so the two keys differ only in the number.
        const HistoryRow r1{1, "2026-03-01", 1, "M"}, r2{1, "2026-03-01", 2, "M"};
        const QString longText = QStringLiteral("Aprovado em assembleia geral de Março");
        QCOMPARE(h.justify(club(), r1, longText, "RUI", now), ChangeHistory::Outcome::Done);
        // A second justification does not overwrite the first: text, user and moment all stay
        // those of RUI, as the query below confirms.
        QCOMPARE(h.justify(club(), r1, "Outro", "ZE", now.addDays(1)), ChangeHistory::Outcome::Unchanged);
        QSqlQuery q = db::exec(club(), QStringLiteral("SELECT JUSTIFICACAO, DATAJUSTIFICACAO, UTILJUSTIFICACAO, JUSTIFICADO "
                                                      "FROM CLB_QUOTASALTER WHERE DETAIL = 1"));
        QVERIFY(q.next());
        // The stored text is cut to 20 characters.
        QCOMPARE(q.value(0).toString().trimmed(), longText.left(20));
        QCOMPARE(q.value(1).toString().trimmed(), QStringLiteral("2026-12-14 10:00:00"));   // the first moment stays
        QCOMPARE(q.value(2).toString().trimmed(), QStringLiteral("RUI"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("S"));

        QCOMPARE(h.justify(club(), r2, longText, "RUI", now), ChangeHistory::Outcome::Done);
        // Both rows now hold the same cut text, and the list of earlier texts shows it a single
        // time.
        QCOMPARE(h.justificationTexts(club()), QStringList{longText.left(20)});   // offered once

        QCOMPARE(h.cancelJustification(club(), r1), ChangeHistory::Outcome::Done);
        QCOMPARE(h.cancelJustification(club(), r1), ChangeHistory::Outcome::Unchanged);
        // A withdrawal clears the text and the user as well as the flag, so the row can be
        // justified again as if new.
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_QUOTASALTER WHERE DETAIL = 1 AND JUSTIFICADO = 'N' "
                                      "AND JUSTIFICACAO IS NULL AND UTILJUSTIFICACAO IS NULL")),
                 1);
        // justified again after a withdrawal; an empty text is allowed
        QCOMPARE(h.justify(club(), r1, QString(), "ZE", now), ChangeHistory::Outcome::Done);
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM CLB_QUOTASALTER WHERE JUSTIFICADO = 'S'")), 2);
        // Both lookups miss by one part of the key: here the number, in the next line the date.
        QCOMPARE(h.justify(club(), {1, "2026-03-01", 99, "M"}, "x", "ZE", now), ChangeHistory::Outcome::NotFound);
        QCOMPARE(h.cancelJustification(club(), {1, "2026-03-02", 1, "M"}), ChangeHistory::Outcome::NotFound);
    }

    void historyWindowOrdersAndFiltersByDate()
    {
        const FeeTable t(FeeKind::Joias);
        t.loadOrCreate(club());
        // written out of date order, across months and years (text order of a d/m/y date would
        // put 05/01/2026 before 31/12/2025 and 10/02/2025)
        const QList<QDate> days{QDate(2026, 1, 5), QDate(2025, 12, 31), QDate(2026, 10, 1), QDate(2025, 2, 10),
                                QDate(2025, 12, 14), QDate(2025, 12, 13)};
        // Raised on each pass, because a save with an unchanged value would write no history row
        // for that date.
        double v = 1;
        for (const QDate &d : days)
            t.save(club(), {{"JOIA_VALOR", v++}}, "ANA", d, now);
        const ChangeHistory h = feeHistory(FeeKind::Joias);
        // one year back from the working date 2026-12-14: 2025-12-14 is inside, 2025-12-13 outside
        const QDate from = QDate(2026, 12, 14).addDays(-365);
        QCOMPARE(from, QDate(2025, 12, 14));
        // The bound date goes through dateText(), so that it has the same form as the stored DATA.
        // The start day itself is included, and the rows come in date order whatever order they
        // were written in.
        QSqlQuery q = db::exec(club(), h.windowSql(),
                               {{":WCODIGO", 1}, {":WDATAHIST", ChangeHistory::dateText(from)}});
        QStringList got;
        while (q.next())
            got << q.value(QStringLiteral("DATA")).toString();
        QCOMPARE(got, (QStringList{"2025-12-14", "2025-12-31", "2026-01-05", "2026-10-01"}));
    }

    // The text form of old and new values in the history: decimal comma, no trailing zeros,
    // rounding noise removed (0.1 + 0.2 gives "0,3"), NULL as empty text and flags trimmed.
    void valueTexts_data()
    {
        QTest::addColumn<QVariant>("value");
        // The enum travels as an int, which test columns accept as it is, and is cast back in the
        // test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.5") << QVariant(12.5) << int(HistoryField::Float) << "12,5";
        QTest::newRow("15.0") << QVariant(15.0) << int(HistoryField::Float) << "15";
        QTest::newRow("0.1 + 0.2") << QVariant(0.1 + 0.2) << int(HistoryField::Float) << "0,3";
        QTest::newRow("null float") << QVariant() << int(HistoryField::Float) << "";
        QTest::newRow("whole") << QVariant(45) << int(HistoryField::Whole) << "45";
        QTest::newRow("whole as text") << QVariant(QStringLiteral("7")) << int(HistoryField::Whole) << "7";
        QTest::newRow("flag") << QVariant(QStringLiteral("S ")) << int(HistoryField::Text) << "S";
    }
    void valueTexts()
    {
        QFETCH(QVariant, value);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(ChangeHistory::valueText(value, HistoryField::Kind(kind)), text);
    }

    // ---- member parameters ----

    void memberParametersRows()
    {
        // On an empty table this creates row 1 with its default values, which the next checks read
        // back.
        const QVariantMap p = MemberParams::params().loadOrCreate(club());
        QCOMPARE(p.value("CODIGO").toInt(), 1);
        QCOMPARE(p.value("LEFT_LOGO").toInt(), 1);
        QCOMPARE(p.value("LEFT_DESCRIEMPR").toInt(), 22);
        MemberParams::letterhead().loadOrCreate(club());
        QCOMPARE(countOf(QStringLiteral("SELECT COUNT(*) FROM FACTURAOBS WHERE CODIGO = 1")), 1);

        // The first map goes to the member parameters, the second to the letterhead row. Numbers
        // arrive as text from the form.
        MemberParams::save(club(),
                           {{"SOC_NOMESOCIO", "S"}, {"MAXDIASATRASO", ""}, {"FILHOS_FIMSOCIO_ANOS", "25"},
                            {"PATHFOTOS", "C:\\Fotos\\"}, {"SIT_INACTIVO", ""}},
                           {{"LOGODES1", "Clube"}, {"LOGOTAM1", "12"}});
        const QVariantMap after = stored("CLB_PARAMTABLES");
        QCOMPARE(after.value("SOC_NOMESOCIO").toString(), QStringLiteral("S"));
        // An empty numeric field is stored as NULL, not as 0, so "not set" stays distinct from a
        // real zero.
        QVERIFY(after.value("MAXDIASATRASO").isNull());
        QCOMPARE(after.value("FILHOS_FIMSOCIO_ANOS").toInt(), 25);
        QCOMPARE(stored("FACTURAOBS").value("LOGOTAM1").toInt(), 12);

        // a bad number in either row writes neither
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 MemberParams::save(club(), {{"SOC_NOMESOCIO", "N"}}, {{"LOGOTAM2", "grande"}}));
        QCOMPARE(stored("CLB_PARAMTABLES").value("SOC_NOMESOCIO").toString(), QStringLiteral("S"));
    }

    // Both checks return an empty text when the value is accepted and the message to show when it
    // is not. A blank value is accepted, since the field may be left empty.
    void memberParameterLookups()
    {
        addCategory(3, QStringLiteral("JV"), QStringLiteral("S"), 50);
        run(QStringLiteral("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO) VALUES (4, 'IN', 'Inactivo')"));
        QVERIFY(MemberParams::checkCategory(club(), QString()).isEmpty());
        // The sigla is matched without regard to case.
        QVERIFY(MemberParams::checkCategory(club(), QStringLiteral("jv")).isEmpty());
        QCOMPARE(MemberParams::checkCategory(club(), QStringLiteral("XX")), QStringLiteral("Categoria Inexistente ... <Enter>"));
        QString label;
        // Situations are looked up by number, unlike categories. On a match the label receives
        // sigla and name together.
        QVERIFY(MemberParams::checkSituation(club(), QStringLiteral("4"), &label).isEmpty());
        QCOMPARE(label, QStringLiteral("IN Inactivo"));
        QCOMPARE(MemberParams::checkSituation(club(), QStringLiteral("5"), &label), QStringLiteral("Situacao Inexistente ... <Enter>"));
        // A failed lookup empties the label, so the text of the previous situation does not stay
        // on show.
        QVERIFY(label.isEmpty());
        // The whole text must be a number; "4a" is not read as 4, although situation 4 exists.
        QVERIFY(!MemberParams::checkSituation(club(), QStringLiteral("4a"), &label).isEmpty());
        QVERIFY(MemberParams::checkSituation(club(), QStringLiteral(" "), &label).isEmpty());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc code has to be included after it.
RZ_TEST_MAIN(tst_fees_rules, TstFeesRules)
#include "tst_fees_rules.moc"
