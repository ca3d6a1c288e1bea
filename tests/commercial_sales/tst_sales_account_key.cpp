// Sales documents and notices whose kinds the current-account parameters give one account type
// share the account row's key (customer, type, series, number): a posting never takes, corrects
// nor deletes the row another document holds under it. A first posting over it is refused with
// nothing written; a document posted before the parameters were changed is neither altered nor
// deleted over the other's row.
#include <QTest>

#include "tests/commercial_sales/sales_rules_fixture.h"
#include "tests/support/test_classes.h"

using namespace sales_rules_fixture;

namespace {

const QStringList kAccount{QStringLiteral("CLICOBMAS"), QStringLiteral("CLIVALCOB")};

void setTypes(int invoices, int debitNotices)
{
    run("UPDATE GTSPARGER SET DESCFACTURA = :F, DESCAVDEBITO = :A WHERE ANO = '2010'", {{":F", invoices}, {":A", debitNotices}});
}

// A debit notice of customer 1 in `serie`, valued 40 at 23 %.
NoticeKey debitNotice(Notices &n, int serie)
{
    const int p = n.propose("4", serie);
    const NoticeOpenResult r = n.open("4", serie, p, p, kToday);
    n.setCustomer(r.key, *n.customer(1));
    NoticeLine l;
    l.artigo = QStringLiteral("S1");
    l.designacao = QStringLiteral("Serviço");
    l.valor = Money8::fromDouble(40);
    l.codiva = 1;
    l.prciva = 23;
    n.addLine(r.key, l);
    return r.key;
}

// An invoice of customer 1 in `serie` with one line of 100.
DocKey invoice(int serie)
{
    const DocKey k = newDocument("1", kToday, 1, serie);
    saveLine(k, article("S1", 1, 100));
    return k;
}

DocKey asDoc(const NoticeKey &k) { return DocKey{k.tipdoc, k.serie, k.docnro}; }

QString closer(const NoticeKey &k) { return val("SELECT COALESCE(UTILIZADOR, '') FROM FACMOVIM" + keyWhere(asDoc(k))).toString(); }

// The SalesError message of `work`; empty when it went through.
template <class F>
QString refusal(F work)
{
    try {
        work();
    } catch (const SalesError &e) {
        return e.message;
    }
    return {};
}

} // namespace

