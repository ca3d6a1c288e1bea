// Customer advance receipts: the VAT split, numbering shared with the ordinary receipts, the
// receipt row, the free advance document, the ageing row and the bank side written together, a
// failing bank side that leaves nothing written, and an advance paid by bill that stays out of
// TITULOS.
#include <QRandomGenerator>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <QTest>

#include "platform/core/typed_text.h"
#include "tests/support/decimal_reference.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "tests/treasury_receipts/fixture.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/receipts/receipt_deletion.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/customer_advances.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace rfx;

namespace {

// Builds an advance of customer 2 dated kToday without writing it: the checks read the settlement
// type and the VAT rate from the database, and the tests then change single fields before saving.
// With codiva 0 the VAT check is skipped and both VAT fields keep their defaults.
CustomerAdvance advance(int recibo, int tipo, double valor, int banco, int codiva = 0)
{
    CustomerAdvances as(club(), kToday, true);
    CustomerAdvance a;
    a.receipt.recibo = recibo;
    a.receipt.datemi = kToday;
    a.receipt.cliente = 2;
    // The check also fills a.receipt.tipo, so it must stay outside Q_ASSERT, whose expression is
    // not evaluated in builds without debug assertions.
    const QString refused = as.checkSettlementType(QString::number(tipo), &a.receipt.tipo);
    Q_ASSERT(refused.isEmpty());
    // The document number comes from the last three digits of the receipt number: 20260001 % 1000
    // is 1, which gives CH1.
    a.receipt.nrochq = QStringLiteral("CH%1").arg(recibo % 1000);
    a.receipt.datdocliq = a.receipt.datvencliq = kToday;
    a.receipt.valtot = Money8::fromDouble(valor);
    a.receipt.banco = banco;
    // checkVat returns the refusal and hands back code and rate through its pointers, so like the
    // settlement type it runs before the assertion and not inside it.
    if (codiva) {
        const QString vat = AdvanceChecks::checkVat(club(), QString::number(codiva), &a.codiva, &a.rate);
        Q_ASSERT(vat.isEmpty());
    }
    a.observ1 = QStringLiteral("Sinal da encomenda");
    return a;
}

// Reserves the receipt number and then saves under it, the order the screen's user would follow.
// Tests that call CustomerAdvances::save directly have to make the reservation themselves. With
// banks false the rules object is told that the bank side is not in use.
ReceiptCloseResult save(const CustomerAdvance &a, bool banks = true)
{
    SettlementNumbering(club(), NumberSeries::Receipts).reserve(a.receipt.recibo, a.receipt.datemi, kYear);
    return CustomerAdvances(club(), kToday, banks).save(a);
}

// Turns the seven tables an advance can reach on the receipt, document, ageing and bank sides into
// one text. Comparing it before and after a refused save shows that nothing was left half written.
// It has to be taken after the number is reserved, so that whatever the reservation stores belongs
// to both texts.
QString snapshot()
{
    return test::tableSnapshot({"CLICOBMAS", "CLICOBREC", "CLIVALCOB", "TESMOVIM", "TESDEPOSITOSMAS", "TESDEPOSITOSDET", "BANCOSSALDOS"});
}

} // namespace

