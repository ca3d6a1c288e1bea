// The settlement engine shared by receipts and payment advices: the yearly numbering with its
// reservation, the discount proposal, the line arithmetic (open amount and discount chained line
// after line, clamped at 0), the money of each side and the written lines, which never settle a
// document another workstation changed meanwhile.
#include <QTest>

#include "fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/settlement/settlement.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rfx;

namespace {

// Reads the list from the database on each call, so a document looked up after writeLines carries
// its stored last line, while one looked up before it still shows the old open amount.
// partialPaymentsChain needs both cases.
OpenDocument find(int cliente, int docnro)
{
    for (const OpenDocument &d : readOpenDocuments(club(), SettlementPolicy::customer(), cliente))
        if (d.key.docnro == docnro)
            return d;
    // A number that is not on the list comes back as a default-constructed document. Callers do
    // not test for that, so a mistyped number only shows up as a failed comparison further on.
    return {};
}

// Every receipt in these tests is settled by the same cheque on the same day. Only the number
// varies, and it ends up in RECIBONRO of the lines that writeLines stores.
LineHeader header(int recibo)
{
    LineHeader h;
    h.number = recibo;
    h.docliq = QStringLiteral("CHQ1");
    h.tipdocliq = 1;
    h.cntliqsigla = QStringLiteral("Cheque");
    h.tipopag = QStringLiteral("C");
    h.datpag = kToday;
    return h;
}

} // namespace

