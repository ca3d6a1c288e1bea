// SAF-T (PT) audit file against the program's own figures: periods made the program's way
// (numbering, lines, closing, notices) and generated ones, whose file totals come from the file's
// own lines and agree with the sales journal, whatever the decimals of the line values.
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>
#include <optional>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/notices/notices.h"
#include "commercial/sales/rules/prints/sales_journal.h"
#include "commercial/sales/rules/saft/saft_export.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/commercial_saft/fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"

using namespace rz::commercial::saft;
using namespace safttest;

namespace {

// The tables a sales period of 2010 needs: parameters with line values of `decimals` decimals and
// IRS withheld at 20 %, one customer, VAT at 23, 6 and 13 % and exempt, an article and a service.
void salesTables(int decimals)
{
    const QSqlDatabase db = club();
    rz::session::UtilActual = QStringLiteral("ANA");
    exec(db, QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')"));
    exec(db, QStringLiteral("INSERT INTO PARGER (ANO, STOCKS, STK_PRODUTOS, CALCULOPMC, TESOURARIA, TIPOCUSTO, DIASCOB, TIPOAVISLANC, "
                            "PRC_DECIMAIS, IRS_PERC) VALUES ('2010', 'N', 'N', '1', 'S', '2', 10, '1', :D, 20)"),
         {{QStringLiteral(":D"), decimals}});
    exec(db, QStringLiteral("INSERT INTO GTSPARGER (ANO, DESCFACTURA, DESCNCREDITO, DESCAVDEBITO, DESCAVCREDITO) VALUES ('2010', 1, 2, 11, 12)"));
    exec(db, QStringLiteral("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES "
                            "(1, 'Factura', 'FT', 'D', 'S', 'S'), (2, 'Nota Credito', 'NC', 'C', 'S', 'N'), "
                            "(11, 'Av. Debito', 'AD', 'D', 'S', 'S'), (12, 'Av. Credito', 'AC', 'C', 'S', 'N')"));
    exec(db, QStringLiteral("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', '30 dias', 0)"));
    exec(db, QStringLiteral("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, MERCADO, PRECEITO) VALUES "
                            "(1, 23, 'Portugal', 'NOR', 'N', ''), (2, 6, 'Portugal', 'RED', 'N', ''), "
                            "(3, 13, 'Portugal', 'INT', 'N', ''), (4, 0, 'Portugal', 'ISE', 'N', 'Artigo 9.º do CIVA')"));
    exec(db, QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, NIF, CNDPGT, ISEIVA, CODPRC) VALUES "
                            "(1, 'CAFE CENTRAL', 'CAFE', '501234567', 1, 'N', '1')"));
    exec(db, QStringLiteral("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, UNVENDA) VALUES "
                            "('A1', 'CAFE', '2', 'F', 1, 1, 'UN'), ('S1', 'SERVICO', '3', 'F', 1, 100, 'UN')"));
}

// Opens sales documents of 2010-03-10 for customer 1 and adds their lines, the program's own way.
struct SalesDesk {
    QSqlDatabase db = club();
    QDate day{2010, 3, 10};
    rz::commercial::sales::SalesSettings settings = rz::commercial::sales::readSalesSettings(db, QStringLiteral("2010"));
    rz::commercial::sales::SalesNumbering numbering{db, QStringLiteral("2010")};
    rz::commercial::sales::SalesClosing closing{db, settings, day, QStringLiteral("ANA")};

    rz::commercial::sales::DocKey open(const QString &tipdoc)
    {
        using namespace rz::commercial::sales;
        const AcceptResult r = numbering.accept(tipdoc, 1, numbering.propose(tipdoc, 1).docnro, day);
        if (!r.ok())
            qFatal("no number");
        numbering.setDate(r.key, day, nullptr);
        exec(db, QStringLiteral("UPDATE FACMOVIM SET CLINRO = 1, CLINOM = 'CAFE CENTRAL', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1' "
                                "WHERE TIPDOC = :T AND SERIE = :S AND DOCNRO = :D"),
             {{QStringLiteral(":T"), r.key.tipdoc}, {QStringLiteral(":S"), r.key.serie}, {QStringLiteral(":D"), r.key.docnro}});
        return r.key;
    }
    rz::commercial::sales::SalesLine add(const rz::commercial::sales::DocKey &k, const QString &code, double qty, double price,
                                         double desc, int codiva, double rate)
    {
        rz::commercial::sales::SalesLine l;
        l.artigo = code;
        l.designacao = code;
        l.quantid = qty;
        l.precovenda = rz::Money8::fromDouble(price);
        l.prcdesc = desc;
        l.codiva = codiva;
        l.prciva = rate;
        l.armazem = 1;
        return rz::commercial::sales::SalesLines(db, settings, QStringLiteral("ANA")).save(k, l);
    }
};

