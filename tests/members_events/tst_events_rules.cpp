// Member events: the joining fee, situation changes, mandates, cards and the account page's
// figures, on the backend of the run.
#include <QSqlQuery>
#include <QTest>

#include "members/accounts/rules/documents/kinds.h"
#include "members/records/rules/events/cards.h"
#include "members/records/rules/events/events.h"
#include "members/records/rules/events/joining_fee.h"
#include "members/records/rules/events/mandates.h"
#include "members/records/rules/events/situations.h"
#include "members/records/rules/file/account_page.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::club;
using rz::test::run;
// Gives the first value of the query as an int, with null or non-numeric text read as 0. It does
// no counting of its own: the SQL has to hold the COUNT(*), and a query on a plain column gives
// that column's value.
int count(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toInt(); }
// Spaces at both ends are cut before comparing, so a value padded by a fixed-width column equals
// the plain text expected. A check on padding itself cannot be made through this helper.
QString text(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toString().trimmed(); }

// The fixed today of the run, from which day counts are worked out. A document due on 2024-03-10
// is 97 days overdue on it, and one due on 2024-07-01 still has 16 days to go. Moving it changes
// the expected day counts and ageing columns below.
const QDate working(2024, 6, 15);

// User and clock are fixed too, so the rows an event writes do not depend on when or by whom the
// tests are run. The time falls on the working date itself, so both agree on the day.
WorkContext ctx()
{
    WorkContext c;
    c.user = QStringLiteral("ANA");
    c.workingDate = working;
    c.now = QDateTime(working, QTime(10, 30));
    return c;
}

// The default category and admission mode are the ones init() gives percentages to: EF pays 50% of
// the 250.00 fee and PR takes 20% off that, so a member added with the defaults owes 100.00.
// Another category or mode needs its own row in the parameter tables first.
void addMember(int code, const QString &categoria = QStringLiteral("EF"), const QString &modo = QStringLiteral("PR"),
               const QDate &admissao = QDate(2024, 3, 10))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, MORADA, CODPOSTAL, TELEFONE, DATAADMISSAO, CATEGORIA, "
                       "MODOADMISSAO, ACTIVO) VALUES (:C, :N, 'SILVA', 'RUA A', '1000-001', '210000000', :D, :CAT, :M, 'S')"),
        {{":C", code}, {":N", QStringLiteral("SOCIO %1").arg(code)}, {":D", admissao}, {":CAT", categoria}, {":M", modo}});
}

// Values are derived from the arguments so that a row can be traced after an event moves it.
// Detail 2 gets admission 2012-05-01 and mobile 912, and the note carries the person's name. The
// situation date is 2020-01-01 for each row, so a row an event has changed shows by its newer
// date. PRINTE starts as N, meaning no card is ticked.
void addRow(int code, const QString &tipo, int detail, const QString &nome, const QString &activo = QStringLiteral("S"),
            const QString &situacao = QStringLiteral("SC"), const QVariant &nasc = QDate(1980, 1, 1))
{
    // A null birth date is bound as a null that still has the QDate type, instead of an untyped
    // QVariant, so the column receives a date null. ORDENA is 1 for the base row, 2 for the spouse
    // and detail + 2 for a child, so the first child gets 3.
    run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, DATASIT, DATANASC, "
                       "DATA_ADMISSAO, PRINTE, TELEMOVEL, OBSERV1) VALUES (:C, :T, :D, :O, :N, :A, :S, :DS, :NASC, :ADM, 'N', :TM, :OB)"),
        {{":C", code}, {":T", tipo}, {":D", detail}, {":O", tipo == "S" ? 1 : tipo == "C" ? 2 : detail + 2}, {":N", nome},
         {":A", activo}, {":S", situacao}, {":DS", QDate(2020, 1, 1)},
         {":NASC", nasc.isNull() ? QVariant(QMetaType::fromType<QDate>()) : nasc},
         {":ADM", QDate(2010 + detail, 5, 1)}, {":TM", QStringLiteral("91%1").arg(detail)}, {":OB", QStringLiteral("nota de %1").arg(nome)}});
}

// Each tuple is the instalment's number, its percentage of the net fee and the days from admission
// to its due date. {2, 30, 30} is the second instalment, 30% of the fee, due 30 days after
// admission.
void setInstalments(const QList<std::tuple<int, double, int>> &rows)
{
    // The call replaces the whole plan instead of adding to it, so an empty list leaves the club
    // with no instalments at all.
    run(QStringLiteral("DELETE FROM CLB_JOIASPRESTACOES"));
    for (const auto &[nro, perc, days] : rows)
        run(QStringLiteral("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (:N, :P, :D)"),
            {{":N", nro}, {":P", perc}, {":D", days}});
}

// Every row of the tables an event may touch, as text: "the database as before".
QString snapshot()
{
    // Two snapshots are compared as text to show that a failed or refused event left no trace. A
    // change in a table missing from this list would go unnoticed, so a table that an event starts
    // to write has to be added here.
    return test::tableSnapshot({"CLB_SOCIOS", "CLB_SOCIOSDET", "CLB_SOCIOSALTER", "CLB_SOCIOS_OS", "CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLIVALCOB"});
}

// Makes the event fail at its n-th passage through `step`.
struct FailAt {
    // With nth at 1 the first passage fails. A higher number lets earlier passages finish their
    // writes, so the failure comes with work already done that has to be undone.
    FailAt(const QString &step, int nth = 1)
    {
        // The counter lives inside the lambda, which is why it is mutable. The step is compared
        // first, so passages through other steps do not count. It throws when the count equals nth
        // and not afterwards: with nth 2 the first passage goes through, the second throws and a
        // third would pass.
        eventStepHook = [step, nth, seen = 0](const QString &s) mutable {
            if (s == step && ++seen == nth)
                throw db::DbError(db::DbError::Other, QStringLiteral("falha provocada"));
        };
    }
    // The hook is one shared variable, so it is emptied when the guard leaves its scope, including
    // when a failed check returns from the test early. Guards cannot be nested: the second
    // replaces the hook of the first and clears it for both.
    ~FailAt() { eventStepHook = nullptr; }
};
} // namespace