// The tests go from the numbering, through the arithmetic kept in memory by Liquidacao, to what
// writeLines stores. Liquidacao::apply works from the OpenDocument it is given plus the lines it
// already holds, and the database only changes when writeLines is called.
class TstSettlement : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    // Qt Test calls this before each test function and again before each data row. The numbering
    // rows depend on it: several insert receipt 20260010, and later ones expect 20260001 to be
    // proposed as if no receipt existed.
    void init() { setUp(); }

    // A proposal is the year followed by four digits, one above the highest number in that year's
    // range, or 20260001 when there is none. The refusal column holds only a fragment of the
    // message, since the test looks for it with contains.
    void numbering_data()
    {
        QTest::addColumn<QString>("existing");   // "number:yyyy-MM-dd" pairs
        QTest::addColumn<int>("proposal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("refusal");    // empty: accepted
        QTest::newRow("first of the year") << "" << 20260001 << "20260001" << kToday << "";
        QTest::newRow("next") << "20260007:2026-03-01" << 20260008 << "20260008" << kToday << "";
        // 15 lies outside the 2026 range, so it does not move the proposal. 16 is still accepted
        // as typed, because receipt 15 is dated a day earlier.
        QTest::newRow("hand-typed low number") << "15:2026-02-01" << 20260001 << "16" << QDate(2026, 2, 2) << "";
        // 20260010 is below the typed 20260011 but dated five days after it, so numbers and dates
        // would run in opposite directions.
        QTest::newRow("later receipt numbered lower") << "20260010:2026-03-10" << 20260011 << "20260011" << QDate(2026, 3, 5)
                                                       << "Já existe um Documento c/ Data Superior";
        // The only stored receipt has a higher number and a later date, so numbers and dates still
        // rise together.
        QTest::newRow("one below on an earlier date") << "20260010:2026-03-10" << 20260011 << "20260009" << QDate(2026, 3, 5) << "";
        // Only a strictly later date breaks the order; several receipts may share a day.
        QTest::newRow("same date") << "20260010:2026-03-10" << 20260011 << "20260011" << QDate(2026, 3, 10) << "";
        // Numbers may be typed out of sequence: only a later-dated receipt numbered below or at the
        // typed number breaks the order, and that is said before a number in use.
        QTest::newRow("lower number dated after a higher one") << "20260010:2026-03-10" << 20260011 << "20260009" << QDate(2026, 3, 12)
                                                                << "";
        QTest::newRow("number in use, dated later") << "20260010:2026-03-10" << 20260011 << "20260010" << QDate(2026, 3, 5)
                                                     << "Já existe um Documento c/ Data Superior";
        // The stored receipt is dated before 12 March, so the order rule has nothing to object to
        // and the duplicate itself is reported.
        QTest::newRow("number in use, dated earlier") << "20260010:2026-03-10" << 20260011 << "20260010" << QDate(2026, 3, 12)
                                                       << "O Recibo nº 20260010 Já existe";
        QTest::newRow("number of another year") << "20250004:2025-06-01" << 20260001 << "20250004" << kToday << "Já existe";
        // Zero gets the same message as a number in use, although no receipt is stored.
        QTest::newRow("zero") << "" << 20260001 << "0" << kToday << "Já existe";
        QTest::newRow("empty") << "" << 20260001 << "" << kToday << "Nº de Recibo inválido";
        QTest::newRow("not a number") << "" << 20260001 << "12a" << kToday << "não é um número";
        // The proposal follows the number and not the date: 20260010 is dated in 2025, yet the
        // next one proposed is 20260011.
        QTest::newRow("other year's dates do not count") << "20260010:2025-12-30" << 20260011 << "20260005" << QDate(2026, 1, 2) << "";
    }
    void numbering()
    {
        QFETCH(QString, existing);
        QFETCH(int, proposal);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        // Skipping empty parts makes an empty column mean no stored receipts; otherwise the loop
        // would run once with an empty pair and p[1] would be out of range.
        for (const QString &e : existing.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList p = e.split(QLatin1Char(':'));
            run("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, TIPDOCLIQ, VALTOT) VALUES (:R, 1, :D, 1, 10)",
                {{":R", p[0].toInt()}, {":D", QDate::fromString(p[1], Qt::ISODate)}});
        }
        SettlementNumbering n(club(), NumberSeries::Receipts);
        QCOMPARE(n.propose(kYear), proposal);
        // check returns its verdict as text, empty when the number is accepted, whereas reserve
        // throws on refusal. Both are run on the same input so that they cannot drift apart.
        const QString msg = n.check(typed, date, kYear);
        if (refusal.isEmpty()) {
            QVERIFY2(msg.isEmpty(), qPrintable(msg));
            n.reserve(typed.toInt(), date, kYear);
            QVERIFY(n.reserved(typed.toInt()));
            // Reserving the same number again (a second workstation) is refused.
            QVERIFY_THROWS_EXCEPTION(SettlementError, n.reserve(typed.toInt(), date, kYear));
            // Nothing written under it: the number goes back.
            QVERIFY(n.release(typed.toInt()));
            // The release must really remove the reservation, not just report success.
            QVERIFY(!n.reserved(typed.toInt()));
        } else {
            QVERIFY2(msg.contains(refusal), qPrintable(msg));
            // reserve applies the rules itself, even if the caller ignored check. Text such as
            // "12a" becomes 0 through toInt, so the unreadable inputs reach it as the refused
            // number zero.
            QVERIFY_THROWS_EXCEPTION(SettlementError, n.reserve(typed.isEmpty() ? 0 : typed.toInt(), date, kYear));
        }
        // The advices have their own series.
        QCOMPARE(SettlementNumbering(club(), NumberSeries::Advices).propose(kYear), 20260001);
    }

    void releaseKeepsWrittenNumbers()
    {
        SettlementNumbering n(club(), NumberSeries::Receipts);
        n.reserve(20260001, kToday, kYear);
        run("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, VALPAG, RECIBONRO) VALUES (1, 1, 1, 5, 1, 10, 20260001)");
        // One line in CLICOBDET carrying the number is enough to hold it, even with no receipt row
        // in CLICOBREC. release answers false and the reservation stays.
        QVERIFY(!n.release(20260001));
        QVERIFY(n.reserved(20260001));
        // A closed receipt is never released.
        run("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, TIPDOCLIQ, VALTOT) VALUES (20260002, 1, :D, 1, 10)", {{":D", kToday}});
        // This number was never reserved here; the CLICOBREC row alone makes release refuse.
        QVERIFY(!n.release(20260002));
    }

    // The due date itself still earns the discount, and the day after does not. The proposal is
    // the open amount less the discount allowed: 100 - 2 = 98, or the full 100.
    void discountProposal_data()
    {
        QTest::addColumn<QDate>("receiptDate");
        QTest::addColumn<int>("condition");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("proposal");
        const QDate due(2026, 12, 20);
        QTest::newRow("before the due date") << due.addDays(-1) << 1 << 2.0 << 98.0;
        QTest::newRow("on the due date") << due << 1 << 2.0 << 98.0;
        QTest::newRow("one day after") << due.addDays(1) << 1 << 0.0 << 100.0;
        QTest::newRow("condition without discount") << due.addDays(-1) << 2 << 0.0 << 100.0;
    }
    void discountProposal()
    {
        QFETCH(QDate, receiptDate);
        QFETCH(int, condition);
        QFETCH(double, discount);
        QFETCH(double, proposal);
        // The due date repeats the one the data rows are built around; changing one without the
        // other shifts every boundary case.
        addDocument(1, 1, 10, 100, QDate(2026, 12, 20), 2, condition);
        Liquidacao l(SettlementPolicy::customer());
        l.begin(Money4::fromDouble(500));
        const OpenDocument d = find(1, 10);
        QCOMPARE(l.allowedDiscount(d, receiptDate).toDouble(), discount);
        QCOMPARE(l.proposedPayment(d, receiptDate).toDouble(), proposal);
        // Rows without a discount end at the proposal. The others go on to check that paying
        // exactly what was proposed closes the document.
        if (discount > 0) {
            const Liquidacao::Outcome o = l.apply(d, Money8::fromDouble(proposal), Money8::fromDouble(discount));
            QVERIFY(o.ok);
            QCOMPARE(o.line.valpag.toDouble(), 98.0);
            QCOMPARE(o.line.valdesc.toDouble(), 2.0);
            // 100 open - 98 paid - 2 discount = 0.
            QCOMPARE(o.line.apagar.toDouble(), 0.0);
            QCOMPARE(o.line.adescontar.toDouble(), 0.0);
            // Only the money paid leaves the remainder: 500 - 98 = 402. The discount closes part
            // of the document without using any of it.
            QCOMPARE(l.remainder().toDouble(), 402.0);
        }
    }

    void lineArithmetic()
    {
        // A credit note raises the remainder; a debit then closes it.
        addDocument(1, 2, 20, 30, kToday.addDays(5));
        addDocument(1, 1, 21, 130, kToday.addDays(5), 0, 2);
        Liquidacao l(SettlementPolicy::customer());
        l.begin(Money4::fromDouble(100));
        QVERIFY(l.apply(find(1, 20), Money8::fromDouble(30), Money8()).ok);
        QCOMPARE(l.remainder().toDouble(), 130.0);
        // More than the remainder on a debit: refused, nothing changes.
        addDocument(1, 1, 22, 500, kToday.addDays(5), 0, 2);
        // The document has 500 open, so 131 is refused solely because the remainder is 130.
        const Liquidacao::Outcome refused = l.apply(find(1, 22), Money8::fromDouble(131), Money8());
        QVERIFY(!refused.ok);
        QVERIFY(refused.message.startsWith(QStringLiteral("Não pode ultrapassar o Valor da Liquidação")));
        QCOMPARE(l.remainder().toDouble(), 130.0);
        // The one line is the credit note's; the refused payment left none behind.
        QCOMPARE(l.lines().size(), 1);
        QVERIFY(l.apply(find(1, 21), Money8::fromDouble(130), Money8()).ok);
        QCOMPARE(l.remainder().toDouble(), 0.0);
        QCOMPARE(l.lines().last().apagar.toDouble(), 0.0);

        // Paying above a document's open amount: the line takes what is open, says so, and the
        // rest stays in the remainder.
        addDocument(1, 1, 23, 40, kToday.addDays(5), 0, 2);
        // Calling begin again on a used object starts from the new amount, not from the 0 left by
        // the previous payments.
        l.begin(Money4::fromDouble(100));
        const Liquidacao::Outcome over = l.apply(find(1, 23), Money8::fromDouble(60), Money8());
        QVERIFY(over.ok);
        QCOMPARE(over.notice, QStringLiteral("O Pagamento foi reduzido ao valor em aberto do Documento: 40,00"));
        QCOMPARE(over.line.valpag.toDouble(), 40.0);
        // The reduced payment is what counts: 100 - 40 = 60, not 100 - 60.
        QCOMPARE(l.remainder().toDouble(), 60.0);
        // The document is settled in this receipt: nothing more can be paid on it.
        QVERIFY(!l.apply(find(1, 23), Money8::fromDouble(10), Money8()).ok);

        // Paid off without the discount it allowed: no discount left on the closed document.
        addDocument(1, 1, 24, 100, kToday.addDays(5), 2, 2);
        // A separate object keeps l as it was, with its line of 40 and remainder of 60, for the
        // checks that end this test.
        Liquidacao paidOff(SettlementPolicy::customer());
        paidOff.begin(Money4::fromDouble(100));
        const Liquidacao::Outcome whole = paidOff.apply(find(1, 24), Money8::fromDouble(100), Money8());
        QVERIFY(whole.ok);
        QVERIFY(whole.notice.isEmpty());
        QCOMPARE(whole.line.apagar.toDouble(), 0.0);
        QCOMPARE(whole.line.adescontar.toDouble(), 0.0);

        // Zero and beyond the ceiling are refused.
        QCOMPARE(l.apply(find(1, 22), Money8(), Money8()).message, QStringLiteral("O Valor do Pagamento não pode ser =(0) ..."));
        QVERIFY(!l.apply(find(1, 22), Money8::fromDouble(2e12), Money8()).ok);
        // Undoing the lines gives their money back: 60 + 40 returns to the 100 passed to begin.
        l.annul();
        QCOMPARE(l.remainder().toDouble(), 100.0);
        QVERIFY(l.empty());
    }

    // Each line starts from the open amount and discount left by the one before: 100 - 50 - 1 = 49
    // with 2 - 1 = 1 of discount left, then 49 - 48 - 1 = 0. The chain has to hold both in memory
    // and across stored receipts.
    void partialPaymentsChain()
    {
        // 100.00 with 2.00 discount allowed; 50.00 + 1.00 discount, then the rest with what is left.
        addDocument(1, 1, 30, 100, kToday.addDays(10), 2);
        Liquidacao l(SettlementPolicy::customer());
        l.begin(Money4::fromDouble(50));
        const Liquidacao::Outcome first = l.apply(find(1, 30), Money8::fromDouble(50), Money8::fromDouble(1));
        QVERIFY(first.ok);
        QCOMPARE(first.line.detail, 1);
        QCOMPARE(first.line.apagar.toDouble(), 49.0);
        QCOMPARE(first.line.adescontar.toDouble(), 1.0);
        // Within the same receipt the chain goes on from the line kept in memory.
        QCOMPARE(l.allowedDiscount(find(1, 30), kToday).toDouble(), 1.0);
        // Nothing is written yet, so find still reads 100 open; the 49 comes from the line held by
        // l.
        QCOMPARE(l.openOf(find(1, 30)).toDouble(), 49.0);
        writeLines(club(), l.policy(), l.lines(), header(20260001));
        QCOMPARE(open(30), 49.0);
        QCOMPARE(nropag(30), 1);
        QCOMPARE(paid(30), QStringLiteral("N"));

        // A second receipt: the stored last line is the base.
        Liquidacao second(SettlementPolicy::customer());
        second.begin(Money4::fromDouble(48));
        const OpenDocument d = find(1, 30);
        QCOMPARE(d.lastDetail, 1);
        QCOMPARE(second.allowedDiscount(d, kToday).toDouble(), 1.0);
        // 49 open less the 1 of discount left gives 48, exactly the money this receipt was begun
        // with.
        QCOMPARE(second.proposedPayment(d, kToday).toDouble(), 48.0);
        const Liquidacao::Outcome last = second.apply(d, Money8::fromDouble(48), Money8::fromDouble(1));
        QVERIFY(last.ok);
        QCOMPARE(last.line.detail, 2);
        QCOMPARE(last.line.apagar.toDouble(), 0.0);
        writeLines(club(), second.policy(), second.lines(), header(20260002));
        QCOMPARE(paid(30), QStringLiteral("S"));
        QCOMPARE(val("SELECT ADESCONTAR FROM CLICOBDET WHERE DOCNRO = 30 AND DETAIL = 2").toDouble(), 0.0);
        QCOMPARE(val("SELECT RECIBONRO FROM CLICOBDET WHERE DOCNRO = 30 AND DETAIL = 2").toInt(), 20260002);
        // The ageing row lost what was paid plus discounts: 100.00 in all.
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), -100.0);
    }

    void staleDocumentIsNotSettledTwice()
    {
        addDocument(1, 1, 40, 100, kToday.addDays(10), 0, 2);
        Liquidacao a(SettlementPolicy::customer()), b(SettlementPolicy::customer());
        a.begin(Money4::fromDouble(100));
        b.begin(Money4::fromDouble(100));
        // Both settlements work from this one snapshot. apply does not look at the database again,
        // so each accepts the full 100 and the conflict can only be caught when the lines are
        // written.
        const OpenDocument d = find(1, 40);
        QVERIFY(a.apply(d, Money8::fromDouble(100), Money8()).ok);
        QVERIFY(b.apply(d, Money8::fromDouble(100), Money8()).ok);
        writeLines(club(), a.policy(), a.lines(), header(20260001));
        {
            // The transaction surrounds only the refused write and ends with the block, before the
            // stored state is counted.
            db::Transaction tx(club());
            QVERIFY_THROWS_EXCEPTION(SettlementError, writeLines(club(), b.policy(), b.lines(), header(20260002)));
        }
        // Only the first receipt's line exists, and the open amount was reduced once, to 0.
        QCOMPARE(count("CLICOBDET", "DOCNRO = 40"), 1);
        QCOMPARE(open(40), 0.0);
    }

    void supplierPolicy()
    {
        const SettlementPolicy p = SettlementPolicy::supplier(2);
        QVERIFY(!p.listed(QStringLiteral("P")));
        QVERIFY(p.listed(QStringLiteral("D")));
        // C 100 + D 30 = 70.
        Liquidacao l(p);
        // Begun without an amount: on this side there is no sum to use up, and the money is the
        // total of the lines, C adding and D subtracting.
        l.begin();
        OpenDocument c, d, e;
        c.key = {Side::Supplier, 2, 1, 1, 1, QDate(2026, 11, 1)};
        c.debcre = QStringLiteral("C");
        c.valapagar = Money4::fromDouble(100);
        // The documents are built in memory and copied from c, so each keeps c's values except
        // those set afterwards. e therefore stays a C document with 100 open.
        d = c;
        d.key.docnro = 2;
        d.debcre = QStringLiteral("D");
        d.valapagar = Money4::fromDouble(30);
        e = c;
        e.key.docnro = 3;
        QVERIFY(l.apply(c, Money8::fromDouble(100), Money8()).ok);
        QVERIFY(!l.lineLimitReached());
        QVERIFY(l.apply(d, Money8::fromDouble(30), Money8()).ok);
        QCOMPARE(l.total().toDouble(), 70.0);
        // Under this policy the second line reaches the limit; after the first there was still
        // room.
        QVERIFY(l.lineLimitReached());
        // The ageing amount carries the sign of the document's side, so a D line counts as -30
        // although 30 was paid.
        QCOMPARE(l.lines()[1].ageing.toDouble(), -30.0);
        // The discount is still proposed past the due date, from the percentage of VALMER.
        e.datvenc = kToday.addDays(-10);
        e.conditionFound = true;
        e.prcdesc = 3;
        e.valmer = Money4::fromDouble(200);
        e.typeGrantsDiscount = true;
        // 3 percent of VALMER, 200, is 6; taken from the open 100 it would be 3. The document is
        // ten days overdue, where the customer policy already gives 0 one day after the due date.
        QCOMPARE(l.allowedDiscount(e, kToday).toDouble(), 6.0);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp;
// without it the generated meta-object code would not be linked in.
RZ_TEST_GUILESS_MAIN(tst_settlement, TstSettlement)
#include "tst_settlement.moc"
