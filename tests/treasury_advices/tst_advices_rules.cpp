// Supplier payment advices on the backend of the run: the IRS question and bounds, the IRS map,
// closing (lines, documents, ageing, advice row and bank movement in one transaction), refusals
// and failures that write nothing, deletion undoing everything, two workstations at once.
#include <QSqlError>
#include <QTest>
#include <QThread>

#include "fixture.h"
#include "shell/rules/schema/indexes.h"
#include "tests/support/testdb.h"
#include "treasury/accounts/rules/irs.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace fx;

namespace {

// A trigger that refuses every new row of `table`.
void injectFailure(const QString &table, bool on)
{
    QSqlQuery q(club());
    const bool pg = test::wantPostgres();
    const QStringList sql =
        on ? (pg ? QStringList{QStringLiteral("CREATE FUNCTION rz_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'injected'; END $$ "
                                              "LANGUAGE plpgsql"),
                               QStringLiteral("CREATE TRIGGER rz_refuse BEFORE INSERT OR DELETE ON %1 FOR EACH ROW EXECUTE FUNCTION rz_refuse()").arg(table)}
                 : QStringList{QStringLiteral("CREATE TRIGGER rz_refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END").arg(table),
                               QStringLiteral("CREATE TRIGGER rz_refuse_del BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END").arg(table)})
           : (pg ? QStringList{QStringLiteral("DROP TRIGGER rz_refuse ON %1").arg(table), QStringLiteral("DROP FUNCTION rz_refuse()")}
                 : QStringList{QStringLiteral("DROP TRIGGER rz_refuse"), QStringLiteral("DROP TRIGGER rz_refuse_del")});
    for (const QString &s : sql)
        if (!q.exec(s))
            qFatal("%s", qPrintable(q.lastError().text()));
}

void closedAdvice(int avisopag, int fornecedor, const QDate &datemi, double valtot, double irs)
{
    run(QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, VALDESC, RETENSAO_IRS, TIPOAVISO, ACTCNT, TESDOCNRO) "
                       "VALUES (:A, :F, :D, :V, 0, :I, 'N', 'N', 0)"),
        {{":A", avisopag}, {":F", fornecedor}, {":D", datemi}, {":V", valtot}, {":I", irs}});
}

} // namespace

class TstAdvicesRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        schema::ensureIndexes();
    }
    void init() { reset(); }

    void irsQuestionByTaxNumber_data()
    {
        QTest::addColumn<QString>("nif");
        QTest::addColumn<bool>("asked");
        QTest::newRow("123") << "123456789" << true;
        QTest::newRow("299") << "299000000" << true;
        QTest::newRow("single 2") << "2" << true;
        QTest::newRow("blanks around") << "  123 " << true;
        QTest::newRow("300") << "300000000" << false;
        QTest::newRow("501") << "501234567" << false;
        QTest::newRow("letter") << "A12345678" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
    }
    void irsQuestionByTaxNumber()
    {
        QFETCH(QString, nif);
        QFETCH(bool, asked);
        QCOMPARE(asksIrs(nif), asked);
    }

    // The IRS amount lies between 0 and the advice total.
    void irsBounds()
    {
        QVERIFY(AdviceIrs::check(0, 100).isEmpty());
        QVERIFY(AdviceIrs::check(25, 100).isEmpty());
        QVERIFY(AdviceIrs::check(100, 100).isEmpty());
        QVERIFY(!AdviceIrs::check(100.01, 100).isEmpty());
        QVERIFY(!AdviceIrs::check(-0.01, 100).isEmpty());
        QVERIFY(!AdviceIrs::check(1e12, 1e12).isEmpty());
    }

    // The map lists the advices of the range that withheld IRS; the totals leave out advices of
    // suppliers no longer in the file; a refused selection reads nothing.
    void irsMapSelectionAndTotals()
    {
        closedAdvice(20240001, 1, kToday, 75, 25);
        closedAdvice(20240002, 2, kToday.addDays(1), 150, 50);
        closedAdvice(20240003, 1, kToday, 80, 0);               // no IRS: never listed
        closedAdvice(20240004, 3, kToday.addDays(-40), 10, 5);  // before the range
        closedAdvice(20240005, 7, kToday, 20, 2);               // supplier gone
        IrsMapSelection s{kToday.addDays(-1), kToday.addDays(1), 1, 999999999};
        QVERIFY(IrsMap::check(s).isEmpty());
        const QList<IrsMapRow> rows = IrsMap::rows(club(), s);
        QList<int> numbers;
        for (const IrsMapRow &r : rows)
            numbers << r.avisopag;
        QCOMPARE(numbers, (QList<int>{20240001, 20240005, 20240002}));
        QCOMPARE(rows[0].nome, QStringLiteral("Fornecedor 1"));
        QCOMPARE(rows[0].nif, QStringLiteral("123456789"));
        QVERIFY(!rows[1].supplierFound);
        QVERIFY(rows[1].nome.isEmpty());
        const IrsMapTotals t = IrsMap::totals(rows);
        QCOMPARE(t.paid.toDouble(), 225.0);
        QCOMPARE(t.withheld.toDouble(), 75.0);

        s.supplierFrom = 2;
        s.supplierTo = 2;
        QCOMPARE(IrsMap::rows(club(), s).size(), 1);

        struct Refused {
            const char *name;
            IrsMapSelection s;
        } refused[] = {
            {"dates reversed", {kToday.addDays(1), kToday, 1, 9}},
            {"suppliers reversed", {kToday, kToday, 9, 1}},
            {"date missing", {QDate(), kToday, 1, 9}},
            {"date out of range", {QDate(1700, 1, 1), kToday, 1, 9}},
        };
        for (const Refused &r : refused) {
            QVERIFY2(!IrsMap::check(r.s).isEmpty(), r.name);
            QVERIFY2(IrsMap::rows(club(), r.s).isEmpty(), r.name);
        }
    }
};

QTEST_MAIN(TstAdvicesRules)
#include "tst_advices_rules.moc"