class TstSalesAccountKey : public QObject, SalesRulesCase {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startCase();
        run("UPDATE PARGER SET DIASCOB = 30 WHERE ANO = '2010'");
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (3, 'Aviso Debito', 'AD', 'D', 'S', 'N')");
    }

    // Invoices and debit notices under account type 1: whichever posts first keeps the key, the
    // other's first close is refused, named, with nothing written (its number stays its own), and
    // it posts once the notices have a type of their own.
    void firstPostingOverAnothersRow_data()
    {
        QTest::addColumn<bool>("invoiceFirst");
        QTest::addColumn<int>("serie");
        QTest::newRow("notice after the invoice") << true << 3;
        QTest::newRow("invoice after the notice") << false << 4;
    }
    void firstPostingOverAnothersRow()
    {
        QFETCH(bool, invoiceFirst);
        QFETCH(int, serie);
        setTypes(1, 1);
        Notices n(db::club(), kToday, "ANA");
        SalesClosing closing(db::club(), salesSettings(), kToday, "ANA");
        DocKey inv;
        NoticeKey nk;
        if (invoiceFirst) {
            inv = invoice(serie);
            QVERIFY(closing.close({inv}).posted);
            nk = debitNotice(n, serie);
        } else {
            nk = debitNotice(n, serie);
            QVERIFY(n.close(nk).posted);
            // A document never given a line nor closed holds no row: deleting it leaves the
            // notice's whole (its number goes back, the last of the series).
            const DocKey empty = newDocument("1", kToday, 1, serie);
            QCOMPARE(empty.docnro, nk.docnro);
            const QString before = test::tableSnapshot(kAccount);
            QVERIFY(closing.remove(empty, *readStamp(db::club(), empty), true).ok());
            QCOMPARE(test::tableSnapshot(kAccount), before);
            inv = invoice(serie);
        }
        QCOMPARE(inv.docnro, nk.docnro);
        const DocKey holder = invoiceFirst ? inv : asDoc(nk);
        const DocKey refused = invoiceFirst ? asDoc(nk) : inv;
        const QString before = test::tableSnapshot(kAccount);
        const QString message = refusal([&] {
            if (invoiceFirst)
                n.close(nk);
            else
                closing.close({inv});
        });
        QCOMPARE(message, SalesClosing::accountKeyTakenMessage(refused, 1, 1, holder));
        for (const QString &part : {QStringLiteral("cliente 1"), SalesClosing::documentText(refused), SalesClosing::documentText(holder),
                                    QStringLiteral("\"Parâmetros Gerais\"")})
            QVERIFY2(message.contains(part), qPrintable(message));
        QCOMPARE(test::tableSnapshot(kAccount), before);
        QCOMPARE(val("SELECT COALESCE(ACTCOB, 'N') FROM FACMOVIM" + keyWhere(refused)).toString(), QStringLiteral("N"));
        QCOMPARE(val("SELECT COALESCE(UTILIZADOR, '') FROM FACMOVIM" + keyWhere(refused)).toString(), QString());   // never closed

        // The refused kind given a type of its own: the document posts under it.
        if (invoiceFirst) {
            setTypes(1, 3);
            QVERIFY(n.close(nk).posted);
        } else {
            setTypes(3, 1);
            QVERIFY(SalesClosing(db::club(), salesSettings(), kToday, "ANA").close({inv}).posted);
        }
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE CLIENTE = 1 AND SERIE = :S AND DOCNRO = :N", {{":S", serie}, {":N", inv.docnro}})
                     .toInt(),
                 2);
    }

    // A document posted under its own type, the parameters then giving its kind the type the other
    // document's row is under: neither its alteration nor its deletion touches that row, and the
    // user is told why; both directions.
    void alteredOrDeletedOverAnothersRow_data()
    {
        QTest::addColumn<bool>("noticeAltered");
        QTest::addColumn<int>("serie");
        QTest::newRow("notice over the invoice's row") << true << 5;
        QTest::newRow("invoice over the notice's row") << false << 6;
    }
    void alteredOrDeletedOverAnothersRow()
    {
        QFETCH(bool, noticeAltered);
        QFETCH(int, serie);
        Notices n(db::club(), kToday, "ANA");
        // Each posted under its type: the one to alter under 3, the other under 1.
        setTypes(noticeAltered ? 1 : 3, noticeAltered ? 3 : 1);
        const DocKey inv = invoice(serie);
        QVERIFY(SalesClosing(db::club(), salesSettings(), kToday, "ANA").close({inv}).posted);
        const NoticeKey nk = debitNotice(n, serie);
        QVERIFY(n.close(nk).posted);
        QCOMPARE(inv.docnro, nk.docnro);
        setTypes(1, 1);

        const SalesSettings s = salesSettings();
        SalesClosing closing(db::club(), s, kToday, "ANA");
        const DocKey altered = noticeAltered ? asDoc(nk) : inv;
        const DocKey holder = noticeAltered ? inv : asDoc(nk);
        const QString message = SalesClosing::accountRowOfAnotherMessage(altered, 1, 1, holder);
        const QString before = test::tableSnapshot(kAccount);
        if (noticeAltered) {
            QCOMPARE(n.alterationRefusal(nk), message);
            NoticeLine more;
            more.artigo = QStringLiteral("S1");
            more.designacao = QStringLiteral("Mais");
            more.valor = Money8::fromDouble(60);
            more.codiva = 1;
            more.prciva = 23;
            n.addLine(nk, more);
            QCOMPARE(refusal([&] { n.close(nk, QStringLiteral("CHEFE")); }), message);
            QCOMPARE(n.remove(nk), message);
            QVERIFY(n.header(nk));
            QCOMPARE(closer(nk), QStringLiteral("ANA"));
        } else {
            QCOMPARE(alterationRefusal(db::club(), s, inv), message);
            saveLine(inv, article("S1", 1, 60));
            QCOMPARE(refusal([&] { closing.close({inv, false, HeaderValues{0, 0, 1}}); }), message);
            const DeleteResult d = closing.remove(inv, *readStamp(db::club(), inv), true);
            QCOMPARE(d.status, DeleteResult::Status::Refused);
            QCOMPARE(d.message, message);
            QVERIFY(readHeader(db::club(), inv));
        }
        QCOMPARE(test::tableSnapshot(kAccount), before);
    }
};

RZ_TEST_CLASS(tst_sales_rules, TstSalesAccountKey)
#include "tst_sales_account_key.moc"
