// Customer receipts from the reserved number to the close, and their deletion: the receipt row,
// the bank posting with its mirror chain, deposit slips, the advance for money left over, the
// ageing row (always equal to a fresh rebuild), two workstations at once, and failures in the
// middle of a close or a deletion that leave nothing written.
#include <QSqlQuery>
#include <QTest>

#include "fixture.h"
#include "platform/core/typed_text.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/receipts/receipt_deletion.h"
#include "treasury/accounts/rules/receipts/receipts.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rfx;

namespace {

// Receipt `recibo` of customer 1 with settlement type `tipo`, dated today.
CustomerReceipt newReceipt(int recibo, int tipo, double valtot, int banco, const QSqlDatabase &db = club())
{
    CustomerReceipts rs(db, kToday, true);
    CustomerReceipt r;
    r.recibo = recibo;
    r.datemi = kToday;
    r.cliente = 1;
    const QString refused = rs.checkSettlementType(QString::number(tipo), &r.tipo);
    Q_ASSERT(refused.isEmpty());
    r.nrochq = QStringLiteral("CH%1").arg(recibo % 1000);
    r.datdocliq = r.datvencliq = kToday;
    r.valtot = Money8::fromDouble(valtot);
    r.banco = banco;
    return r;
}

// Settles the listed documents in full, in the grid's order.
Liquidacao settleDocs(const CustomerReceipt &r, const QList<int> &docnros, const QSqlDatabase &db = club())
{
    Liquidacao l = CustomerReceipts::newSettlement(r);
    for (const OpenDocument &d : readOpenDocuments(db, l.policy(), r.cliente))
        if (docnros.contains(d.key.docnro)) {
            const auto o = l.apply(d, l.openOf(d), Money8());
            Q_ASSERT(o.ok);
        }
    return l;
}

ReceiptCloseResult closeOnDocs(CustomerReceipt r, const QList<int> &docnros, bool banks = true, bool advance = false)
{
    SettlementNumbering(club(), NumberSeries::Receipts).reserve(r.recibo, r.datemi, kYear);
    return CustomerReceipts(club(), kToday, banks).close(r, settleDocs(r, docnros), advance);
}

// The ageing row as written, then rebuilt from scratch: they must agree.
void ageingMatchesRebuild(int cliente)
{
    auto read = [cliente] {
        QList<double> v;
        for (const char *c : {"DEB0", "DEB30", "DEB3060", "DEB6090", "DEB90120", "DEB120180", "DEB180", "PREDAT"})
            v << val(QStringLiteral("SELECT COALESCE(%1, 0) FROM CLIVALCOB WHERE CODIGO = :C").arg(QLatin1String(c)), {{":C", cliente}}).toDouble();
        return v;
    };
    const QList<double> before = read();
    rebuildSide(club(), Side::Customer, kToday);
    QCOMPARE(before, read());
}

double balance(int bank, const char *k = "0")
{
    return val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = :B AND CLASSIF = :K", {{":B", bank}, {":K", QString::fromLatin1(k)}}).toDouble();
}

// Everything a close or a deletion writes, to compare before and after a failure.
QString snapshot()
{
    return test::tableSnapshot({"CLICOBMAS", "CLICOBDET", "CLICOBREC", "CLIVALCOB", "TESMOVIM", "TESDEPOSITOSMAS", "TESDEPOSITOSDET", "BANCOSSALDOS"});
}

} // namespace

