// Supplier advance conciliation: lines against invoices and credit notes, the discount granted by
// the document type, the advice's own advance document never offered, the IRS question by the
// stored tax number and the IRS close, a failure that leaves nothing written; an advance netted by
// an advice spends no free amount twice, and comes back with the advice's deletion.
#include <QSqlQuery>
#include <QTest>

#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_advices/fixture.h"
#include "tests/treasury_supplier_conciliation/advance_fixture.h"
#include "treasury/accounts/rules/advices/advice_deletion.h"
#include "treasury/accounts/rules/advices/advices.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/supplier_advances.h"
#include "treasury/advances/rules/supplier_conciliation.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace fx;

namespace {

// Exercises the supplier conciliation rules on a test database and checks what they leave in the
// advice, document, detail and ageing tables. A typical test seeds an advance and some documents,
// then calls readParameters(), choose() and accept(), with close() or undo() after them where the
// case needs it. The helpers read results back by SQL, so what is stored is checked as well as
// what the object reports. A text snapshot of the four tables, taken before and after a call,
// shows whether a refused or failed call changed anything. advicePaying() spends the same advance
// through a settlement instead, so that both ways of using its free amount meet in one test.
QString everything()
{
    return test::tableSnapshot({"FRNCOBMAS", "FRNCOBDET", "FRNAVISOPAG", "FRNVALCOB"});
}

// Gives the supplier's ageing row as one line of text, so that two states compare in a single
// QCOMPARE. A supplier with no row gives an empty string.
QString ageingRow(int s)
{
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM FRNVALCOB WHERE CODIGO = :C"),
                           {{":C", s}});
    QStringList v;
    // Values are read by position, so the bound of 8 must follow the column list above. Two fixed
    // decimals hide floating-point noise below a cent, and a NULL reads as 0.00.
    if (q.next())
        for (int i = 0; i < 8; ++i)
            v << QString::number(q.value(i).toDouble(), 'f', 2);
    return v.join(QLatin1Char(' '));
}

// Checks that the ageing row kept up step by step equals one computed from scratch. The rebuilt
// row stays in the table afterwards. A failing QCOMPARE here returns only from this helper: the
// calling test is marked failed but runs on.
void checkAgeingAgreesWithRebuild(int s)
{
    // Must be read before the rebuild, which overwrites the row; read later, the row would be
    // compared with itself.
    const QString incremental = ageingRow(s);
    rebuildSide(club(), Side::Supplier, kToday);
    QCOMPARE(incremental, ageingRow(s));
}

// Finds a listed document by its number. The tests look it up again for each call instead of
// keeping the reference across an accept(). A number not listed ends the whole test program
// through qFatal, so no value has to be returned for it.
const OpenDocument &docOf(const Conciliation &c, int docnro)
{
    for (const OpenDocument &d : c.documents())
        if (d.key.docnro == docnro)
            return d;
    qFatal("document %d not listed", docnro);
}

double advice(const char *column, int avisopag)
{
    // A column name cannot be a bound parameter, so it is put into the text; pass literals only. A
    // NULL reads as 0.0, the same as a stored zero.
    return val(QStringLiteral("SELECT %1 FROM FRNAVISOPAG WHERE AVISOPAG = :A").arg(QLatin1String(column)), {{":A", avisopag}}).toDouble();
}

