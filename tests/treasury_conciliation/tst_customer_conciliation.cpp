// Customer advance conciliation: lines settled from the free amount, the free amount stored with
// every line, refusals that write nothing, the ageing row agreeing with a full rebuild, the undo,
// a failure that leaves nothing written and two workstations spending the same advance; an
// advance netted by a receipt spends no free amount twice, and comes back with the receipt's deletion;
// an undo crossing another workstation's line undoes it too, never leaving a document without its payment.
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <atomic>

#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "tests/treasury_receipts/fixture.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/receipts/receipt_deletion.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/conciliation.h"
#include "treasury/advances/rules/customer_advances.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace rfx;

namespace {

// A cash advance of customer 2 (no discount condition).
void advance(int recibo, double valor)
{
    CustomerAdvances as(club(), kToday, false);
    CustomerAdvance a;
    a.receipt.recibo = recibo;
    a.receipt.datemi = kToday;
    a.receipt.cliente = 2;
    const QString refused = as.checkSettlementType(QStringLiteral("2"), &a.receipt.tipo);
    Q_ASSERT(refused.isEmpty());
    a.receipt.datdocliq = a.receipt.datvencliq = kToday;
    a.receipt.valtot = Money8::fromDouble(valor);
    a.receipt.banco = 900;
    SettlementNumbering(club(), NumberSeries::Receipts).reserve(recibo, kToday, kYear);
    as.save(a);
}

QString snapshot()
{
    return test::tableSnapshot({"CLICOBMAS", "CLICOBDET", "CLICOBREC", "CLIVALCOB"});
}

QString ageingRow()
{
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM CLIVALCOB WHERE CODIGO = 2"));
    QStringList v;
    if (q.next())
        for (int i = 0; i < 8; ++i)
            v << QString::number(q.value(i).toDouble(), 'f', 2);
    return v.join(QLatin1Char(' '));
}

// The ageing row must be what the full rebuild of the side makes of the stored documents.
void checkAgeingAgreesWithRebuild()
{
    const QString incremental = ageingRow();
    rebuildSide(club(), Side::Customer, kToday);
    QCOMPARE(incremental, ageingRow());
}

// Every document's stored open amount is what its value less its lines leaves, every advance's
// free amount its document's open amount, and the ageing row what the full rebuild makes.
void checkAgainstRecomputation()
{
    {
        QSqlQuery q = db::exec(club(), QStringLiteral("SELECT M.DOCNRO, M.VALAPAGAR_N, M.VALDOC - COALESCE((SELECT SUM(COALESCE(D.VALPAG, 0) + "
                                                      "COALESCE(D.VALDESC, 0)) FROM CLICOBDET D WHERE D.CLIENTE = M.CLIENTE AND "
                                                      "D.TIPDOC = M.TIPDOC AND D.DOCNRO = M.DOCNRO), 0) FROM CLICOBMAS M ORDER BY M.DOCNRO"));
        while (q.next())
            QVERIFY2(qFuzzyCompare(1 + q.value(1).toDouble(), 1 + q.value(2).toDouble()),
                     qPrintable(QStringLiteral("document %1: stored %2, from its lines %3")
                                    .arg(q.value(0).toInt())
                                    .arg(q.value(1).toDouble())
                                    .arg(q.value(2).toDouble())));
    }
    QCOMPARE(val("SELECT COUNT(*) FROM CLICOBREC R JOIN CLICOBMAS M ON M.CLIENTE = R.CLIENTE AND M.DOCNRO = R.RECIBO AND M.TIPDOC = 9 "
                 "WHERE R.TIPOREC = 'A' AND ABS(R.VALPAG - M.VALAPAGAR_N) > 0.001")
                 .toInt(),
             0);
    checkAgeingAgreesWithRebuild();
}

const OpenDocument &docOf(const Conciliation &c, int docnro)
{
    for (const OpenDocument &d : c.documents())
        if (d.key.docnro == docnro)
            return d;
    qFatal("document %d not listed", docnro);
}

double advanceDocOpen(int recibo)
{
    return val("SELECT VALAPAGAR_N FROM CLICOBMAS WHERE DOCNRO = :N AND TIPDOC = 9", {{":N", recibo}}).toDouble();
}

// The advance's free amount and its state.
double freeOf(int recibo)
{
    return val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = :N", {{":N", recibo}}).toDouble();
}
QString conciliated(int recibo)
{
    return val("SELECT CONCILIADO FROM CLICOBREC WHERE RECIBO = :N", {{":N", recibo}}).toString();
}

// What customer 2 owes: the sum of the ageing row's date buckets.
double balance()
{
    return roundDecimals(val("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), 2);
}

// Customer 2's advance 20260001 of 200 and invoices 10 (500) and 11 (300), aged.
void advanceAndTwoInvoices()
{
    advance(20260001, 200);
    addDocument(2, 1, 10, 500, kToday, 0, 2);
    addDocument(2, 1, 11, 300, kToday, 0, 2);
    rebuildSide(club(), Side::Customer, kToday);
}

// A cash receipt of customer 2 paying `amounts` (document number, amount) in that order: the
// advance's document (a credit) adds to the money to allocate, an invoice takes from it.
void receiptPaying(int recibo, const QList<QPair<int, double>> &amounts)
{
    CustomerReceipts rs(club(), kToday, false);
    CustomerReceipt r;
    r.recibo = recibo;
    r.datemi = r.datdocliq = r.datvencliq = kToday;
    r.cliente = 2;
    const QString refused = rs.checkSettlementType(QStringLiteral("2"), &r.tipo);
    Q_ASSERT(refused.isEmpty());
    r.banco = 900;
    const QList<OpenDocument> open = readOpenDocuments(club(), SettlementPolicy::customer(), 2);
    auto docOf = [&](int docnro) {
        for (const OpenDocument &d : open)
            if (d.key.docnro == docnro)
                return d;
        qFatal("document %d not open", docnro);
    };
    Money8 value;
    for (const auto &a : amounts)
        value += docOf(a.first).debcre == QLatin1String("D") ? Money8::fromDouble(a.second) : -Money8::fromDouble(a.second);
    r.valtot = value.rounded(Rounding::cents());
    Liquidacao l = CustomerReceipts::newSettlement(r);
    for (const auto &a : amounts) {
        const auto o = l.apply(docOf(a.first), Money8::fromDouble(a.second), Money8());
        if (!o.ok)
            qFatal("%s", qPrintable(o.message));
    }
    SettlementNumbering(club(), NumberSeries::Receipts).reserve(recibo, kToday, kYear);
    rs.close(r, l);
}

// Customer 2's advance 20260001 of 30 has paid invoice 1879 (10); invoice 1880 is of 19,20.
void advanceWithALine()
{
    advance(20260001, 30);
    addDocument(2, 1, 1879, 10, kToday, 0, 2);
    addDocument(2, 1, 1880, 19.20, kToday, 0, 2);
    rebuildSide(club(), Side::Customer, kToday);
    CustomerConciliation c(club(), kToday);
    QVERIFY(c.readParameters(kYear).isEmpty());
    QVERIFY(c.choose(2, QStringLiteral("20260001")).isEmpty());
    QVERIFY(c.accept(docOf(c, 1879), Money8::fromDouble(10), Money8()).ok);
}

} // namespace

class TstCustomerConciliation : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init() { setUp(); }

    void choosingAnAdvance()
    {
        advance(20260001, 500);
        SettlementNumbering(club(), NumberSeries::Receipts).reserve(20260002, kToday, kYear);
        run("UPDATE CLICOBREC SET CLIENTE = 2, TIPOREC = 'N', TIPDOCLIQ = 2 WHERE RECIBO = 20260002");
        CustomerConciliation c(club(), kToday);
        QVERIFY(c.readParameters(kYear).isEmpty());
        QCOMPARE(c.choose(2, QString()), QStringLiteral("Insira um recibo !!!"));
        QCOMPARE(c.choose(2, QStringLiteral("20260002")), QStringLiteral("Recibo s/ Adiantamento Inexistente !!!"));
        QCOMPARE(c.choose(2, QStringLiteral("20269999")), QStringLiteral("Recibo Inexistente !!!"));
        QCOMPARE(c.choose(1, QStringLiteral("20260001")), QStringLiteral("Recibo s/ Adiantamento Inexistente !!!"));
        run("UPDATE CLICOBREC SET TIPDOCLIQ = 77 WHERE RECIBO = 20260001");
        QCOMPARE(c.choose(2, QStringLiteral("20260001")), QStringLiteral("Documento de Liqiudação : 77 Inexistente !!"));
        run("UPDATE CLICOBREC SET TIPDOCLIQ = 2 WHERE RECIBO = 20260001");
        addDocument(2, 1, 10, 300, kToday, 0, 2);
        QCOMPARE(c.choose(2, QStringLiteral("20260001")), QString());
        // The advance's own document (and any advance document) is not offered.
        QCOMPARE(c.documents().size(), 1);
        QCOMPARE(c.free().toDouble(), 500.0);
        run("DELETE FROM GTSPARGER");
        QCOMPARE(c.readParameters(kYear), QStringLiteral("PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!"));
    }

    // 500 against a debit of 300: the line, the document closed, 200 left stored on the advance
    // and on its document, the advance still offered with its 200; then the undo.
    void advanceAboveTheDebitAndUndo()
    {
        advance(20260001, 500);
        addDocument(2, 1, 10, 300, kToday, 0, 2);
        rebuildSide(club(), Side::Customer, kToday);
        CustomerConciliation c(club(), kToday);
        QVERIFY(c.readParameters(kYear).isEmpty());
        QVERIFY(c.choose(2, QStringLiteral("20260001")).isEmpty());
        QCOMPARE(c.proposedPayment(docOf(c, 10)).toDouble(), 300.0);
        // 400 typed on the 300 open: the line takes the 300, and says so.
        const Conciliation::LineResult r = c.accept(docOf(c, 10), Money8::fromDouble(400), Money8());
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.notice, QStringLiteral("O Pagamento foi reduzido ao valor em aberto do Documento: 300,00"));
        QCOMPARE(r.after, Conciliation::LineResult::After::NothingLeft);
        QCOMPARE(r.message, QStringLiteral("C/Corrente Totalmente Liquidada !! "));
        QCOMPARE(val("SELECT VALPAG FROM CLICOBDET WHERE DOCNRO = 10 AND RECIBONRO = 20260001").toDouble(), 300.0);
        QCOMPARE(val("SELECT APAGAR FROM CLICOBDET WHERE DOCNRO = 10").toDouble(), 0.0);
        QCOMPARE(open(10), 0.0);
        QCOMPARE(paid(10), QStringLiteral("S"));
        QCOMPARE(nropag(10), 1);
        QCOMPARE(val("SELECT CONCILIADO FROM CLICOBREC WHERE RECIBO = 20260001").toString(), QStringLiteral("S"));
        QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 200.0);
        QCOMPARE(advanceDocOpen(20260001), 200.0);
        QCOMPARE(c.lines().size(), 1);
        checkAgeingAgreesWithRebuild();

