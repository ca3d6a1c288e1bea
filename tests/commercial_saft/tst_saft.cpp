// SAF-T (PT) audit file: period checks, file names, the text and number forms, a fixture business
// exported and validated against the tax authority's schema on both backends, and the runs
// themselves: one snapshot while others sell, a run killed, stopped or interrupted while it
// switches the pair, partial runs and failures, and the export screen.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <csignal>
#include <tuple>

#include "commercial/sales/rules/saft/saft_export.h"
#include "commercial/sales/rules/saft/saft_writer.h"
#include "commercial/sales/screens/saft/saft_export.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/commercial_saft/fixture.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz::commercial::saft;
using namespace safttest;

namespace {

// The number and text forms as the writer puts them into its buffer.
QString generalText(double v)
{
    char buf[kNumberChars];
    return QString::fromLatin1(buf, generalChars(v, buf));
}
QString unitsText(qint64 u, int minDecimals = 0)
{
    char buf[kNumberChars];
    return QString::fromLatin1(buf, unitsChars(u, minDecimals, buf));
}
QByteArray cp1252Bytes(const QString &text)
{
    QByteArray out(text.size() * kMaxBytesPerUnit, Qt::Uninitialized);
    out.truncate(cp1252Chars(text, out.data()) - out.constData());
    return out;
}
QByteArray escapedBytes(const QString &text)
{
    QByteArray out(text.size() * kMaxBytesPerUnit, Qt::Uninitialized);
    out.truncate(escapedChars(text, out.data()) - out.constData());
    return out;
}

// The leaf elements of every `record` element of the file as an XML reader gives them back
// (character references resolved, line ends as the reader reads them): the first text of each
// name within the record.
QList<QMap<QString, QString>> recordsOf(const QByteArray &bytes, const QString &record)
{
    QList<QMap<QString, QString>> out;
    QXmlStreamReader r(bytes);
    bool inRecord = false, leaf = false;
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == record) {
                inRecord = true;
                out.append(QMap<QString, QString>());
            }
            leaf = true;
            text.clear();
        } else if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement()) {
            if (r.name() == record)
                inRecord = false;
            else if (inRecord && leaf && !out.last().contains(r.name().toString()))
                out.last().insert(r.name().toString(), text);
            leaf = false;
            text.clear();
        }
    }
    if (r.hasError())
        out.append(QMap<QString, QString>{{QStringLiteral("error"), r.errorString()}});
    return out;
}

} // namespace