// A transfer advice to supplier 1 paying `amounts` (document number, amount): an invoice adds to
// the advice total, an advance's document (a debit) nets it.
void advicePaying(int avisopag, const QList<QPair<int, double>> &amounts)
{
    Liquidacao liq(SettlementPolicy::supplier(0));
    liq.begin();
    // Read once, before any line is applied. A number in `amounts` that is not among these open
    // documents adds no line, so callers must name documents that are still open.
    const QList<OpenDocument> open = readOpenDocuments(club(), liq.policy(), 1);
    for (const auto &a : amounts)
        for (const OpenDocument &d : open)
            if (d.key.docnro == a.first) {
                const auto o = liq.apply(d, Money8::fromDouble(a.second), Money8());
                // A refused line is a mistake in the test's own data, so it stops the program
                // rather than leave a partly built advice.
                if (!o.ok)
                    qFatal("%s", qPrintable(o.message));
            }
    AdviceHeader h;
    h.avisopag = avisopag;
    h.datemi = h.liqdocdat = h.datvencliq = kToday;
    h.fornecedor = 1;
    h.tipo = *readSupplierSettlementType(club(), 2);
    // The last two digits keep the numbers apart within a test: 20240002 gives TR2 and 20240003
    // gives TR3.
    h.nrochq = QStringLiteral("TR%1").arg(avisopag % 100);
    h.banco = 1;
    // The advice number is reserved before close() is called with the same number in the header.
    SettlementNumbering(club(), NumberSeries::Advices).reserve(avisopag, kToday, 2024);
    Advices(club(), kToday).close(h, liq, false);
}

// What is owed to supplier 1: the sum of the ageing row's date buckets.
double balance()
{
    // PREDAT is left out of the sum although ageingRow() reads it. Rounding to cents lets the
    // result be compared with exact amounts such as 300.0.
    return roundDecimals(val("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM FRNVALCOB WHERE CODIGO = 1").toDouble(), 2);
}

} // namespace

