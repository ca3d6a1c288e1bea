// Dues launch, late-payment penalties and manual account upkeep on the backend of the run.
#include <QSqlQuery>
#include <QTest>
#include <atomic>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/documents/maintenance.h"
#include "members/accounts/rules/dues/launch.h"
#include "members/accounts/rules/dues/penalties.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;

namespace {

// Shared working date: it lies after the January and April instalments and before the July one.
// The day counts and ageing buckets expected below are measured from it, so moving it changes most
// expected values.
const QDate kToday(2024, 4, 20);

using rz::test::club;
using rz::test::run;
using rz::test::val;

// Writes the member with ACTIVO as 'S' or 'N', the flag that decides whether his schedule rows can
// be launched.
void putMember(int socio, bool active = true)
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, ACTIVO) VALUES (:C, :N, :A, :S)"),
        {{":C", socio}, {":N", QStringLiteral("SOCIO %1").arg(socio)}, {":A", QStringLiteral("FAM %1").arg(socio)},
         {":S", active ? QStringLiteral("S") : QStringLiteral("N")}});
}

// Four instalments emitted 15/01, 15/04, 15/07, 15/10.
void putInstalments()
{
    // The emission is day and month as four digits: i = 1 gives "1501", i = 4 gives "1510". The
    // zero padding matters, as January would otherwise become "151". The launch date rule compares
    // schedule dates with these values.
    for (int i = 1; i <= 4; ++i)
        run(QStringLiteral("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (:N, :E, :V)"),
            {{":N", i}, {":E", QStringLiteral("15%1").arg((i - 1) * 3 + 1, 2, 10, QLatin1Char('0'))}, {":V", QStringLiteral("2805")}});
}

// ANO is taken from the schedule date, and a missing due date becomes that date plus 30 days:
// 15/01/2024 falls due on 14/02, 66 days before kToday, while 15/04 falls due on 15/05 and is not
// yet overdue. Passing 'S' as done makes a row that counts as already launched.
void putSchedule(int socio, int prest, const QDate &date, double valor = 30, const QDate &due = {}, const QString &done = QStringLiteral("N"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
                       "VALUES (:A, :S, :P, :D, :V, 'X', :X, :F)"),
        {{":A", QString::number(date.year())}, {":S", socio}, {":P", prest}, {":D", date}, {":V", due.isValid() ? due : date.addDays(30)},
         {":X", valor}, {":F", done}});
}

// Inserts an open document whose value, amount to pay and balances all equal valor; without a due
// date it is due on its emission date. A credit note gets DEBCRE 'C' but its SVALAPAGAR stays
// positive here, so a test that needs the signed amount must set it afterwards.
void putDocument(int socio, const QString &tipdoc, int docnro, const QDate &datemi, double valor = 10, const QDate &datvenc = {},
                 int nropag = 0, const QString &penalidade = QStringLiteral("N"))
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, "
                       "NROPAG, NRDIAS, SALDO, SVALAPAGAR, PENALIDADE, NOTACRED, OBSERV) VALUES (:S, :T, :N, :E, :V, :X, :X2, 'N', :DC, :NP, 0, "
                       ":X3, :X4, :P, 0, :O)"),
        {{":S", socio}, {":T", tipdoc}, {":N", docnro}, {":E", datemi}, {":V", datvenc.isValid() ? datvenc : datemi},
         {":X", valor}, {":X2", valor}, {":DC", tipdoc == QStringLiteral("N/Crédito") ? QStringLiteral("C") : QStringLiteral("D")},
         {":NP", nropag}, {":X3", valor}, {":X4", valor}, {":P", penalidade}, {":O", tipdoc + QStringLiteral(" doc")}});
}

// The column name is put into the SQL text because a placeholder can stand for a value but not for
// an identifier. The result is text, so callers convert it, and cut dates to their first ten
// characters before parsing them.
QString col(int socio, const QString &tipdoc, int docnro, const QString &column)
{
    return val(QStringLiteral("SELECT %1 FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N").arg(column),
               {{":S", socio}, {":T", tipdoc}, {":N", docnro}})
        .toString();
}

// A NULL bucket converts to 0.0 as well, so tests that must show that no ageing row exists count
// the rows of CLB_CLIVALCOB instead.
double ageing(int socio, const QString &column)
{
    return val(QStringLiteral("SELECT %1 FROM CLB_CLIVALCOB WHERE CODIGO = :C").arg(column), {{":C", socio}}).toDouble();
}