// The databases are made once and shared by all the tests, while init puts the fixture back before
// each one. A test may therefore delete parameters or accounts without restoring them, and may
// reuse the number 20260001.
class TstCustomerAdvances : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        // The fixture comes first and the VAT table is replaced after it, so the tests know
        // exactly which codes exist: 2 at 23 %, 3 exempt, and no 8, which parametersAndChecks uses
        // as the unknown one.
        setUp();
        run("DELETE FROM IVA");
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (2, 23), (3, 0)");
    }

    // The value includes the VAT, so the net part is a division and not a percentage off: 123 /
    // 1.23 = 100 and 23 % of 100 is 23, whereas taking 23 % off 123 would give 94.71.
    void vatSplit_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("vat");
        QTest::newRow("123 at 23 %") << 123.0 << 23.0 << 100.0 << 23.0;
        QTest::newRow("1,230 at 23 %") << 1230.0 << 23.0 << 1000.0 << 230.0;
        QTest::newRow("exempt") << 50.0 << 0.0 << 50.0 << 0.0;
    }
    void vatSplit()
    {
        QFETCH(double, value);
        QFETCH(double, rate);
        QFETCH(double, net);
        QFETCH(double, vat);
        const VatSplit s = splitVat(Money8::fromDouble(value), rate);
        // The tolerance is a tenth of the last of the eight decimals, so it absorbs the conversion
        // to double but still fails on a difference of one unit of 10^-8.
        QVERIFY(qAbs(s.net.toDouble() - net) < 1e-9);
        QVERIFY(qAbs(s.vat.toDouble() - vat) < 1e-9);
    }

    // The split against integer arithmetic (units of 10^-8) on advances over every order of
    // magnitude up to kMaxValor: the net part is value x 100 / (100 + rate), the VAT part rate % of
    // the net, both to eight decimals; the parts add up to the value within that last decimal.
    void vatSplitMatchesDecimalRule()
    {
        using Wide = __int128;
        // Rounds half away from zero. Integer division cuts towards zero, so it works on the
        // magnitude and puts the sign back at the end: 5 / 2 gives 2 with remainder 1, and 1 x 2
        // >= 2 raises it to 3; -5 / 2 gives -3.
        const auto divRound = [](Wide num, Wide den) {
            const bool neg = num < 0;
            const Wide a = neg ? -num : num;
            const Wide q = a / den + ((a % den) * 2 >= den ? 1 : 0);
            return neg ? -q : q;
        };
        // The fixed seed makes each run draw the same 4000 cases, so a failure can be repeated.
        QRandomGenerator g(4404);
        for (int i = 0; i < 4000; ++i) {
            const qint64 cents = 1 + test::spread(g, test::kMaxCents - 1);
            // The rate is in hundredths of a percent. About half the rounds take 600, 1200, 1800
            // or 2400 (6, 12, 18 or 24 %), the others anything from 0 to 10000, that is 0.00 to
            // 100.00 %.
            const qint64 rate100 = g.bounded(2) ? qint64(g.bounded(4)) * 600 + 600 : qint64(g.bounded(10001));
            const VatSplit s = splitVat(Money8::fromDouble(test::decimalOf(cents, 2)), test::decimalOf(rate100, 2));
            // Cents times 1000000 are units of 10^-8, and 10000 / (10000 + rate100) is 100 / (100
            // + rate). For 123.00 at 23 %: 12300 x 10^10 / 12300 = 10^10 units, or 100. The
            // 128-bit type is needed because 10^9 cents already make a product of 10^19, beyond a
            // signed 64-bit integer.
            const Wide net = divRound(Wide(cents) * 1000000 * 10000, 10000 + rate100);
            // The VAT is worked out from the net already rounded, not as the value less the net,
            // so the two parts need not add up exactly.
            const Wide vat = divRound(net * rate100, 10000);
            QVERIFY(s.net.units() == net);
            QVERIFY(s.vat.units() == vat);
            // Each part is rounded by itself, which can leave one unit over: 0.04 at 23 % gives
            // 0.03252033 and 0.00747968, together 0.04000001. With rates up to 100 % the two
            // roundings add up to at most 1.5 units, and the gap is a whole number, so 1 is the
            // limit.
            const Wide gap = s.net.units() + s.vat.units() - Wide(cents) * 1000000;
            QVERIFY(gap >= -1 && gap <= 1);
        }
    }

    // Takes the parameters away one at a time and expects a different message for each, then goes
    // through the field checks. Those checks run with PARGER already empty, so they do not depend
    // on it.
    void parametersAndChecks()
    {
        QString why;
        QVERIFY(CustomerAdvances::parameters(club(), "2026", &why));
        QVERIFY(!CustomerAdvances::parameters(club(), "2025", &why));
        QCOMPARE(why, QStringLiteral("PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!"));
        // 44 has no document type behind it, so the advance parameter is filled in but leads
        // nowhere, which has its own message.
        run("UPDATE GTSPARGER SET DESCADIANT = 44");
        QVERIFY(!CustomerAdvances::parameters(club(), "2026", &why));
        QCOMPARE(why, QStringLiteral("Parametrização de Adiantamentos Inexistente !!!"));
        // The good code is put back before PARGER is emptied; otherwise the refusal could still
        // come from the advance type and the last message would prove nothing.
        run("UPDATE GTSPARGER SET DESCADIANT = 9");
        run("DELETE FROM PARGER");
        QVERIFY(!CustomerAdvances::parameters(club(), "2026", &why));
        QCOMPARE(why, QStringLiteral("PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!"));

        CustomerAdvances as(club(), kToday, true);
        int cliente = 0;
        QCOMPARE(as.checkCustomer("0", &cliente), QStringLiteral("Cliente Inválido ..."));
        QCOMPARE(as.checkCustomer("x", &cliente), QStringLiteral("Cliente Inválido ..."));
        QCOMPARE(as.checkCustomer("77", &cliente), QStringLiteral("Cliente Inexistente ..."));
        QVERIFY(as.checkCustomer("2", &cliente).isEmpty());   // no open document needed
        QCOMPARE(cliente, 2);
        ReceiptSettlementType t;
        // 1000 is the first number above the accepted range. The three codes after it are within
        // the range and fail later: 55 does not exist, 6 is set up wrongly, and 7 points to the
        // treasury movement QQQ, which does not exist.
        QCOMPARE(as.checkSettlementType("1000", &t), QStringLiteral("Digite de (1..999)"));
        QCOMPARE(as.checkSettlementType("55", &t), QStringLiteral("Tipo de Liquidação Inexistente ..."));
        QCOMPARE(as.checkSettlementType("6", &t), QStringLiteral("Tipo de Liquidação mal Parametrizado ..."));
        QCOMPARE(as.checkSettlementType("7", &t),
                 QStringLiteral("Tipo de Movimento de Tesouraria Inexistente : QQQ Veja a Parametrização de Documentos de Liquidação !!"));
        Money4 v;
        QCOMPARE(AdvanceChecks::checkValue("", &v), QStringLiteral("Indique o Valor do Adiantamento ..."));
        QCOMPARE(AdvanceChecks::checkValue("0", &v), QStringLiteral("Indique o Valor do Adiantamento ..."));
        QCOMPARE(AdvanceChecks::checkValue("-0,01", &v), QStringLiteral("O valor não pode ser negativo ... <Enter>"));
        QCOMPARE(AdvanceChecks::checkValue("1.000.000.000,00", &v), QStringLiteral("O valor não pode ser superior a 999.999.999,99 ... <Enter>"));
        // Input is read in the Portuguese form, with the dot grouping thousands and the comma
        // before the decimals, so 1.234,50 is 1234.5.
        QVERIFY(AdvanceChecks::checkValue("1.234,50", &v).isEmpty());
        QCOMPARE(v.toDouble(), 1234.5);
        // Starts at -1 so that the 0 expected for an empty VAT code must have been written by the
        // check and cannot be a leftover.
        int codiva = -1;
        double rate = -1;
        QVERIFY(AdvanceChecks::checkVat(club(), "", &codiva, &rate).isEmpty());
        QCOMPARE(codiva, 0);
        QCOMPARE(AdvanceChecks::checkVat(club(), "8", &codiva, &rate), QStringLiteral("Código de Iva Inexistente ..."));
        int banco = -1;
        QVERIFY(as.checkBank(advance(1, 3, 10, 0).receipt, "", &banco).isEmpty());   // a bill goes without a bank
        // Type 1 is a cheque and must name a bank, unlike the bill of type 3 just above. The
        // payment kind is read from the receipt passed in, which is why each call builds one.
        QCOMPARE(as.checkBank(advance(1, 1, 10, 0).receipt, "", &banco), QStringLiteral("Indique o Banco da Operação ..."));
        QCOMPARE(as.checkBank(advance(1, 1, 10, 0).receipt, "44", &banco), QStringLiteral("Banco Inexistente ..."));
        QVERIFY(!AdvanceChecks::observationFits(QString(81, QLatin1Char('x'))));
    }

    // What the screen refuses the save refuses with the screen's message, writing nothing.
    void refusalsWriteNothing()
    {
        // Each case spoils one field of an advance that is otherwise good, so the message can only
        // come from that field. The NUL is appended as a QChar because QString keeps it inside the
        // text, where a C string would end at it.
        struct Case {
            const char *name;
            std::function<void(CustomerAdvance &)> change;
            QString message;
        } cases[] = {
            {"negative value", [](CustomerAdvance &a) { a.receipt.valtot = Money8::fromDouble(-0.01); }, QStringLiteral("O valor não pode ser negativo ... <Enter>")},
            {"control character in the document number", [](CustomerAdvance &a) { a.receipt.nrochq = QStringLiteral("CH\x01"); },
             text::controlCharacterMessage()},
            {"NUL in the document number", [](CustomerAdvance &a) { a.receipt.nrochq = QStringLiteral("12") + QChar(0); },
             text::controlCharacterMessage()},
            {"document number beyond its 15 characters", [](CustomerAdvance &a) { a.receipt.nrochq = QString(10000, QLatin1Char('9')); },
             QStringLiteral("Insira até 15 Caracteres ...")},
        };
        // One reservation serves all the cases and the valid save at the end, since a refused save
        // must leave the number as it was.
        SettlementNumbering(club(), NumberSeries::Receipts).reserve(20260001, kToday, kYear);
        const QString before = snapshot();
        for (const Case &c : cases) {
            // Built anew in each round, so the field spoiled by one case does not carry over to
            // the next.
            CustomerAdvance a = advance(20260001, 1, 10, 3);
            c.change(a);
            // Stays empty when the save throws nothing, and the comparison below then fails: an
            // advance accepted by mistake is caught as well as a wrong message.
            QString message;
            try {
                CustomerAdvances(club(), kToday, true).save(a);
            } catch (const ReceiptError &e) {
                message = e.message;
            }
            // Names the case and the message received, which a plain comparison inside the loop
            // would not tell.
            QVERIFY2(message == c.message, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), message)));
            QCOMPARE(snapshot(), before);
        }
        // Fifteen characters are the document number's width on an advance.
        CustomerAdvance a = advance(20260001, 1, 10, 3);
        // The accepted side of the limit: exactly fifteen characters are saved and read back
        // unchanged, on the number the refusals left free.
        a.receipt.nrochq = QStringLiteral("123456789012345");
        CustomerAdvances(club(), kToday, true).save(a);
        QCOMPARE(val("SELECT NROCHQ FROM CLICOBREC WHERE RECIBO = 20260001").toString(), a.receipt.nrochq);
    }

    // Numbers are the year followed by four digits, and advances take theirs from the same series
    // as the ordinary receipts.
    void numberingContinuesReceipts()
    {
        SettlementNumbering n(club(), NumberSeries::Receipts);
        QCOMPARE(n.propose(kYear), 20260001);
        save(advance(20260001, 1, 10, 3));
        QCOMPARE(n.propose(kYear), 20260002);
        // An ordinary receipt of another customer, written straight into the table and leaving a
        // gap. The next proposal follows the highest number, 20260008, and does not go back to
        // fill 20260002 to 20260006.
        run("INSERT INTO CLICOBREC (RECIBO, DATEMI, CLIENTE, TIPOREC) VALUES (20260007, :D, 1, 'N')", {{":D", kToday}});
        QCOMPARE(n.propose(kYear), 20260008);
    }

    // Follows one advance of 123 with 23 % VAT included through the tables it writes. The receipt
    // row keeps the gross 123 as merchandise with the VAT of 23 beside it, while the document in
    // CLICOBMAS carries the net 100 as merchandise and the full 123 as still to be used.
    void savedWithVat()
    {
        // Read before the save, so the check at the end measures the change and does not depend on
        // the fixture's opening balance.
        const double before = val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'").toDouble();
        const ReceiptCloseResult r = save(advance(20260001, 1, 123, 3, 2));
        QVERIFY(r.advance);
        QVERIFY(r.tesdocnro > 0);
        QSqlQuery q = db::exec(club(), "SELECT TIPOREC, CONCILIADO, VALTOT, VALMER, VALPAG, VALDESC, CODIVA, VALIVA, OBSERV1, CNDPGT, TESDOCNRO "
                                       "FROM CLICOBREC WHERE RECIBO = 20260001");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("A"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("N"));
        // Columns 2 to 4 are VALTOT, VALMER and VALPAG; all three hold the gross value.
        for (int i : {2, 3, 4})
            QCOMPARE(q.value(i).toDouble(), 123.0);
        QCOMPARE(q.value(5).toDouble(), 0.0);
        QCOMPARE(q.value(6).toInt(), 2);
        QVERIFY(qAbs(q.value(7).toDouble() - 23.0) < 1e-9);
        QCOMPARE(q.value(8).toString(), QStringLiteral("Sinal da encomenda"));
        // The receipt has payment condition 0, while the advance document below takes the
        // customer's own, 2.
        QCOMPARE(q.value(9).toInt(), 0);
        QCOMPARE(q.value(10).toInt(), r.tesdocnro);
        // The advance document is found by the receipt's number, which it uses as its DOCNRO. Its
        // type 9 is the one set in DESCADIANT.
        QSqlQuery d = db::exec(club(), "SELECT TIPDOC, SERIE, DEBCRE, VALDOC, VALMER, VALAPAGAR_N, TOTPAG, CNDPGT, DATVENC FROM CLICOBMAS "
                                       "WHERE CLIENTE = 2 AND DOCNRO = 20260001");
        QVERIFY(d.next());
        QCOMPARE(d.value(0).toInt(), 9);
        QCOMPARE(d.value(1).toInt(), 1);
        // A credit, still open (TOTPAG is N) with its whole value available: that is what makes it
        // a free advance to set against later documents.
        QCOMPARE(d.value(2).toString(), QStringLiteral("C"));
        QCOMPARE(d.value(3).toDouble(), 123.0);
        QVERIFY(qAbs(d.value(4).toDouble() - 100.0) < 1e-9);
        QCOMPARE(d.value(5).toDouble(), 123.0);
        QCOMPARE(d.value(6).toString(), QStringLiteral("N"));
        QCOMPARE(d.value(7).toInt(), 2);   // the customer's condition
        QCOMPARE(d.value(8).toDate(), kToday);
        // The ageing row is created with the advance off its first bucket.
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), -123.0);
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'").toDouble(), before + 123);
    }

    void withoutVatBillAndSlip()
    {
        // No VAT code: the document's merchandise is the whole value.
        save(advance(20260001, 2, 80, 900));
        QCOMPARE(val("SELECT VALMER FROM CLICOBMAS WHERE DOCNRO = 20260001").toDouble(), 80.0);
        QCOMPARE(val("SELECT CODIVA FROM CLICOBREC WHERE RECIBO = 20260001").toInt(), 0);
        QCOMPARE(val("SELECT VALIVA FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 0.0);

        // A bill without bank: nothing posted, no movement number or operation plan.
        const int movements = count("TESMOVIM");
        // The count was taken after the cash advance above had posted its own movement, so it must
        // stay the same and not be zero.
        save(advance(20260002, 3, 40, 0));
        QCOMPARE(count("TESMOVIM"), movements);
        QVERIFY(val("SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260002").isNull());
        QVERIFY(val("SELECT PLANOOPER FROM CLICOBREC WHERE RECIBO = 20260002").isNull());

        // A cheque on slip 7 of bank 3: a line on the slip, the slip's movement takes it.
        CustomerAdvance a = advance(20260003, 1, 60, 3);
        // Naming a slip and its date is what asks for the deposit; without them the cheque would
        // post a movement of its own.
        a.receipt.nrodeposito = 7;
        a.receipt.datdeposito = kToday;
        const ReceiptCloseResult r = save(a);
        QCOMPARE(r.nrodeposito, 7);
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSMAS WHERE DEPNRO = 7").toDouble(), 60.0);
        QCOMPARE(count("TESDEPOSITOSDET", "RECIBO = 20260003"), 1);
        // The receipt points to the slip's movement, so that a later deletion can find what to
        // reduce.
        QCOMPARE(val("SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260003").toInt(), r.tesdocnro);

        // The same cheque post-dated may not go on a slip: it posts on its own.
        CustomerAdvance p = advance(20260004, 1, 30, 3);
        // The due date twenty days ahead is the one difference that matters from the cheque
        // before. The slip is still asked for, and the result gives 0 to say that it was not used.
        p.receipt.datvencliq = kToday.addDays(20);
        p.receipt.nrodeposito = 7;
        p.receipt.datdeposito = kToday;
        QCOMPARE(save(p).nrodeposito, 0);
        QCOMPARE(count("TESDEPOSITOSDET", "RECIBO = 20260004"), 0);
        // The four advances add up in the same bucket, however they were paid: 80 + 40 + 60 + 30 =
        // 210.
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), -210.0);
    }

    // An advance counts only in its date bucket: paid by a bill not yet due it adds nothing to
    // TITULOS (an ordinary receipt by bill does), and its deletion takes nothing off.
    void billAdvanceStaysOutOfTitulos()
    {
        CustomerAdvance a = advance(20260001, 3, 250, 0);
        // Due in sixty days, so the bill is still outstanding, the condition under which an
        // ordinary receipt would count in TITULOS.
        a.receipt.datvencliq = kToday.addDays(60);
        save(a);
        // COALESCE makes a column left NULL count as zero, so the test does not depend on which of
        // the two is stored.
        const QString titulos = QStringLiteral("SELECT COALESCE(TITULOS, 0) FROM CLIVALCOB WHERE CODIGO = 2");
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), -250.0);
        QCOMPARE(val(titulos).toDouble(), 0.0);
        QCOMPARE(val("SELECT COALESCE(PREDAT, 0) FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), 0.0);

        // An ordinary document for the comparison. It is added behind the back of the rules, so
        // the ageing is rebuilt before the receipt that settles it is closed.
        addDocument(2, 1, 10, 100, kToday, 0, 2);
        rebuildSide(club(), Side::Customer, kToday);
        CustomerReceipt r = advance(20260002, 3, 100, 0).receipt;
        r.datvencliq = kToday.addDays(60);
        Liquidacao l = CustomerReceipts::newSettlement(r);
        // Picks document 10 by number, because the same customer also has the free advance, which
        // must not be settled here.
        for (const OpenDocument &d : readOpenDocuments(club(), l.policy(), 2))
            if (d.key.docnro == 10)
                QVERIFY(l.apply(d, Money8::fromDouble(100), Money8()).ok);
        SettlementNumbering(club(), NumberSeries::Receipts).reserve(20260002, kToday, kYear);
        CustomerReceipts(club(), kToday, true).close(r, l);
        QCOMPARE(val(titulos).toDouble(), 100.0);

        // The second argument asks for the deletion of an advance. TITULOS must stay at the 100 of
        // the ordinary receipt; taking the advance off it as well would leave -150.
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(picked(20260001), true), QStringList());
        QCOMPARE(val(titulos).toDouble(), 100.0);
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), 0.0);
    }

    // Sets up five receipts: one advance posted on its own, two on the same slip, one ordinary
    // receipt and one conciliated advance. It first checks what may be deleted, and then that each
    // deletion undoes exactly its own part of the balance, the slip and the ageing.
    void deletion()
    {
        const double opening = val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'").toDouble();
        save(advance(20260001, 2, 100, 3));   // posted on its own
        CustomerAdvance a = advance(20260002, 1, 60, 3);
        a.receipt.nrodeposito = 7;
        a.receipt.datdeposito = kToday;
        save(a);
        CustomerAdvance b = advance(20260003, 1, 40, 3);
        b.receipt.nrodeposito = 7;
        b.receipt.datdeposito = kToday;
        save(b);
        // An ordinary receipt of the same customer, and an advance already conciliated.
        run("INSERT INTO CLICOBREC (RECIBO, DATEMI, CLIENTE, TIPDOCLIQ, TIPOREC, VALTOT) VALUES (20260004, :D, 2, 1, 'N', 5)", {{":D", kToday}});
        save(advance(20260005, 2, 10, 900));
        // Marked directly in the table, as this test has no conciliation step of its own.
        run("UPDATE CLICOBREC SET CONCILIADO = 'S' WHERE RECIBO = 20260005");

        ReceiptDeletion del(club(), kToday, true);
        QList<int> listed;
        for (const DeletableReceipt &r : del.list(true))
            listed << r.recibo;
        // The ordinary receipt 20260004 and the conciliated 20260005 are left out of the list.
        QCOMPARE(listed, (QList<int>{20260001, 20260002, 20260003}));
        QVERIFY(!del.remove(picked(20260004), true).isEmpty());   // not an advance
        QVERIFY(!del.remove(picked(20260001)).isEmpty());         // an advance is not deleted as an ordinary receipt
        QVERIFY(!del.remove(picked(20260005), true).isEmpty());   // conciliated
        // The three refusals must have left their rows in place; the real deletions start after
        // this.
        QCOMPARE(count("CLICOBREC", "RECIBO IN (20260001, 20260004, 20260005)"), 3);

        // Posted on its own: the movement goes, the balance comes back.
        QCOMPARE(del.remove(picked(20260001), true), QStringList());
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260001"), 0);
        QCOMPARE(count("CLICOBMAS", "DOCNRO = 20260001"), 0);
        // The three advances on bank 3 had raised it by 100 + 60 + 40 = 200; the one deleted takes
        // back its 100.
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'").toDouble(), opening + 100);
        // One of two on slip 7: the slip and its movement fall by its value.
        QCOMPARE(del.remove(picked(20260002), true), QStringList());
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSMAS WHERE DEPNRO = 7").toDouble(), 40.0);
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'").toDouble(), opening + 40);
        // The ageing row is rebuilt from what is left: the remaining free advances.
        QCOMPARE(val("SELECT COALESCE(DEB0, 0) FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), -50.0);
    }

    // The longest document number the screen takes (15 characters) is kept whole on the receipt
    // and on its bank movement, so the advance can be deleted whatever way it was paid.
    void deletionWithLongestDocumentNumber_data()
    {
        // One row for each payment type, since each reaches the bank side in its own way. Slip 0
        // means that no deposit slip is asked for.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("banco");
        QTest::addColumn<int>("slip");
        QTest::newRow("cheque") << 1 << 3 << 0;
        QTest::newRow("cheque on a slip") << 1 << 3 << 7;
        QTest::newRow("cash") << 2 << 900 << 0;
        QTest::newRow("bill") << 3 << 3 << 0;
        QTest::newRow("transfer") << 4 << 3 << 0;
        QTest::newRow("post-dated cheque") << 5 << 3 << 0;
    }
    void deletionWithLongestDocumentNumber()
    {
        QFETCH(int, tipo);
        QFETCH(int, banco);
        QFETCH(int, slip);
        CustomerAdvance a = advance(20260001, tipo, 75, banco);
        a.receipt.nrochq = QStringLiteral("TRF-2026-123456");
        // Guards the test data itself: a shorter text here would let the test pass without
        // reaching the limit.
        QCOMPARE(a.receipt.nrochq.size(), 15);
        if (slip) {
            a.receipt.nrodeposito = slip;
            a.receipt.datdeposito = kToday;
        }
        save(a);
        QCOMPARE(val("SELECT NROCHQ FROM CLICOBREC WHERE RECIBO = 20260001").toString(), a.receipt.nrochq);
        const QStringList refused = ReceiptDeletion(club(), kToday, true).remove(picked(20260001), true);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260001"), 0);
        QCOMPARE(count("CLICOBMAS", "DOCNRO = 20260001"), 0);
        // A cheque on a slip shares the slip's movement, so the table is required to be empty only
        // where the advance had a movement of its own.
        if (!slip)
            QCOMPARE(count("TESMOVIM"), 0);
        // The balance must be back at the fixture's opening: 1000 for bank 3 and 0 for 900, the
        // one used for cash.
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = :B AND CLASSIF = '0'", {{":B", banco}}).toDouble(),
                 banco == 900 ? 0.0 : 1000.0);
    }

    // Two workstations registering advances at once: every number once, and the ageing row and
    // the bank balance equal to what the saved advances add up to.
    void concurrentAdvances()
    {
        const double opening = val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'").toDouble();
        // Two workstations make six attempts each, twelve at most. Each works through its own
        // connection, so they meet in the database as separate users would.
        const test::AtOnce clerks = test::atOnce(2, QStringLiteral("ADVCLERK"), [](test::Workstation &w) {
            SettlementNumbering n(w.conn, NumberSeries::Receipts);
            CustomerAdvances as(w.conn, kToday, true);
            for (int i = 0; i < 6; ++i)
                clerkStep(w, [&] {
                    const int number = reserveNext(n);
                    // Filled in by hand because advance() runs its checks on club(), and
                    // everything in here has to go through the workstation's own connection.
                    CustomerAdvance a;
                    a.receipt.recibo = number;
                    a.receipt.datemi = kToday;
                    a.receipt.cliente = 2;
                    as.checkSettlementType("2", &a.receipt.tipo);
                    a.receipt.valtot = Money8::fromDouble(10);
                    a.receipt.banco = 3;
                    as.save(a);
                    // Noted after save returns, so an attempt that fails before this point is not
                    // counted among the saved ones.
                    w.taken << number;
                });
        });
        QVERIFY2(clerks.errors.isEmpty(), qPrintable(clerks.errors.join(QLatin1Char('\n'))));
        QList<int> all = clerks.taken;
        const int n = int(all.size());
        QVERIFY(n >= 10);   // a locked attempt may be dropped, never doubled
        // Sorting puts equal numbers side by side, which adjacent_find needs in order to see a
        // duplicate.
        std::sort(all.begin(), all.end());
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
        QCOMPARE(count("CLICOBREC", "TIPOREC = 'A'"), n);
        QCOMPARE(count("CLICOBMAS", "TIPDOC = 9"), n);
        // A lost update would show here: with all twelve saved the row must read -120 and the bank
        // must be 120 higher.
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), -10.0 * n);
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'").toDouble(), opening + 10.0 * n);
    }

    void failingBankSideWritesNothing()
    {
        SettlementNumbering(club(), NumberSeries::Receipts).reserve(20260001, kToday, kYear);
        const QString before = snapshot();
        // The bank's account for the movement's class is gone: the posting fails.
        run("DELETE FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'");
        // The text to compare with is taken after the account is deleted, because BANCOSSALDOS is
        // one of the tables in the snapshot.
        const QString withoutAccount = snapshot();
        Q_UNUSED(before);
        // Fails when nothing is thrown as well as when the exception is of another type.
        QVERIFY_THROWS_EXCEPTION(ReceiptError, CustomerAdvances(club(), kToday, true).save(advance(20260001, 1, 50, 3)));
        QCOMPARE(snapshot(), withoutAccount);
        QVERIFY(SettlementNumbering(club(), NumberSeries::Receipts).reserved(20260001));   // still ours, to retry or give back
    }
};

// The Q_OBJECT class is defined in a .cpp, so the code moc generates for it is included after the
// class; without it the class would have no meta-object to link.
RZ_TEST_MAIN(tst_customer_advances, TstCustomerAdvances)
#include "tst_customer_advances.moc"
