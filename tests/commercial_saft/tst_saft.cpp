// SAF-T (PT) audit file: period checks, file names, the text and number forms, and a fixture
// business exported and validated against the tax authority's schema on both backends.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "commercial/sales/rules/saft_export.h"
#include "commercial/sales/rules/saft_writer.h"
#include "commercial/sales/screens/saft_export.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/testdb.h"

using namespace rz::commercial::saft;
using rz::db::exec;

namespace {

QSqlDatabase club() { return rz::db::club(); }

void company(const QString &nif, const QString &postal = QStringLiteral("1000-001"))
{
    exec(rz::db::general(), QStringLiteral("DELETE FROM EMPRESAS"));
    exec(rz::db::general(), QStringLiteral(
        "INSERT INTO EMPRESAS (EMPNRO, NIF, NOME, NOME_SOCIAL, MORADA1, MORADA2, LOCALIDADE, CODPOSTAL, WEBPAGE) "
        "VALUES (1, :NIF, 'Clube & <Amigos> da Ribeira', 'Clube Ribeira', 'Rua Direita 1', ', 2º', 'Lisboa', :CP, "
        "'https://clube.example.pt')"), {{QStringLiteral(":NIF"), nif}, {QStringLiteral(":CP"), postal}});
    rz::session::NroEmpresa = 1;
}

struct DocRow {
    QString tipdoc;
    int docnro;
    QDate datemi;
    int clinro;
    double valtot;
    QString canc = QStringLiteral("N");
    QString tipoFactura = QStringLiteral("N");
    QString iseiva = QStringLiteral("N");
    int codiva = 0;
    bool closed = true;
};

void doc(const DocRow &d)
{
    exec(club(), QStringLiteral(
        "INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, NIF, MORADA1, CODPOSTAL, LOCALCARGA, "
        "DESC_MORADA1, DESC_CODPOSTAL, VALMERC, VALDESC, VALINCID, VALIVA, VALTOT, CANC, TIPFAC, TIPO_FACTURA, "
        "ISEIVA, CODIVA, UTILIZADOR, DATAABERTURA, HORAABERTURA) VALUES (:T, 1, :N, :D, :C, 'Cliente antigo', "
        "'987654321', 'Rua Velha', '1000-001', 1, 'Armazém do cliente', '2000-001', :V, 0, :V, 0, :V, :CANC, 'N', "
        ":TF, :ISE, :CI, :U, :DA, :HA)"),
        {{QStringLiteral(":T"), d.tipdoc}, {QStringLiteral(":N"), d.docnro}, {QStringLiteral(":D"), d.datemi},
         {QStringLiteral(":C"), d.clinro}, {QStringLiteral(":V"), d.valtot}, {QStringLiteral(":CANC"), d.canc},
         {QStringLiteral(":TF"), d.tipoFactura}, {QStringLiteral(":ISE"), d.iseiva}, {QStringLiteral(":CI"), d.codiva},
         {QStringLiteral(":U"), d.closed ? QStringLiteral("ANA") : QString(QLatin1String(""))},
         {QStringLiteral(":DA"), d.closed ? QVariant(d.datemi) : QVariant()},
         {QStringLiteral(":HA"), QDateTime(QDate(1899, 12, 30), QTime(14, 5, 9))}});
}

void line(const QString &tipdoc, int docnro, int detail, const QString &tiporeg, const QString &artigo,
          const QString &design, double qty, double price, double prcdesc, int codiva, double prciva,
          int guinro = 0, const QDate &guidata = {})
{
    const double gross = qty * price;
    const double net = gross - gross * prcdesc / 100;
    exec(club(), QStringLiteral(
        "INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, GUINRO, GUIDATA, TIPOREG, ARTIGO, DESIGNACAO, "
        "PRECOVENDA, QUANTID, UNVEND, PRCDESC, CODIVA, PRCIVA, VALLIQUIDO, VALILIQUIDO, CANC) "
        "VALUES (:T, 1, :N, :L, :G, :GD, :R, :A, :DS, :P, :Q, 'UN', :PD, :CI, :PI, :NET, :GROSS, 'N')"),
        {{QStringLiteral(":T"), tipdoc}, {QStringLiteral(":N"), docnro}, {QStringLiteral(":L"), detail},
         {QStringLiteral(":G"), guinro}, {QStringLiteral(":GD"), guidata.isValid() ? QVariant(guidata) : QVariant()},
         {QStringLiteral(":R"), tiporeg}, {QStringLiteral(":A"), artigo}, {QStringLiteral(":DS"), design},
         {QStringLiteral(":P"), price}, {QStringLiteral(":Q"), qty}, {QStringLiteral(":PD"), prcdesc},
         {QStringLiteral(":CI"), codiva}, {QStringLiteral(":PI"), prciva}, {QStringLiteral(":NET"), net},
         {QStringLiteral(":GROSS"), gross}});
}

// A small business with every document type and the awkward cases of real data.
void business()
{
    const QSqlDatabase db = club();
    exec(db, QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')"));
    exec(db, QStringLiteral("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'LX', 'Lisboa', 1)"));
    exec(db, QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
                            "VALUES (1, '1000-001', 'Lisboa', 'LX', 1, 1)"));
    // A postal code without a district.
    exec(db, QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
                            "VALUES (2, '2000-001', 'Santarém', '', 1, 1)"));
    exec(db, QStringLiteral("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, MERCADO, PRECEITO) VALUES "
                            "(1, 23, 'Portugal', 'NOR', 'N', ''), (2, 0, 'Portugal', 'ISE', 'N', 'Artigo 14.º do CIVA')"));
    exec(db, QStringLiteral("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, DATA_FIM, MERCADO, PRECEITO) "
                            "VALUES (3, 13, 'Portugal', 'INT', :F, 'N', '')"), {{QStringLiteral(":F"), QDate(2010, 6, 30)}});
    exec(db, QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, NIF, MORADA1, CODPOSTAL, TELEFONE, CNDPGT) VALUES "
                            "(1, 'Café & <Bar> Conceição', 'CAFE', '123456789', 'Praça 5 de Outubro', '1000-001', '210000000', 1), "
                            "(2, 'Sem Contribuinte', 'SEMNIF', NULL, NULL, NULL, NULL, 1)"));
    exec(db, QStringLiteral("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, NIF, MORADA1, CODPOSTAL, CNDPGT) VALUES "
                            "(1, 'Distribuidora Ibérica', 'DIST', '501000000', 'Avenida', '9999-999', 1)"));
    exec(db, QStringLiteral("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODBARRAS) VALUES "
                            "('A1', 'Cerveja', '2', 'BEB', '5601234567890'), ('S5', 'Aluguer da sala', '5', '', NULL), "
                            "('MAQ', 'Máquina de café', '1', 'EQP', NULL)"));
    exec(db, QStringLiteral("INSERT INTO LOCCARGA (CODIGO, NOME, MORADA1, CODPOSTAL) VALUES (1, 'Sede', 'Rua da Sede', '1000-001')"));

    const QDate d(2010, 1, 10);
    // An invoice: 10 % off 100, a line without an article, an observation line.
    doc({QStringLiteral("1"), 201000001, d, 1, 110.70});
    line(QStringLiteral("1"), 201000001, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja ✓ gelada"), 10, 10, 10, 1, 23);
    line(QStringLiteral("1"), 201000001, 2, QStringLiteral("E"), QString(), QStringLiteral("Portes"), 1, 0, 0, 1, 23);
    line(QStringLiteral("1"), 201000001, 3, QStringLiteral("O"), QString(), QStringLiteral("Obrigado"), 0, 0, 0, 0, 0);
    // A cash sale to a customer without tax number or postal code.
    doc({QStringLiteral("2"), 201000001, d, 2, 61.50});
    line(QStringLiteral("2"), 201000001, 1, QStringLiteral("A"), QStringLiteral("S5"), QStringLiteral("Aluguer da sala"), 1, 50, 0, 1, 23);
    // A credit note of fixed assets, and a sale of fixed assets.
    doc({QStringLiteral("3"), 201000001, d.addDays(1), 1, 123, QStringLiteral("N"), QStringLiteral("S")});
    line(QStringLiteral("3"), 201000001, 1, QStringLiteral("A"), QStringLiteral("MAQ"), QStringLiteral("Máquina de café"), 1, 100, 0, 1, 23);
    doc({QStringLiteral("1"), 201000002, d.addDays(1), 1, 246, QStringLiteral("N"), QStringLiteral("S")});
    line(QStringLiteral("1"), 201000002, 1, QStringLiteral("A"), QStringLiteral("MAQ"), QStringLiteral("Máquina de café"), 1, 200, 0, 3, 13);
    // A debit notice, and a credit notice without customer numbered like the credit note.
    doc({QStringLiteral("4"), 201000001, d.addDays(2), 1, 12.30});
    line(QStringLiteral("4"), 201000001, 1, QStringLiteral("A"), QStringLiteral("S5"), QStringLiteral("Juros"), 1, 10, 0, 1, 23);
    doc({QStringLiteral("5"), 201000001, d.addDays(2), 0, 24.60});
    line(QStringLiteral("5"), 201000001, 1, QStringLiteral("A"), QStringLiteral("S5"), QStringLiteral("Acerto"), 1, 20, 0, 1, 23);
    // An exempt customer's invoice: its lines carry no code, the document its exemption.
    doc({QStringLiteral("1"), 201000003, d.addDays(3), 1, 40, QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("S"), 2});
    line(QStringLiteral("1"), 201000003, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 4, 10, 0, 0, 0);
    // A cancelled invoice; an invoice still being entered; a deleted customer and article with a
    // line taken over from a delivery note; a negative total.
    doc({QStringLiteral("1"), 201000004, d.addDays(4), 1, 12.30, QStringLiteral("S")});
    line(QStringLiteral("1"), 201000004, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 1, 10, 0, 1, 23);
    DocRow open{QStringLiteral("1"), 201000005, d.addDays(4), 1, 12.30};
    open.closed = false;
    doc(open);
    line(QStringLiteral("1"), 201000005, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 1, 10, 0, 1, 23);
    doc({QStringLiteral("1"), 201000006, d.addDays(5), 77, 24.60});
    line(QStringLiteral("1"), 201000006, 1, QStringLiteral("A"), QStringLiteral("VELHO"), QStringLiteral("Artigo retirado"), 2, 10, 0, 1, 23,
         5, QDate(2010, 1, 2));
    doc({QStringLiteral("2"), 201000002, d.addDays(6), 1, -5});
    line(QStringLiteral("2"), 201000002, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Devolução"), -1, 5, 0, 0, 0);
    // Outside the period.
    doc({QStringLiteral("1"), 201000007, QDate(2010, 2, 1), 1, 12.30});
    line(QStringLiteral("1"), 201000007, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 1, 10, 0, 1, 23);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of an element (first occurrence after `from`), as written in the file.
QString valueOf(const QString &text, const QString &element, qsizetype from = 0)
{
    const qsizetype a = text.indexOf(QLatin1Char('<') + element + QLatin1Char('>'), from);
    if (a < 0)
        return QStringLiteral("<none>");
    const qsizetype b = text.indexOf(QStringLiteral("</") + element + QLatin1Char('>'), a);
    return text.mid(a + element.size() + 2, b - a - element.size() - 2);
}

// The invoice element whose number is given.
QString invoiceOf(const QString &text, const QString &number)
{
    const qsizetype a = text.indexOf(QStringLiteral("<InvoiceNo>") + number + QStringLiteral("</InvoiceNo>"));
    if (a < 0)
        return {};
    return text.mid(a, text.indexOf(QStringLiteral("</Invoice>"), a) - a);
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
            {1.0 / 3, "0.333333333333333"}, {0.1 + 0.2, "0.3"}, {123456789.12, "123456789.12"}};
        for (const auto &[v, s] : general)
            QCOMPARE(generalForm(v), s);
        QCOMPARE(twoDecimals(23), QStringLiteral("23.00"));
        QCOMPARE(twoDecimals(1.005), QStringLiteral("1.01"));
        QCOMPARE(twoDecimals(-0.001), QStringLiteral("0.00"));
        QCOMPARE(twoDecimals(1e9), QStringLiteral("1000000000.00"));
        // Texts: the names' cleaning, then escaping; bytes in windows-1252, references beyond it.
        QCOMPARE(clean(QStringLiteral("A & <B>")), QStringLiteral("A e B"));
        QCOMPARE(escape(QStringLiteral("a<b>&c\x01")), QStringLiteral("a&lt;b&gt;&amp;c "));
        QByteArray bytes;
        appendCp1252(bytes, QStringLiteral("Ção €✓😀"));
        QCOMPARE(bytes, QByteArray("\xC7\xE3o \x80&#10003;&#128512;"));
    }

    void fileNames()
    {
        Company c;
        c.nif = QStringLiteral("500123456");
        Period p{QDate(2010, 1, 1), QDate(2010, 1, 31), false};
        QCOMPARE(Export::baseName(c, p), QStringLiteral("500123456_2010"));
        p.partial = true;
        QCOMPARE(Export::baseName(c, p), QStringLiteral("500123456_2010_1_31"));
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
        const Export::Result r = Export::run(c, {QDate(2010, 1, 1), QDate(2010, 1, 31), false}, folder, QDate(2010, 2, 3));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.xmlPath, QDir(folder).filePath(QStringLiteral("500123456_2010.XML")));
        QVERIFY(r.warnings.isEmpty());
        const QByteArray bytes = readAll(r.xmlPath);
        QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("500123456_2010.txt"))), bytes);
        validate(r.xmlPath);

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

        // Documents: unique numbers, types, statuses; the unclosed one and February left out.
        QCOMPARE(valueOf(text, QStringLiteral("NumberOfEntries")), QStringLiteral("10"));
        QVERIFY(!text.contains(QStringLiteral("FT 1/201000005")));
        QVERIFY(!text.contains(QStringLiteral("FT 1/201000007")));
        const QString ft1 = invoiceOf(text, QStringLiteral("FT 1/201000001"));
        QCOMPARE(valueOf(ft1, QStringLiteral("InvoiceStatus")), QStringLiteral("N"));
        QCOMPARE(valueOf(ft1, QStringLiteral("CreditAmount")), QStringLiteral("100"));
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
        QCOMPARE(valueOf(negative, QStringLiteral("GrossTotal")), QStringLiteral("-5"));
        QCOMPARE(valueOf(invoiceOf(text, QStringLiteral("FT 1/201000006")), QStringLiteral("TaxPointDate")), QStringLiteral("2010-01-02"));

        // Totals: net line values of the documents carried, cancelled ones left out.
        auto sum = [](const char *types) {
            return rz::db::scalar(club(), QStringLiteral(
                "SELECT SUM(D.VALLIQUIDO) FROM FACMOVDET D JOIN FACMOVIM M ON M.TIPDOC = D.TIPDOC AND M.SERIE = D.SERIE "
                "AND M.DOCNRO = D.DOCNRO WHERE M.DATEMI < :E AND M.TIPDOC IN (%1) AND M.CANC <> 'S' AND M.UTILIZADOR <> '' "
                "AND D.TIPOREG <> 'O'").arg(QLatin1String(types)), {{QStringLiteral(":E"), QDate(2010, 2, 1)}}).toDouble();
        };
        QCOMPARE(valueOf(text, QStringLiteral("TotalCredit")), generalForm(sum("'1', '2', '4'")));
        QCOMPARE(valueOf(text, QStringLiteral("TotalDebit")), generalForm(sum("'3', '5'")));
        QCOMPARE(valueOf(text, QStringLiteral("TotalDebit")), QStringLiteral("120"));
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

        // A closed document without lines stops the run with its number; the files stay.
        doc({QStringLiteral("1"), 201000008, QDate(2010, 1, 30), 1, 0});
        r = Export::run(c, partial, folder, QDate(2010, 2, 4));
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("O documento FT 1/201000008 não tem linhas: o ficheiro SAF-T não foi gerado ..."));
        QCOMPARE(readAll(QDir(folder).filePath(QStringLiteral("500123456_2010_1_31.XML"))), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);

        // With its line the second run replaces both files.
        line(QStringLiteral("1"), 201000008, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 0, 0, 0, 1, 23);
        r = Export::run(c, partial, folder, QDate(2010, 2, 4));
        QVERIFY2(r.ok, qPrintable(r.message));
        QVERIFY(readAll(r.xmlPath).contains("<DateCreated>2010-02-04</DateCreated>"));
        QVERIFY(readAll(QDir(folder).filePath(QStringLiteral("500123456_2010_1_31.txt"))).contains("FT 1/201000008"));
        validate(r.xmlPath);

        // A VAT code that is gone: the line is written without its tax and the run says so.
        exec(club(), QStringLiteral("UPDATE FACMOVDET SET CODIVA = 9 WHERE TIPDOC = '4'"));
        r = Export::run(c, partial, folder, QDate(2010, 2, 4));
        QVERIFY(r.ok);
        QCOMPARE(r.warnings, QStringList{QStringLiteral("Código de IVA inválido 9 Aviso Débito nº 201000001 Lin")});
        validate(r.xmlPath);

        // A year without documents is still a valid file.
        r = Export::run(c, {QDate(2011, 1, 1), QDate(2011, 12, 31), false}, folder, QDate(2012, 1, 2));
        QVERIFY2(r.ok, qPrintable(r.message));
        validate(r.xmlPath);
    }

    void screen()
    {
        rz::test::ScriptedMessages msgs;
        rz::session::NroEmpresa = 1;
        {
            // No company record: the message, and the screen closes.
            rz::commercial::TFACF920 s;
            s.show();
            QTRY_VERIFY(!s.isVisible());
            QCOMPARE(msgs.script.last(), QStringLiteral("Empresa 1 Inexistente ..."));
        }
        company(QStringLiteral("500123456"));
        business();
        rz::commercial::TFACF920 s;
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
        const QString path = QDir::toNativeSeparators(QDir(Export::folder()).filePath(QStringLiteral("500123456_2010.XML")));
        QCOMPARE(msgs.script.last(), QStringLiteral("Ficheiro -> ") + path + QStringLiteral(" : Gerado com sucesso ..."));
    }

private:
    // Validates against the tax authority's schema (its one slash escape, which libxml2 refuses,
    // written plainly in a copy).
    void validate(const QString &file)
    {
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            QSKIP("xmllint is not installed");
        QByteArray xsd = readAll(QString::fromUtf8(RZ_SAFT_XSD));
        if (xsd.isEmpty())
            QSKIP("the SAF-T schema is not beside the source tree: the file is not validated");
        xsd.replace("\\/", "/");
        const QString copy = QDir(dbs_->folderRoot()).filePath(QStringLiteral("saft.xsd"));
        QFile out(copy);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(xsd);
        out.close();
        QProcess p;
        p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), copy, file});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    }

    std::unique_ptr<rz::test::TestDatabases> dbs_;
};

QTEST_MAIN(TestSaft)
#include "tst_saft.moc"