// "socio/prest" of the launched schedule rows, in order.
QStringList launchedRows()
{
    QStringList out;
    // The ORDER BY makes the list comparable with a literal one. Rows inserted with done = 'S' by
    // a fixture would show up here too, not just those a launch marked.
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT SOCIONRO, PREST_QUOTA FROM CLB_SOCIOSQUOTAS WHERE PROCESSADA = 'S' ORDER BY SOCIONRO, PREST_QUOTA"));
    while (q.next())
        out << QStringLiteral("%1/%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
    return out;
}

// Leaves exactly one parameter row in the given table, CLB_QUOTAS for dues or CLB_JOIAS for
// joining fees. An empty periodFlag leaves all period flags at 'N', which is read as a single
// penalty.
void setPenalties(const QString &table, double fixed, double percent, int grace, const QString &periodFlag, int otherDays = 0)
{
    run(QStringLiteral("DELETE FROM ") + table);
    run(QStringLiteral("INSERT INTO %1 (CODIGO, PEN_VALOR, PEN_PERC, ATRS_DIAS, PER_UNICA, PER_MENSAL, PER_BIMENSAL, PER_TRIMESTRAL, "
                       "PER_QUADRIMESTRAL, PER_SEMESTRAL, PER_ANUAL, PER_OUTRA, PER_OUTRADIAS) VALUES (1, :F, :P, :G, 'N', 'N', 'N', 'N', "
                       "'N', 'N', 'N', 'N', :O)").arg(table),
        {{":F", fixed}, {":P", percent}, {":G", grace}, {":O", otherDays}});
    // The update needs no WHERE, since the delete and insert above leave one row in the table.
    if (!periodFlag.isEmpty())
        run(QStringLiteral("UPDATE %1 SET %2 = 'S'").arg(table, periodFlag));
}

// The rows the launch screen lists for a date (the launch's list statement), "member/instalment".
QStringList listedRows(const DuesLaunch &launch, const QDate &d)
{
    // Runs the launch's own statement with its own parameters, so the tests check the real
    // selection and not a copy of it. It relies on member and instalment being the first two
    // columns.
    const DuesLaunch::List list = launch.rowsToLaunchList(d);
    QStringList rows;
    QSqlQuery q = db::exec(club(), list.sql, list.params);
    while (q.next())
        rows << QStringLiteral("%1/%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
    return rows;
}

} // namespace

// Qt Test runs initTestCase once and init before each test function. The databases live as long as
// the test object and are shared by all tests, so isolation rests on init emptying the tables, not
// on fresh databases.
class TstDuesRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = test::indexedDatabases(kToday);
    }
    // Also called by hand inside launchDateRule, where several scenarios run in one test function
    // and each needs empty tables.
    void init()
    {
        // A test that writes to a table not listed here would leave its rows to the tests after
        // it, so a new table has to be added to this list.
        for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLICOBREC", "CLB_CLIVALCOB", "CLB_SOCIOS", "CLB_SOCIOSQUOTAS",
                              "CLB_QUOTASPRESTACOES", "CLB_QUOTAS", "CLB_JOIAS", "WORK_PENALIDADES"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        session::setDataTrabalho(kToday);
        // The instalments were deleted with the other tables, and the launch needs them to
        // recognise processing dates and to write texts such as "2/4".
        putInstalments();
    }

    // The processing date and the rows a launch on it charges.
    void launchDateRule()
    {
        struct Sched {
            int socio, prest;
            QDate date;
        };
        // One scenario: the rows put in the database, then the expected processing date d and the
        // expected launched rows. An invalid d means that there is nothing to launch, and the
        // launch itself is then skipped.
        struct Case {
            const char *name;
            std::vector<Sched> rows;
            std::vector<int> inactive;
            std::vector<std::pair<int, QDate>> quotaDocs;   // member, emission date of an existing dues document
            QDate workingDate;
            QDate d;
            QStringList launched;
        };
        const QDate jan(2024, 1, 15), apr(2024, 4, 15), jul(2024, 7, 15);
        // In the fourth case 10/01 does not match the 15/01 of instalment 1, so the date comes
        // from member 2's April row, yet a launch on 15/04 takes the January row along, giving 1/1
        // and 2/2. An existing dues document holds a member back when its emission date is the
        // launched date: a January one blocks the January launch, an April one does not.
        const std::vector<Case> cases = {
            {"earliest pending date; later ones wait", {{1, 1, jan}, {1, 2, apr}, {2, 2, apr}}, {}, {}, kToday, jan, {"1/1"}},
            {"nothing up to the working date", {{1, 3, jul}}, {}, {}, kToday, {}, {}},
            {"another year's rows do not count", {{1, 1, QDate(2023, 1, 15)}}, {}, {}, kToday, {}, {}},
            {"a date off its instalment's day-month sets no date but is launched up to it",
             {{1, 1, QDate(2024, 1, 10)}, {2, 2, apr}}, {}, {}, kToday, apr, {"1/1", "2/2"}},
            {"a member charged on the date gets nothing", {{1, 1, jan}, {1, 2, apr}}, {}, {{1, jan}}, kToday, jan, {}},
            {"a member charged on the date is skipped for all his rows", {{1, 1, jan}, {1, 2, apr}, {2, 2, apr}}, {}, {{1, apr}}, kToday,
             jan, {"1/1"}},
            {"an inactive member's rows stay pending", {{1, 1, jan}, {2, 1, jan}}, {2}, {}, kToday, jan, {"1/1"}},
            {"only inactive members: nothing to launch", {{2, 1, jan}}, {2}, {}, kToday, {}, {}},
        };
        for (const Case &c : cases) {
            init();
            // A set, because a member with several schedule rows must be inserted once.
            QSet<int> members;
            for (const Sched &s : c.rows)
                members.insert(s.socio);
            for (int m : members)
                putMember(m, std::find(c.inactive.begin(), c.inactive.end(), m) == c.inactive.end());
            for (const Sched &s : c.rows)
                putSchedule(s.socio, s.prest, s.date);
            // Existing documents get their own rising numbers, in the same form as the launched
            // ones: the year followed by five digits.
            int n = 202400900;
            for (const auto &[m, e] : c.quotaDocs)
                putDocument(m, QStringLiteral("Quota"), n++, e);
            DuesLaunch launch(club(), c.workingDate);
            const QDate d = launch.processingDate();
            // Two invalid dates compare equal, so this check also covers the cases that expect no
            // date.
            QVERIFY2(d == c.d, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), d.toString(Qt::ISODate))));
            if (!d.isValid())
                continue;
            const LaunchResult r = launch.launch(d);
            QVERIFY2(launchedRows() == c.launched, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), launchedRows().join(' '))));
            // Every row in these cases has the default value of 30, so the number of charged rows
            // equals the number of marked ones. A row with value zero would be marked without
            // being counted here.
            QCOMPARE(r.launched, int(c.launched.size()));
            // Launched documents carry the launch date as emission date, even when their schedule
            // row is older: the 10/01 row gets a document dated 15/04. Existing documents of that
            // same date are added to the expected count; for the member already charged in January
            // that is 0 + 1.
            QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE DATEMI = :D AND TIPDOC = 'Quota'"), {{":D", d}}).toInt(),
                     int(c.launched.size()) + int(std::count_if(c.quotaDocs.begin(), c.quotaDocs.end(), [&](auto &p) { return p.second == d; })));
        }

        // After a launch the next run finds the next date, and a third finds nothing.
        init();
        putMember(1);
        putSchedule(1, 1, jan);
        putSchedule(1, 2, apr);
        // One object serves all three questions, so processingDate must read the table again on
        // each call and not keep its first answer.
        DuesLaunch launch(club(), kToday);
        QCOMPARE(launch.processingDate(), jan);
        launch.launch(jan);
        QCOMPARE(launch.processingDate(), apr);
        launch.launch(apr);
        QVERIFY(!launch.processingDate().isValid());
        QVERIFY(listedRows(launch, apr).isEmpty());

        // Charged on the date after the list was read (inside a batch, not at its ends): the claim
        // passes him over; a document of another date or kind does not.
        init();
        for (int m = 1; m <= 5; ++m) {
            putMember(m);
            putSchedule(m, 1, jan);
        }
        DuesLaunch late(club(), kToday);
        // All five members go into a single batch, which puts member 3 in the middle of it with
        // members before and after him.
        late.setBatchSize(5);
        // All five are listed beforehand, so the absence of member 3 later must come from the
        // claim made when the batch is written, not from the list.
        QCOMPARE(listedRows(late, jan).size(), 5);
        // The documents come once the launch has read its list, before its first batch.
        const auto chargedMeanwhile = [&, done = false](int, int total) mutable {
            // The gauge first reports a total of 0, before the list is read, and documents
            // inserted then would already be excluded by the list. The first call with a real
            // total comes after the reading and before the first batch.
            if (done || total == 0)
                return;
            // The gauge calls back again after the batch; without this mark the same three
            // documents would be inserted twice.
            done = true;
            // Only this one matches both the kind and the launch date. Member 2's document has
            // another date and member 4's another kind, so both are still charged.
            putDocument(3, QStringLiteral("Quota"), 202400900, jan);
            putDocument(2, QStringLiteral("Quota"), 202400901, apr);
            putDocument(4, QStringLiteral("Joia"), 202400902, jan);
        };
        const LaunchResult r = late.launch(jan, chargedMeanwhile);
        QCOMPARE(launchedRows(), (QStringList{"1/1", "2/1", "4/1", "5/1"}));
        QCOMPARE(r.launched, 4);
        // The row passed over is reported as taken, apart from the four launched: 4 + 1 accounts
        // for the five rows listed.
        QCOMPARE(r.taken, 1);
    }

    // Nothing pending on the working date: the reason names the earliest pending date of an active
    // member, whatever the inactive members' or the undated rows hold.
    void nothingPendingNextDate()
    {
        // putSchedule cannot write such a row, as it derives the year from the date and fills in a
        // missing due date.
        const auto undated = [](int socio, int prest) {
            run(QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, "
                               "PROCESSADA) VALUES ('2024', :S, :P, NULL, NULL, 'X', 30, 'N')"),
                {{":S", socio}, {":P", prest}});
        };
        putMember(1);
        putMember(2, false);
        putMember(3);
        // Already launched, so its January date must not be offered as the next one.
        putSchedule(1, 1, QDate(2024, 1, 15), 30, {}, QStringLiteral("S"));
        putSchedule(1, 4, QDate(2024, 10, 15));
        putSchedule(3, 3, QDate(2024, 7, 15));
        putSchedule(2, 2, QDate(2024, 6, 1));   // inactive: not his
        undated(3, 4);
        DuesLaunch launch(club(), kToday);
        QVERIFY(!launch.processingDate().isValid());
        // The pending dates are 15/10 for member 1, 15/07 for member 3 and 01/06 for inactive
        // member 2. Leaving out the inactive member, the earliest is 15/07, and an undated row
        // must not sort ahead of it.
        QCOMPARE(launch.nothingPendingReason(), QStringLiteral("A próxima prestação a lançar é de 15/07/2024, depois da data de trabalho (20/04/2024)."));
        // Only an undated row of an active member left: nothing dated to launch, as when all are.
        run("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'S' WHERE DATA_QUOTA IS NOT NULL");
        // Member 3's undated row is still 'N' at this point, so the message depends on dated
        // pending rows and not on every row being marked.
        QCOMPARE(launch.nothingPendingReason(), QStringLiteral("Todas as prestações de 2024 já foram lançadas."));
    }

    // What a launched row writes: the document, its number, the ageing amount by days, the mark.
    void launchWrites()
    {
        putMember(1);
        putMember(2);
        putMember(3);
        // From 01/03 to 20/04 there are 30 + 20 = 50 days, which is the NRDIAS expected below and
        // places the 30.00 in the 30 to 60 day bucket.
        putSchedule(1, 2, QDate(2024, 4, 15), 30, QDate(2024, 3, 1));     // 50 days overdue
        putSchedule(2, 2, QDate(2024, 4, 15), 12.5, QDate(2024, 5, 31));  // not yet due
        putSchedule(3, 2, QDate(2024, 4, 15), 0, QDate(2024, 5, 31));     // nothing to charge
        // Its number is higher within its own year, but the 2024 series must still start at
        // 202400001.
        putDocument(9, QStringLiteral("Quota"), 202300044, QDate(2023, 12, 1));   // last year's series
        DuesLaunch launch(club(), kToday);
        const QDate d(2024, 4, 15);
        const LaunchResult r = launch.launch(d);
        // The zero row is counted apart, so two documents and two consecutive numbers come out of
        // three schedule rows.
        QCOMPARE(r.launched, 2);
        QCOMPARE(r.zero, 1);
        QCOMPARE(r.firstNumber, 202400001);
        QCOMPARE(r.lastNumber, 202400002);
        const QString q = QStringLiteral("Quota");
        // The first figure is the instalment of the schedule row, the second the four instalments
        // that putInstalments defines.
        QCOMPARE(col(1, q, 202400001, "OBSERV"), QStringLiteral("Quota 2024 - 2/4"));
        QCOMPARE(col(1, q, 202400001, "PREST1") + "/" + col(1, q, 202400001, "PREST2"), QStringLiteral("2/4"));
        QCOMPARE(col(1, q, 202400001, "NRDIAS").toInt(), 50);
        // The launch date becomes the emission date; cutting to ten characters drops any time part
        // the column may return.
        QCOMPARE(QDate::fromString(col(1, q, 202400001, "DATEMI").left(10), Qt::ISODate), d);
        // A NULL turns into an empty string, so this proves that each of these columns is filled
        // on a new document, including those whose value is zero.
        for (const char *c : {"TOTPAG", "DEBCRE", "PENALIDADE", "PRINTE", "NROPAG", "NOTACRED", "VALAPAGAR", "SALDO", "SVALAPAGAR"})
            QVERIFY(!col(2, q, 202400002, c).isEmpty());
        // Four flags read as one string: not paid, a debit, no penalty yet, and PRINTE at 'N'.
        QCOMPARE(col(2, q, 202400002, "TOTPAG") + col(2, q, 202400002, "DEBCRE") + col(2, q, 202400002, "PENALIDADE") +
                     col(2, q, 202400002, "PRINTE"),
                 QStringLiteral("NDNN"));
        QCOMPARE(col(2, q, 202400002, "SVALAPAGAR").toDouble(), 12.5);
        QCOMPARE(ageing(1, "DEB3060"), 30.0);
        // An amount not yet due goes into DEB0, with no days overdue.
        QCOMPARE(ageing(2, "DEB0"), 12.5);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLIVALCOB WHERE CODIGO = 3").toInt(), 0);
        // The zero row is marked although it produced no document; left pending, it would come
        // back at every launch.
        QCOMPARE(launchedRows(), (QStringList{"1/2", "2/2", "3/2"}));
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 3").toInt(), 0);
    }

    // A failure after the documents are written leaves the batch as it was; earlier batches stay.
    void launchFailureLeavesNothing()
    {
        for (int m = 1; m <= 4; ++m) {
            putMember(m);
            putSchedule(m, 2, QDate(2024, 4, 15));
        }
        const QDate d(2024, 4, 15);
        {
            DuesLaunch launch(club(), kToday);
            // The hook runs inside the batch, once its documents are written and before it is
            // committed, so throwing there tests that the documents are taken back along with the
            // ageing amounts and the marks.
            launch.setAfterDocuments([] { throw db::DbError(db::DbError::Other, QStringLiteral("injected")); });
            QVERIFY_THROWS_EXCEPTION(db::DbError, launch.launch(d));
            QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 0);
            QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLIVALCOB").toInt(), 0);
            // All four rows are pending again. A mark that outlived its document would leave that
            // instalment uncharged for good.
            QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE PROCESSADA = 'N'").toInt(), 4);
        }
        {
            DuesLaunch launch(club(), kToday);
            // Two batches: members 1 and 2, then members 3 and 4.
            launch.setBatchSize(2);
            int batches = 0;
            launch.setAfterDocuments([&] {
                // The first batch passes and is committed; the failure strikes the second, which
                // must not undo the first.
                if (++batches == 2)
                    throw db::DbError(db::DbError::Other, QStringLiteral("injected"));
            });
            QVERIFY_THROWS_EXCEPTION(db::DbError, launch.launch(d));
            QCOMPARE(launchedRows(), (QStringList{"1/2", "2/2"}));
            QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 2);
            // Two members at 30.00 each, in DEB0 because their instalments fall due on 15/05. The
            // amounts of the failed batch are absent.
            QCOMPARE(val("SELECT SUM(DEB0) FROM CLB_CLIVALCOB").toDouble(), 60.0);
        }
        // The next run completes the rest.
        DuesLaunch launch(club(), kToday);
        // No hook is set on this new object. The marks of the first batch are enough to tell what
        // is left, so nobody is charged twice.
        QCOMPARE(launch.launch(d).launched, 2);
        // Four documents with four different numbers: numbers tried in the failed batch can be
        // used again, but must not clash with those kept.
        QCOMPARE(val("SELECT COUNT(DISTINCT DOCNRO) FROM CLB_CLICOBMAS").toInt(), 4);
    }

    // A launch stopped on request stops between its batches: the members of the batches done are
    // launched whole (documents, ageing amounts, marks), the others keep every instalment pending
    // with nothing written; the gauge followed the rows; the next launch charges the rest.
    void launchStopsBetweenWholeMembers()
    {
        for (int m = 1; m <= 5; ++m) {
            putMember(m);
            // Two rows for each member, ten in all, so that a batch limit of three falls in the
            // middle of a member.
            putSchedule(m, 1, QDate(2024, 1, 15));
            putSchedule(m, 2, QDate(2024, 4, 15));
        }
        const QDate d(2024, 4, 15);
        DuesLaunch launch(club(), kToday);
        // The limit counts rows but gives way to whole members: three rows would split member 2,
        // so the batch grows to four. The ten rows make batches of 4, 4 and 2.
        launch.setBatchSize(3);   // members 1-2, 3-4, 5
        QList<std::pair<int, int>> steps;
        // The stop question is also asked while the list is read, so it must answer no until the
        // gauge has reported finished rows. It turns true after the first batch, at 4 of 10.
        const LaunchResult r = launch.launch(d, [&](int done, int total) { steps.append({done, total}); },
                                             [&] { return !steps.isEmpty() && steps.last().first > 0; });
        QVERIFY(r.stopped);
        QCOMPARE(r.launched, 4);
        // The steps are one before the list is read, one when the total is known and one for each
        // batch finished. There is no further step after the stop.
        QCOMPARE(steps, (QList<std::pair<int, int>>{{0, 0}, {0, 10}, {4, 10}}));
        QCOMPARE(launchedRows(), (QStringList{"1/1", "1/2", "2/1", "2/2"}));
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO > 2").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLIVALCOB WHERE CODIGO > 2").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE PROCESSADA <> 'N' AND SOCIONRO > 2").toInt(), 0);
        // Each member owes 2 x 30: the January row, due 14/02, is 66 days late and the April row
        // is not yet due. Adding the buckets checks that both amounts arrived without tying the
        // test to where each one lies.
        for (int m = 1; m <= 2; ++m)
            QCOMPARE(ageing(m, "DEB0") + ageing(m, "DEB30") + ageing(m, "DEB3060") + ageing(m, "DEB6090") + ageing(m, "DEB90120"), 60.0);
        // Asked before the first batch: nothing at all.
        const LaunchResult none = launch.launch(d, {}, [] { return true; });
        QVERIFY(none.stopped);
        QCOMPARE(none.launched, 0);
        // Still the four documents of the first run; a stop before the first batch adds nothing.
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 4);
        const LaunchResult rest = launch.launch(d);
        QVERIFY(!rest.stopped);
        // Members 3 to 5 with two rows each. The stopped launches left nothing that hinders a
        // later one.
        QCOMPARE(rest.launched, 6);
        QCOMPARE(val("SELECT COUNT(DISTINCT DOCNRO) FROM CLB_CLICOBMAS").toInt(), 10);
    }

    // "Parar" pressed as a long launch starts, while it reads the members to charge: stopped, nothing
    // charged (the read's rows dropped by the stop are taken as the stop, never as a failure).
    void launchStoppedWhileListing()
    {
        // Enough rows to make reading the list take a while, so that the stop lands during the
        // read and not between batches. One recursive statement fills the table, which is far
        // quicker than a putMember call for each member.
        const int members = 60000;
        run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, ACTIVO) WITH RECURSIVE R(I) AS (SELECT 1 UNION ALL "
                           "SELECT I + 1 FROM R WHERE I < %1) SELECT I, 'SOCIO ' || I, 'FAM', 'S' FROM R").arg(members));
        // The join with the instalments is cut to instalment 1, giving one pending row for each
        // member.
        run(QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
                           "SELECT '2024', CODIGO, P.PREST_NRO, '2024-01-15', '2024-02-28', 'X', 10, 'N' FROM CLB_SOCIOS, CLB_QUOTASPRESTACOES P "
                           "WHERE P.PREST_NRO = 1"));
        DuesLaunch launch(club(), kToday);
        LaunchResult r;
        try {
            // Stop is requested from the very first time it is asked.
            r = launch.launch(QDate(2024, 1, 15), {}, [] { return true; });
        } catch (...) {
            // Whatever is thrown counts as a failure: the interrupted read has to come back as a
            // result with stopped set, not as a database error the user would see.
            QFAIL("the stop escaped the launch");
        }
        QVERIFY(r.stopped);
        QCOMPARE(r.launched, 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE PROCESSADA <> 'N'").toInt(), 0);
    }

    // Two workstations launching the same dues at once charge each instalment once, numbers unique.
    // Both screens show the same processing date (read when they opened): the one that starts last
    // finds its rows taken, whenever it starts (a launch that started after the first one ended
    // would otherwise see the next instalment's date, rightly, and launch that).
    void concurrentLaunch()
    {
        const int members = 60;
        for (int m = 1; m <= members; ++m) {
            putMember(m);
            putSchedule(m, 1, QDate(2024, 1, 15));
            putSchedule(m, 2, QDate(2024, 4, 15));
        }
        // Read once and handed to both workstations. If each asked for itself, a late starter
        // could get the April date and charge a second instalment, and the totals below would no
        // longer hold.
        const QDate shown = DuesLaunch(club(), kToday).processingDate();
        QVERIFY(shown.isValid());
        // Atomic because both workstations add to it at the same time.
        std::atomic<int> launched{0};
        const test::AtOnce both = test::atOnce(2, QStringLiteral("LAUNCH"), [&](test::Workstation &w) {
            // Each workstation launches over its own connection, so the two meet in the database
            // as separate users do, not inside one shared object.
            DuesLaunch launch(w.conn, kToday);
            // The 60 January rows split into batches of five, which gives the two launches many
            // points at which to compete for the same rows and numbers.
            launch.setBatchSize(5);
            launched += launch.launch(shown).launched;
        });
        // Checked first, since a workstation that failed would make the counts below wrong without
        // showing the cause.
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join('\n')));
        QCOMPARE(launched.load(), members);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), members);
        QCOMPARE(val("SELECT COUNT(DISTINCT SOCIONRO) FROM CLB_CLICOBMAS").toInt(), members);
        // With 60 documents, a span of 60 between the lowest and highest number is what a series
        // without gaps gives.
        QCOMPARE(val("SELECT MAX(DOCNRO) - MIN(DOCNRO) + 1 FROM CLB_CLICOBMAS").toInt(), members);
        // All buckets together must hold 60 x 30 = 1800. An instalment charged twice would raise
        // the sum and a lost ageing update would lower it.
        QCOMPARE(val("SELECT SUM(DEB180) + SUM(DEB120180) + SUM(DEB90120) + SUM(DEB6090) + SUM(DEB3060) + SUM(DEB30) + SUM(DEB0) "
                     "FROM CLB_CLIVALCOB").toDouble(), members * 30.0);
        // Of the 120 schedule rows, only the 60 of January are marked; April stays pending.
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE PROCESSADA = 'S'").toInt(), members);
    }

    // The penalty of one document by the parameters, on a receipt dated 20/04 of a document due 15/01.
    void penaltyComputation()
    {
        // The values in p are, in order, the fixed amount, the percentage, the grace days, the
        // period in months and the days of the other period. Period 0 is a single penalty and 13
        // stands for the other period, beyond the twelve months of a yearly one.
        struct Case {
            const char *name;
            PenaltyParams p;
            bool joia;
            double open;
            QDate due;
            double expected;
        };
        const QDate jan(2024, 1, 15), r(2024, 4, 20);
        // From 15/01 to 20/04 there are three months and 96 days: monthly gives 3 x 5.00,
        // quarterly 1 x 5.00, half-yearly none, and 100 grace days are not yet used up. In the
        // other period dues first lose their grace days, 61 - 30 = 31 against 60, while a joining
        // fee compares the full 61. The last case is 3 % of 33.50, 1.005, rounded up to 1.01.
        const std::vector<Case> cases = {
            {"monthly, 10 % of 50.00, three months", {Money4::fromDouble(0), 10, 30, 1, 0}, false, 50, jan, 15.0},
            {"quarterly", {Money4::fromDouble(0), 10, 30, 3, 0}, false, 50, jan, 5.0},
            {"half-yearly: not a period yet", {Money4::fromDouble(0), 10, 30, 6, 0}, false, 50, jan, 0.0},
            {"fixed value wins over the percentage", {Money4::fromDouble(2.5), 10, 30, 1, 0}, false, 50, jan, 7.5},
            {"single", {Money4::fromDouble(2.5), 0, 30, 0, 0}, false, 50, jan, 2.5},
            {"still in its grace days", {Money4::fromDouble(2.5), 0, 100, 0, 0}, false, 50, jan, 0.0},
            {"other period, dues: 61 - 30 days not over 60", {Money4::fromDouble(2.5), 0, 30, 13, 60}, false, 50, r.addDays(-61), 0.0},
            {"other period, joining fee: 61 days over 60", {Money4::fromDouble(2.5), 0, 30, 13, 60}, true, 50, r.addDays(-61), 2.5},
            {"other period, dues past it", {Money4::fromDouble(2.5), 0, 30, 13, 60}, false, 50, r.addDays(-91), 2.5},
            {"rounded to cents", {Money4::fromDouble(0), 3, 0, 0, 0}, false, 33.5, jan, 1.01},
        };
        // Amounts are compared exactly, without tolerance, so a rounding difference of a fraction
        // of a cent fails the case.
        for (const Case &c : cases)
            QVERIFY2(penaltyFor(c.p, c.joia, Money4::fromDouble(c.open), c.due, r) == Money4::fromDouble(c.expected),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name)).arg(penaltyFor(c.p, c.joia, Money4::fromDouble(c.open), c.due, r).toString())));

        // The period flags, the last set winning; none means single.
        struct Flags {
            QStringList set;
            int period;
        };
        const std::vector<Flags> flags = {{{}, 0},
                                          {{"PER_MENSAL"}, 1},
                                          {{"PER_TRIMESTRAL"}, 3},
                                          {{"PER_SEMESTRAL"}, 6},
                                          {{"PER_ANUAL"}, 12},
                                          {{"PER_MENSAL", "PER_OUTRA"}, 13}};
        for (const Flags &f : flags) {
            // Rewrites the row for each case, so flags set by the case before do not carry over.
            setPenalties(QStringLiteral("CLB_QUOTAS"), 1, 0, 0, {}, 45);
            for (const QString &flag : f.set)
                run(QStringLiteral("UPDATE CLB_QUOTAS SET %1 = 'S'").arg(flag));
            const auto p = readPenaltyParams(club(), false);
            QVERIFY(p);
            // With PER_MENSAL and PER_OUTRA both set the result is 13 and not 1: the flags are
            // read in order and a later one overrides an earlier one.
            QCOMPARE(p->period, f.period);
            QCOMPARE(p->otherDays, 45);
        }
        // The joining fee table is empty after init, and no parameter row means no parameters, not
        // a set of zeros.
        QVERIFY(!readPenaltyParams(club(), true));
    }

    // Proposing: the user's rows replaced, open unpenalised dues and joining fees past their grace.
    void penaltyProposal()
    {
        putMember(1);
        setPenalties(QStringLiteral("CLB_QUOTAS"), 0, 10, 45, QStringLiteral("PER_MENSAL"));
        setPenalties(QStringLiteral("CLB_JOIAS"), 5, 0, 30, QStringLiteral("PER_UNICA"));
        const QDate r(2024, 4, 20);
        // The limit is strict: an age equal to the grace days is still inside the grace.
        putDocument(1, QStringLiteral("Quota"), 202400001, QDate(2024, 1, 1), 50, r.addDays(-45));    // 45 days: not past 45
        putDocument(1, QStringLiteral("Quota"), 202400002, QDate(2024, 1, 2), 50, r.addDays(-46));    // past it
        putDocument(1, QStringLiteral("Quota"), 202400003, QDate(2024, 1, 3), 50, r.addDays(-100), 0, QStringLiteral("S"));   // penalised
        putDocument(1, QStringLiteral("Joia"), 202400001, QDate(2023, 12, 1), 200, r.addDays(-31));
        // Old enough and unpenalised, but itself a penalty; accepting it would charge penalties on
        // penalties.
        putDocument(1, QStringLiteral("Penal. Quota"), 202400001, QDate(2024, 1, 3), 5, r.addDays(-100));   // not a source
        // Stale rows of this user (another member) and another user's rows.
        run("INSERT INTO WORK_PENALIDADES (UTIL, SOCIONRO, TIPDOC, DOCNRO, DATEMI, VALOR_PENALIDADE, PROCESSA) VALUES ('ANA', 7, 'Joia', 1, '2024-01-01', 9, 'N')");
        // RUI's row must survive, since the work table is shared and each user replaces just his
        // own proposal.
        run("INSERT INTO WORK_PENALIDADES (UTIL, SOCIONRO, TIPDOC, DOCNRO, DATEMI, VALOR_PENALIDADE, PROCESSA) VALUES ('RUI', 7, 'Joia', 1, '2024-01-01', 9, 'N')");

        Penalties pen(club(), QStringLiteral("ANA"), kToday);
        // The sum covers every proposed row, although none is ticked yet.
        QCOMPARE(pen.propose(1, r).toDouble(), 5.0 + 5.0);   // 10 % of 50 for one month boundary; the fixed 5.00
        const QList<PenaltyRow> rows = pen.rows(1);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].tipdoc + QString::number(rows[0].docnro), QStringLiteral("Joia202400001"));
        QCOMPARE(rows[1].tipdoc + QString::number(rows[1].docnro), QStringLiteral("Quota202400002"));
        // valor is the open amount of the document and not the penalty; valorFinal starts as the
        // computed penalty and is what the user may change before confirming.
        QCOMPARE(rows[1].valor.toDouble(), 50.0);
        QCOMPARE(rows[1].valorFinal, rows[1].penalidade);
        QVERIFY(!rows[0].processa && !rows[1].processa);
        QCOMPARE(val("SELECT COUNT(*) FROM WORK_PENALIDADES WHERE UTIL = 'ANA'").toInt(), 2);
        QCOMPARE(val("SELECT COUNT(*) FROM WORK_PENALIDADES WHERE UTIL = 'RUI'").toInt(), 1);

        // With the dues parameters cleared, the dues rows of the earlier run are not proposed again.
        setPenalties(QStringLiteral("CLB_QUOTAS"), 0, 0, 0, {});
        // With no amount, percentage or period left for dues, just the fixed 5.00 for the joining
        // fee remains. The row count that follows shows that the earlier dues row was removed from
        // the work table.
        QCOMPARE(pen.propose(1, r).toDouble(), 5.0);
        QCOMPARE(pen.rows(1).size(), 1);
        setPenalties(QStringLiteral("CLB_JOIAS"), 0, 0, 0, {});
        QCOMPARE(pen.propose(1, r).toDouble(), 0.0);
        QVERIFY(pen.rows(1).isEmpty());
    }

    // Confirming: ticked rows charged and marked, unticked left, a zero amount marks without a
    // document, a source charged meanwhile is not charged again; the account rebuilt.
    void penaltyConfirmation()
    {
        putMember(1);
        // No grace days and a single period, so each overdue document is proposed at its fixed
        // amount whatever its age.
        setPenalties(QStringLiteral("CLB_QUOTAS"), 2.5, 0, 0, QStringLiteral("PER_UNICA"));
        setPenalties(QStringLiteral("CLB_JOIAS"), 4, 0, 0, QStringLiteral("PER_UNICA"));
        putDocument(1, QStringLiteral("Quota"), 202300001, QDate(2023, 1, 1), 30, QDate(2023, 2, 1));
        putDocument(1, QStringLiteral("Quota"), 202300002, QDate(2023, 4, 1), 30, QDate(2023, 5, 1));
        putDocument(1, QStringLiteral("Quota"), 202300003, QDate(2023, 7, 1), 30, QDate(2023, 8, 1));
        putDocument(1, QStringLiteral("Quota"), 202300004, QDate(2023, 10, 1), 30, QDate(2023, 11, 1));
        putDocument(1, QStringLiteral("Joia"), 202300001, QDate(2023, 1, 1), 100, QDate(2023, 1, 31));
        Penalties pen(club(), QStringLiteral("ANA"), kToday);
        pen.propose(1, kToday);
        // An editable copy of the proposal: ticks and amounts changed here reach the database
        // through confirm alone.
        QList<PenaltyRow> rows = pen.rows(1);
        QCOMPARE(rows.size(), 5);
        // Joia 1, Quota 1 ticked; Quota 2 ticked at 0; Quota 3 unticked; Quota 4 ticked but charged meanwhile elsewhere.
        for (PenaltyRow &r : rows) {
            // The joining fee is ticked too, as its number is 202300001. Only the third dues
            // document is left out.
            r.processa = r.docnro != 202300003;
            if (r.tipdoc == QLatin1String("Quota") && r.docnro == 202300002)
                r.valorFinal = Money4();
            // The kind has to be compared along with the number, because the joining fee also has
            // number 202300001 and would otherwise get 3.75 as well.
            if (r.tipdoc == QLatin1String("Quota") && r.docnro == 202300001)
                r.valorFinal = Money4::fromDouble(3.75);
        }
        // Done after the proposal was read, so the list still offers this document as unpenalised
        // and confirm has to check the mark again when it writes.
        run("UPDATE CLB_CLICOBMAS SET PENALIDADE = 'S' WHERE TIPDOC = 'Quota' AND DOCNRO = 202300004");
        const PenaltyResult res = pen.confirm(1, rows);
        // The numbers belong to 2024, the year of the working date, although the documents
        // penalised are from 2023.
        QCOMPARE(res.numbers, (QList<int>{202400001, 202400001}));   // one "Penal. Joia", one "Penal. Quota", each its own series
        // The joining fee and the first two dues. The second had its amount set to zero, so it
        // counts as marked but adds no number to the list above.
        QCOMPARE(res.marked, 3);
        QCOMPARE(res.taken, 1);
        QCOMPARE(col(1, "Penal. Quota", 202400001, "VALDOC").toDouble(), 3.75);
        // The text names the year of the penalised document, not the year in which the penalty is
        // charged.
        QCOMPARE(col(1, "Penal. Quota", 202400001, "OBSERV"), QStringLiteral("Penalidade Qt 2023"));
        QCOMPARE(col(1, "Penal. Quota", 202400001, "FLAG_PAGMTO"), QStringLiteral("*"));
        QCOMPARE(col(1, "Penal. Joia", 202400001, "OBSERV"), QStringLiteral("Penalidade Joia 2023"));
        QCOMPARE(col(1, "Penal. Joia", 202400001, "VALDOC").toDouble(), 4.0);
        QCOMPARE(QDate::fromString(col(1, "Penal. Joia", 202400001, "DATVENC").left(10), Qt::ISODate), kToday);
        // Dues 1 and 2 marked, dues 3 left as it was, joining fee marked.
        QCOMPARE(col(1, "Quota", 202300001, "PENALIDADE") + col(1, "Quota", 202300002, "PENALIDADE") + col(1, "Quota", 202300003, "PENALIDADE") +
                     col(1, "Joia", 202300001, "PENALIDADE"),
                 QStringLiteral("SSNS"));
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC LIKE 'Penal.%'").toInt(), 2);
        // The ageing row rebuilt from every open document: 3 x 30 + 100 and 30 overdue, 7.75 due today.
        QCOMPARE(ageing(1, "DEB0"), 7.75);
        // Three dues of 30 and the joining fee of 100 are more than 180 days late. The fourth dues
        // document, due 01/11/2023, is 171 days late and falls into the 120 to 180 bucket.
        QCOMPARE(ageing(1, "DEB180"), 190.0);
        QCOMPARE(ageing(1, "DEB120180"), 30.0);
        // A second proposal offers only the unticked dues.
        QCOMPARE(pen.propose(1, kToday).toDouble(), 2.5);
        QCOMPARE(pen.rows(1).size(), 1);
    }

    // Typing documents by hand: numbering by the emission year and the kind's word, credit notes open.
    void maintenanceInsert()
    {
        putMember(1);
        putMember(2, false);
        Maintenance m(club(), kToday);
        QCOMPARE(m.member(1), Maintenance::MemberState::Active);
        QCOMPARE(m.member(2), Maintenance::MemberState::Inactive);
        QCOMPARE(m.member(3), Maintenance::MemberState::Missing);
        // One dues document in each of two years, so the numbers proposed below show both which
        // year's series is used and that the penalty continues after the dues.
        putDocument(1, QStringLiteral("Quota"), 202300007, QDate(2023, 5, 1));
        putDocument(1, QStringLiteral("Quota"), 202400012, QDate(2024, 2, 1));

        ManualDocument d;
        d.socio = 1;
        d.kind = Kind::PenalQuota;
        d.datemi = QDate(2024, 3, 1);
        d.datvenc = QDate(2024, 3, 1);
        d.valdoc = Money4::fromDouble(4);
        d.observ = QStringLiteral("Penal. Quota 2024");
        // The highest 2024 number is 202400012, so the next is 202400013. Proposing reserves
        // nothing: the insert that follows returns the same number.
        QCOMPARE(m.proposeNumber(Kind::PenalQuota, 2024), 202400013);
        QCOMPARE(m.insert(d), 202400013);
        d.datemi = d.datvenc = QDate(2023, 6, 1);   // an earlier year's series
        // The series follows the year of the emission date and not the working date: after
        // 202300007 comes 202300008.
        QCOMPARE(m.insert(d), 202300008);

        ManualDocument n;
        n.socio = 1;
        n.kind = Kind::NotaCredito;
        n.datemi = QDate(2024, 4, 10);
        n.datvenc = QDate(2024, 12, 31);   // ignored: a credit is due on its emission date
        n.valdoc = Money4::fromDouble(6);
        n.observ = QStringLiteral("Estorno-Excluído");
        // Credit notes do not continue the dues numbers, which already stand at 202400013 for
        // 2024; they begin at 1.
        QCOMPARE(m.insert(n), 202400001);
        const QString nc = QStringLiteral("N/Crédito");
        QCOMPARE(col(1, nc, 202400001, "TOTPAG") + col(1, nc, 202400001, "DEBCRE") + col(1, nc, 202400001, "NROPAG"), QStringLiteral("NC0"));
        // The amount is typed as positive and stored as negative here, so that adding up the
        // documents subtracts the credit.
        QCOMPARE(col(1, nc, 202400001, "SVALAPAGAR").toDouble(), -6.0);
        QCOMPARE(QDate::fromString(col(1, nc, 202400001, "DATVENC").left(10), Qt::ISODate), n.datemi);
        QCOMPARE(col(1, nc, 202400001, "OBSERV"), QStringLiteral("Estorno-Excluído"));
        // The credit lowers the bucket of its days (10 days: DEB30) in the rebuilt row.
        QCOMPARE(ageing(1, "DEB30"), -6.0);

        d.valdoc = Money4::fromDouble(0);
        try {
            m.insert(d);
            QFAIL("a zero value was written");
        } catch (const AccountError &e) {
            // The reason is compared too, so a refusal for some other cause does not pass as the
            // zero check.
            QCOMPARE(e.kind, AccountError::NoAmount);
        }
    }

    // Altering: due date, value and instalment change, emission date and penalty mark stay; a
    // document paid or changed meanwhile, or a zero value, is refused with nothing written.
    void maintenanceAlterAndDelete()
    {
        putMember(1);
        Maintenance m(club(), kToday);
        // Penalty mark set and due date in the future, so that the test can see the mark survive
        // and the amount move to another bucket.
        putDocument(1, QStringLiteral("Quota"), 202400001, QDate(2024, 1, 15), 30, QDate(2024, 5, 1), 0, QStringLiteral("S"));
        const DocumentKey k{1, QStringLiteral("Quota"), 202400001};
        ManualDocument d;
        d.socio = 1;
        d.kind = Kind::Quota;
        d.datemi = QDate(2024, 2, 1);    // typed, not stored
        d.datvenc = kToday.addDays(-40);
        d.valdoc = Money4::fromDouble(32.5);
        d.prest1 = QStringLiteral("1");
        d.prest2 = QStringLiteral("4");
        d.observ = QStringLiteral("Quota 2024 - 1/4");
        // The second argument is what the user had on screen, due date and value. The change is
        // written only if the document still matches it, which keeps one user from overwriting
        // another's change.
        m.alter(k, {QDate(2024, 5, 1), Money4::fromDouble(30)}, d);
        QCOMPARE(QDate::fromString(col(1, "Quota", 202400001, "DATEMI").left(10), Qt::ISODate), QDate(2024, 1, 15));
        QCOMPARE(col(1, "Quota", 202400001, "PENALIDADE"), QStringLiteral("S"));
        QCOMPARE(col(1, "Quota", 202400001, "VALAPAGAR").toDouble(), 32.5);
        QCOMPARE(col(1, "Quota", 202400001, "OBSERV"), QStringLiteral("Quota 2024 - 1/4"));
        // The new due date is 40 days back, so the amount leaves DEB0 for the 30 to 60 day bucket:
        // the ageing row is rebuilt and not merely added to.
        QCOMPARE(ageing(1, "DEB3060"), 32.5);
        QCOMPARE(ageing(1, "DEB0"), 0.0);

        // True when alter throws the expected kind of error and the stored value is still 32.50.
        // An alter that goes through ends in false.
        const auto refused = [&](const DocumentSeen &seen, const ManualDocument &doc, AccountError::Kind kind) {
            try {
                m.alter(k, seen, doc);
            } catch (const AccountError &e) {
                return e.kind == kind && col(1, "Quota", 202400001, "VALDOC").toDouble() == 32.5;
            }
            return false;
        };
        ManualDocument zero = d;
        // More than zero as typed, but less than a cent, and so refused as no amount.
        zero.valdoc = Money4::fromDouble(0.001);
        QVERIFY(refused({d.datvenc, Money4::fromDouble(32.5)}, zero, AccountError::NoAmount));
        ManualDocument huge = d;
        huge.valdoc = Money4::fromDouble(1e15);   // beyond the ceiling, before any fixed-point sum
        QVERIFY(refused({d.datvenc, Money4::fromDouble(32.5)}, huge, AccountError::OutOfRange));
        ManualDocument other = d;
        other.valdoc = Money4::fromDouble(40);
        // The user saw 30.00 and the document now holds 32.50, so the condition no longer finds
        // it. That is why a changed document is reported as not found.
        QVERIFY(refused({d.datvenc, Money4::fromDouble(30)}, other, AccountError::NotFound));   // changed since the user saw it
        run("UPDATE CLB_CLICOBMAS SET NROPAG = 1");
        // The seen values are right this time, so the refusal comes from NROPAG alone.
        QVERIFY(refused({d.datvenc, Money4::fromDouble(32.5)}, other, AccountError::NotFound));   // paid meanwhile
        // Deleting refuses a document with a payment as well, and the count after it shows that
        // the row is still there.
        QVERIFY_THROWS_EXCEPTION(AccountError, m.remove(k));
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 1);
        run("UPDATE CLB_CLICOBMAS SET NROPAG = 0");
        m.remove(k);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 0);
        // The amount left the ageing buckets together with the document.
        QCOMPARE(ageing(1, "DEB3060"), 0.0);

        // Deleting a credit note reopens the two documents it cancelled, a partly paid one at what is left.
        putDocument(1, QStringLiteral("Quota"), 202400002, QDate(2024, 1, 15), 30, QDate(2024, 4, 1));
        putDocument(1, QStringLiteral("Quota"), 202400003, QDate(2024, 1, 15), 20, QDate(2024, 4, 1));
        putDocument(1, QStringLiteral("N/Crédito"), 202400005, QDate(2024, 4, 2), 40, QDate(2024, 4, 2));
        // A payment of 8 on the document of 20, leaving 12. The detail row is where the remaining
        // amount can be found once VALAPAGAR is zeroed below.
        run("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, VALPAG, APAGAR, RECIBONRO) VALUES (1, 'Quota', 202400003, 1, 8, 12, 20240001)");
        // Puts both documents in the state a credit note leaves them in: settled, nothing to pay,
        // and tied to the note by its number in NOTACRED.
        run("UPDATE CLB_CLICOBMAS SET TOTPAG = 'S', NOTACRED = 202400005, VALAPAGAR = 0 WHERE TIPDOC = 'Quota'");
        // putDocument stores the amount as positive, whereas a credit note carries it as negative.
        run("UPDATE CLB_CLICOBMAS SET SVALAPAGAR = -40 WHERE TIPDOC = 'N/Crédito'");
        m.remove({1, QStringLiteral("N/Crédito"), 202400005});
        QCOMPARE(col(1, "Quota", 202400002, "TOTPAG") + col(1, "Quota", 202400003, "TOTPAG"), QStringLiteral("NN"));
        // Both links are back to zero, so neither document points to a note that no longer exists.
        QCOMPARE(col(1, "Quota", 202400002, "NOTACRED").toInt() + col(1, "Quota", 202400003, "NOTACRED").toInt(), 0);
        QCOMPARE(col(1, "Quota", 202400002, "VALAPAGAR").toDouble(), 30.0);
        // 20 - 8 = 12: reopening at the full value would ask again for what was already paid.
        QCOMPARE(col(1, "Quota", 202400003, "VALAPAGAR").toDouble(), 12.0);
        // 30 + 12, both due on 01/04 and so 19 days late. The credit itself no longer lowers the
        // bucket.
        QCOMPARE(ageing(1, "DEB30"), 42.0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito'").toInt(), 0);
    }
};

// The .moc include has to follow because a class with Q_OBJECT is defined in a .cpp; without it
// the generated meta-object code would be missing at link time.
RZ_TEST_MAIN(tst_dues_rules, TstDuesRules)
#include "tst_dues_rules.moc"