// A notice of series 1 numbered, given lines of the values (VAT at 23 %) and closed, the
// program's own way; for customer 1 or for none.
void closedNotice(rz::commercial::sales::Notices &notices, const QString &tipdoc, bool withCustomer, const QList<double> &values)
{
    using namespace rz::commercial::sales;
    const int p = notices.propose(tipdoc, 1);
    const NoticeOpenResult r = notices.open(tipdoc, 1, p, p, QDate(2010, 3, 10));
    if (r.status != NoticeOpenResult::Status::Opened)
        qFatal("notice not opened");
    if (withCustomer)
        notices.setCustomer(r.key, *notices.customer(1));
    for (const double value : values) {
        NoticeLine l;
        l.artigo = QStringLiteral("S1");
        l.designacao = QStringLiteral("Acerto");
        l.valor = rz::Money8::fromDouble(value);
        l.codiva = 1;
        l.prciva = 23;
        notices.addLine(r.key, l);
    }
    if (!notices.close(r.key).ok())
        qFatal("notice not closed");
}

// A period made the program's own way (numbering, lines, closing, notices), with every kind of
// document: an invoice with a line discount, an invoice of a service with IRS withheld, a cash
// sale, a credit note, a document annulled by deleting its only line, a document still being
// entered, a closed invoice that older data carries as cancelled, a debit notice, a credit notice
// without customer. Returns the open document's number.
int programPeriod()
{
    using namespace rz::commercial::sales;
    salesTables(2);
    SalesDesk desk;
    const QSqlDatabase db = desk.db;
    const QDate day = desk.day;
    SalesClosing &closing = desk.closing;
    const SalesSettings &settings = desk.settings;
    auto open = [&](const QString &tipdoc) { return desk.open(tipdoc); };
    auto add = [&](const DocKey &k, const QString &code, double qty, double price, double desc, int codiva, double rate) {
        return desk.add(k, code, qty, price, desc, codiva, rate);
    };
    DocKey k = open(QStringLiteral("1"));   // 3 x 4,95 less 4,6 %: 14,85 gross, 14,17 net
    add(k, QStringLiteral("A1"), 3, 4.95, 4.6, 1, 23);
    add(k, QStringLiteral("A1"), 2, 1.10, 0, 2, 6);
    closing.close({k});
    k = open(QStringLiteral("1"));          // a service with IRS withheld: 110 + 25,30 - 20
    add(k, QStringLiteral("S1"), 1, 100, 0, 1, 23);
    add(k, QStringLiteral("A1"), 1, 10, 0, 1, 23);
    closing.close({k});
    k = open(QStringLiteral("2"));
    add(k, QStringLiteral("A1"), 5, 1.23, 0, 1, 23);
    closing.close({k});
    k = open(QStringLiteral("3"));
    add(k, QStringLiteral("A1"), 2, 4.95, 10, 1, 23);
    closing.close({k});
    k = open(QStringLiteral("1"));          // annulled: its only line deleted, closed at 0 and confirmed
    const SalesLine only = add(k, QStringLiteral("A1"), 1, 7, 0, 1, 23);
    SalesLines(db, settings, QStringLiteral("ANA")).remove(k, only.detail);
    if (closing.close({k}).status != CloseResult::Status::NeedsZeroConfirmation || !closing.close({k, true}).annulled)
        qFatal("not annulled");
    const DocKey entering = open(QStringLiteral("1"));   // still being entered: numbered, a line, never closed
    add(entering, QStringLiteral("A1"), 10, 1, 0, 1, 23);
    k = open(QStringLiteral("1"));          // closed, then carried as cancelled by older data
    add(k, QStringLiteral("A1"), 4, 2.5, 0, 1, 23);
    closing.close({k});
    exec(db, QStringLiteral("UPDATE FACMOVIM SET CANC = 'S' WHERE TIPDOC = :T AND SERIE = :S AND DOCNRO = :D"),
         {{QStringLiteral(":T"), k.tipdoc}, {QStringLiteral(":S"), k.serie}, {QStringLiteral(":D"), k.docnro}});

    Notices notices(db, day, QStringLiteral("ANA"));
    closedNotice(notices, QStringLiteral("4"), true, {10});
    closedNotice(notices, QStringLiteral("5"), false, {notices.roundPrice(rz::Money8::fromDouble(5.30 / 1.23)).toDouble()});
    return entering.docnro;
}