// The databases are made once for the class, and init() empties the tables and writes the
// parameters again before each test function and each data row. Tests may therefore reuse document
// numbers and count whole tables. The session date, set once, and the step hook are shared by the
// tests as well.
class TstEventsRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, working);
        session::setDataTrabalho(working);
    }
    // The databases are released while the test run is still in progress, without waiting for the
    // test object to be destroyed.
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        // Members go too, which is what makes new numbers predictable: with member 30 alone in the
        // table, the next one is 31. LIQDOCPARAM is not in this list, so a test that adds a row
        // there has to remove it itself.
        for (const char *t : {"CLB_SOCIOS", "CLB_SOCIOSDET", "CLB_SOCIOSALTER", "CLB_SOCIOS_OS", "CLB_CLICOBMAS", "CLB_CLICOBDET",
                              "CLB_CLIVALCOB", "CLB_CATEGORIAS", "CLB_MODOSADMISSAO", "CLB_JOIAS", "CLB_JOIASPRESTACOES",
                              "CLB_ORGAOSSOCIAIS", "CLB_PARAMTABLES"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The percentages are chosen to give round sums: 50% of the 250.00 fee is 125.00, and the
        // 20% reduction of mode PR brings it to 100.00. Each instalment's percentage is then also
        // its amount.
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAJOIA, PERCJOIA) VALUES (1, 'EF', 'Efectivo', 'S', 50)"));
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAJOIA, PERCJOIA) VALUES (2, 'JV', 'Juvenil', 'S', 100)"));
        run(QStringLiteral("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, REDUZJOIA_PERC) VALUES (1, 'PR', 'Proposta', 20)"));
        run(QStringLiteral("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR) VALUES (1, 250)"));
        // The category a child receives on becoming a member. It differs from the EF of the
        // parent, so a category copied from the parent would show up in childToMember().
        run(QStringLiteral("INSERT INTO CLB_PARAMTABLES (CODIGO, FILHOS_CATEGORIA) VALUES (1, 'JV')"));
        // The session value outlives a test function, so it is emptied to keep one test's category
        // from reaching the next.
        session::FilhosCategoria.clear();
        // A test that sets the hook by hand and stops before clearing it would otherwise make
        // later events fail.
        eventStepHook = nullptr;
    }

    // ---- joining fee ----

    void joiningFeeSplit_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<QList<double>>("percs");
        QTest::addColumn<QList<double>>("amounts");
        QTest::newRow("50/30/20 of 200") << 200.0 << QList<double>{50, 30, 20} << QList<double>{100, 60, 40};
        // The percentages add up to 100 and each amount is exact here, so the last instalment has
        // the same value whether taken as its percentage or as what is left of the fee.
        QTest::newRow("thirds: remainder on the last") << 100.0 << QList<double>{33.33, 33.33, 33.34} << QList<double>{33.33, 33.33, 33.34};
        // Each third rounds to 33.33, which would add up to 99.99. The last instalment takes what
        // is left instead, 100.00 - 66.66 = 33.34, so that the documents add up to the fee.
        QTest::newRow("three equal thirds of 100") << 100.0 << QList<double>{100.0 / 3, 100.0 / 3, 100.0 / 3} << QList<double>{33.33, 33.33, 33.34};
        // Half of 0.25 is 0.125, which rounds up to 0.13. The last one gets the remaining 0.12,
        // not a second 0.13, which would charge 0.26.
        QTest::newRow("half cents round half up") << 0.25 << QList<double>{50, 50} << QList<double>{0.13, 0.12};
        // The percentages make 80, so the last instalment stays at its own 30%, 60.00. Giving it
        // the remainder would make it 100.00 and charge the whole fee against the plan.
        QTest::newRow("not adding up to 100: applied as they are") << 200.0 << QList<double>{50, 30} << QList<double>{100, 60};
        QTest::newRow("no instalments") << 200.0 << QList<double>{} << QList<double>{};
    }
    void joiningFeeSplit()
    {
        QFETCH(double, net);
        QFETCH(QList<double>, percs);
        QFETCH(QList<double>, amounts);
        QList<JoiningFee::InstalmentRule> rules;
        // Rules are numbered from 1 and fall due 0, 30 and 60 days after the start date.
        for (int i = 0; i < percs.size(); ++i)
            rules << JoiningFee::InstalmentRule{i + 1, percs[i], 30 * i};
        const auto split = JoiningFee::split(Money4::fromDouble(net), rules, QDate(2024, 3, 10), QStringLiteral("2024"));
        QCOMPARE(split.size(), amounts.size());
        for (int i = 0; i < split.size(); ++i) {
            QCOMPARE(split[i].amount.toDouble(), amounts[i]);
            // Days are counted from the date passed in, not from the due date before: 10 March, 9
            // April and 9 May for three instalments.
            QCOMPARE(split[i].datvenc, QDate(2024, 3, 10).addDays(30 * i));
            QCOMPARE(split[i].observ, QStringLiteral("Jóia 2024 - %1/%2").arg(i + 1).arg(split.size()));
        }
    }

    void joiningFeeTermsAndDocuments_data()
    {
        QTest::addColumn<QDate>("admissao");
        QTest::addColumn<int>("existingOther");   // a joining-fee number of another member in the same year (0: none)
        QTest::addColumn<int>("firstNumber");
        // A number is the year times 100000 plus a sequence starting at 1, so the first of 2024 is
        // 202400001.
        QTest::newRow("first of the year") << QDate(2024, 3, 10) << 0 << 202400001;
        // The sequence runs across members: number 4 belongs to member 99, and member 10 still
        // continues with 5.
        QTest::newRow("after another member's") << QDate(2024, 3, 10) << 202400004 << 202400005;
        // The year in the number is that of the admission, although the working date is in 2024.
        QTest::newRow("admission in the year before") << QDate(2023, 12, 20) << 0 << 202300001;
    }
    void joiningFeeTermsAndDocuments()
    {
        QFETCH(QDate, admissao);
        QFETCH(int, existingOther);
        QFETCH(int, firstNumber);
        addMember(10, QStringLiteral("EF"), QStringLiteral("PR"), admissao);
        // The document belongs to member 99, who has no row in the members table. It is there to
        // occupy a number in the admission's year.
        if (existingOther)
            run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, "
                               "NROPAG) VALUES (99, 'Joia', :N, :D, :D, 10, 10, 'N', 'D', 0)"),
                {{":N", existingOther}, {":D", admissao}});
        // Of the net 100.00 this gives 50.00, 30.00 and 20.00, due 0, 30 and 60 days after
        // admission.
        setInstalments({{1, 50, 0}, {2, 30, 30}, {3, 20, 60}});
        const auto t = JoiningFee::terms(club(), 10);
        QVERIFY(t);
        QCOMPARE(t->percJoia, 50.0);
        QCOMPARE(t->percReducao, 20.0);
        // 250.00 at the category's 50% is 125.00. The admission mode's 20% is then taken off that
        // amount, not off the 250.00, which leaves the 100.00 checked next.
        QCOMPARE(t->fee.toDouble(), 125.0);
        QCOMPARE(t->net.toDouble(), 100.0);
        const auto r = JoiningFee::process(club(), *t, working);
        QVERIFY2(r.ok, qPrintable(r.message));
        QSqlQuery q = db::exec(club(), QStringLiteral("SELECT DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, OBSERV, PREST1, PREST2, NRDIAS, "
                                                      "TOTPAG, DEBCRE, NROPAG FROM CLB_CLICOBMAS WHERE SOCIONRO = 10 ORDER BY DOCNRO"));
        const double values[] = {50, 30, 20};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), firstNumber + i);
            // Documents are issued on the admission date even when they are processed later, on
            // the working date.
            QCOMPARE(q.value(1).toDate(), admissao);
            QCOMPARE(q.value(2).toDate(), admissao.addDays(30 * i));
            QCOMPARE(q.value(3).toDouble(), values[i]);
            QCOMPARE(q.value(4).toDouble(), values[i]);
            // The label says 2024 also for the member admitted in December 2023, whose numbers
            // start with 2023. The year of the text follows the working date, the year of the
            // number the admission.
            QCOMPARE(q.value(5).toString(), QStringLiteral("Jóia 2024 - %1/3").arg(i + 1));
            QCOMPARE(q.value(6).toString(), QString::number(i + 1));
            QCOMPARE(q.value(7).toString(), QStringLiteral("3"));
            // Days overdue on the working date, counted from the due date. For the admission of
            // 2024-03-10 they are 97, 67 and 37.
            QCOMPARE(q.value(8).toInt(), int(admissao.addDays(30 * i).daysTo(working)));
            QCOMPARE(q.value(9).toString(), QStringLiteral("N"));
            QCOMPARE(q.value(10).toString(), QStringLiteral("D"));
            QCOMPARE(q.value(11).toInt(), 0);
        }
        // Three instalments give three documents and no more.
        QVERIFY(!q.next());
        q.finish();
        // The ageing row holds the three amounts by their days.
        QCOMPARE(db::scalar(club(), QStringLiteral("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM CLB_CLIVALCOB "
                                                   "WHERE CODIGO = 10")).toDouble(), 100.0);
    }

    void joiningFeeAgeingBuckets()
    {
        // Due in 10 days: no overdue; 45 days overdue: 31-60.
        addMember(11, QStringLiteral("EF"), QStringLiteral("PR"), QDate(2024, 5, 1));
        // From 2024-05-01, 55 days lead to 2024-06-25, ten days after the working date, while 0
        // days leaves the admission date, 45 days before it. The instalment numbered first is the
        // later one, so the ageing column has to follow the due date and not the number.
        setInstalments({{1, 50, 55}, {2, 50, 0}});
        // The terms are dereferenced without a check, which relies on the CLB_JOIAS row that
        // init() writes. Without that row the result is empty.
        const auto r = JoiningFee::process(club(), *JoiningFee::terms(club(), 11), working);
        QVERIFY(r.ok);
        QCOMPARE(db::scalar(club(), "SELECT DEB0 FROM CLB_CLIVALCOB WHERE CODIGO = 11").toDouble(), 50.0);
        QCOMPARE(db::scalar(club(), "SELECT DEB3060 FROM CLB_CLIVALCOB WHERE CODIGO = 11").toDouble(), 50.0);
    }

    void joiningFeeAgainKeepsEveryPaidDocument()
    {
        addMember(12);
        setInstalments({{1, 100, 0}});
        // Each document is written with 40.00 still open, whatever its payment state. What has
        // been paid is told by the flag, the count, the credit note number or a separate payment
        // line, and the four calls below combine these differently.
        auto ins = [](int nro, const char *totpag, int nropag, int nota) {
            run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG, "
                               "DEBCRE, NROPAG, NOTACRED) VALUES (12, 'Joia', :N, '2024-03-10', '2024-03-10', 40, 40, 40, :T, 'D', :P, :NC)"),
                {{":N", nro}, {":T", QString::fromLatin1(totpag)}, {":P", nropag}, {":NC", nota}});
        };
        ins(202400011, "N", 0, 0);   // unpaid: goes
        ins(202400012, "N", 1, 0);   // part paid
        ins(202400013, "S", 1, 7);   // settled by a credit note
        ins(202400014, "N", 0, 0);   // a payment line without the count: paid all the same
        // The payment of 10.00 leaves 30.00 open, although the document's own row still says
        // 40.00. The rebuilt ageing row is expected to count the 30.00.
        run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, VALPAG, APAGAR, RECIBONRO) VALUES "
                           "(12, 'Joia', 202400012, 1, 10, 30, 20240001)"));
        run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, VALPAG, APAGAR, RECIBONRO) VALUES "
                           "(12, 'Joia', 202400014, 1, 5, 35, 20240002)"));
        // Open means TOTPAG is N: documents 11, 12 and 14. Being open is not the same as being
        // removable, since 12 and 14 have payments and stay.
        QCOMPARE(JoiningFee::openDocuments(club(), 12), 3);
        const auto r = JoiningFee::process(club(), *JoiningFee::terms(club(), 12), working);
        QVERIFY(r.ok);
        QCOMPARE(r.written.size(), 1);
        // The unpaid document is gone, and the new one has not been given its number again.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 12 AND DOCNRO = 202400011"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 12 AND DOCNRO IN (202400012, 202400013, 202400014)"), 3);
        // The rebuild counts the part-paid documents at their open amount, then the new 100.00.
        QCOMPARE(db::scalar(club(), QStringLiteral("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM CLB_CLIVALCOB "
                                                   "WHERE CODIGO = 12")).toDouble(), 30.0 + 35.0 + 100.0);
        // Cancelar: the unpaid set goes again, the paid ones stay.
        QVERIFY(JoiningFee::removeUnpaid(club(), 12, working).ok);
        // The 100.00 document just written is unpaid and goes, which leaves 12, 13 and 14.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 12"), 3);
        // The documents left fall due on 10 March, 97 days before the working date, so their 30.00
        // and 35.00 are in the 91 to 120 days column. The one settled by credit note adds nothing.
        QCOMPARE(db::scalar(club(), "SELECT DEB90120 FROM CLB_CLIVALCOB WHERE CODIGO = 12").toDouble(), 65.0);
    }

    void joiningFeeNoParametersOrInstalments()
    {
        addMember(13);
        setInstalments({});
        run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, NROPAG) "
                           "VALUES (13, 'Joia', 202400001, '2024-03-10', '2024-03-10', 40, 40, 'N', 'D', 0)"));
        // Without instalments the call still succeeds: it removes the unpaid document of before
        // and writes none in its place.
        const auto r = JoiningFee::process(club(), *JoiningFee::terms(club(), 13), working);
        QVERIFY(r.ok);
        QVERIFY(r.written.isEmpty());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS"), 0);
        run(QStringLiteral("DELETE FROM CLB_JOIAS"));
        // Without the fee's parameter row there are no terms at all, which a caller has to check
        // before processing.
        QVERIFY(!JoiningFee::terms(club(), 13));
    }

    void joiningFeeFailureLeavesEverythingAsBefore()
    {
        addMember(14);
        setInstalments({{1, 50, 0}, {2, 50, 30}});
        run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG, "
                           "DEBCRE, NROPAG) VALUES (14, 'Joia', 202400001, '2024-03-10', '2024-03-10', 40, 40, 40, 'N', 'D', 0)"));
        QVERIFY(JoiningFee::removeUnpaid(club(), 14, working).ok);   // nothing paid: the ageing row is rebuilt empty
        run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG, "
                           "DEBCRE, NROPAG) VALUES (14, 'Joia', 202400001, '2024-03-10', '2024-03-10', 40, 40, 40, 'N', 'D', 0)"));
        // The document is put back after the rebuild, so its 40.00 is entered by hand in the
        // column for 97 days overdue. The state before the failure is then consistent, with an
        // ageing row that a half-done run would alter.
        run(QStringLiteral("UPDATE CLB_CLIVALCOB SET DEB90120 = 40 WHERE CODIGO = 14"));
        const QString before = snapshot();
        {
            // The failure comes at the second instalment, with processing already under way, so
            // the old document and the ageing row both have to come back as they were.
            FailAt fail(QStringLiteral("joia:instalment"), 2);
            QVERIFY_THROWS_EXCEPTION(db::DbError, JoiningFee::process(club(), *JoiningFee::terms(club(), 14), working));
        }
        QCOMPARE(snapshot(), before);
        // A number that another workstation takes first every time: tried again, then refused
        // with its message, nothing written.
        const QString withClash = snapshot();
        // This hook has no counter, so each new attempt meets the same clash and the retries run
        // out. Its error is of another type than FailAt's, and the outcome differs: a taken number
        // comes back as a refused result with a message, while a database error is thrown to the
        // caller.
        eventStepHook = [](const QString &s) {
            if (s == QLatin1String("joia:instalment"))
                throw accounts::AccountError(accounts::AccountError::NumberTaken, QStringLiteral("O documento nº 202400002 acabou de ser gravado noutro posto"),
                                             202400002);
        };
        const auto r = JoiningFee::process(club(), *JoiningFee::terms(club(), 14), working);
        // Cleared before the checks, because a failing QVERIFY returns from the function at once.
        eventStepHook = nullptr;
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains(QStringLiteral("202400002")));
        QCOMPARE(snapshot(), withClash);
    }

    // ---- situation changes ----

    void situationDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank mask") << "  /  /    " << "Indique a data da situação a registar ...";
        // The mask is complete but the day does not exist, which gets another message than a date
        // not filled in.
        QTest::newRow("31 February") << "31/02/2024" << "Data de Situação Inválida  ....";
        // Text without digits is treated like an empty mask: the user is asked for the date and
        // not told that it is invalid.
        QTest::newRow("letters") << "ab/cd/efgh" << "Indique a data da situação a registar ...";
        QTest::newRow("good") << "01/06/2024" << "";
    }
    void situationDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QDate d;
        // The message doubles as the result: empty means accepted. The date is looked at in that
        // case alone, so nothing is assumed about it after a refusal.
        QCOMPARE(SituationChanges::checkDate(typed, &d), message);
        if (message.isEmpty())
            QCOMPARE(d, QDate(2024, 6, 1));
    }

    void deathWithActiveSpouse()
    {
        addMember(20);
        // The base row at detail 1 will pass to the spouse. With detail 2 already taken by the
        // inactive base row that follows, the deceased has to move to detail 3.
        addRow(20, "S", 1, "ANTONIO");
        addRow(20, "S", 2, "ANTIGO BASE", "N", "FL");   // an earlier base row: never overwritten
        addRow(20, "C", 1, "BEATRIZ");
        addRow(20, "F", 1, "CARLOS");
        run(QStringLiteral("INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL, ORGAOSSOCIAIS, OS_INICIOMANDATO, OS_FIMMANDATO) "
                           "VALUES (20, 'S', 1, 1, 'DIR', '2022-01-01', '2024-12-31')"));
        const auto r = SituationChanges::death(club(), 20, QStringLiteral("S"), QDate(2024, 6, 1), ctx());
        QVERIFY2(r.ok, qPrintable(r.message));
        // Puts name, situation, order, active flag and situation date into one string, so a single
        // comparison shows a whole row. A row that does not exist gives "missing" instead of
        // failing inside the lambda.
        auto row = [](const char *tipo, int detail) {
            QSqlQuery q = db::exec(club(), QStringLiteral("SELECT NOME, SITUACAO, ORDENA, ACTIVO, DATASIT FROM CLB_SOCIOSDET WHERE CODIGO = 20 "
                                                          "AND TIPO = :T AND DETAIL = :D"), {{":T", QString::fromLatin1(tipo)}, {":D", detail}});
            if (!q.next())
                return QStringLiteral("missing");
            return QStringLiteral("%1 %2 %3 %4 %5").arg(q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString(),
                                                        q.value(3).toString(), q.value(4).toDate().toString(Qt::ISODate));
        };
        // The spouse takes over the base row itself, S with detail 1 and order 1, active and dated
        // on the day of the death.
        QCOMPARE(row("S", 1), QStringLiteral("BEATRIZ SC 1 S 2024-06-01"));
        QCOMPARE(row("S", 2), QStringLiteral("ANTIGO BASE FL 1 N 2020-01-01"));
        // The deceased is moved to the first free detail, made inactive and ordered after the new
        // base row.
        QCOMPARE(row("S", 3), QStringLiteral("ANTONIO FL 2 N 2024-06-01"));
        // The spouse's old row is kept under her name but inactive, with the situation CJ and
        // order 3, so she is not active twice in the same membership.
        QCOMPARE(row("C", 1), QStringLiteral("BEATRIZ CJ 3 N 2024-06-01"));
        // The child's row keeps its 2020 date: the death changes nothing in it while a spouse
        // carries the membership on.
        QCOMPARE(row("F", 1), QStringLiteral("CARLOS SC 3 S 2020-01-01"));
        // The notes move with the person, not with the position in the table.
        QCOMPARE(text("SELECT OBSERV1 FROM CLB_SOCIOSDET WHERE CODIGO = 20 AND TIPO = 'S' AND DETAIL = 1"), QStringLiteral("nota de BEATRIZ"));
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 20"), QStringLiteral("BEATRIZ"));
        // The membership takes the admission date of the person's row, 2010 + detail 1 on 1 May,
        // in place of the 2024-03-10 written by addMember().
        QCOMPARE(db::scalar(club(), "SELECT DATAADMISSAO FROM CLB_SOCIOS WHERE CODIGO = 20").toDate(), QDate(2011, 5, 1));
        QCOMPARE(text("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 20"), QStringLiteral("S"));
        // The deceased keeps his mandates.
        QCOMPARE(count("SELECT SOC_DETAIL FROM CLB_SOCIOS_OS WHERE CODIGO = 20"), 3);
        // History: the deceased's row and the spouse's, situation and its date.
        QCOMPARE(text("SELECT OLDVALOR || '>' || NEWVALOR FROM CLB_SOCIOSALTER WHERE CODIGO = 20 AND TIPO = 'S1' AND CAMPO = 31"), QStringLiteral("SC>FL"));
        // TIPO is the row's type and detail joined, C1 for the first spouse row. The deceased is
        // recorded as S1, his place before the event, although his row is now at detail 3.
        QCOMPARE(text("SELECT OLDVALOR || '>' || NEWVALOR FROM CLB_SOCIOSALTER WHERE CODIGO = 20 AND TIPO = 'C1' AND CAMPO = 31"), QStringLiteral("SC>CJ"));
        QCOMPARE(text("SELECT NEWVALOR FROM CLB_SOCIOSALTER WHERE CODIGO = 20 AND TIPO = 'C1' AND CAMPO = 32"), QStringLiteral("01/06/2024"));
        // Two persons with two fields each, the situation and its date. The move between details
        // and the change of order leave no history lines.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 20"), 4);
    }

    void deathWithoutActiveSpouse()
    {
        addMember(21);
        addRow(21, "S", 1, "ANTONIO");
        // A spouse row exists but is inactive, so it does not count as someone who can take over.
        addRow(21, "C", 1, "BEATRIZ", "N", "SP");
        addRow(21, "F", 1, "CARLOS");
        QCOMPARE(SituationChanges::refuseDeath(QStringLiteral("C")), QStringLiteral("Este procedimento apenas se aplica ao sócio base ..."));
        // The event makes the same check as refuseDeath() on its own account, so a caller that
        // skips the question is refused too, and no history is written.
        QVERIFY(!SituationChanges::death(club(), 21, QStringLiteral("F"), QDate(2024, 6, 1), ctx()).ok);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER"), 0);
        QVERIFY(SituationChanges::death(club(), 21, QStringLiteral("S"), QDate(2024, 6, 1), ctx()).ok);
        // With nobody to succeed him the whole membership ends: the base row and the child become
        // inactive, and the spouse's row already was.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND ACTIVO = 'N'"), 3);
        QCOMPARE(text("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'S'"), QStringLiteral("FL"));
        // No change of place is needed here, so the deceased stays at detail 1.
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'S' AND DETAIL = 1"), QStringLiteral("ANTONIO"));
        QCOMPARE(text("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 21"), QStringLiteral("N"));
    }

    void childToMember_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("activo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("birth");
        QTest::addColumn<QStringList>("justification");
        QTest::addColumn<QString>("message");   // empty: becomes member 31
        QTest::newRow("active child") << "F" << "S" << "SC" << true << QStringList() << "";
        QTest::newRow("inactive child, no justification")
            << "F" << "N" << "SC" << true << QStringList()
            << "Este procedimento apenas se aplica a filhos de sócios que estejam activos... Por favor JUSTIFIQUE A ALTERAÇÃO ... ";
        QTest::newRow("inactive child, justified") << "F" << "N" << "SC" << true << QStringList{"Saiu de casa", "", "", "ok"} << "";
        // This row is inactive as well, but it gets the message about being a member already. That
        // check therefore comes before the one that asks for a justification.
        QTest::newRow("already a member") << "F" << "N" << "FH" << true << QStringList() << "Este membro já passou a sócio ... ";
        QTest::newRow("no birth date") << "F" << "S" << "SC" << false << QStringList() << "Não existem filhos nesta situação !!!";
        QTest::newRow("a spouse row") << "C" << "S" << "SC" << true << QStringList() << "Este procedimento apenas se aplica a filhos de sócios ...";
    }
    void childToMember()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, activo);
        QFETCH(QString, situacao);
        QFETCH(bool, birth);
        QFETCH(QStringList, justification);
        QFETCH(QString, message);
        addMember(30);
        addRow(30, "S", 1, "PAI");
        // Detail 2 is used so that the child's values differ from those of the parent at detail 1,
        // the mobile number 912 for one.
        addRow(30, tipo, 2, "FILHO", activo, situacao, birth ? QVariant(QDate(2000, 2, 3)) : QVariant());
        const QString before = snapshot();
        const auto r = SituationChanges::childToMember(club(), 30, tipo, 2, QDate(2024, 6, 1), justification, ctx());
        QCOMPARE(r.message, message);
        if (!message.isEmpty()) {
            QVERIFY(!r.ok);
            // The flag tells the screen that the refusal can be lifted by a justification. The
            // other refusals are final and must not set it.
            QCOMPARE(r.needsJustification, message.contains(QStringLiteral("JUSTIFIQUE")));
            QCOMPARE(snapshot(), before);
            return;
        }
        QCOMPARE(r.newMember, 31);
        // Family name, address and telephone come from the parent's membership, while the name and
        // mobile number come from the child's own row.
        QSqlQuery m = db::exec(club(), QStringLiteral("SELECT NOMESOCIO, APELIDOFAMILIAR, MORADA, CODPOSTAL, TELEFONE, DATAADMISSAO, MODOADMISSAO, "
                                                      "ADMITIDOPOR, CATEGORIA, ACTIVO, TELEMOVEL FROM CLB_SOCIOS WHERE CODIGO = 31"));
        QVERIFY(m.next());
        QCOMPARE(m.value(0).toString(), QStringLiteral("FILHO"));
        QCOMPARE(m.value(1).toString(), QStringLiteral("SILVA"));
        QCOMPARE(m.value(2).toString(), QStringLiteral("RUA A"));
        QCOMPARE(m.value(3).toString(), QStringLiteral("1000-001"));
        QCOMPARE(m.value(4).toString(), QStringLiteral("210000000"));
        QCOMPARE(m.value(5).toDate(), QDate(2024, 6, 1));
        QCOMPARE(m.value(6).toString(), QStringLiteral("FS"));
        // The parent's member number is recorded as the one who proposed the admission.
        QCOMPARE(m.value(7).toInt(), 30);
        QCOMPARE(m.value(8).toString(), QStringLiteral("JV"));
        QCOMPARE(m.value(9).toString(), QStringLiteral("S"));
        QCOMPARE(m.value(10).toString(), QStringLiteral("912"));
        m.finish();
        // In the new membership the child is the base row, type S with detail 1, and no longer
        // type F with detail 2.
        QCOMPARE(text("SELECT NOME || ' ' || SITUACAO || ' ' || ACTIVO FROM CLB_SOCIOSDET WHERE CODIGO = 31 AND TIPO = 'S' AND DETAIL = 1"),
                 QStringLiteral("FILHO SC S"));
        QCOMPARE(db::scalar(club(), "SELECT DATANASC FROM CLB_SOCIOSDET WHERE CODIGO = 31").toDate(), QDate(2000, 2, 3));
        // The row under the parent is kept, inactive and marked FH. That mark is what refuses a
        // second run of the event further down.
        QCOMPARE(text("SELECT SITUACAO || ' ' || ACTIVO FROM CLB_SOCIOSDET WHERE CODIGO = 30 AND DETAIL = 2"), QStringLiteral("FH N"));
        // Joining NULL to text with || gives NULL on common backends, so COALESCE turns an unset
        // column into an empty string. Without a justification the result is just the slash.
        QCOMPARE(text("SELECT COALESCE(SIT_JUSTIF1, '') || '/' || COALESCE(SIT_JUSTIF4, '') FROM CLB_SOCIOSDET WHERE CODIGO = 30 AND DETAIL = 2"),
                 justification.isEmpty() ? QStringLiteral("/") : QStringLiteral("Saiu de casa/ok"));
        QCOMPARE(text("SELECT OLDVALOR || '>' || NEWVALOR FROM CLB_SOCIOSALTER WHERE CODIGO = 30 AND TIPO = 'F2' AND CAMPO = 31"), situacao + ">FH");
        // Nothing happens twice.
        const auto again = SituationChanges::childToMember(club(), 30, tipo, 2, QDate(2024, 6, 1), justification, ctx());
        QCOMPARE(again.message, QStringLiteral("Este membro já passou a sócio ... "));
        // The parent and the one new member: the refused second call has added no third.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 2);
    }

    void readmission()
    {
        addMember(40);
        addRow(40, "S", 1, "BASE", "N", "SP");
        addRow(40, "F", 1, "FILHO", "N", "SP");
        // The spouse is active while the other two are suspended, so the event has to leave her
        // row untouched.
        addRow(40, "C", 1, "CONJ", "S", "SC");
        run(QStringLiteral("UPDATE CLB_SOCIOSDET SET SIT_DTLIMITE = '2024-12-31' WHERE SITUACAO = 'SP'"));
        QCOMPARE(SituationChanges::refuseReadmission(QStringLiteral("F"), QStringLiteral("SP")), QStringLiteral("Este procedimento apenas se aplica a sócios ..."));
        QCOMPARE(SituationChanges::refuseReadmission(QStringLiteral("S"), QStringLiteral("SC")),
                 QStringLiteral("Este procedimento apenas se aplica a sócios que estejam suspensos..."));
        QVERIFY(SituationChanges::readmit(club(), 40, QStringLiteral("S"), QStringLiteral("SP"), QDate(2024, 6, 1), ctx()).ok);
        // Three rows match because the spouse already met these conditions. The next check, on the
        // date, separates the rows the event changed from hers.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 40 AND SITUACAO = 'SC' AND ACTIVO = 'S' AND SIT_DTLIMITE IS NULL"), 3);
        // The two suspended rows get the date of the readmission, while the spouse keeps
        // 2020-01-01.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 40 AND DATASIT = '2024-06-01'"), 2);
        // Two readmitted rows with three fields each: situation, its date and the limit date of
        // the suspension, which is field 33.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 40"), 6);
        QCOMPARE(text("SELECT OLDVALOR FROM CLB_SOCIOSALTER WHERE CODIGO = 40 AND TIPO = 'F1' AND CAMPO = 33"), QStringLiteral("31/12/2024"));
        // A second readmission finds nobody suspended.
        QVERIFY(!SituationChanges::readmit(club(), 40, QStringLiteral("S"), QStringLiteral("SP"), QDate(2024, 6, 2), ctx()).ok);
        // The repeated call still claimed that the situation was SP, so the refusal comes from the
        // rows as they stand and not from the argument. No history was added.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 40"), 6);
    }

    void eventFailureLeavesEverythingAsBefore_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("death with spouse, new base row written") << "death:newbase";
        QTest::newRow("death with spouse, spouse history written") << "death:spouse";
        QTest::newRow("child, new member written") << "child:member";
        QTest::newRow("readmission, history written") << "readmit:history";
    }
    void eventFailureLeavesEverythingAsBefore()
    {
        QFETCH(QString, step);
        addMember(50);
        // A readmission needs a suspended base row, whereas the death and the child's move start
        // from an active one.
        addRow(50, "S", 1, "BASE", "S", step.startsWith(QLatin1String("readmit")) ? "SP" : "SC");
        addRow(50, "C", 1, "CONJ");
        addRow(50, "F", 1, "FILHO");
        const QString before = snapshot();
        // The guard stays in place during the second snapshot, which reads tables and runs no
        // event.
        FailAt fail(step);
        if (step.startsWith(QLatin1String("death")))
            QVERIFY_THROWS_EXCEPTION(db::DbError, SituationChanges::death(club(), 50, QStringLiteral("S"), QDate(2024, 6, 1), ctx()));
        else if (step.startsWith(QLatin1String("child")))
            QVERIFY_THROWS_EXCEPTION(db::DbError, SituationChanges::childToMember(club(), 50, QStringLiteral("F"), 1, QDate(2024, 6, 1), {}, ctx()));
        else
            QVERIFY_THROWS_EXCEPTION(db::DbError, SituationChanges::readmit(club(), 50, QStringLiteral("S"), QStringLiteral("SP"), QDate(2024, 6, 1), ctx()));
        // Each step fails after the event has written something, so equality here means that the
        // whole event was undone together.
        QCOMPARE(snapshot(), before);
    }

    // ---- mandates ----

    void mandates()
    {
        addMember(60);
        run(QStringLiteral("INSERT INTO CLB_ORGAOSSOCIAIS (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'DIR', 'Direcção')"));
        QCOMPARE(Mandates::nextDetail(club(), 60), 1);
        // The body's code is accepted in lower case although the table holds DIR.
        QVERIFY(Mandates::add(club(), 60, "S", 1, "dir", QDate(2024, 1, 1), QDate(2026, 12, 31)).ok);
        // This second mandate starts earlier than the first, which lets the list below show that
        // it sorts by date and not by detail.
        QVERIFY(Mandates::add(club(), 60, "S", 1, "DIR", QDate(2020, 1, 1), QDate(2020, 1, 1)).ok);   // equal dates accepted
        const auto spouse = Mandates::add(club(), 60, "C", 1, "DIR", QDate(2022, 1, 1), QDate(2023, 12, 31));
        // Details are counted for the whole member and not per person: the base row has used 1 and
        // 2, so the spouse's first mandate is 3.
        QCOMPARE(spouse.detail, 3);
        QCOMPARE(text("SELECT DESIGNACAO FROM CLB_SOCIOS_OS WHERE CODIGO = 60 AND DETAIL = 3"), QStringLiteral("Direcção"));
        QString designacao;
        QCOMPARE(Mandates::checkBody(club(), "XYZ", &designacao), QStringLiteral("Orgão Social Inexistente ... <Enter>"));
        QCOMPARE(Mandates::checkBody(club(), "", &designacao), QStringLiteral("Orgão Social Inexistente ... <Enter>"));
        QVERIFY(!Mandates::add(club(), 60, "S", 1, "XYZ", QDate(2024, 1, 1), QDate(2024, 2, 1)).ok);
        QDate start, end;
        bool empty = false;
        QCOMPARE(Mandates::checkStart("  /  /    ", &start), QStringLiteral("Insira a Data de Início de Mandato  ...."));
        QCOMPARE(Mandates::checkStart("30/02/2024", &start), QStringLiteral("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ...."));
        // The end is checked against the start already entered, here one day too early. The next
        // line shows that the same day is allowed.
        QCOMPARE(Mandates::checkEnd("31/12/2023", QDate(2024, 1, 1), &end, &empty), QStringLiteral("Limite de Datas Inválido ... <Enter>"));
        QCOMPARE(Mandates::checkEnd("01/01/2024", QDate(2024, 1, 1), &end, &empty), QString());
        QCOMPARE(Mandates::checkEnd("  /  /    ", QDate(2024, 1, 1), &end, &empty), QString());
        // An end date left blank is no error. The flag is how the caller learns that there is no
        // date to use.
        QVERIFY(empty);
        // The base row's mandates by start date.
        QSqlQuery q = db::exec(club(), Mandates::listSql(), {{":WCODIGO", 60}, {":WTIPO", "S"}, {":WSOCDETAIL", 1}});
        QList<int> order;
        while (q.next())
            order << q.value(QStringLiteral("DETAIL")).toInt();
        // The mandate of 2020 comes before that of 2024, and the spouse's mandate is left out
        // because the query asks for type S with detail 1.
        QCOMPARE(order, (QList<int>{2, 1}));
        // New dates matched on the dates read: a stale read is refused.
        const Mandates::Key k{60, "S", 1, 1};
        // The old start passed is 2023-01-01 while the row holds 2024-01-01, as if someone had
        // changed it after it was read. The next line sends the dates actually stored and
        // succeeds.
        QVERIFY(!Mandates::changeDates(club(), k, QDate(2023, 1, 1), QDate(2026, 12, 31), QDate(2024, 2, 1), QDate(2025, 1, 1)).ok);
        QVERIFY(Mandates::changeDates(club(), k, QDate(2024, 1, 1), QDate(2026, 12, 31), QDate(2024, 2, 1), QDate(2025, 1, 1)).ok);
        QCOMPARE(db::scalar(club(), "SELECT OS_FIMMANDATO FROM CLB_SOCIOS_OS WHERE CODIGO = 60 AND DETAIL = 1").toDate(), QDate(2025, 1, 1));
        Mandates::remove(club(), k);
        // Detail 1 is removed and the other two keep their rows.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS_OS WHERE CODIGO = 60"), 2);
    }

    // ---- cards ----

    void cardMonthYear_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("August") << QDate(1986, 8, 15) << "Ago 1986";
        QTest::newRow("January") << QDate(2001, 1, 1) << "Jan 2001";
        // Months are abbreviated in Portuguese. February, May, August and December are the cases
        // here where an English name would differ.
        QTest::newRow("February") << QDate(1999, 2, 28) << "Fev 1999";
        QTest::newRow("May") << QDate(1975, 5, 3) << "Mai 1975";
        QTest::newRow("December") << QDate(2024, 12, 31) << "Dez 2024";
        // A missing date leaves the field on the card blank, not filled with a placeholder.
        QTest::newRow("no date") << QDate() << "";
    }
    void cardMonthYear()
    {
        QFETCH(QDate, date);
        QFETCH(QString, shown);
        QCOMPARE(MemberCards::monthYear(date), shown);
    }

    void cardsOfTheTickedRows()
    {
        addMember(70);
        addRow(70, "S", 1, "PAI");
        addRow(70, "C", 1, "MAE");
        addRow(70, "F", 1, "FILHO UM");
        addRow(70, "F", 2, "FILHO DOIS");
        // Zero at first because addRow() writes PRINTE as N.
        QCOMPARE(MemberCards::tickedCount(club(), 70), 0);
        MemberCards::setTicked(club(), 70, "C", 1, true);
        MemberCards::setTicked(club(), 70, "F", 2, true);
        const auto cards = MemberCards::ticked(club(), 70, QString());
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards[0].tipoCaption, QStringLiteral("Cônjuge"));
        QCOMPARE(cards[1].tipoCaption, QStringLiteral("Filho"));
        QCOMPARE(cards[1].nome, QStringLiteral("FILHO DOIS"));
        // The admission of detail 2 is 2012-05-01 by the rule in addRow(), and the card shows it
        // as month and year.
        QCOMPARE(cards[1].admissao, QStringLiteral("Mai 2012"));
        QCOMPARE(cards[1].nascimento, QStringLiteral("Jan 1980"));
        for (const auto &c : cards) {
            QCOMPARE(c.codigo, 70);
            // The card carries the category's designation, looked up from the EF stored with the
            // member.
            QCOMPARE(c.categoria, QStringLiteral("Efectivo"));
        }
        MemberCards::clearTicks(club(), 70);
        QCOMPARE(MemberCards::tickedCount(club(), 70), 0);
    }

    // ---- account page ----

    void accountPeriod()
    {
        // With both settings null the proposed period is one year back and one year ahead of the
        // working date.
        run(QStringLiteral("UPDATE CLB_PARAMTABLES SET CC_ANOSINI = NULL, CC_ANOSFIM = NULL"));
        auto p = AccountPage::proposedPeriod(club(), working);
        QCOMPARE(p.from, QDate(2023, 6, 15));
        QCOMPARE(p.to, QDate(2025, 6, 15));
        // A zero is a setting of its own and not the same as null: the period ends on the working
        // date instead of a year later.
        run(QStringLiteral("UPDATE CLB_PARAMTABLES SET CC_ANOSINI = 3, CC_ANOSFIM = 0"));
        p = AccountPage::proposedPeriod(club(), working);
        QCOMPARE(p.from, QDate(2021, 6, 15));
        QCOMPARE(p.to, working);
    }

    void accountRunningBalanceIsForTheScreenOnly()
    {
        // Days and balance are stored as 999, a value the page would not work out for these
        // documents, so that writing calculated figures back to the table would be noticed.
        auto doc = [](int nro, const char *datvenc, double open, const char *totpag, const char *debcre = "D") {
            // SVALAPAGAR is the open amount with its sign, negative for a credit.
            const double s = QLatin1String(debcre) == QLatin1String("C") ? -open : open;
            run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG, "
                               "DEBCRE, NROPAG, NRDIAS, SALDO) VALUES (80, 'Quota', :N, :V, :V, :A, :A, :S, :T, :DC, 0, 999, 999)"),
                {{":N", nro}, {":V", QDate::fromString(QString::fromLatin1(datvenc), Qt::ISODate)}, {":A", open}, {":S", s},
                 {":T", QString::fromLatin1(totpag)}, {":DC", QString::fromLatin1(debcre)}});
        };
        // The fractions of a cent are deliberate. Rounded one by one, 10.004 and 20.003 give 10.00
        // + 20.00 = 30.00, while rounding their sum of 30.007 would give 30.01.
        doc(1, "2024-05-01", 10.004, "N");
        doc(2, "2024-07-01", 20.003, "N");
        doc(3, "2024-04-01", 5, "S");
        doc(4, "2020-01-01", 7, "N");   // outside the period
        const AccountPage::Period p{QDate(2023, 6, 15), QDate(2025, 6, 15)};
        auto open = AccountPage::documents(club(), 80, p, false, working);
        // Documents 1 and 2: number 3 is fully paid and left out by the false argument, and number
        // 4 was due before the period starts.
        QCOMPARE(open.size(), 2);
        QCOMPARE(open[0].saldo, Money4::fromDouble(10.00));
        QCOMPARE(open[1].saldo, Money4::fromDouble(30.00));
        QCOMPARE(open[0].nrdias, 45);
        // Due on 2024-07-01, after the working date, so the days are negative. The stored 999 is
        // not used.
        QCOMPARE(open[1].nrdias, -16);
        auto all = AccountPage::documents(club(), 80, p, true, working);
        QCOMPARE(all.size(), 3);
        // The list is in order of due date, so document 3, due on 1 April, comes before document
        // 1, due on 1 May.
        QCOMPARE(all[0].docnro, 3);
        // The balance starts again from the documents listed: 5.00 + 10.00 + 20.00. The paid
        // document's amount counts when it is shown.
        QCOMPARE(all[2].saldo, Money4::fromDouble(35.00));
        // Nothing written back.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE NRDIAS = 999 AND SALDO = 999"), 4);
        // The payments are inserted with detail 2 before detail 1, so the order expected below
        // cannot come from the order of insertion.
        run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, VALPAG, APAGAR, RECIBONRO, TIPDOCLIQ) VALUES "
                           "(80, 'Quota', 1, 2, 1, 0, 20240009, 1), (80, 'Quota', 1, 1, 2, 1, 20240003, 2)"));
        run(QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, CNTDESCRI) VALUES (901, 'Recibo')"));
        run(QStringLiteral("UPDATE CLB_CLICOBDET SET TIPDOCLIQ = 901 WHERE RECIBONRO = 20240003"));
        const auto pays = AccountPage::payments(club(), 80, QStringLiteral("Quota"), 1);
        QCOMPARE(pays.size(), 2);
        QCOMPARE(pays[0].value(QStringLiteral("RECIBONRO")).toInt(), 20240003);
        QCOMPARE(pays[0].value(QStringLiteral("CNTDESCRI")).toString().trimmed(), QStringLiteral("Recibo"));
        // init() does not empty this table, so the row added here is taken out by the test itself.
        run(QStringLiteral("DELETE FROM LIQDOCPARAM WHERE CODIGO = 901"));
    }
};

RZ_TEST_GUILESS_MAIN(tst_events_rules, TstEventsRules)
#include "tst_events_rules.moc"