class TestSaft : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dbs_ = std::make_unique<rz::test::TestDatabases>();
        rz::session::setDataTrabalho(QDate(2010, 5, 20));
    }
    void cleanup() { dbs_.reset(); }

    void periodChecks_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("field");
        const int none = int(PeriodField::None), start = int(PeriodField::Start), end = int(PeriodField::End);
        QTest::newRow("january 2010") << QDate(2010, 1, 1) << QDate(2010, 1, 31) << QString() << none;
        QTest::newRow("no start") << QDate() << QDate(2010, 1, 31) << "Insira a Data Início ..." << start;
        QTest::newRow("no end") << QDate(2010, 1, 1) << QDate() << "Insira a Data Fim ..." << end;
        QTest::newRow("start after end") << QDate(2010, 2, 1) << QDate(2010, 1, 31) << "Limite de Datas Inválido ..." << start;
        QTest::newRow("across years") << QDate(2010, 12, 31) << QDate(2011, 1, 1) << "Escolha datas dentro do mesmo ano ..." << start;
        QTest::newRow("2009") << QDate(2009, 1, 1) << QDate(2009, 12, 31)
                              << "Esta versão do SAF-T_PT não se destina a anos anteriores a 2010 ..." << start;
    }
    void periodChecks()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, message);
        QFETCH(int, field);
        const PeriodCheck c = Export::checkPeriod(start, end);
        QCOMPARE(c.message, message);
        QCOMPARE(int(c.field), field);
    }

    void forms()
    {
        // Numbers: plain decimal notation whatever the size, two decimals rounded half up.
        const QList<std::pair<double, QString>> general = {
            {12.5, "12.5"}, {100, "100"}, {0, "0"}, {-0.5, "-0.5"}, {0.00001, "0.00001"}, {1e15, "1000000000000000"},
            {1.0 / 3, "0.333333333333333"}, {0.1 + 0.2, "0.3"}, {123456789.12, "123456789.12"},
            {2.384185791015625e-07, "0.000000238418579101563"}, {123456789012345, "123456789012345"},
            {-0.0001, "-0.0001"}, {1234.5678, "1234.5678"}, {1e-20, "0.00000000000000000001"}};
        for (const auto &[v, s] : general)
            QCOMPARE(generalText(v), s);
        QCOMPARE(twoDecimals(23), QStringLiteral("23.00"));
        QCOMPARE(twoDecimals(1.005), QStringLiteral("1.01"));
        QCOMPARE(twoDecimals(-0.001), QStringLiteral("0.00"));
        QCOMPARE(twoDecimals(1e9), QStringLiteral("1000000000.00"));
        // Four-decimal units written exactly, whatever their size.
        const QList<std::pair<qint64, QString>> units = {
            {125000, "12.5"}, {0, "0"}, {-50000, "-5"}, {1, "0.0001"}, {-1, "-0.0001"}, {9999999999900, "999999999.99"}};
        for (const auto &[u, text] : units)
            QCOMPARE(unitsText(u), text);
        QCOMPARE(unitsText(230000, 2), QStringLiteral("23.00"));
        QCOMPARE(unitsText(0, 2), QStringLiteral("0.00"));
        // Texts: the names' cleaning, then escaping; bytes in windows-1252, references beyond it.
        QCOMPARE(clean(QStringLiteral("A & <B>")), QStringLiteral("A e B"));
        QCOMPARE(escape(QStringLiteral("a<b>&c\x01")), QStringLiteral("a&lt;b&gt;&amp;c "));
        QCOMPARE(cp1252Bytes(QStringLiteral("Ção €✓😀")), QByteArray("\xC7\xE3o \x80&#10003;&#128512;"));
        // Escaped and encoded in one pass as in two, whatever the text holds: markup, controls,
        // characters beyond the code page, pairs and lone halves of pairs.
        const QString lone = QStringLiteral("a") + QChar(char16_t(0xD800)) + QStringLiteral("b") + QChar(char16_t(0xDC00));
        for (const QString &t : {QStringLiteral("A & <B> \t\r\n\x01\x7f"), QStringLiteral("Ção €✓😀 Œ ‰"), lone,
                                 QString(QChar(char16_t(0xFFFE))) + QChar(char16_t(0xFFFF)), QString()}) {
            QCOMPARE(escapedBytes(t), cp1252Bytes(escape(t)));
        }
    }

    void fileNames()
    {
        Company c;
        c.nif = QStringLiteral("500123456");
        // The whole year keeps the year's name; any other period is named apart, so that a month
        // never replaces the year (ticked or not).
        const struct {
            QDate start, end;
            bool partial;
            const char *name;
        } names[] = {{QDate(2010, 1, 1), QDate(2010, 12, 31), false, "500123456_2010"},
                     {QDate(2010, 1, 1), QDate(2010, 12, 31), true, "500123456_2010_12_31"},
                     {QDate(2010, 1, 1), QDate(2010, 1, 31), true, "500123456_2010_1_31"},
                     {QDate(2010, 1, 1), QDate(2010, 1, 31), false, "500123456_2010_1_31"},
                     {QDate(2010, 12, 1), QDate(2010, 12, 31), false, "500123456_2010_12_1_12_31"},
                     {QDate(2010, 12, 1), QDate(2010, 12, 31), true, "500123456_2010_12_1_12_31"},
                     {QDate(2010, 3, 5), QDate(2010, 3, 5), false, "500123456_2010_3_5_3_5"}};
        for (const auto &n : names)
            QCOMPARE(Export::baseName(c, {n.start, n.end, n.partial}), QString::fromLatin1(n.name));
        Period p{QDate(2010, 1, 1), QDate(2010, 1, 31), true};
        // A tax number that is not a plain number never reaches a path.
        for (const char *bad : {"../../etc", "500.123.45", "PT50012345", "5001234567", ""}) {
            c.nif = QString::fromLatin1(bad);
            QVERIFY2(Export::baseName(c, p).isEmpty(), bad);
        }
        // ... and the company check refuses it before the screen offers a run.
        company(QStringLiteral("50/123456"));
        QCOMPARE(Export::loadCompany(1, nullptr), QStringLiteral("NºIdentificação Fiscal da Empresa inválido (nove algarismos) ..."));
        company(QStringLiteral("500123456"), QStringLiteral("1000"));
        QCOMPARE(Export::loadCompany(1, nullptr), QStringLiteral("Codigo Postal Empresa inválido (0000-000) ..."));
        QCOMPARE(Export::loadCompany(2, nullptr), QStringLiteral("Empresa 2 Inexistente ..."));
    }

    void exportsTheBusiness()
    {
        company(QStringLiteral("500123456"));
        business();
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const QString folder = Export::folder();
        rz::test::usualFileMask();
        const Export::Result r = Export::run(c, {QDate(2010, 1, 1), QDate(2010, 1, 31), false}, folder, QDate(2010, 2, 3));
        QVERIFY2(r.ok, qPrintable(r.message));
        // Every customer's name, tax number and address: the owner's only, as the databases.
        QCOMPARE(rz::test::filesOthersMayRead(folder), QStringList());
        QCOMPARE(r.xmlPath, QDir(folder).filePath(QStringLiteral("500123456_2010_1_31.XML")));
        QVERIFY(r.warnings.isEmpty());
        const QByteArray bytes = readAll(r.xmlPath);
        QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("500123456_2010_1_31.txt"))), bytes);
        QCOMPARE(schemaErrors(r.xmlPath), QString());

        // Byte layout: the declaration, CR LF after every line, windows-1252.
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\" ?>\r\n<AuditFile "));
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QVERIFY(bytes.endsWith("</AuditFile>\r\n"));
        QVERIFY(bytes.contains("  <CompanyID>500123456</CompanyID> \r\n"));
        QVERIFY(bytes.contains("   <CompanyName>Caf\xe9 e Bar Concei\xe7\xe3o</CompanyName>"));
        QVERIFY(bytes.contains("Cerveja &#10003; gelada"));
        const QString text = QString::fromLatin1(bytes);
        QCOMPARE(valueOf(text, QStringLiteral("CompanyName")), QStringLiteral("Clube e Amigos da Ribeira"));
        QCOMPARE(valueOf(text, QStringLiteral("TaxAccountingBasis")), QStringLiteral("F"));
        QCOMPARE(valueOf(text, QStringLiteral("StartDate")), QStringLiteral("2010-01-01"));
        QCOMPARE(valueOf(text, QStringLiteral("EndDate")), QStringLiteral("2010-01-31"));
        QCOMPARE(valueOf(text, QStringLiteral("DateCreated")), QStringLiteral("2010-02-03"));

        // Master files: the customer without tax number or address, the deleted customer and
        // article, the final consumer, the expiring VAT code.
        // The two address lines joined by a separator (one the second line carries is not doubled).
        QCOMPARE(valueOf(text, QStringLiteral("AddressDetail")), QString::fromUtf8("Rua Direita 1, 2º"));
        QCOMPARE(valueOf(text, QStringLiteral("AddressDetail"), text.indexOf(QStringLiteral("<CustomerID>1</CustomerID>"))),
                 QString::fromUtf8("Praça 5 de Outubro, 12, Apartado 7"));
        QCOMPARE(addressLines(QStringLiteral(" Rua do Mercado, 12 "), QStringLiteral("Apartado 7 ")), QStringLiteral(" Rua do Mercado, 12, Apartado 7 "));
        QCOMPARE(addressLines(QStringLiteral("Rua do Mercado,"), QStringLiteral("12")), QStringLiteral("Rua do Mercado, 12"));
        QCOMPARE(addressLines(QString(), QStringLiteral("Apartado 7")), QStringLiteral("Apartado 7"));
        const qsizetype noNif = text.indexOf(QStringLiteral("<CustomerID>2</CustomerID>"));
        QCOMPARE(valueOf(text, QStringLiteral("CustomerTaxID"), noNif), QStringLiteral("Desconhecido"));
        QCOMPARE(valueOf(text, QStringLiteral("AddressDetail"), noNif), QStringLiteral("Desconhecido"));
        QCOMPARE(valueOf(text, QStringLiteral("PostalCode"), noNif), QStringLiteral("Desconhecido"));
        QCOMPARE(valueOf(text, QStringLiteral("Country"), noNif), QStringLiteral("Desconhecido"));
        QCOMPARE(valueOf(text, QStringLiteral("CompanyName"), text.indexOf(QStringLiteral("<CustomerID>77</CustomerID>"))),
                 QStringLiteral("Cliente antigo"));
        QCOMPARE(valueOf(text, QStringLiteral("CustomerTaxID"), text.indexOf(QStringLiteral("<CustomerID>0</CustomerID>"))),
                 QStringLiteral("999999990"));
        QVERIFY(text.contains(QStringLiteral("  <ProductCode>VELHO</ProductCode>")));
        QCOMPARE(valueOf(text, QStringLiteral("ProductType"), text.indexOf(QStringLiteral("<ProductCode>S5<")) - 40),
                 QStringLiteral("S"));
        QVERIFY(text.contains(QStringLiteral("     <TaxExpirationDate>2010-06-30</TaxExpirationDate>\r\n     <TaxPercentage>13.00</TaxPercentage>")));

        // Documents: unique numbers, types, statuses; February left out.
        QCOMPARE(valueOf(text, QStringLiteral("NumberOfEntries")), QStringLiteral("10"));
        QVERIFY(!text.contains(QStringLiteral("FT 1/201000007")));
        const QString ft1 = invoiceOf(text, QStringLiteral("FT 1/201000001"));
        QCOMPARE(valueOf(ft1, QStringLiteral("InvoiceStatus")), QStringLiteral("N"));
        // The line's amount is net of its discount, the discount its settlement amount.
        QCOMPARE(valueOf(ft1, QStringLiteral("CreditAmount")), QStringLiteral("90"));
        QCOMPARE(valueOf(ft1, QStringLiteral("SettlementAmount")), QStringLiteral("10.00"));
        QCOMPARE(valueOf(ft1, QStringLiteral("SystemEntryDate")), QStringLiteral("2010-01-10T14:05:09"));
        QVERIFY(ft1.contains(QStringLiteral("<ProductCode>Desconhecido-sem-artigo</ProductCode>")));
        QVERIFY(!ft1.contains(QStringLiteral("Obrigado")));
        QVERIFY(ft1.contains(QStringLiteral("<ShipTo>")) && !ft1.contains(QStringLiteral("<Region>Lisboa</Region>\r\n      <Country>PT</Country>\r\n     </Address>\r\n    </ShipTo>")));
        const QString nc = invoiceOf(text, QStringLiteral("NC 1/201000001"));
        QCOMPARE(valueOf(nc, QStringLiteral("InvoiceType")), QStringLiteral("DA"));
        QCOMPARE(valueOf(nc, QStringLiteral("DebitAmount")), QStringLiteral("100"));
        QVERIFY(nc.contains(QStringLiteral("<ShipFrom>")));
        QCOMPARE(valueOf(invoiceOf(text, QStringLiteral("FT 1/201000002")), QStringLiteral("InvoiceType")), QStringLiteral("AA"));
        const QString nd = invoiceOf(text, QStringLiteral("ND 1/201000001"));
        QCOMPARE(valueOf(nd, QStringLiteral("InvoiceType")), QStringLiteral("ND"));
        QVERIFY(!nd.contains(QStringLiteral("<ShipTo>")));
        const QString notice = invoiceOf(text, QStringLiteral("NC AV1/201000001"));
        QCOMPARE(valueOf(notice, QStringLiteral("CustomerID")), QStringLiteral("0"));
        const QString exempt = invoiceOf(text, QStringLiteral("FT 1/201000003"));
        QCOMPARE(valueOf(exempt, QStringLiteral("TaxCode")), QStringLiteral("ISE"));
        QCOMPARE(valueOf(exempt, QStringLiteral("TaxPercentage")), QStringLiteral("0.00"));
        QCOMPARE(valueOf(exempt, QStringLiteral("TaxExemptionReason")), QString::fromUtf8("Artigo 14.º do CIVA"));
        QCOMPARE(valueOf(invoiceOf(text, QStringLiteral("FT 1/201000004")), QStringLiteral("InvoiceStatus")), QStringLiteral("A"));
        const QString negative = invoiceOf(text, QStringLiteral("VD 1/201000002"));
        QCOMPARE(valueOf(negative, QStringLiteral("InvoiceStatus")), QStringLiteral("N"));
        QCOMPARE(valueOf(negative, QStringLiteral("GrossTotal")), QStringLiteral("-5.00"));
        QCOMPARE(valueOf(invoiceOf(text, QStringLiteral("FT 1/201000006")), QStringLiteral("TaxPointDate")), QStringLiteral("2010-01-02"));

        // Totals: the lines' amounts of the documents carried, cancelled ones left out.
        QCOMPARE(totalsProblems(text), QStringList());
        QCOMPARE(valueOf(text, QStringLiteral("TotalDebit")), QStringLiteral("120"));
        QCOMPARE(valueOf(text, QStringLiteral("TotalCredit")), QStringLiteral("405"));
    }

    // A busy period is read a span of dates at a time: the file is the same, byte for byte, read
    // in one statement or a few days at a time.
    void readInSpansAlike()
    {
        company(QStringLiteral("500123456"));
        business();
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Period january{QDate(2010, 1, 1), QDate(2010, 1, 31), false};
        Export::Result r = Export::run(c, january, Export::folder(), QDate(2010, 2, 3));
        QVERIFY2(r.ok, qPrintable(r.message));
        const QByteArray whole = readAll(r.xmlPath);
        const qint64 usual = Export::documentsPerRead;
        Export::documentsPerRead = 1;
        r = Export::run(c, january, Export::folder(), QDate(2010, 2, 3));
        Export::documentsPerRead = usual;
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(readAll(r.xmlPath), whole);
        QCOMPARE(r.documents, qint64(10));
    }

    // The documents read once and written aside give the file the pass over the lines first
    // gives: the totals, the tax table, the articles that left the file; a code the file cannot
    // carry stops both alike.
    void readOnceAlike_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<int>("codiva");
        QTest::addColumn<bool>("written");
        QTest::newRow("as sold") << QStringLiteral("A1") << 1 << true;
        QTest::newRow("article gone") << QStringLiteral("RETIRADO") << 1 << true;
        QTest::newRow("VAT code the file cannot carry") << QStringLiteral("A1") << 4 << false;
    }
    void readOnceAlike()
    {
        QFETCH(QString, article);
        QFETCH(int, codiva);
        QFETCH(bool, written);
        company(QStringLiteral("500123456"));
        business();
        exec(club(), QStringLiteral("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, MERCADO, PRECEITO) VALUES (4, 5, 'Portugal', 'XYZ', 'N', '')"));
        // No document exempt by its header; lines without a VAT code or rate, and another article.
        exec(club(), QStringLiteral("UPDATE FACMOVIM SET ISEIVA = 'N' WHERE TIPDOC = '1' AND DOCNRO = 201000003"));
        line(QStringLiteral("1"), 201000003, 2, QStringLiteral("A"), article, QStringLiteral("Tremoços"), 2, 1.5, 0, codiva, 6);
        exec(club(), QStringLiteral("UPDATE FACMOVDET SET PRCIVA = NULL WHERE TIPDOC = '1' AND DOCNRO = 201000003 AND DETAIL = 2"));
        exec(club(), QStringLiteral("UPDATE FACMOVDET SET CODIVA = NULL WHERE TIPDOC = '3' AND DOCNRO = 201000001"));
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Period year{QDate(2010, 1, 1), QDate(2010, 12, 31), false};
        const Export::Result once = Export::run(c, year, Export::folder(), QDate(2011, 1, 2));
        const QByteArray file = readAll(QDir(Export::folder()).filePath(QStringLiteral("500123456_2010.XML")));
        Export::readOnce = false;
        const Export::Result twice = Export::run(c, year, Export::folder(), QDate(2011, 1, 2));
        Export::readOnce = true;
        QCOMPARE(once.ok, written);
        QCOMPARE(twice.ok, written);
        QCOMPARE(once.message, twice.message);
        if (!written) {
            QVERIFY(once.message.startsWith(QStringLiteral("Código de IVA 4")));
            return;
        }
        QCOMPARE(file, readAll(twice.xmlPath));
        QCOMPARE(once.documents, twice.documents);
        QCOMPARE(once.lines, twice.lines);
        QCOMPARE(once.warnings, twice.warnings);
        const QString text = QString::fromLatin1(file);
        QCOMPARE(totalsProblems(text), QStringList());
        QVERIFY(text.contains(QStringLiteral("<ProductCode>") + article + QStringLiteral("</ProductCode>")));
        QCOMPARE(schemaErrors(twice.xmlPath), QString());
        // The set-aside file's space is given back too.
        QTRY_COMPARE(heldInFolder(Export::folder()), 0);
    }

    // Two article codes that the names' cleaning would make equal stay two codes in the file.
    void codesThatLookAlike()
    {
        company(QStringLiteral("500123456"));
        business();
        exec(club(), QStringLiteral("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA) VALUES "
                                    "('Q&A', 'Perguntas', '2', ''), ('QeA', 'Outro', '2', ''), ('<B>', 'Menor', '2', '')"));
        line(QStringLiteral("1"), 201000001, 4, QStringLiteral("A"), QStringLiteral("Q&A"), QStringLiteral("Perguntas"), 1, 1, 0, 1, 23);
        line(QStringLiteral("1"), 201000001, 5, QStringLiteral("A"), QStringLiteral("QeA"), QStringLiteral("Outro"), 1, 1, 0, 1, 23);
        line(QStringLiteral("1"), 201000001, 6, QStringLiteral("A"), QStringLiteral("<B>"), QStringLiteral("Menor"), 1, 1, 0, 1, 23);
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Export::Result r = Export::run(c, {QDate(2010, 1, 1), QDate(2010, 12, 31), false}, Export::folder(), QDate(2011, 1, 3));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(schemaErrors(r.xmlPath), QString());
        const QString text = QString::fromLatin1(readAll(r.xmlPath));
        for (const char *code : {"Q&amp;A", "QeA", "&lt;B&gt;"}) {
            const QString element = QStringLiteral("<ProductCode>") + QLatin1String(code) + QStringLiteral("</ProductCode>");
            QCOMPARE(text.count(QStringLiteral("  ") + element), 2);   // the product and its line
        }
    }

    // Texts read back through an XML reader as they are stored, up to the element's length in
    // characters: tabs, line ends and carriage returns, characters beyond the code page and pairs
    // of UTF-16 units, blanks at either end.
    void textsReadBackAsStored()
    {
        company(QStringLiteral("500123456"));
        business();
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString name = QString::fromUtf8("a\tb\nc\rd \xC3\xA9\xE2\x82\xAC\xE2\x9C\x93 ");
        const QString longName = QStringLiteral("X") + emoji.repeated(59);   // 60 characters, 119 units
        const QString phone = emoji.repeated(20);
        const QString address = QString::fromUtf8(" Rua\rda S\xC3\xA9\t");
        const QString barcode = QStringLiteral("5601234 ");
        const QString design = QStringLiteral("Linha\r\ncom\rfim ") + emoji;
        exec(club(), QStringLiteral(
            "INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, NIF, MORADA1, MORADA2, CODPOSTAL, TELEFONE, FAX, CNDPGT) VALUES "
            "(3, :N1, 'T3', '123456780', :M, '', '1000-001', :T, :F, 1), (4, :N2, 'T4', '123456781', 'Rua', :M, '1000-001', '', '', 1)"),
            {{QStringLiteral(":N1"), name}, {QStringLiteral(":N2"), longName}, {QStringLiteral(":M"), address},
             {QStringLiteral(":T"), phone}, {QStringLiteral(":F"), QStringLiteral("21\r9 ")}});
        exec(club(), QStringLiteral("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODBARRAS) "
                                    "VALUES ('T1', :D, '2', :G, :B)"),
             {{QStringLiteral(":D"), design}, {QStringLiteral(":G"), emoji.repeated(20)}, {QStringLiteral(":B"), barcode}});
        line(QStringLiteral("1"), 201000001, 4, QStringLiteral("A"), QStringLiteral("T1"), design, 1, 1, 0, 1, 23);
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Export::Result r = Export::run(c, {QDate(2010, 1, 1), QDate(2010, 12, 31), false}, Export::folder(), QDate(2011, 1, 3));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(schemaErrors(r.xmlPath), QString());
        const QByteArray bytes = readAll(r.xmlPath);
        QVERIFY(bytes.contains("c&#13;d"));

        QMap<QString, QMap<QString, QString>> customers, products;
        for (const auto &m : recordsOf(bytes, QStringLiteral("Customer")))
            customers.insert(m.value(QStringLiteral("CustomerID"), m.value(QStringLiteral("error"))), m);
        for (const auto &m : recordsOf(bytes, QStringLiteral("Product")))
            products.insert(m.value(QStringLiteral("ProductCode"), m.value(QStringLiteral("error"))), m);
        const QList<std::tuple<QString, QString, QString>> cases = {
            {customers[QStringLiteral("3")].value(QStringLiteral("CompanyName")), name, QStringLiteral("name")},
            {customers[QStringLiteral("3")].value(QStringLiteral("AddressDetail")), address, QStringLiteral("address, first line")},
            {customers[QStringLiteral("3")].value(QStringLiteral("Telephone")), phone, QStringLiteral("telephone")},
            {customers[QStringLiteral("3")].value(QStringLiteral("Fax")), QStringLiteral("21\r9 "), QStringLiteral("fax")},
            {customers[QStringLiteral("4")].value(QStringLiteral("CompanyName")), longName, QStringLiteral("long name")},
            {customers[QStringLiteral("4")].value(QStringLiteral("AddressDetail")), QStringLiteral("Rua, ") + address.mid(1),
             QStringLiteral("address, two lines")},
            {products[QStringLiteral("T1")].value(QStringLiteral("ProductNumberCode")), barcode, QStringLiteral("barcode")},
            {products[QStringLiteral("T1")].value(QStringLiteral("ProductDescription")), design, QStringLiteral("description")},
            {products[QStringLiteral("T1")].value(QStringLiteral("ProductGroup")), emoji.repeated(20), QStringLiteral("family")},
        };
        for (const auto &[read, stored, what] : cases)
            QVERIFY2(read == stored, qPrintable(what + QStringLiteral(": ") + read.toHtmlEscaped()));
        const QList<QMap<QString, QString>> lines = recordsOf(bytes, QStringLiteral("Line"));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const auto &m) { return m.value(QStringLiteral("Description")) == design; }));

        // Longer texts are cut to the element's characters, never inside a pair of units.
        QCOMPARE(fit(longName + emoji, 60), longName);
        QCOMPARE(fit(emoji.repeated(21), 20), phone);
        QCOMPARE(fit(QStringLiteral("abc"), 2), QStringLiteral("ab"));
        QCOMPARE(characters(longName), qsizetype(60));
    }

    // The file is read in one snapshot: a document another workstation closes after the header's
    // totals were read is in neither the totals nor the invoices, and the writer is not held up.
    void oneSnapshotWhileOthersSell()
    {
        company(QStringLiteral("500123456"));
        business();
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const QString name = QStringLiteral("SAFTSELLER");
        QString writerError;
        {
            const rz::test::OtherConnection other(name);
            auto sell = [&] {
                try {
                    rz::db::Transaction tx(other);
                    exec(other, QStringLiteral(
                        "INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, VALMERC, VALDESC, VALINCID, VALIVA, "
                        "VALTOT, CANC, UTILIZADOR) VALUES ('1', 1, 201000099, :D, 1, 'Cafe', 10, 0, 10, 2.3, 12.3, 'N', 'RUI')"),
                        {{QStringLiteral(":D"), QDate(2010, 1, 2)}});
                    exec(other, QStringLiteral(
                        "INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, DESIGNACAO, PRECOVENDA, QUANTID, "
                        "CODIVA, PRCIVA, VALLIQUIDO, VALILIQUIDO, CANC) VALUES ('1', 1, 201000099, 1, 'A', 'A1', 'Cerveja', 10, 1, "
                        "1, 23, 10, 10, 'N')"));
                    tx.commit();
                } catch (const rz::db::DbError &e) {
                    writerError = e.message;
                }
            };
            const Period january{QDate(2010, 1, 1), QDate(2010, 1, 31), false};
            Export::Result r = Export::run(c, january, Export::folder(), QDate(2010, 2, 3), sell);
            QVERIFY2(r.ok, qPrintable(r.message));
            QCOMPARE(writerError, QString());
            QCOMPARE(schemaErrors(r.xmlPath), QString());
            QString text = QString::fromLatin1(readAll(r.xmlPath));
            QCOMPARE(totalsProblems(text), QStringList());
            QVERIFY(!text.contains(QStringLiteral("FT 1/201000099")));
            QCOMPARE(valueOf(text, QStringLiteral("NumberOfEntries")), QStringLiteral("10"));
            // The next run sees it.
            r = Export::run(c, january, Export::folder(), QDate(2010, 2, 3));
            text = QString::fromLatin1(readAll(r.xmlPath));
            QVERIFY(text.contains(QStringLiteral("FT 1/201000099")));
            QCOMPARE(valueOf(text, QStringLiteral("NumberOfEntries")), QStringLiteral("11"));
            QCOMPARE(totalsProblems(text), QStringList());
        }
    }

    // A run killed while it writes leaves the earlier pair whole and no temporary file.
    void killedRunLeavesTheEarlierPair()
    {
        const QByteArray folder = qgetenv("RZ_SAFT_KILL_FOLDER");
        company(QStringLiteral("500123456"));
        business();
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Period year{QDate(2010, 1, 1), QDate(2010, 12, 31), false};
        if (!folder.isEmpty()) {
            // The child: the second run dies in the middle of its file.
            Export::run(c, year, QString::fromLocal8Bit(folder), QDate(2011, 1, 3), [] { std::raise(SIGKILL); });
            QFAIL("the run was not killed");
        }
        const QString dir = Export::folder();
        const Export::Result first = Export::run(c, year, dir, QDate(2011, 1, 2));
        QVERIFY2(first.ok, qPrintable(first.message));
        const QByteArray before = readAll(first.xmlPath);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RZ_SAFT_KILL_FOLDER"), dir);
        // The killed child cannot remove its own temporary folders: they go under one of ours.
        QTemporaryDir childTemp;
        QVERIFY(childTemp.isValid());
        env.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child.setProcessEnvironment(env);
        child.start(rz::test::programPath(), {QStringLiteral("killedRunLeavesTheEarlierPair")});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.sort();
        QCOMPARE(files, QStringList({QStringLiteral("500123456_2010.XML"), QStringLiteral("500123456_2010.txt")}));
        QCOMPARE(readAll(first.xmlPath), before);
        QCOMPARE(readAll(QDir(dir).filePath(QStringLiteral("500123456_2010.txt"))), before);
    }

    // A run stopped at any step of switching the pair: the next run (or the export screen)
    // finishes it, and the folder then holds one whole pair, the earlier one or the new one, and
    // nothing else.
    void interruptedSwitch_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("newPair");
        QTest::addColumn<bool>("byScreen");
        QTest::newRow("parts written") << int(SwitchStep::PartsWritten) << false << false;
        QTest::newRow("journal written") << int(SwitchStep::JournalWritten) << true << true;
        QTest::newRow("text switched") << int(SwitchStep::TextSwitched) << true << false;
        QTest::newRow("XML switched") << int(SwitchStep::XmlSwitched) << true << true;
    }
    void interruptedSwitch()
    {
        QFETCH(int, step);
        QFETCH(bool, newPair);
        QFETCH(bool, byScreen);
        struct Stopped {};
        company(QStringLiteral("500123456"));
        business();
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Period year{QDate(2010, 1, 1), QDate(2010, 12, 31), false};
        const QString dir = Export::folder();
        const QString txt = QDir(dir).filePath(QStringLiteral("500123456_2010.txt"));
        const QString xml = QDir(dir).filePath(QStringLiteral("500123456_2010.XML"));
        QVERIFY(Export::run(c, year, dir, QDate(2011, 1, 2)).ok);
        const QByteArray earlier = readAll(xml);
        Writer::afterStep = [step](SwitchStep s) {
            if (int(s) == step)
                throw Stopped{};
        };
        bool stopped = false;
        try {
            Export::run(c, year, dir, QDate(2011, 1, 3));
        } catch (const Stopped &) {
            stopped = true;
        }
        Writer::afterStep = nullptr;
        QVERIFY(stopped);
        if (step == int(SwitchStep::TextSwitched))
            QVERIFY(readAll(txt) != readAll(xml));   // the mixed pair a stop there leaves
        if (byScreen) {
            rz::test::ScriptedMessages msgs;
            rz::commercial::SaftExportScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            QVERIFY(msgs.script.shown.isEmpty());
        } else {
            // Another period's run finishes this pair before it writes its own.
            QVERIFY(Export::run(c, {QDate(2010, 1, 1), QDate(2010, 1, 31), false}, dir, QDate(2011, 1, 4)).ok);
            QVERIFY(QFile::remove(QDir(dir).filePath(QStringLiteral("500123456_2010_1_31.txt"))));
            QVERIFY(QFile::remove(QDir(dir).filePath(QStringLiteral("500123456_2010_1_31.XML"))));
        }
        QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.sort();
        QCOMPARE(files, QStringList({QStringLiteral("500123456_2010.XML"), QStringLiteral("500123456_2010.txt")}));
        QCOMPARE(readAll(txt), readAll(xml));
        // The parts dropped give their space back (a thread closes them).
        QTRY_COMPARE(heldInFolder(dir), 0);
        QCOMPARE(readAll(xml) == earlier, !newPair);
        QVERIFY(readAll(xml).contains(newPair ? "<DateCreated>2011-01-03<" : "<DateCreated>2011-01-02<"));
    }

    // A run stopped on request, from the master files to the last document: nothing of it stays,
    // the earlier pair as it was and no part file; the gauge went to the period's documents first.
    void stoppedRunWritesNothing_data()
    {
        // The documents written when the stop is asked; -1 at once, -2 once the file is written
        // and the disk is taking it.
        // Read once (no document exempt by its header) the documents are written aside and the
        // closing copies them behind the master files first.
        QTest::addColumn<int>("documentsDone");
        QTest::addColumn<bool>("readOnce");
        for (const bool once : {false, true}) {
            const char *how = once ? ", read once" : ", lines first";
            QTest::addRow("master files%s", how) << -1 << once;
            QTest::addRow("documents under way%s", how) << 2 << once;
            QTest::addRow("closing%s", how) << -2 << once;
        }
    }
    void stoppedRunWritesNothing()
    {
        QFETCH(int, documentsDone);
        QFETCH(bool, readOnce);
        company(QStringLiteral("500123456"));
        business();
        if (readOnce)
            exec(club(), QStringLiteral("UPDATE FACMOVIM SET ISEIVA = 'N'"));
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Period year{QDate(2010, 1, 1), QDate(2010, 12, 31), false};
        const QString dir = Export::folder();
        const Export::Result first = Export::run(c, year, dir, QDate(2011, 1, 2));
        QVERIFY2(first.ok, qPrintable(first.message));
        QVERIFY(first.documents > documentsDone);
        const QByteArray before = readAll(first.xmlPath);
        int done = 0, documents = 0;
        bool closing = false;
        const Export::Result r = Export::run(
            c, year, dir, QDate(2011, 1, 3), {},
            [&](int d, int total) {
                // The last document's step given again: the disk is taking the file.
                closing = closing || (total > 0 && d == total && done == d && documents == total);
                done = d;
                documents = total;
            },
            [&] { return documentsDone == -2 ? closing : documentsDone < 0 || (documents > 0 && done >= documentsDone); });
        if (documentsDone == -2)
            QVERIFY(closing);
        QVERIFY(r.stopped);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("Exportação interrompida: nenhum ficheiro foi gravado ..."));
        if (documentsDone >= 0) {
            // The gauge shows the worker's step at the screen's turns: the stop came at the first
            // that showed that many documents or more.
            QCOMPARE(qint64(documents), first.documents);
            QVERIFY(done >= documentsDone);
        }
        QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.sort();
        QCOMPARE(files, QStringList({QStringLiteral("500123456_2010.XML"), QStringLiteral("500123456_2010.txt")}));
        QCOMPARE(readAll(first.xmlPath), before);
        // The stopped parts, dropped without waiting, give their space back once a thread closes them.
        QTRY_COMPARE(heldInFolder(dir), 0);
    }

    void partialRunsAndFailures()
    {
        company(QStringLiteral("500123456"));
        business();
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const QString folder = Export::folder();
        const Period partial{QDate(2010, 1, 1), QDate(2010, 1, 31), true};
        Export::Result r = Export::run(c, partial, folder, QDate(2010, 2, 3));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.xmlPath, QDir(folder).filePath(QStringLiteral("500123456_2010_1_31.XML")));
        QVERIFY(readAll(r.xmlPath).contains("<TaxAccountingBasis>P</TaxAccountingBasis>"));
        const QByteArray before = readAll(r.xmlPath);

        // A closed document without lines (annulled by deleting its only line) is written with
        // its number, status "A" and one line of no value; the second run replaces both files.
        doc({QStringLiteral("1"), 201000008, QDate(2010, 1, 30), 1, 0});
        r = Export::run(c, partial, folder, QDate(2010, 2, 4));
        QVERIFY2(r.ok, qPrintable(r.message));
        QVERIFY(readAll(r.xmlPath) != before);
        QVERIFY(readAll(r.xmlPath).contains("<DateCreated>2010-02-04</DateCreated>"));
        QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("500123456_2010_1_31.txt"))), readAll(r.xmlPath));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
        {
            const QString text = QString::fromLatin1(readAll(r.xmlPath));
            const QString annulled = invoiceOf(text, QStringLiteral("FT 1/201000008"));
            QCOMPARE(valueOf(annulled, QStringLiteral("InvoiceStatus")), QStringLiteral("A"));
            QCOMPARE(annulled.count(QStringLiteral("<Line>")), 1);
            QCOMPARE(valueOf(annulled, QStringLiteral("ProductDescription")), QStringLiteral("Documento anulado"));
            QCOMPARE(valueOf(annulled, QStringLiteral("CreditAmount")), QStringLiteral("0"));
            QCOMPARE(valueOf(annulled, QStringLiteral("GrossTotal")), QStringLiteral("0.00"));
            QCOMPARE(totalsProblems(text), QStringList());
        }
        QCOMPARE(schemaErrors(r.xmlPath), QString());

        // A VAT code that is gone: the line is written without its tax and the run says so.
        exec(club(), QStringLiteral("UPDATE FACMOVDET SET CODIVA = 9 WHERE TIPDOC = '4'"));
        r = Export::run(c, partial, folder, QDate(2010, 2, 4));
        QVERIFY(r.ok);
        QCOMPARE(r.warnings, QStringList{QStringLiteral("Código de IVA inválido 9 Aviso Débito nº 201000001 Lin")});
        QCOMPARE(schemaErrors(r.xmlPath), QString());

        // A year without documents is still a valid file: its source documents hold no sales
        // invoices, for the schema takes none without an invoice (a "SalesInvoices" of 0 entries
        // and no "Invoice" is refused by it).
        r = Export::run(c, {QDate(2011, 1, 1), QDate(2011, 12, 31), false}, folder, QDate(2012, 1, 2));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(schemaErrors(r.xmlPath), QString());
        QByteArray empty = readAll(r.xmlPath);
        QVERIFY(empty.contains("\r\n <SourceDocuments>\r\n </SourceDocuments>\r\n</AuditFile>"));
        empty.replace(" <SourceDocuments>\r\n", " <SourceDocuments>\r\n  <SalesInvoices>\r\n   <NumberOfEntries>0</NumberOfEntries>\r\n"
                                              "   <TotalDebit>0</TotalDebit>\r\n   <TotalCredit>0</TotalCredit>\r\n  </SalesInvoices>\r\n");
        const QString zeroEntries = QDir(folder).filePath(QStringLiteral("zero-entries.xml"));
        QFile f(zeroEntries);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(empty) == empty.size());
        f.close();
        QVERIFY(schemaErrors(zeroEntries).contains(QStringLiteral("SalesInvoices")));
    }

    void screen()
    {
        rz::test::ScriptedMessages msgs;
        rz::session::NroEmpresa = 1;
        {
            // No company record: the message, and the screen closes.
            rz::commercial::SaftExportScreen s;
            s.show();
            QTRY_VERIFY(!s.isVisible());
            QCOMPARE(msgs.script.last(), QStringLiteral("Empresa 1 Inexistente ..."));
        }
        company(QStringLiteral("500123456"));
        business();
        rz::commercial::SaftExportScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.Edit_Data1->text(), QStringLiteral("01/01/2010"));
        QCOMPARE(s.Edit_Data2->text(), QStringLiteral("31/12/2010"));
        s.Edit_Data1->setText(QStringLiteral("01/01/2009"));
        s.Edit_Data2->setText(QStringLiteral("31/12/2009"));
        QVERIFY(!s.BotFacturaClick());   // the refused period is not exported
        QCOMPARE(msgs.script.last(), QStringLiteral("Esta versão do SAF-T_PT não se destina a anos anteriores a 2010 ..."));
        QVERIFY(!QFile::exists(QDir(Export::folder()).filePath(QStringLiteral("500123456_2009.XML"))));
        s.Edit_Data1->setText(QStringLiteral("01/01/2010"));
        s.Edit_Data2->setText(QStringLiteral("31/01/2010"));
        QVERIFY(s.BotFacturaClick());
        const QString path = QDir::toNativeSeparators(QDir(Export::folder()).filePath(QStringLiteral("500123456_2010_1_31.XML")));
        QCOMPARE(msgs.script.last(), QStringLiteral("Ficheiro -> ") + path + QStringLiteral(" : Gerado com sucesso ..."));

        // The run shows its gauge with "Parar" and the event loop turns while it works: pressed
        // there, it stops with nothing written and says so.
        const QByteArray before = readAll(path);
        rz::test::GaugeUnderTest gauge;
        gauge.pressStopAtFirstTurn(QLatin1String(rz::commercial::SaftExportScreen::formCode));
        QVERIFY(!s.BotFacturaClick());
        QVERIFY(gauge.firedInRun);
        QVERIFY(gauge.pressed);
        QCOMPARE(msgs.script.last(), QStringLiteral("Exportação interrompida: nenhum ficheiro foi gravado ..."));
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(Export::folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        // Not pressed, the gauge follows the documents to the last.
        gauge.watch.steps.clear();
        QVERIFY(s.BotFacturaClick());
        const rz::ui::Batch::Step last = gauge.watch.last(QLatin1String(rz::commercial::SaftExportScreen::formCode));
        QVERIFY(last.total > 0);
        QCOMPARE(last.label, QStringLiteral("A gerar o ficheiro SAF-T ..."));
    }

private:
    std::unique_ptr<rz::test::TestDatabases> dbs_;
};

RZ_TEST_MAIN(tst_saft, TestSaft)
#include "tst_saft.moc"