// March 2010 exported, the file checked against the schema and against its own totals: its text.
void exportMarch(QString *text)
{
    Company c;
    QCOMPARE(Export::loadCompany(1, &c), QString());
    const Export::Result r = Export::run(c, {QDate(2010, 3, 1), QDate(2010, 3, 31), false}, Export::folder(), QDate(2010, 4, 1));
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(schemaErrors(r.xmlPath), QString());
    *text = QString::fromLatin1(readAll(r.xmlPath));
    QCOMPARE(totalsProblems(*text), QStringList());
}

} // namespace

class TestSaftTotals : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dbs_ = std::make_unique<rz::test::TestDatabases>();
        rz::session::setDataTrabalho(QDate(2010, 5, 20));
    }
    void cleanup() { dbs_.reset(); }

    // A period made by the program itself: the file is written whatever the office did, its
    // totals come from its own lines, and the sales journal lists the same documents with the
    // same values.
    void programPeriodAgreesWithTheJournal()
    {
        using namespace rz::commercial::sales;
        company(QStringLiteral("500123456"));
        const int entering = programPeriod();
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Period march{QDate(2010, 3, 1), QDate(2010, 3, 31), false};
        // The document still being entered would be a hole in its series: no file, and the
        // message names it.
        Export::Result r = Export::run(c, march, Export::folder(), QDate(2010, 4, 1));
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains(QStringLiteral(": FT 1/%1.").arg(entering)), qPrintable(r.message));
        QVERIFY(QDir(Export::folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // Finished, it is carried like any other.
        const DocKey open{QStringLiteral("1"), 1, entering};
        QVERIFY(SalesClosing(club(), readSalesSettings(club(), QStringLiteral("2010")), QDate(2010, 3, 10), QStringLiteral("ZE"))
                    .close({open}).posted);
        r = Export::run(c, march, Export::folder(), QDate(2010, 4, 1));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(schemaErrors(r.xmlPath), QString());
        const QString text = QString::fromLatin1(readAll(r.xmlPath));
        QCOMPARE(totalsProblems(text), QStringList());
        QCOMPARE(valueOf(invoiceOf(text, QStringLiteral("FT 1/%1").arg(entering)), QStringLiteral("InvoiceStatus")), QStringLiteral("N"));

        const QList<FileInvoice> invoices = invoicesOf(text);
        QHash<QString, FileInvoice> byNumber;
        for (const FileInvoice &f : invoices)
            byNumber.insert(f.number, f);
        // The discounted invoice: lines net of their discount; the IRS invoice: gross total
        // without the IRS withheld.
        const FileInvoice discounted = byNumber.value(QStringLiteral("FT 1/201000001"));
        QCOMPARE(discounted.firstAmount, QStringLiteral("14.17"));
        QCOMPARE(discounted.net, unitsOf(QStringLiteral("16.37")));
        const FileInvoice irs = byNumber.value(QStringLiteral("FT 1/201000002"));
        QCOMPARE(irs.net, unitsOf(QStringLiteral("110")));
        QCOMPARE(irs.tax, unitsOf(QStringLiteral("25.3")));
        QCOMPARE(irs.gross, unitsOf(QStringLiteral("135.3")));
        const FileInvoice annulled = byNumber.value(QStringLiteral("FT 1/201000003"));
        QCOMPARE(annulled.status, QStringLiteral("A"));
        QCOMPARE(annulled.lines, 1);
        QCOMPARE(annulled.firstDescription, QStringLiteral("Documento anulado"));
        QCOMPARE(annulled.gross, qint64(0));
        const FileInvoice noCustomer = byNumber.value(QStringLiteral("NC AV1/201000001"));
        QCOMPARE(valueOf(invoiceOf(text, noCustomer.number), QStringLiteral("CustomerID")), QStringLiteral("0"));

        // The invoice older data carries as cancelled: in the file, annulled, with its values.
        const FileInvoice cancelled = byNumber.value(QStringLiteral("FT 1/%1").arg(entering + 1));
        QCOMPARE(cancelled.status, QStringLiteral("A"));
        QCOMPARE(cancelled.net, unitsOf(QStringLiteral("10")));
        QCOMPARE(cancelled.gross, unitsOf(QStringLiteral("12.3")));

        // The journal of the same period, with its default customer range: the same documents,
        // the same ones annulled and, type by type, the same base and VAT of the others.
        JournalSelection s;
        s.firstDate = QDate(2010, 3, 1);
        s.lastDate = QDate(2010, 3, 31);
        const JournalContents journal = SalesJournal::contents(club(), s);
        QStringList journalNumbers, fileNumbers, journalAnnulled, fileAnnulled;
        for (int i = 0; i < journal.documents.size(); ++i) {
            const JournalDocument &d = journal.documents.at(i);
            journalNumbers << QStringLiteral("%1|%2|%3").arg(d.tipdoc).arg(d.serie).arg(d.docnro);
            if (d.annulled)
                journalAnnulled << journalNumbers.last();
        }
        static const QHash<QString, QString> typeOfCode = {{QStringLiteral("FT"), QStringLiteral("1")},
                                                           {QStringLiteral("VD"), QStringLiteral("2")},
                                                           {QStringLiteral("NC"), QStringLiteral("3")},
                                                           {QStringLiteral("ND"), QStringLiteral("4")}};
        QHash<QString, std::pair<qint64, qint64>> fileByType;
        for (const FileInvoice &f : invoices) {
            const QString code = f.number.section(QLatin1Char(' '), 0, 0);
            QString series = f.number.section(QLatin1Char(' '), 1).section(QLatin1Char('/'), 0, 0);
            QString tipdoc = typeOfCode.value(code);
            if (series.startsWith(QLatin1String("AV"))) {
                tipdoc = QStringLiteral("5");
                series = series.mid(2);
            }
            fileNumbers << QStringLiteral("%1|%2|%3").arg(tipdoc, series, f.number.section(QLatin1Char('/'), 1));
            if (f.status == QLatin1String("A")) {
                fileAnnulled << fileNumbers.last();
                continue;
            }
            fileByType[tipdoc].first += f.net;
            fileByType[tipdoc].second += f.tax;
        }
        journalNumbers.sort();
        fileNumbers.sort();
        QCOMPARE(journalNumbers, fileNumbers);
        journalAnnulled.sort();
        fileAnnulled.sort();
        QCOMPARE(journalAnnulled, fileAnnulled);
        QVERIFY(journalAnnulled.contains(QStringLiteral("1|1|%1").arg(entering + 1)));
        QCOMPARE(journal.documents.size(), valueOf(text, QStringLiteral("NumberOfEntries")).toInt());
        for (const QString &t : SalesJournal::types()) {
            const JournalValues v = journal.typeTotals(t);
            QCOMPARE(qint64(v.liquido.units()), fileByType.value(t).first);
            QCOMPARE(qint64(v.iva.units()), fileByType.value(t).second);
        }
        const JournalValues all = journal.signedTotals();
        QCOMPARE(qint64(all.liquido.units()), unitsOf(valueOf(text, QStringLiteral("TotalCredit"))) - unitsOf(valueOf(text, QStringLiteral("TotalDebit"))));
        // The analyses leave the cancelled invoice out as well: their bases add up to the
        // signed totals.
        rz::Money4 vatBase;
        for (const JournalVatRow &row : journal.vatAnalysis())
            vatBase += row.base;
        QCOMPARE(vatBase, all.liquido);
        rz::Money4 kindNet;
        for (const JournalValues &v : journal.kindAnalysis())
            kindNet += v.liquido;
        QCOMPARE(kindNet, all.liquido);
    }

    // A debit notice of three-decimal values: its lines are written in cents and add up to its
    // net total, and the period's control totals have two decimals and are the journal's.
    void threeDecimalNoticeInCents()
    {
        using namespace rz::commercial::sales;
        company(QStringLiteral("500123456"));
        salesTables(3);
        Notices notices(club(), QDate(2010, 3, 10), QStringLiteral("ANA"));
        closedNotice(notices, QStringLiteral("4"), true, {12.345, 7.5});
        QString text;
        exportMarch(&text);
        if (QTest::currentTestFailed())
            return;
        const QList<FileInvoice> invoices = invoicesOf(text);
        QCOMPARE(invoices.size(), 1);
        QCOMPARE(invoices[0].fileLines.size(), 2);
        QCOMPARE(invoices[0].fileLines[0].amount, unitsOf(QStringLiteral("12.35")));
        QCOMPARE(invoices[0].fileLines[1].amount, unitsOf(QStringLiteral("7.5")));
        QCOMPARE(invoices[0].fileLines[0].settlement, qint64(0));
        QCOMPARE(valueOf(text, QStringLiteral("NetTotal")), QStringLiteral("19.85"));
        QCOMPARE(valueOf(text, QStringLiteral("TotalCredit")), QStringLiteral("19.85"));
        JournalSelection s;
        s.firstDate = QDate(2010, 3, 1);
        s.lastDate = QDate(2010, 3, 31);
        QCOMPARE(qint64(SalesJournal::contents(club(), s).signedTotals().liquido.units()), unitsOf(valueOf(text, QStringLiteral("TotalCredit"))));
    }

    // Stored line values of five decimals are taken at the decimal they stand for and rounded half
    // away from zero at the fourth on either backend: 1.00485 is 1.0049 and 0.00005 is 0.0001 (a
    // tie the two databases' own rounding of a double settles apart), so the net total is 1.01.
    void fiveDecimalValuesRoundAlike()
    {
        company(QStringLiteral("500123456"));
        doc({QStringLiteral("1"), 201000001, QDate(2010, 3, 5), 5, 1.01});
        line(QStringLiteral("1"), 201000001, 1, QStringLiteral("E"), QString(), QStringLiteral("Portes"), 1, 1.00485, 0, 0, 0);
        line(QStringLiteral("1"), 201000001, 2, QStringLiteral("E"), QString(), QStringLiteral("Taxa"), 1, 0.00005, 0, 0, 0);
        QString text;
        exportMarch(&text);
        if (QTest::currentTestFailed())
            return;
        const QList<FileInvoice> invoices = invoicesOf(text);
        QCOMPARE(invoices.size(), 1);
        // In cents, the remainder on the largest line.
        QCOMPARE(invoices[0].fileLines.size(), 2);
        QCOMPARE(invoices[0].fileLines[0].amount, unitsOf(QStringLiteral("1.01")));
        QCOMPARE(invoices[0].fileLines[1].amount, qint64(0));
        QCOMPARE(valueOf(text, QStringLiteral("NetTotal")), QStringLiteral("1.01"));
        QCOMPARE(valueOf(text, QStringLiteral("TotalCredit")), QStringLiteral("1.01"));
    }

    // A document of two lines of fractions of a cent, the larger second: each is written in
    // cents and the remainder of the rounding (0.02 + 1.02 against a net total of 1.03) goes on
    // the larger line, not on the first.
    void remainderOnTheLargestLine()
    {
        company(QStringLiteral("500123456"));
        doc({QStringLiteral("1"), 201000001, QDate(2010, 3, 5), 5, 1.03});
        line(QStringLiteral("1"), 201000001, 1, QStringLiteral("E"), QString(), QStringLiteral("Taxa"), 1, 0.015, 0, 0, 0);
        line(QStringLiteral("1"), 201000001, 2, QStringLiteral("E"), QString(), QStringLiteral("Portes"), 1, 1.015, 0, 0, 0);
        QString text;
        exportMarch(&text);
        if (QTest::currentTestFailed())
            return;
        const QList<FileInvoice> invoices = invoicesOf(text);
        QCOMPARE(invoices.size(), 1);
        QCOMPARE(invoices[0].fileLines.size(), 2);
        QCOMPARE(invoices[0].fileLines[0].amount, unitsOf(QStringLiteral("0.02")));
        QCOMPARE(invoices[0].fileLines[1].amount, unitsOf(QStringLiteral("1.01")));
        QCOMPARE(valueOf(text, QStringLiteral("NetTotal")), QStringLiteral("1.03"));
        QCOMPARE(valueOf(text, QStringLiteral("TotalCredit")), QStringLiteral("1.03"));
    }

    // Generated documents with line values of three and four decimals (prices of as many
    // decimals, discounts, several VAT rates, services with IRS withheld) and notices of several
    // rates, made and closed by the program's own rules. Every document agrees with itself: gross
    // less discounts is its base, its VAT the sum of its VAT rows in cents, its total gross -
    // discounts + VAT - IRS. In the file every document's totals are in cents, its net total the
    // sum of its lines rounded to cents and equal to the stored base, its tax the stored VAT and,
    // rate by rate, the VAT of its lines rounded to cents, its gross total both; each line's
    // amount and settlement amount make its gross value; the control totals are the sums of the
    // lines of the documents not annulled. The sales journal has the same bases, its gross less
    // discounts is its net, and its VAT analysis adds up to its VAT.
    void generatedDocumentsAgreeWithTheirLines_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::newRow("3 decimals") << 3;
        QTest::newRow("4 decimals") << 4;
    }
    void generatedDocumentsAgreeWithTheirLines()
    {
        using namespace rz::commercial::sales;
        QFETCH(int, decimals);
        company(QStringLiteral("500123456"));
        salesTables(decimals);
        SalesDesk desk;
        QRandomGenerator gen(quint32(20100310 + decimals));
        const double scale = decimals == 3 ? 1000 : 10000;
        static const double quantities[] = {1, 2, 3, 0.5, 1.25, 7, 12};
        static const double discounts[] = {0, 0, 2.5, 5, 10, 12.5, 33.333};
        static const std::pair<int, double> rates[] = {{1, 23}, {2, 6}, {3, 13}, {4, 0}};
        static const QString types[] = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        // Mixed in: numbers taken and given back at once (the series' last: they go), numbers left
        // without lines while later ones were taken (kept annulled), closed documents deleted.
        int deleted = 0;
        QList<DocKey> closedDocs;
        std::optional<DocKey> waiting;
        auto take = [&](const QString &tipdoc) {
            const AcceptResult r = desk.numbering.accept(tipdoc, 1, desk.numbering.propose(tipdoc, 1).docnro, desk.day);
            if (!r.ok())
                qFatal("no number");
            return r.key;
        };
        for (int n = 0; n < 30; ++n) {
            const QString tipdoc = types[gen.bounded(5)];
            if (gen.bounded(4) == 0)
                QCOMPARE(desk.numbering.abandon(take(tipdoc), QStringLiteral("ANA")), SalesNumbering::Abandoned::Removed);
            if (!waiting && gen.bounded(4) == 0)
                waiting = take(tipdoc);
            const DocKey k = desk.open(tipdoc);
            if (waiting && waiting->tipdoc == tipdoc) {
                QCOMPARE(desk.numbering.abandon(*waiting, QStringLiteral("ANA")), SalesNumbering::Abandoned::Annulled);
                waiting.reset();
            }
            const int lines = 1 + gen.bounded(10);
            for (int i = 0; i < lines; ++i) {
                const auto [codiva, rate] = rates[gen.bounded(4)];
                desk.add(k, gen.bounded(6) == 0 ? QStringLiteral("S1") : QStringLiteral("A1"), quantities[gen.bounded(7)],
                         gen.bounded(1, int(50 * scale)) / scale, discounts[gen.bounded(7)], codiva, rate);
            }
            const CloseResult closed = desk.closing.close({k});
            QVERIFY(closed.status == CloseResult::Status::Closed && !closed.annulled);
            closedDocs << k;
            if (gen.bounded(6) == 0) {
                const DocKey gone = closedDocs.takeAt(int(gen.bounded(int(closedDocs.size()))));
                QVERIFY(desk.closing.remove(gone, *readStamp(desk.db, gone), true).ok());
                ++deleted;
            }
        }
        if (waiting)
            desk.numbering.abandon(*waiting, QStringLiteral("ANA"));
        Notices notices(desk.db, desk.day, QStringLiteral("ANA"));
        const double noticeScale = decimals == 3 ? 1000.0 : 100.0;   // notices of three decimals too
        QList<NoticeKey> closedNotices;
        for (int n = 0; n < 8; ++n) {
            const QString tipdoc = n % 2 ? QStringLiteral("5") : QStringLiteral("4");
            if (gen.bounded(3) == 0) {   // opened and given up before a line
                const int p = notices.propose(tipdoc, 1);
                const NoticeOpenResult given = notices.open(tipdoc, 1, p, p, desk.day);
                QCOMPARE(given.status, NoticeOpenResult::Status::Opened);
                QVERIFY(notices.abandon(given.key));
            }
            const int proposal = notices.propose(tipdoc, 1);
            const NoticeOpenResult o = notices.open(tipdoc, 1, proposal, proposal, desk.day);
            QCOMPARE(o.status, NoticeOpenResult::Status::Opened);
            notices.setCustomer(o.key, *notices.customer(1));
            const int lines = 2 + gen.bounded(5);
            for (int i = 0; i < lines; ++i) {
                NoticeLine l;
                l.artigo = QStringLiteral("S1");
                l.designacao = QStringLiteral("Acerto");
                l.valor = rz::Money8::fromDouble(gen.bounded(1, 100000) / noticeScale);
                std::tie(l.codiva, l.prciva) = rates[gen.bounded(4)];
                notices.addLine(o.key, l);
            }
            QVERIFY(notices.close(o.key).ok());
            closedNotices << o.key;
            // Closed notices deleted: the series' last (it goes), and the first one (kept annulled).
            if (n == 2 || n == 5) {
                QCOMPARE(notices.remove(n == 2 ? closedNotices.takeLast() : closedNotices.takeFirst()), QString());
                ++deleted;
            }
        }
        QVERIFY2(deleted > 3, "the generated run must delete documents");

        // Every series whole: from the year's first number to its highest, each number held
        // (by a document, or by one kept annulled).
        QSqlQuery series = exec(club(), QStringLiteral("SELECT TIPDOC, SERIE, COUNT(*), MIN(DOCNRO), MAX(DOCNRO) FROM FACMOVIM GROUP BY TIPDOC, SERIE"));
        while (series.next()) {
            QCOMPARE(series.value(3).toInt(), 201000001);
            QCOMPARE(series.value(2).toInt(), series.value(4).toInt() - 201000000);
        }
        QVERIFY(exec(club(), QStringLiteral("SELECT 1 FROM FACMOVIM WHERE VALTOT = 0")).next());
        // The customer's account: one row per document posted, of the document's total, and no
        // other; its ageing row equals a full rebuild.
        QCOMPARE(rz::db::scalar(club(), QStringLiteral("SELECT COUNT(*) FROM CLICOBMAS")).toInt(),
                 rz::db::scalar(club(), QStringLiteral("SELECT COUNT(*) FROM FACMOVIM WHERE ACTCOB = 'S'")).toInt());
        QCOMPARE(rz::db::scalar(club(), QStringLiteral(
                     "SELECT COUNT(*) FROM FACMOVIM M JOIN CLICOBMAS C ON C.CLIENTE = M.CLINRO AND C.SERIE = M.SERIE AND C.DOCNRO = M.DOCNRO "
                     "AND C.TIPDOC = CASE M.TIPDOC WHEN '1' THEN 1 WHEN '3' THEN 2 WHEN '4' THEN 11 ELSE 12 END "
                     "WHERE M.ACTCOB = 'S' AND ABS(C.VALDOC - M.VALTOT) < 0.005")).toInt(),
                 rz::db::scalar(club(), QStringLiteral("SELECT COUNT(*) FROM CLICOBMAS")).toInt());
        {
            auto ageing = [] {
                QList<double> v;
                QSqlQuery a = exec(club(), QStringLiteral("SELECT COALESCE(DEB0, 0), COALESCE(DEB30, 0), COALESCE(DEB3060, 0), "
                                                          "COALESCE(DEB6090, 0), COALESCE(DEB90120, 0), COALESCE(DEB120180, 0), "
                                                          "COALESCE(DEB180, 0), COALESCE(PREDAT, 0) FROM CLIVALCOB WHERE CODIGO = 1"));
                if (a.next())
                    for (int i = 0; i < 8; ++i)
                        v << rz::roundDecimals(a.value(i).toDouble(), 2);
                return v;
            };
            const QList<double> before = ageing();
            QVERIFY(!before.isEmpty());
            rz::treasury::accounts::rebuildSide(club(), rz::treasury::accounts::Side::Customer, desk.day);
            QCOMPARE(ageing(), before);
        }

        // Every document and notice, as stored.
        int subCentDiscounts = 0;
        QSqlQuery h = exec(club(), QStringLiteral(
            "SELECT M.TIPDOC, M.SERIE, M.DOCNRO, M.VALMERC, M.VALDESC, M.VALINCID, M.VALIVA, M.VALTOT, COALESCE(M.IRS_VALOR, 0), "
            "(SELECT SUM(V.VALTOTIVA) FROM FACMOVIMIVADET V WHERE V.TIPDOC = M.TIPDOC AND V.SERIE = M.SERIE AND V.DOCNRO = M.DOCNRO), "
            "(SELECT COALESCE(SUM(L.VALILIQUIDO - L.VALLIQUIDO), 0) FROM FACMOVDET L WHERE L.TIPDOC = M.TIPDOC AND L.SERIE = M.SERIE "
            "AND L.DOCNRO = M.DOCNRO) FROM FACMOVIM M"));
        int documents = 0;
        while (h.next()) {
            ++documents;
            auto units = [&](int i) { return rz::Money4::fromDouble(h.value(i).toDouble()).units(); };
            const QString doc = h.value(0).toString() + QLatin1Char('/') + h.value(2).toString();
            QVERIFY2(units(3) - units(4) == units(5), qPrintable(doc));
            QVERIFY2(units(3) - units(4) + units(6) - units(8) == units(7), qPrintable(doc));
            QVERIFY2(units(9) == units(6), qPrintable(doc));
            for (int i : {3, 4, 5, 6, 7, 8})
                QVERIFY2(units(i) % 100 == 0, qPrintable(doc));
            // The discounts are those of the lines, to the cent.
            QVERIFY2(qAbs(units(4) - units(10)) <= 100, qPrintable(doc));
            if (units(4) != units(10))
                ++subCentDiscounts;
        }
        // Every number held; the deleted documents kept annulled or gone.
        QCOMPARE(rz::db::scalar(club(), QStringLiteral("SELECT COUNT(*) FROM FACMOVIM WHERE VALTOT <> 0")).toInt(), 38 - deleted);
        QVERIFY2(subCentDiscounts > 5, "the generated lines must leave discounts of fractions of a cent");
        QSqlQuery rows = exec(club(), QStringLiteral("SELECT VALTOTIVA FROM FACMOVIMIVADET"));
        while (rows.next())
            QCOMPARE(rz::Money4::fromDouble(rows.value(0).toDouble()).units() % 100, 0);

        QString text;
        exportMarch(&text);
        if (QTest::currentTestFailed())
            return;

        QHash<QString, FileInvoice> byNumber;
        for (const FileInvoice &f : invoicesOf(text))
            byNumber.insert(f.number, f);
        QCOMPARE(byNumber.size(), documents);
        const qint64 half = decimals == 3 ? 50000 : 5000;   // half a unit of the line decimals, in 10^-8
        const qint64 unit = decimals == 3 ? 100000 : 10000;
        int subCent = 0;
        QHash<QString, qint64> netByType;
        static const QHash<QString, QString> codeOfType = {{QStringLiteral("1"), QStringLiteral("FT ")}, {QStringLiteral("2"), QStringLiteral("VD ")},
                                                           {QStringLiteral("3"), QStringLiteral("NC ")}, {QStringLiteral("4"), QStringLiteral("ND ")},
                                                           {QStringLiteral("5"), QStringLiteral("NC AV")}};
        QSqlQuery q = exec(club(), QStringLiteral(
            "SELECT M.TIPDOC, M.SERIE, M.DOCNRO, M.VALINCID, M.VALIVA, M.VALTOT, COALESCE(M.IRS_VALOR, 0), (SELECT COUNT(*) FROM FACMOVDET L "
            "WHERE L.TIPDOC = M.TIPDOC AND L.SERIE = M.SERIE AND L.DOCNRO = M.DOCNRO AND ROUND(L.VALLIQUIDO * 10000) <> "
            "ROUND(L.VALLIQUIDO * 100) * 100) FROM FACMOVIM M"));
        while (q.next()) {
            const QString tipdoc = q.value(0).toString();
            const QString number = codeOfType.value(tipdoc) + q.value(1).toString() + QLatin1Char('/') + q.value(2).toString();
            QVERIFY2(byNumber.contains(number), qPrintable(number));
            const FileInvoice f = byNumber.value(number);
            auto units = [&](int i) { return rz::Money4::fromDouble(q.value(i).toDouble()).units(); };
            if (units(5) == 0) {   // kept annulled in its series
                QCOMPARE(f.status, QStringLiteral("A"));
                continue;
            }
            QCOMPARE(f.status, QStringLiteral("N"));
            QCOMPARE(f.net, units(3));
            QCOMPARE(f.tax, units(4));
            QCOMPARE(f.gross, units(5) + units(6));
            // The lines add up to the net total; lines of more decimals are written in cents.
            QCOMPARE(f.lineSum, f.net);
            const bool inCents = q.value(7).toInt() > 0;
            // Tax by rate: the VAT of the lines of each rate rounded to cents, then added; lines
            // written in cents carry a VAT that may stand a cent away at each rate.
            qint64 tax = 0;
            for (const qint64 vat : f.lineVatByRate)
                tax += (vat + (vat < 0 ? -500000 : 500000)) / 1000000 * 100;
            QVERIFY2(inCents ? qAbs(f.tax - tax) <= 100 * f.lineVatByRate.size() : f.tax == tax, qPrintable(number));
            // Amount + settlement amount = quantity x price at the line decimals, or in cents.
            for (const FileLine &l : f.fileLines) {
                const qint64 product = l.quantity * l.price;   // 10^-8
                const qint64 gross = (product + half) / unit * unit / 10000;
                QVERIFY2(l.amount + l.settlement == (inCents ? toCents(gross) : gross), qPrintable(number));
                if (inCents)
                    QVERIFY2(l.amount % 100 == 0, qPrintable(number));
            }
            if (inCents)
                ++subCent;
            netByType[tipdoc] += f.net;
        }
        QVERIFY2(subCent > 5, "the generated lines must leave fractions of a cent");
        JournalSelection s;
        s.firstDate = QDate(2010, 3, 1);
        s.lastDate = QDate(2010, 3, 31);
        const JournalContents journal = SalesJournal::contents(club(), s);
        for (const QString &t : SalesJournal::types()) {
            const JournalValues v = journal.typeTotals(t);
            QCOMPARE(qint64(v.liquido.units()), netByType.value(t));
            QCOMPARE(v.bruto - v.descontos, v.liquido);
            rz::Money4 vat;
            for (const JournalVatRow &row : journal.vatAnalysis(t))
                vat += row.vat;
            QCOMPARE(vat, v.iva);
        }
        const JournalValues all = journal.signedTotals();
        QCOMPARE(all.bruto - all.descontos, all.liquido);
        // The control totals have two decimals and are the journal's.
        for (const char *total : {"TotalDebit", "TotalCredit"})
            QCOMPARE(unitsOf(valueOf(text, QLatin1String(total))) % 100, qint64(0));
        QCOMPARE(qint64(all.liquido.units()), unitsOf(valueOf(text, QStringLiteral("TotalCredit"))) - unitsOf(valueOf(text, QStringLiteral("TotalDebit"))));
        rz::Money4 vat;
        for (const JournalVatRow &row : journal.vatAnalysis())
            vat += row.vat;
        QCOMPARE(vat, all.iva);
    }

private:
    std::unique_ptr<rz::test::TestDatabases> dbs_;
};

RZ_TEST_MAIN(tst_saft_totals, TestSaftTotals)
#include "tst_saft_totals.moc"