class TstReceipts : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        setUp();
        // Overdue, not due, and a credit note.
        addDocument(1, 1, 101, 100, kToday.addDays(-40), 0, 2, 40);
        addDocument(1, 1, 102, 50, kToday.addDays(10), 0, 2, -10);
        addDocument(1, 2, 103, 30, kToday.addDays(10), 0, 2, -10);
        addDocument(1, 1, 104, 20, kToday.addDays(5), 0, 2, -5);
        rebuildSide(club(), Side::Customer, kToday);
    }

    void headerChecks()
    {
        CustomerReceipts rs(club(), kToday, true);
        ReceiptSettlementType t;
        QCOMPARE(rs.checkSettlementType("0", &t), QStringLiteral("DIGITE DE [1] a [999]"));
        QCOMPARE(rs.checkSettlementType("55", &t), QStringLiteral("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>"));
        QCOMPARE(rs.checkSettlementType("6", &t), QStringLiteral("TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... <ENTER>"));
        QVERIFY(rs.checkSettlementType("7", &t).startsWith(QStringLiteral("Tipo de Movimento de Tesouraria Inexistente : QQQ")));
        QVERIFY(CustomerReceipts(club(), kToday, false).checkSettlementType("7", &t).isEmpty());   // no banks: no movement needed
        QCOMPARE(rs.checkCustomer(77), QStringLiteral("Cliente Inexistente ..."));
        QCOMPARE(rs.checkCustomer(2), QStringLiteral("Cliente não tem C/ Corrente ..."));
        QVERIFY(rs.checkCustomer(1).isEmpty());
        QCOMPARE(CustomerReceipts::checkDocumentNumber("12345678901"), QStringLiteral("Insira até 10 Caracteres ..."));
        QCOMPARE(CustomerReceipts::checkValue(Money8::fromDouble(0.004)), QStringLiteral("O Valor da Liquidação não pode ser =(0) ..."));
        QVERIFY(!CustomerReceipts::checkValue(Money8::fromDouble(2e12)).isEmpty());

        // The bank by kind: bills may go without; others need an existing bank with an account.
        int banco = -1;
        QVERIFY(rs.checkBank(newReceipt(1, 3, 10, 0), "", &banco).isEmpty());
        QCOMPARE(banco, 0);
        QCOMPARE(rs.checkBank(newReceipt(1, 1, 10, 0), "", &banco), QStringLiteral("Indique o Banco da Operação ..."));
        QCOMPARE(rs.checkBank(newReceipt(1, 1, 10, 0), "44", &banco), QStringLiteral("Banco Inexistente ... <Enter> "));
        QVERIFY(rs.checkBank(newReceipt(1, 1, 10, 0), "3", &banco).isEmpty());
        QCOMPARE(banco, 3);
        run("DELETE FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '0'");
        QVERIFY(!rs.checkBank(newReceipt(1, 1, 10, 0), "3", &banco).isEmpty());

        // Slips: only a bank below the cash boxes, not a transfer or post-dated cheque, due on issue.
        CustomerReceipt r = newReceipt(1, 1, 10, 3);
        QVERIFY(rs.slipAllowed(r));
        r.banco = 900;
        QVERIFY(!rs.slipAllowed(r));
        for (int tipo : {4, 5}) {
            CustomerReceipt x = newReceipt(1, tipo, 10, 3);
            QVERIFY(!rs.slipAllowed(x));
        }
        r = newReceipt(1, 1, 10, 3);
        r.datvencliq = kToday.addDays(30);
        QVERIFY(!rs.slipAllowed(r));
        QVERIFY(!CustomerReceipts(club(), kToday, false).slipAllowed(newReceipt(1, 1, 10, 3)));
    }

    void closeKinds_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("banco");
        QTest::addColumn<bool>("banks");
        QTest::addColumn<int>("movements");   // REC and its mirror
        QTest::addColumn<QString>("cativado");
        QTest::newRow("cheque to bank 3") << 1 << 3 << true << 2 << "N";
        QTest::newRow("cash to box 900") << 2 << 900 << true << 2 << "N";
        QTest::newRow("transfer") << 4 << 3 << true << 2 << "N";
        QTest::newRow("post-dated cheque") << 5 << 3 << true << 2 << "S";
        QTest::newRow("bill without bank") << 3 << 0 << true << 0 << "";
        QTest::newRow("banks not in use") << 1 << 3 << false << 0 << "";
    }
    void closeKinds()
    {
        QFETCH(int, tipo);
        QFETCH(int, banco);
        QFETCH(bool, banks);
        QFETCH(int, movements);
        QFETCH(QString, cativado);
        CustomerReceipt r = newReceipt(20260001, tipo, 120, banco);
        if (tipo == 5)
            r.datvencliq = kToday.addDays(30);
        const double before = balance(banco == 0 ? 3 : banco);
        const ReceiptCloseResult res = closeOnDocs(r, {101, 104}, banks);
        QCOMPARE(paid(101), QStringLiteral("S"));
        QCOMPARE(paid(104), QStringLiteral("S"));
        QCOMPARE(count("CLICOBDET", "RECIBONRO = 20260001"), 2);
        QCOMPARE(count("TESMOVIM"), movements);
        QCOMPARE(val("SELECT VALTOT FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 120.0);
        QCOMPARE(val("SELECT TIPOREC FROM CLICOBREC WHERE RECIBO = 20260001").toString(), QStringLiteral("N"));
        QCOMPARE(val("SELECT PRINTE FROM CLICOBREC WHERE RECIBO = 20260001").toString(), QStringLiteral("N"));
        QCOMPARE(val("SELECT CLIENTE FROM CLICOBREC WHERE RECIBO = 20260001").toInt(), 1);
        // The payment condition of the first document still open in the grid's order.
        QCOMPARE(val("SELECT CNDPGT FROM CLICOBREC WHERE RECIBO = 20260001").toInt(), 2);
        QVERIFY(val("SELECT DATDEPOSITO FROM CLICOBREC WHERE RECIBO = 20260001").isNull());
        if (movements) {
            // The receipt keeps the first movement of its posting; the mirror shares its chain.
            QCOMPARE(res.tesdocnro, val("SELECT MIN(DOCNRO) FROM TESMOVIM").toInt());
            QCOMPARE(val("SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260001").toInt(), res.tesdocnro);
            QCOMPARE(count("TESMOVIM", "CADEIA = :N", {{":N", res.tesdocnro}}), 2);
            QCOMPARE(val("SELECT CATIVADO FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toString(), cativado);
            QCOMPARE(val("SELECT TIPOENT FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toString(), QStringLiteral("C"));
            QCOMPARE(val("SELECT VALCRE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toDouble(), 120.0);
            QCOMPARE(balance(banco), cativado == "S" ? before : before + 120);
        } else if (tipo == 3) {
            QVERIFY(val("SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260001").isNull());
            QVERIFY(val("SELECT PLANOOPER FROM CLICOBREC WHERE RECIBO = 20260001").isNull());
        } else {
            QCOMPARE(val("SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260001").toInt(), 0);
        }
        ageingMatchesRebuild(1);
    }

    void creditRaisesRemainderAndDiscountsAreKept()
    {
        // 100 received: the credit note of 30 raises the remainder to 130, which settles 101 and
        // 102 less 20 ... 50 + 100 = 150 > 130: 101 in full, then 30 on 102.
        CustomerReceipt r = newReceipt(20260001, 1, 100, 3);
        SettlementNumbering(club(), NumberSeries::Receipts).reserve(r.recibo, r.datemi, kYear);
        Liquidacao l = CustomerReceipts::newSettlement(r);
        const QList<OpenDocument> docs = readOpenDocuments(club(), l.policy(), 1);
        QCOMPARE(docs.first().key.docnro, 103);   // credits first
        QVERIFY(l.apply(docs[0], Money8::fromDouble(30), Money8()).ok);
        QCOMPARE(l.remainder().toDouble(), 130.0);
        for (const OpenDocument &d : docs)
            if (d.key.docnro == 101)
                QVERIFY(l.apply(d, Money8::fromDouble(100), Money8()).ok);
        // Closing with money left and no advance is refused.
        QVERIFY_THROWS_EXCEPTION(ReceiptError, CustomerReceipts(club(), kToday, true).close(r, l));
        for (const OpenDocument &d : docs)
            if (d.key.docnro == 102)
                QVERIFY(l.apply(d, Money8::fromDouble(30), Money8()).ok);
        QCOMPARE(l.remainder().toDouble(), 0.0);
        CustomerReceipts(club(), kToday, true).close(r, l);
        QCOMPARE(open(102), 20.0);
        QCOMPARE(paid(103), QStringLiteral("S"));
        QCOMPARE(val("SELECT VALCRE FROM TESMOVIM WHERE DOCNRO = (SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260001)").toDouble(), 100.0);
        ageingMatchesRebuild(1);
    }

    void advanceOnTheRemainder()
    {
        // 150.00 against 100 + 50 - 30 + 20 = 140.00 open: 10.00 left ... use documents 101 alone
        // by settling the rest first.
        run("UPDATE CLICOBMAS SET TOTPAG = 'S' WHERE DOCNRO IN (102, 103, 104)");
        rebuildSide(club(), Side::Customer, kToday);
        CustomerReceipt r = newReceipt(20260005, 1, 150, 3);
        const ReceiptCloseResult res = closeOnDocs(r, {101}, true, true);
        QVERIFY(res.advance);
        QCOMPARE(val("SELECT VALDOC FROM CLICOBMAS WHERE TIPDOC = 9 AND DOCNRO = 20260005").toDouble(), 50.0);
        QCOMPARE(val("SELECT DEBCRE FROM CLICOBMAS WHERE TIPDOC = 9 AND DOCNRO = 20260005").toString(), QStringLiteral("C"));
        QCOMPARE(val("SELECT TOTPAG FROM CLICOBMAS WHERE TIPDOC = 9 AND DOCNRO = 20260005").toString(), QStringLiteral("N"));
        QCOMPARE(val("SELECT VALTOT FROM CLICOBREC WHERE RECIBO = 20260005").toDouble(), 150.0);
        QCOMPARE(val("SELECT VALCRE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toDouble(), 150.0);
        ageingMatchesRebuild(1);

        // The customer has an advance document of the receipt's number already: refused with the
        // message, nothing written.
        run("UPDATE CLICOBMAS SET TOTPAG = 'S' WHERE TIPDOC = 9");
        addDocument(1, 9, 20260007, 5, kToday);
        run("UPDATE CLICOBMAS SET TOTPAG = 'S' WHERE TIPDOC = 9");
        addDocument(1, 1, 106, 10, kToday, 0, 2);
        {
            const QString before = snapshot();
            QString refused;
            try {
                closeOnDocs(newReceipt(20260007, 1, 20, 3), {106}, true, true);
            } catch (const ReceiptError &e) {
                refused = e.message;
            }
            QCOMPARE(refused, QStringLiteral("Já existe um Adiantamento nº 20260007 deste Cliente ... <Enter>"));
            SettlementNumbering(club(), NumberSeries::Receipts).release(20260007);
            QCOMPARE(snapshot(), before);
        }

        // No advance type configured: refused, nothing written.
        run("UPDATE CLICOBMAS SET TOTPAG = 'S' WHERE TIPDOC = 9");
        addDocument(1, 1, 105, 10, kToday, 0, 2);
        run("UPDATE GTSPARGER SET DESCADIANT = 0");
        const QString before = snapshot();
        QVERIFY_THROWS_EXCEPTION(ReceiptError, closeOnDocs(newReceipt(20260006, 1, 20, 3), {105}, true, true));
        SettlementNumbering(club(), NumberSeries::Receipts).release(20260006);
        QCOMPARE(snapshot(), before);
    }

    // What the receipt screen refuses in the cheque number the close refuses too, with the
    // screen's message, writing nothing (a NUL is not even storable on PostgreSQL).
    void closeRefusesWhatTheScreenRefuses_data()
    {
        QTest::addColumn<QString>("nrochq");
        QTest::addColumn<QString>("message");
        QTest::newRow("control character") << QStringLiteral("CH\x1b") << text::controlCharacterMessage();
        QTest::newRow("NUL") << QStringLiteral("12") + QChar(0) << text::controlCharacterMessage();
        QTest::newRow("ten thousand characters") << QString(10000, QLatin1Char('9')) << QStringLiteral("Insira até 10 Caracteres ...");
        QTest::newRow("eleven characters") << QStringLiteral("12345678901") << QStringLiteral("Insira até 10 Caracteres ...");
    }
    void closeRefusesWhatTheScreenRefuses()
    {
        QFETCH(QString, nrochq);
        QFETCH(QString, message);
        QCOMPARE(CustomerReceipts::checkDocumentNumber(nrochq), message);
        CustomerReceipt r = newReceipt(20260001, 1, 100, 3);
        r.nrochq = nrochq;
        SettlementNumbering(club(), NumberSeries::Receipts).reserve(r.recibo, r.datemi, kYear);
        const QString before = snapshot();
        QString refused;
        try {
            CustomerReceipts(club(), kToday, true).close(r, settleDocs(r, {101}));
        } catch (const ReceiptError &e) {
            refused = e.message;
        }
        QCOMPARE(refused, message);
        QCOMPARE(snapshot(), before);
    }

    void depositSlip()
    {
        // A cheque on slip 15 of bank 3 dated 12/05.
        CustomerReceipt r = newReceipt(20260001, 1, 120, 3);
        r.nrodeposito = 15;
        r.datdeposito = QDate(2026, 5, 12);
        const double before = balance(3);
        const ReceiptCloseResult res = closeOnDocs(r, {101, 104});
        QCOMPARE(res.nrodeposito, 15);
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSMAS WHERE BANCO = 3 AND DEPNRO = 15 AND DATDEP = :D", {{":D", QDate(2026, 5, 12)}}).toDouble(), 120.0);
        QCOMPARE(count("TESDEPOSITOSDET", "ORIGEM = 'C' AND RECIBO = 20260001 AND DEPNRO = 15"), 1);
        QCOMPARE(val("SELECT NRODEPOSITO FROM CLICOBREC WHERE RECIBO = 20260001").toInt(), 15);
        QCOMPARE(val("SELECT DATDEPOSITO FROM CLICOBREC WHERE RECIBO = 20260001").toDate(), QDate(2026, 5, 12));
        // No movement of the receipt's own: the slip's deposit movement carries it.
        QCOMPARE(count("TESMOVIM", "TIPOMOV = 'REC'"), 0);
        QCOMPARE(count("TESMOVIM", "TIPOMOV = 'DEP'"), 1);
        QCOMPARE(balance(3), before + 120);

        // A second receipt on the slip, without a cheque number, and a member receipt with the
        // same yearly number: three lines that never collide.
        CustomerReceipt s = newReceipt(20260002, 1, 30, 3);
        s.nrochq.clear();
        s.nrodeposito = 15;
        s.datdeposito = QDate(2026, 5, 12);
        addDocument(1, 1, 106, 30, kToday, 0, 2);
        closeOnDocs(s, {106});
        CustomerReceipt t = newReceipt(20260003, 1, 30, 3);
        t.nrochq.clear();
        t.nrodeposito = 15;
        t.datdeposito = QDate(2026, 5, 12);
        addDocument(1, 1, 107, 30, kToday, 0, 2);
        closeOnDocs(t, {107});
        run("INSERT INTO TESDEPOSITOSDET (BANCO, DATDEP, DEPNRO, LINHA, ORIGEM, TIPDOCLIQ, CHEQUENRO, RECIBO, VALOR, CLINRO) VALUES "
            "(3, :D, 15, 99, 'S', 1, '', 20260002, 5, 7)",
            {{":D", QDate(2026, 5, 12)}});
        QCOMPARE(count("TESDEPOSITOSDET", "DEPNRO = 15"), 4);
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSMAS WHERE DEPNRO = 15").toDouble(), 180.0);

        // Deleting one customer receipt takes only its own line; the member's line stays.
        QVERIFY(ReceiptDeletion(club(), kToday, true).remove(picked(20260002)).isEmpty());
        QCOMPARE(count("TESDEPOSITOSDET", "DEPNRO = 15"), 3);
        QCOMPARE(count("TESDEPOSITOSDET", "ORIGEM = 'S' AND RECIBO = 20260002"), 1);
        QCOMPARE(count("TESDEPOSITOSDET", "ORIGEM = 'C' AND RECIBO = 20260003"), 1);
    }

    void deletion()
    {
        // A receipt of three documents posted directly, and a later movement in the same account.
        const double before = balance(3);
        CustomerReceipt r = newReceipt(20260001, 1, 140, 3);
        closeOnDocs(r, {101, 102, 103, 104});   // 100 + 50 - 30 + 20
        QCOMPARE(count("CLICOBDET", "RECIBONRO = 20260001"), 4);
        CustomerReceipt later = newReceipt(20260002, 1, 5, 3);
        addDocument(1, 1, 108, 5, kToday, 0, 2);
        addToAgeing(club(), Side::Customer, 1, 0, Money4::fromDouble(5));   // as the register adds it
        closeOnDocs(later, {108});
        const int laterMovement = val("SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260002").toInt();
        QCOMPARE(balance(3), before + 145);

        ReceiptDeletion del(club(), kToday, true);
        QVERIFY(del.remove(picked(20260001)).isEmpty());
        for (int d : {101, 102, 103, 104}) {
            QCOMPARE(paid(d), QStringLiteral("N"));
            QCOMPARE(nropag(d), 0);
        }
        QCOMPARE(open(101), 100.0);
        QCOMPARE(open(103), 30.0);
        QCOMPARE(count("CLICOBDET", "RECIBONRO = 20260001"), 0);
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260001"), 0);
        // Its movement and its mirror are gone; the later movement's running balance dropped.
        QCOMPARE(count("TESMOVIM"), 2);
        QCOMPARE(balance(3), before + 5);
        QCOMPARE(val("SELECT SALDO FROM TESMOVIM WHERE DOCNRO = :N", {{":N", laterMovement}}).toDouble(), before + 5);
        QCOMPARE(balance(3, "1"), 5.0);
        ageingMatchesRebuild(1);

        // The list shows receipts of bank 0 and of a deleted bank.
        run("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, BANCO, TIPDOCLIQ, VALTOT, TIPOREC) VALUES (20260010, 1, :D, 0, 3, 5, 'N'), "
            "(20260011, 1, :D, 55, 1, 5, 'N'), (20260012, 1, :D, 3, 1, 5, 'A')",
            {{":D", kToday}});
        QList<int> listed;
        for (const DeletableReceipt &x : del.list())
            listed << x.recibo;
        QCOMPARE(listed, (QList<int>{20260002, 20260010, 20260011}));
        QVERIFY(del.remove(picked(20260010)).isEmpty());
        QVERIFY(!del.remove(picked(20260012)).isEmpty());   // advance receipts are not deleted here
    }

    void deletionFromPostedSlips()
    {
        const QDate day(2026, 5, 12);
        const double before = balance(3);
        CustomerReceipt a = newReceipt(20260001, 1, 100, 3);
        a.nrodeposito = 15;
        a.datdeposito = day;
        closeOnDocs(a, {101});
        CustomerReceipt b = newReceipt(20260002, 1, 20, 3);
        b.nrodeposito = 15;
        b.datdeposito = day;
        closeOnDocs(b, {104});
        const int movement = val("SELECT TESDOCNRO FROM TESDEPOSITOSMAS WHERE DEPNRO = 15").toInt();
        QCOMPARE(val("SELECT VALCRE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", movement}}).toDouble(), 120.0);

        // One of two: the slip and its movement drop by its total.
        ReceiptDeletion del(club(), kToday, true);
        QVERIFY(del.remove(picked(20260001)).isEmpty());
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSMAS WHERE DEPNRO = 15").toDouble(), 20.0);
        QCOMPARE(val("SELECT VALCRE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", movement}}).toDouble(), 20.0);
        QCOMPARE(balance(3), before + 20);
        // The only one left: the slip, its line and its movement disappear.
        QVERIFY(del.remove(picked(20260002)).isEmpty());
        QCOMPARE(count("TESDEPOSITOSMAS"), 0);
        QCOMPARE(count("TESDEPOSITOSDET"), 0);
        QCOMPARE(count("TESMOVIM"), 0);
        QCOMPARE(balance(3), before);
        ageingMatchesRebuild(1);
    }

    void failuresLeaveNothing()
    {
        // Mid-close: the mirror's account is missing, so the posting stops after the lines, the
        // documents, the ageing row, the receipt row and the first movement were written.
        run("DELETE FROM BANCOSSALDOS WHERE CODIGO = 3 AND CLASSIF = '1'");
        SettlementNumbering(club(), NumberSeries::Receipts).reserve(20260001, kToday, kYear);
        const QString before = snapshot();
        CustomerReceipt r = newReceipt(20260001, 1, 120, 3);
        QVERIFY_THROWS_EXCEPTION(ReceiptError, CustomerReceipts(club(), kToday, true).close(r, settleDocs(r, {101, 104})));
        QCOMPARE(snapshot(), before);
        // A document settled elsewhere after it was read: nothing either.
        run("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) VALUES (3, '1', 'E', 0, 0, 0)");
        const Liquidacao stale = settleDocs(r, {101, 104});
        run("UPDATE CLICOBMAS SET VALAPAGAR_N = 60 WHERE DOCNRO = 104");
        const QString before2 = snapshot();
        QVERIFY_THROWS_EXCEPTION(SettlementError, CustomerReceipts(club(), kToday, true).close(r, stale));
        QCOMPARE(snapshot(), before2);
        run("UPDATE CLICOBMAS SET VALAPAGAR_N = 20 WHERE DOCNRO = 104");
        CustomerReceipts(club(), kToday, true).close(r, settleDocs(r, {101, 104}));

        // Mid-deletion: the movement was altered in the register, so its reversal is refused
        // after the slip-less receipt's documents would have been reopened: nothing changes.
        run("UPDATE TESMOVIM SET VALCRE = 121 WHERE DOCNRO = (SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260001)");
        const QString before3 = snapshot();
        QVERIFY(!ReceiptDeletion(club(), kToday, true).remove(picked(20260001)).isEmpty());
        QCOMPARE(snapshot(), before3);
    }

    // Two workstations taking receipts for the same customer at once: no number is shared and no
    // document is settled twice.
    void concurrentCloses()
    {
        for (int d = 200; d < 220; ++d)
            addDocument(1, 1, d, 10, kToday, 0, 2);
        rebuildSide(club(), Side::Customer, kToday);
        const test::AtOnce clerks = test::atOnce(2, QStringLiteral("CLERK"), [](test::Workstation &w) {
            SettlementNumbering n(w.conn, NumberSeries::Receipts);
            CustomerReceipts rs(w.conn, kToday, true);
            for (int i = 0; i < 8; ++i)
                clerkStep(w, [&] {
                    const int number = reserveNext(n);
                    CustomerReceipt r = newReceipt(number, 1, 20, 3, w.conn);
                    // Both clerks go for the same documents: the first ones still open.
                    Liquidacao l = CustomerReceipts::newSettlement(r);
                    for (const OpenDocument &d : readOpenDocuments(w.conn, l.policy(), 1))
                        if (d.key.docnro >= 200 && l.remainder() > Money4())
                            l.apply(d, Money8::fromDouble(10), Money8());
                    if (l.remainder() > Money4()) {
                        rs.abandon(number);   // nothing left to settle
                        return;
                    }
                    try {
                        rs.close(r, l);
                        w.taken << number;
                    } catch (const SettlementError &) {
                        rs.abandon(number);   // settled by the other clerk meanwhile
                    }
                });
        });
        QVERIFY2(clerks.errors.isEmpty(), qPrintable(clerks.errors.join('\n')));
        const int closed = int(clerks.taken.size());
        QVERIFY(closed > 0);
        // Every document settled once at most, by lines of closed receipts only.
        QCOMPARE(count("CLICOBDET", "DOCNRO >= 200 AND DETAIL > 1"), 0);
        QCOMPARE(count("CLICOBDET", "DOCNRO >= 200 AND RECIBONRO NOT IN (SELECT RECIBO FROM CLICOBREC WHERE TIPDOCLIQ IS NOT NULL)"), 0);
        QCOMPARE(count("CLICOBDET", "DOCNRO >= 200"), 2 * (closed));
        QCOMPARE(count("CLICOBMAS", "DOCNRO >= 200 AND TOTPAG = 'S'"), 2 * (closed));
        QCOMPARE(count("CLICOBREC", "TIPDOCLIQ IS NULL"), 0);
        QCOMPARE(val("SELECT SUM(VALCRE) FROM TESMOVIM WHERE TIPOMOV = 'REC'").toDouble(), 20.0 * (closed));
        ageingMatchesRebuild(1);
    }

    // Four workstations close receipts onto one deposit slip and delete them again, all at once,
    // two of them for each customer: no error reaches any of them, and the slip, its movement, the
    // bank balance, the documents and the ageing rows equal what a recomputation gives.
    void closesAndDeletionsOnOneSlipAtOnce()
    {
        constexpr int kSteps = 12;
        const double before = balance(3);
        for (int w = 1; w <= 4; ++w)
            for (int i = 0; i < kSteps; ++i)
                addDocument(2 - w % 2, 1, 1000 * w + i, 10 + w, kToday.addDays(-20 * i), 0, 2, 20 * i);
        rebuildSide(club(), Side::Customer, kToday);
        const test::AtOnce clerks = test::atOnce(4, QStringLiteral("SLIP"), [](test::Workstation &w) {
            const int cliente = 2 - w.n % 2;
            SettlementNumbering n(w.conn, NumberSeries::Receipts);
            CustomerReceipts rs(w.conn, kToday, true);
            ReceiptDeletion del(w.conn, kToday, true);
            int previous = 0;
            for (int i = 0; i < kSteps; ++i) {
                try {
                    const int number = reserveNext(n);
                    CustomerReceipt r = newReceipt(number, 1, 10 + w.n, 3, w.conn);
                    r.cliente = cliente;
                    r.nrodeposito = 7;
                    r.datdeposito = kToday;
                    Liquidacao l = CustomerReceipts::newSettlement(r);
                    for (const OpenDocument &d : readOpenDocuments(w.conn, l.policy(), cliente))
                        if (d.key.docnro == 1000 * w.n + i)
                            l.apply(d, l.openOf(d), Money8());
                    rs.close(r, l);
                    w.taken << number;
                    // Every other step deletes the receipt closed before.
                    if (i % 2 == 1) {
                        const QStringList refused = del.remove(del.find(previous).value_or(DeletableReceipt{previous}));
                        w.errors << refused;
                        if (refused.isEmpty())
                            w.taken.removeOne(previous);
                    }
                    previous = number;
                } catch (const SettlementError &e) {
                    w.errors << e.message;
                } catch (const ReceiptError &e) {
                    w.errors << e.message;
                }
            }
        });
        QVERIFY2(clerks.errors.isEmpty(), qPrintable(clerks.errors.join('\n')));
        QCOMPARE(clerks.taken.size(), 4 * kSteps / 2);

        // The receipts left, the slip's lines and its total.
        const double total = val("SELECT SUM(VALTOT) FROM CLICOBREC WHERE TIPDOCLIQ IS NOT NULL").toDouble();
        QCOMPARE(count("CLICOBREC"), int(clerks.taken.size()));
        QCOMPARE(count("CLICOBREC", "NRODEPOSITO = 7 AND BANCO = 3"), int(clerks.taken.size()));
        QCOMPARE(count("TESDEPOSITOSDET", "DEPNRO = 7 AND ORIGEM = 'C'"), int(clerks.taken.size()));
        QCOMPARE(val("SELECT SUM(VALOR) FROM TESDEPOSITOSDET WHERE DEPNRO = 7").toDouble(), total);
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSMAS WHERE DEPNRO = 7").toDouble(), total);
        // Its one movement carries that total, every receipt of the slip names it, the bank's
        // balance moved by it.
        const int movement = val("SELECT TESDOCNRO FROM TESDEPOSITOSMAS WHERE DEPNRO = 7").toInt();
        QCOMPARE(count("TESMOVIM"), 1);
        QCOMPARE(val("SELECT VALCRE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", movement}}).toDouble(), total);
        QCOMPARE(count("CLICOBREC", "TESDOCNRO = :N", {{":N", movement}}), int(clerks.taken.size()));
        QCOMPARE(balance(3), before + total);
        // The documents settled are those of the receipts left; the ageing rows as rebuilt.
        QCOMPARE(count("CLICOBMAS", "DOCNRO >= 1000 AND TOTPAG = 'S'"), int(clerks.taken.size()));
        QCOMPARE(count("CLICOBDET", "DOCNRO >= 1000"), int(clerks.taken.size()));
        ageingMatchesRebuild(1);
        ageingMatchesRebuild(2);
    }
};

RZ_TEST_GUILESS_MAIN(tst_receipts, TstReceipts)
#include "tst_receipts.moc"