// The databases are created once and shared by the tests, while init() resets the data before each
// test function and each data row. That is why the tests can all reuse advice 20240001 and do not
// depend on their order.
class TstSupplierConciliation : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        resetWithAdvanceType();
    }

    void parametersAndChoice()
    {
        SupplierConciliation c(club(), kToday);
        // A zero here counts as not defined. The same object reads the parameters again after the
        // update, so the first refusal does not stick.
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 0");
        QCOMPARE(c.readParameters(2024), QStringLiteral("Parâmetros Gerais  (Adiantamentos) não estão definidos ..."));
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8");
        QVERIFY(c.readParameters(2024).isEmpty());
        supplierAdvance(20240001, 1, 1000);
        QCOMPARE(c.choose(1, QStringLiteral("0")), QStringLiteral("Insira um Aviso de Pagamento !!!"));
        QCOMPARE(c.choose(1, QStringLiteral("20249999")), QStringLiteral("AVISOPAG Inexistente !!!"));
        // This advice exists but belongs to supplier 1, so the message differs from the one for a
        // number that does not exist.
        QCOMPARE(c.choose(2, QStringLiteral("20240001")), QStringLiteral("AVISOPAG s/ Adiantamento Inexistente !!!"));
        // Another advance of the supplier may be settled; the advice's own document never is.
        supplierAdvance(20240002, 1, 70);
        QVERIFY(c.choose(1, QStringLiteral("20240001")).isEmpty());
        // Supplier 1 has two advance documents at this point, 20240001 and 20240002; a size of 1
        // shows that the chosen advice's own was left out.
        QCOMPARE(c.documents().size(), 1);
        QCOMPARE(c.documents().first().key.docnro, 20240002);
    }

    // 1,000 against an invoice of 600: 400 left on the advice and its document, the IRS question
    // for a tax number beginning with 1, 25.5 stored by the close with the three flags.
    void advanceAgainstAnInvoiceWithIrs()
    {
        supplierAdvance(20240001, 1, 1000);
        document(1, 1, 50, 600);
        SupplierConciliation c(club(), kToday);
        QVERIFY(c.readParameters(2024).isEmpty());
        QVERIFY(c.choose(1, QStringLiteral("20240001")).isEmpty());
        const Conciliation::LineResult r = c.accept(docOf(c, 50), Money8::fromDouble(600), Money8());
        QVERIFY2(r.ok, qPrintable(r.message));
        // Invoice 50 was the only document that could be settled and it is now paid in full, so
        // nothing is left to choose although 400 of the advance is still free.
        QCOMPARE(r.after, Conciliation::LineResult::After::NothingLeft);
        QCOMPARE(r.message, QStringLiteral("C/Corrente Totalmente Liquidada !!"));
        QCOMPARE(val("SELECT TOTPAG FROM FRNCOBMAS WHERE DOCNRO = 50").toString(), QStringLiteral("S"));
        QCOMPARE(val("SELECT AVISOPAG FROM FRNCOBDET WHERE DOCNRO = 50").toInt(), 20240001);
        QCOMPARE(advice("VALPAG", 20240001), 400.0);
        QCOMPARE(val("SELECT VALAPAGAR_N FROM FRNCOBMAS WHERE DOCNRO = 20240001").toDouble(), 400.0);
        checkAgeingAgreesWithRebuild(1);
        QVERIFY(c.asksIrs());
        QCOMPARE(c.irsQuestion(), QStringLiteral("Deseja fazer a Retenção de IRS no Fornecedor ? Nif = 123456789"));
        // A negative amount and one a cent above the original 1,000 are both refused with a
        // message. The zero read below shows that neither was stored.
        QVERIFY(!c.close(Money8::fromDouble(-1)).isEmpty());
        QVERIFY(!c.close(Money8::fromDouble(1000.01)).isEmpty());
        QCOMPARE(advice("RETENSAO_IRS", 20240001), 0.0);
        // An empty string means success, for close() and for undo() alike.
        QCOMPARE(c.close(Money8::fromDouble(25.5)), QString());
        QCOMPARE(advice("RETENSAO_IRS", 20240001), 25.5);
        QCOMPARE(val("SELECT PRINTE || ACTCNT || CHQPRINT FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").toString(), QStringLiteral("NNN"));
        // The undo gives the whole advance back and drops the withholding.
        QCOMPARE(c.undo(), QString());
        QCOMPARE(advice("VALPAG", 20240001), 1000.0);
        QCOMPARE(advice("RETENSAO_IRS", 20240001), 0.0);
        QCOMPARE(val("SELECT VALAPAGAR_N FROM FRNCOBMAS WHERE DOCNRO = 50").toDouble(), 600.0);
        // Counts the whole table, not just document 50: after the undo no detail line remains at
        // all.
        QCOMPARE(count("FRNCOBDET"), 0);
        checkAgeingAgreesWithRebuild(1);
    }

    void irsQuestionByStoredNif_data()
    {
        QTest::addColumn<QString>("nif");
        QTest::addColumn<bool>("asked");
        // The rows sit around the edge between 299 and 300: 299123456 is asked about and 300000000
        // is not. Short numbers such as 2 and 29 count too, while a letter among the first
        // characters (A12345678, 29A) or an empty number means no question.
        QTest::newRow("123") << "123456789" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("29") << "29" << true;
        QTest::newRow("2991") << "299123456" << true;
        QTest::newRow("300") << "300000000" << false;
        QTest::newRow("501") << "501234567" << false;
        QTest::newRow("letter") << "A12345678" << false;
        QTest::newRow("29A") << "29A" << false;
        QTest::newRow("empty") << "" << false;
    }
    void irsQuestionByStoredNif()
    {
        QFETCH(QString, nif);
        QFETCH(bool, asked);
        supplierAdvance(20240001, 3, 100);
        // The number is changed before the object is built, so the new value is in place whenever
        // the rules read it.
        run("UPDATE FORNECEDORES SET NIF = :N WHERE CODIGO = 3", {{":N", nif}});
        SupplierConciliation c(club(), kToday);
        QVERIFY(c.readParameters(2024).isEmpty());
        QVERIFY(c.choose(3, QStringLiteral("20240001")).isEmpty());
        QCOMPARE(c.asksIrs(), asked);
    }

    // A type that grants discounts with a 2 % condition on merchandise of 500 proposes 10; a
    // credit note ("D") raises the free amount; the discount leaves it unchanged.
    void discountAndCreditNote()
    {
        // The discount needs both settings: the document type must allow it, and the payment
        // condition given to invoice 50 below must carry the percentage.
        run("UPDATE FCDOCPARAM SET DESCONTO = 'S' WHERE CODIGO = 1");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, DESCRI, PRCDESC) VALUES (2, 30, 'Desconto', 2)");
        supplierAdvance(20240001, 1, 1000);
        document(1, 1, 50, 500, kToday.addDays(10));
        document(1, 2, 60, 50);
        // Has to come before choose(), which makes the list that the proposals are worked out
        // from.
        run("UPDATE FRNCOBMAS SET CNDPGT = 2 WHERE DOCNRO = 50");
        SupplierConciliation c(club(), kToday);
        QVERIFY(c.readParameters(2024).isEmpty());
        QVERIFY(c.choose(1, QStringLiteral("20240001")).isEmpty());
        // 2 % of 500 is 10, and the payment proposed is the rest, 500 - 10 = 490.
        QCOMPARE(c.proposedDiscount(docOf(c, 50)).toDouble(), 10.0);
        QCOMPARE(c.proposedPayment(docOf(c, 50)).toDouble(), 490.0);
        Conciliation::LineResult r = c.accept(docOf(c, 60), Money8::fromDouble(50), Money8());
        QVERIFY2(r.ok, qPrintable(r.message));
        // The credit note adds to what can be spent: 1,000 + 50 = 1,050.
        QCOMPARE(c.free().toDouble(), 1050.0);
        r = c.accept(docOf(c, 50), Money8::fromDouble(490), Money8::fromDouble(10));
        QVERIFY2(r.ok, qPrintable(r.message));
        // Only the payment is taken from the free amount: 1,050 - 490 = 560. The 10 of discount
        // still counts towards the invoice, 490 + 10 = 500, which is why it is marked fully paid
        // below.
        QCOMPARE(c.free().toDouble(), 560.0);
        QCOMPARE(val("SELECT VALDESC FROM FRNCOBMAS WHERE DOCNRO = 50").toDouble(), 10.0);
        QCOMPARE(val("SELECT TOTPAG FROM FRNCOBMAS WHERE DOCNRO = 50").toString(), QStringLiteral("S"));
        QCOMPARE(advice("VALPAG", 20240001), 560.0);
        checkAgeingAgreesWithRebuild(1);
    }

    // An advice that nets the advance's document takes the advance's free amount with it: the
    // conciliation has nothing left to settle with and 300 stay owed on the other invoice; the
    // advice's deletion gives the advance back. Netting part of it leaves the rest to conciliate.
    void advanceNettedByAnAdvice()
    {
        supplierAdvance(20240001, 1, 200);
        document(1, 1, 10, 500);
        document(1, 1, 11, 300);
        advicePaying(20240002, {{10, 500}, {20240001, 200}});
        // The advice pays the invoice less the advance: 500 - 200 = 300.
        QCOMPARE(advice("VALTOT", 20240002), 300.0);
        QCOMPARE(advice("VALPAG", 20240001), 0.0);
        QCOMPARE(val("SELECT CONCILIADO FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").toString(), QStringLiteral("S"));
        SupplierConciliation c(club(), kToday);
        QVERIFY(c.readParameters(2024).isEmpty());
        QVERIFY(c.freeAdvances(1).isEmpty());
        // A used-up advance is no longer among the free ones, yet it can still be chosen by
        // number; the refusal comes only when a line is entered.
        QVERIFY(c.choose(1, QStringLiteral("20240001")).isEmpty());
        QCOMPARE(c.free().toDouble(), 0.0);
        const QString before = everything();
        QVERIFY(!c.accept(docOf(c, 11), Money8::fromDouble(300), Money8()).ok);
        QCOMPARE(everything(), before);
        QCOMPARE(balance(), 300.0);
        checkAgeingAgreesWithRebuild(1);
        // The advance advice is not deleted while another advice uses its document.
        const QString used = everything();
        const AdviceDeletionResult refused = AdviceDeletion(club(), kToday).remove(*AdviceDeletion::find(club(), 20240001), true);
        QVERIFY(!refused.deleted);
        QCOMPARE(everything(), used);

        const AdviceDeletionResult deleted = AdviceDeletion(club(), kToday).remove(*AdviceDeletion::find(club(), 20240002));
        QVERIFY2(deleted.deleted, qPrintable(deleted.messages.join(QLatin1Char('\n'))));
        QCOMPARE(advice("VALPAG", 20240001), 200.0);
        QCOMPARE(val("SELECT CONCILIADO FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").toString(), QStringLiteral("N"));
        QCOMPARE(val("SELECT VALAPAGAR_N FROM FRNCOBMAS WHERE DOCNRO = 20240001").toDouble(), 200.0);
        // Both invoices are owed again and the advance counts against them: 500 + 300 - 200 = 600.
        QCOMPARE(balance(), 600.0);
        checkAgeingAgreesWithRebuild(1);

        advicePaying(20240003, {{10, 500}, {20240001, 120}});
        QCOMPARE(advice("VALPAG", 20240001), 80.0);
        QCOMPARE(c.freeAdvances(1).size(), 1);
        // The advance is chosen again because its free amount has changed since this object last
        // chose it: 200 - 120 = 80.
        QVERIFY(c.choose(1, QStringLiteral("20240001")).isEmpty());
        QCOMPARE(c.free().toDouble(), 80.0);
        // Invoice 11 owes 300, so it is the 80 left on the advance that limits the line: 100 is
        // refused and exactly 80 is accepted.
        QVERIFY(!c.accept(docOf(c, 11), Money8::fromDouble(100), Money8()).ok);
        QVERIFY(c.accept(docOf(c, 11), Money8::fromDouble(80), Money8()).ok);
        QCOMPARE(advice("VALPAG", 20240001), 0.0);
        QCOMPARE(val("SELECT VALAPAGAR_N FROM FRNCOBMAS WHERE DOCNRO = 11").toDouble(), 220.0);
        // Invoice 10 is paid and the advance is spent, so only the rest of invoice 11 is owed: 300
        // - 80 = 220.
        QCOMPARE(balance(), 220.0);
        checkAgeingAgreesWithRebuild(1);
        QCOMPARE(c.undo(), QString());
        // The undo returns only the 80 used by this conciliation; the 120 netted by advice
        // 20240003 stays used.
        QCOMPARE(advice("VALPAG", 20240001), 80.0);
        checkAgeingAgreesWithRebuild(1);
    }

    void failureLeavesNothingWritten()
    {
        supplierAdvance(20240001, 1, 1000);
        document(1, 1, 50, 600);
        SupplierConciliation c(club(), kToday);
        QVERIFY(c.readParameters(2024).isEmpty());
        QVERIFY(c.choose(1, QStringLiteral("20240001")).isEmpty());
        const QString before = everything();
        // The hook throws just before the commit, when a half-done write would show if it were not
        // rolled back.
        c.setBeforeCommit([] { throw std::runtime_error("injected"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, c.accept(docOf(c, 50), Money8::fromDouble(600), Money8()));
        QCOMPARE(everything(), before);
        c.setBeforeCommit({});
        // The same object and the same line work once the hook is removed, so the failure leaves
        // the conciliation usable.
        QVERIFY(c.accept(docOf(c, 50), Money8::fromDouble(600), Money8()).ok);
        // A second baseline, taken with the line already accepted: a close that fails must leave
        // that line in place and store no withholding.
        const QString conciliated = everything();
        c.setBeforeCommit([] { throw std::runtime_error("injected"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, c.close(Money8::fromDouble(25.5)));
        QCOMPARE(everything(), conciliated);
    }
};

RZ_TEST_MAIN(tst_supplier_conciliation, TstSupplierConciliation)
#include "tst_supplier_conciliation.moc"