        // Leaving the screen strands nothing: the advance comes back with its 200.
        CustomerConciliation later(club(), kToday);
        QVERIFY(later.readParameters(kYear).isEmpty());
        QCOMPARE(later.freeAdvances(2).size(), 1);
        QVERIFY(later.choose(2, QStringLiteral("20260001")).isEmpty());
        QCOMPARE(later.free().toDouble(), 200.0);

        QCOMPARE(later.undo(), QString());
        QCOMPARE(count("CLICOBDET"), 0);
        QCOMPARE(open(10), 300.0);
        QCOMPARE(paid(10), QStringLiteral("N"));
        QCOMPARE(nropag(10), 0);
        QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 500.0);
        QCOMPARE(val("SELECT CONCILIADO FROM CLICOBREC WHERE RECIBO = 20260001").toString(), QStringLiteral("N"));
        QCOMPARE(advanceDocOpen(20260001), 500.0);
        QCOMPARE(val("SELECT TOTPAG FROM CLICOBMAS WHERE DOCNRO = 20260001").toString(), QStringLiteral("N"));
        checkAgeingAgreesWithRebuild();
    }

    // 100 against 250: typing 250 is refused and writes nothing; 100 settles part and uses the
    // advance up, which is then no longer offered.
    void advanceBelowTheDebit()
    {
        advance(20260001, 100);
        addDocument(2, 1, 10, 250, kToday.addDays(-45), 0, 2, 45);
        rebuildSide(club(), Side::Customer, kToday);
        CustomerConciliation c(club(), kToday);
        QVERIFY(c.readParameters(kYear).isEmpty());
        QVERIFY(c.choose(2, QStringLiteral("20260001")).isEmpty());
        QCOMPARE(c.proposedPayment(docOf(c, 10)).toDouble(), 250.0);
        const QString before = snapshot();
        Conciliation::LineResult r = c.accept(docOf(c, 10), Money8::fromDouble(250), Money8());
        QVERIFY(!r.ok);
        QVERIFY2(r.message.startsWith(QStringLiteral("NÃO PODE ULTRAPASSAR O VALOR DE LIQUIDAÇÃO !!! <ENTER> ")), qPrintable(r.message));
        QVERIFY2(r.message.contains(QStringLiteral("150")) && r.message.contains(QLatin1Char('-')), qPrintable(r.message));
        QCOMPARE(c.free().toDouble(), 100.0);
        r = c.accept(docOf(c, 10), Money8(), Money8());
        QCOMPARE(r.message, QStringLiteral("O VALOR DO PAGAMENTO NÃO PODE SER ZERO !!!"));
        QCOMPARE(snapshot(), before);

        r = c.accept(docOf(c, 10), Money8::fromDouble(100), Money8());
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.after, Conciliation::LineResult::After::Settled);
        QCOMPARE(r.message, QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(val("SELECT APAGAR FROM CLICOBDET WHERE DOCNRO = 10").toDouble(), 150.0);
        QCOMPARE(open(10), 150.0);
        QCOMPARE(paid(10), QStringLiteral("N"));
        QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 0.0);
        QCOMPARE(val("SELECT TOTPAG FROM CLICOBMAS WHERE DOCNRO = 20260001").toString(), QStringLiteral("S"));
        QVERIFY(c.freeAdvances(2).isEmpty());
        // The 100 left the 31-60 days bucket the document was in.
        QCOMPARE(val("SELECT DEB3060 FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), 150.0);
        checkAgeingAgreesWithRebuild();

        // Wholly used, it can still be chosen, and its conciliation undone.
        CustomerConciliation again(club(), kToday);
        QVERIFY(again.readParameters(kYear).isEmpty());
        QCOMPARE(again.choose(2, QStringLiteral("20260001")), QString());
        QVERIFY(again.free().isZero());
        QCOMPARE(again.undo(), QString());
        QCOMPARE(open(10), 250.0);
        QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 100.0);
        checkAgeingAgreesWithRebuild();
    }

    // A credit note raises the free amount by its value less its discount; fixed point: 0.10
    // less three lines of 0.03 leaves exactly 0.01.
    void creditNotesAndFixedPoint()
    {
        advance(20260001, 0.10);
        for (int d = 1; d <= 3; ++d)
            addDocument(2, 1, 10 + d, 0.03, kToday.addDays(d), 0, 2);
        addDocument(2, 2, 20, 40, kToday, 0, 2);
        rebuildSide(club(), Side::Customer, kToday);
        CustomerConciliation c(club(), kToday);
        QVERIFY(c.readParameters(kYear).isEmpty());
        QVERIFY(c.choose(2, QStringLiteral("20260001")).isEmpty());
        QCOMPARE(c.documents().first().key.docnro, 20);   // credits first
        for (int d = 1; d <= 3; ++d) {
            const Conciliation::LineResult r = c.accept(docOf(c, 10 + d), Money8::fromDouble(0.03), Money8());
            QVERIFY2(r.ok, qPrintable(r.message));
        }
        QCOMPARE(c.free(), Money4::fromDouble(0.01));
        QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 0.01);
        QCOMPARE(advanceDocOpen(20260001), 0.01);
        const Conciliation::LineResult r = c.accept(docOf(c, 20), Money8::fromDouble(40), Money8());
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(c.free(), Money4::fromDouble(40.01));
        checkAgeingAgreesWithRebuild();
    }

    // A receipt that nets the advance's document takes the advance's free amount with it: the
    // conciliation has nothing left to settle with (the 200 are never spent twice) and the
    // customer owes the 300 of the other invoice; the receipt's deletion gives the advance back.
    void advanceNettedByAReceipt()
    {
        advanceAndTwoInvoices();
        receiptPaying(20260002, {{20260001, 200}, {10, 500}});
        QCOMPARE(val("SELECT VALTOT FROM CLICOBREC WHERE RECIBO = 20260002").toDouble(), 300.0);
        QCOMPARE(freeOf(20260001), 0.0);
        QCOMPARE(conciliated(20260001), QStringLiteral("S"));
        QCOMPARE(paid(20260001), QStringLiteral("S"));
        CustomerConciliation c(club(), kToday);
        QVERIFY(c.readParameters(kYear).isEmpty());
        QVERIFY(c.freeAdvances(2).isEmpty());
        // Even chosen by its number it settles nothing.
        QVERIFY(c.choose(2, QStringLiteral("20260001")).isEmpty());
        QCOMPARE(c.free().toDouble(), 0.0);
        const QString before = snapshot();
        QVERIFY(!c.accept(docOf(c, 11), Money8::fromDouble(300), Money8()).ok);
        QCOMPARE(snapshot(), before);
        QCOMPARE(open(11), 300.0);
        QCOMPARE(balance(), 300.0);
        checkAgeingAgreesWithRebuild();
        // Deleted, the receipt gives the advance its 200 back: free, deletable, offered again.
        ReceiptDeletion deletion(club(), kToday, false);
        QCOMPARE(deletion.remove(*deletion.find(20260002)), QStringList());
        QCOMPARE(freeOf(20260001), 200.0);
        QCOMPARE(conciliated(20260001), QStringLiteral("N"));
        QCOMPARE(advanceDocOpen(20260001), 200.0);
        QCOMPARE(deletion.list(true).size(), 1);
        QCOMPARE(c.freeAdvances(2).size(), 1);
        QCOMPARE(balance(), 600.0);
        checkAgeingAgreesWithRebuild();
    }

    // Part of the advance netted by a receipt: the conciliation spends only the 50 left, its undo
    // gives back only those 50, and the receipt's deletion the rest. An advance whose stored free
    // amount is above what its document has open (as accounts were left before the two moved
    // together) spends no more than the document has.
    void advancePartlyNetted()
    {
        advanceAndTwoInvoices();
        receiptPaying(20260002, {{20260001, 150}, {10, 500}});
        QCOMPARE(freeOf(20260001), 50.0);
        QCOMPARE(advanceDocOpen(20260001), 50.0);
        CustomerConciliation c(club(), kToday);
        QVERIFY(c.readParameters(kYear).isEmpty());
        QCOMPARE(c.freeAdvances(2).size(), 1);
        QVERIFY(c.choose(2, QStringLiteral("20260001")).isEmpty());
        QCOMPARE(c.free().toDouble(), 50.0);
        QVERIFY(!c.accept(docOf(c, 11), Money8::fromDouble(60), Money8()).ok);
        const Conciliation::LineResult r = c.accept(docOf(c, 11), Money8::fromDouble(50), Money8());
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.after, Conciliation::LineResult::After::Settled);
        QCOMPARE(freeOf(20260001), 0.0);
        QCOMPARE(paid(20260001), QStringLiteral("S"));
        QCOMPARE(open(11), 250.0);
        QCOMPARE(balance(), 250.0);
        checkAgeingAgreesWithRebuild();
        QCOMPARE(c.undo(), QString());
        QCOMPARE(freeOf(20260001), 50.0);
        QCOMPARE(advanceDocOpen(20260001), 50.0);
        QCOMPARE(conciliated(20260001), QStringLiteral("S"));   // the receipt's line still uses it
        QCOMPARE(c.free().toDouble(), 50.0);
        QCOMPARE(open(11), 300.0);
        checkAgeingAgreesWithRebuild();

        run("UPDATE CLICOBREC SET VALPAG = 200 WHERE RECIBO = 20260001");
        CustomerConciliation d(club(), kToday);
        QVERIFY(d.readParameters(kYear).isEmpty());
        QVERIFY(d.choose(2, QStringLiteral("20260001")).isEmpty());
        QCOMPARE(d.free().toDouble(), 50.0);
        const QString before = snapshot();
        QVERIFY(!d.accept(docOf(d, 11), Money8::fromDouble(100), Money8()).ok);
        QCOMPARE(snapshot(), before);
        QVERIFY(d.accept(docOf(d, 11), Money8::fromDouble(50), Money8()).ok);
        QCOMPARE(freeOf(20260001), 0.0);
        QCOMPARE(open(11), 250.0);
        QCOMPARE(d.undo(), QString());

        ReceiptDeletion deletion(club(), kToday, false);
        QCOMPARE(deletion.remove(*deletion.find(20260002)), QStringList());
        QCOMPARE(freeOf(20260001), 200.0);
        QCOMPARE(advanceDocOpen(20260001), 200.0);
        QCOMPARE(conciliated(20260001), QStringLiteral("N"));
        checkAgeingAgreesWithRebuild();
    }

    // A failure inside a line or an undo rolls back everything of it.
    void failureLeavesNothingWritten()
    {
        advance(20260001, 500);
        addDocument(2, 1, 10, 300, kToday, 0, 2);
        CustomerConciliation c(club(), kToday);
        QVERIFY(c.readParameters(kYear).isEmpty());
        QVERIFY(c.choose(2, QStringLiteral("20260001")).isEmpty());
        const QString before = snapshot();
        c.setBeforeCommit([] { throw std::runtime_error("injected"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, c.accept(docOf(c, 10), Money8::fromDouble(300), Money8()));
        QCOMPARE(snapshot(), before);
        c.setBeforeCommit({});
        QVERIFY(c.accept(docOf(c, 10), Money8::fromDouble(300), Money8()).ok);
        const QString conciliated = snapshot();
        c.setBeforeCommit([] { throw std::runtime_error("injected"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, c.undo());
        QCOMPARE(snapshot(), conciliated);
    }

    // Two workstations with the same advance on screen: the second line finds the advance (or the
    // document) changed and writes nothing; the free amount is never spent twice.
    void twoWorkstations()
    {
        advance(20260001, 500);
        addDocument(2, 1, 10, 300, kToday, 0, 2);
        addDocument(2, 1, 11, 300, kToday, 0, 2);
        rebuildSide(club(), Side::Customer, kToday);
        {
            const test::OtherConnection other(QStringLiteral("OTHER"));
            CustomerConciliation a(club(), kToday), b(other, kToday);
            QVERIFY(a.readParameters(kYear).isEmpty() && b.readParameters(kYear).isEmpty());
            QVERIFY(a.choose(2, QStringLiteral("20260001")).isEmpty());
            QVERIFY(b.choose(2, QStringLiteral("20260001")).isEmpty());
            const OpenDocument a10 = docOf(a, 10), b10 = docOf(b, 10), b11 = docOf(b, 11);
            QVERIFY(a.accept(a10, Money8::fromDouble(300), Money8()).ok);
            const QString after = snapshot();
            Conciliation::LineResult r = b.accept(b11, Money8::fromDouble(300), Money8());
            QVERIFY(!r.ok);
            QVERIFY2(r.message.contains(QStringLiteral("noutro posto")), qPrintable(r.message));
            r = b.accept(b10, Money8::fromDouble(200), Money8());
            QVERIFY(!r.ok);
            QCOMPARE(snapshot(), after);
            // Re-chosen, the other workstation sees the 200 left and may use it.
            QVERIFY(b.choose(2, QStringLiteral("20260001")).isEmpty());
            QCOMPARE(b.free().toDouble(), 200.0);
            QVERIFY(b.accept(docOf(b, 11), Money8::fromDouble(200), Money8()).ok);
        }
        QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 0.0);
        QCOMPARE(val("SELECT SUM(VALPAG) FROM CLICOBDET WHERE RECIBONRO = 20260001 AND TIPDOC = 1").toDouble(), 500.0);
        checkAgeingAgreesWithRebuild();
    }

    // One workstation accepts 9,60 on invoice 1880 while another undoes the advance's
    // conciliation: the undo waits for the line and takes it back with the rest, so invoice 1880
    // is open at its 19,20 again, never left without its payment and half open.
    void undoWhileAnotherWorkstationAcceptsALine()
    {
        advanceWithALine();
        std::atomic<bool> accepting{false};
        const test::AtOnce r = test::atOnce(2, QStringLiteral("CONC"), [&](test::Workstation &w) {
            CustomerConciliation c(w.conn, kToday);
            if (!c.readParameters(kYear).isEmpty() || !c.choose(2, QStringLiteral("20260001")).isEmpty())
                throw std::runtime_error("advance not chosen");
            if (w.n == 1) {
                c.setBeforeCommit([&] {
                    accepting = true;
                    test::untilAnotherWaits(w.conn);
                });
                const Conciliation::LineResult l = c.accept(docOf(c, 1880), Money8::fromDouble(9.60), Money8());
                if (!l.ok)
                    w.errors << l.message;
                return;
            }
            QElapsedTimer t;
            t.start();
            while (!accepting && t.elapsed() < 10000)
                QThread::msleep(1);
            if (const QString refused = c.undo(); !refused.isEmpty())
                w.errors << refused;
        });
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join(QLatin1Char('\n'))));
        QCOMPARE(count("CLICOBDET"), 0);
        QCOMPARE(open(1880), 19.20);
        QCOMPARE(open(1879), 10.0);
        QCOMPARE(freeOf(20260001), 30.0);
        QCOMPARE(balance(), -0.8);
        checkAgainstRecomputation();
    }

    // The same crossing with no pause, in either order: whatever each workstation managed, no
    // document is left with an open amount its lines do not make, nor the ageing row off.
    void acceptAndUndoRacing()
    {
        for (int round = 0; round < 10; ++round) {
            setUp();
            advanceWithALine();
            const test::AtOnce r = test::atOnce(2, QStringLiteral("RACE"), [&](test::Workstation &w) {
                CustomerConciliation c(w.conn, kToday);
                if (!c.readParameters(kYear).isEmpty() || !c.choose(2, QStringLiteral("20260001")).isEmpty())
                    throw std::runtime_error("advance not chosen");
                if ((w.n == 1) == (round % 2 == 0))
                    c.accept(docOf(c, 1880), Money8::fromDouble(9.60), Money8());
                else if (const QString refused = c.undo(); !refused.isEmpty())
                    w.errors << refused;
            });
            QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join(QLatin1Char('\n'))));
            checkAgainstRecomputation();
            // Either the line was written after the undo, or undone with it.
            QCOMPARE(open(1879), 10.0);
            QVERIFY2(qFuzzyCompare(open(1880), 19.20) || qFuzzyCompare(open(1880), 9.60), qPrintable(QString::number(open(1880))));
        }
    }
};

RZ_TEST_MAIN(tst_customer_conciliation, TstCustomerConciliation)
#include "tst_customer_conciliation.moc"
