// SAF-T (PT) audit file: period checks, file names, the text and number forms, and a fixture
// business exported and validated against the tax authority's schema on both backends.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <tuple>
#include <csignal>
#include <optional>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/notices/notices.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/saft/saft_export.h"
#include "commercial/sales/rules/saft/saft_writer.h"
#include "commercial/sales/rules/prints/sales_journal.h"
#include "commercial/sales/screens/saft/saft_export.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/screens.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/accounts/rules/ageing/ageing.h"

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
    exec(db, QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, NIF, MORADA1, MORADA2, CODPOSTAL, TELEFONE, CNDPGT) VALUES "
                            "(1, 'Café & <Bar> Conceição', 'CAFE', '123456789', 'Praça 5 de Outubro, 12', 'Apartado 7', '1000-001', '210000000', 1), "
                            "(2, 'Sem Contribuinte', 'SEMNIF', NULL, NULL, NULL, NULL, NULL, 1)"));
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
    // A cancelled invoice; a deleted customer and article with a line taken over from a delivery
    // note; a negative total. (Invoice 201000005 was deleted.)
    doc({QStringLiteral("1"), 201000004, d.addDays(4), 1, 12.30, QStringLiteral("S")});
    line(QStringLiteral("1"), 201000004, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 1, 10, 0, 1, 23);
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

// How many of the program's open descriptors name a file of the folder (a dropped part whose
// space is still held, the name gone or never given).
int heldInFolder(const QString &folder)
{
    const QString prefix = QDir(folder).canonicalPath() + QLatin1Char('/');
    int held = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
        held += QFile::symLinkTarget(fds.filePath(fd)).startsWith(prefix) ? 1 : 0;
    return held;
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

// What xmllint says of the file against the tax authority's schema kept with the sources; empty
// when it validates. A missing tool or schema is a failure, never a skip.
QString schemaErrors(const QString &file)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint is not installed (scripts/setup.sh installs libxml2-utils)");
    if (!QFile::exists(QString::fromUtf8(RZ_SAFT_XSD)))
        return QStringLiteral("the schema is missing: ") + QString::fromUtf8(RZ_SAFT_XSD);
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), QString::fromUtf8(RZ_SAFT_XSD), file});
    if (!p.waitForFinished(120000))
        return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAllStandardError());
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

// An amount of the file in four-decimal units, exactly as written ("-12.5" is -125000).
qint64 unitsOf(const QString &text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString t = negative ? text.mid(1) : text;
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString decimals = (dot < 0 ? QString() : t.mid(dot + 1)).leftJustified(4, QLatin1Char('0'));
    const qint64 u = whole.toLongLong() * 10000 + decimals.left(4).toLongLong();
    return negative ? -u : u;
}

// Four-decimal units rounded to whole cents, half away from zero (12.3450 gives 12.35).
qint64 toCents(qint64 units)
{
    const qint64 cents = (units < 0 ? -units + 50 : units + 50) / 100 * 100;
    return units < 0 ? -cents : cents;
}

// One line of the file in four-decimal units: quantity, unit price, amount and settlement amount.
struct FileLine {
    qint64 quantity = 0, price = 0, amount = 0, settlement = 0;
};

// One invoice of the file with the sums of its lines: their amounts, and their VAT by rate
// (amount x rate, exact, in units of 10^-8).
struct FileInvoice {
    QString number, status, type;
    qint64 lineSum = 0, net = 0, tax = 0, gross = 0;
    QMap<qint64, qint64> lineVatByRate;
    QList<FileLine> fileLines;
    int lines = 0;
    QString firstDescription, firstAmount;
};

QList<FileInvoice> invoicesOf(const QString &text)
{
    QList<FileInvoice> out;
    static const QRegularExpression amount(QStringLiteral("<(?:Credit|Debit)Amount>([^<]*)</"));
    qsizetype at = 0;
    while ((at = text.indexOf(QStringLiteral("<Invoice>"), at)) >= 0) {
        const qsizetype end = text.indexOf(QStringLiteral("</Invoice>"), at);
        const QString inv = text.mid(at, end - at);
        at = end;
        FileInvoice f;
        f.number = valueOf(inv, QStringLiteral("InvoiceNo"));
        f.status = valueOf(inv, QStringLiteral("InvoiceStatus"));
        f.type = valueOf(inv, QStringLiteral("InvoiceType"));
        for (qsizetype l = inv.indexOf(QStringLiteral("<Line>")); l >= 0; l = inv.indexOf(QStringLiteral("<Line>"), l + 1)) {
            const QString one = inv.mid(l, inv.indexOf(QStringLiteral("</Line>"), l) - l);
            const qint64 units = unitsOf(amount.match(one).captured(1));
            f.lineSum += units;
            const QString rate = valueOf(one, QStringLiteral("TaxPercentage"));
            if (rate != QLatin1String("<none>"))
                f.lineVatByRate[unitsOf(rate)] += units * (unitsOf(rate) / 100);
            f.fileLines << FileLine{unitsOf(valueOf(one, QStringLiteral("Quantity"))), unitsOf(valueOf(one, QStringLiteral("UnitPrice"))), units,
                                    unitsOf(valueOf(one, QStringLiteral("SettlementAmount")))};
            ++f.lines;
        }
        f.firstDescription = valueOf(inv, QStringLiteral("ProductDescription"));
        const QString credit = valueOf(inv, QStringLiteral("CreditAmount"));
        f.firstAmount = credit == QLatin1String("<none>") ? valueOf(inv, QStringLiteral("DebitAmount")) : credit;
        f.net = unitsOf(valueOf(inv, QStringLiteral("NetTotal")));
        f.tax = unitsOf(valueOf(inv, QStringLiteral("TaxPayable")));
        f.gross = unitsOf(valueOf(inv, QStringLiteral("GrossTotal")));
        out << f;
    }
    return out;
}

// Where the file's totals cannot be reproduced from its own lines: each invoice's totals are in
// cents, its net total the sum of its lines rounded to cents and its gross total the net total
// and the tax; the period's totals are the sums of the lines of the documents not annulled; the
// count is the count of invoices.
QStringList totalsProblems(const QString &text)
{
    QStringList out;
    qint64 debit = 0, credit = 0;
    const QList<FileInvoice> invoices = invoicesOf(text);
    for (const FileInvoice &f : invoices) {
        if (toCents(f.lineSum) != f.net)
            out << QStringLiteral("%1: lines %2, NetTotal %3").arg(f.number).arg(f.lineSum).arg(f.net);
        for (const qint64 v : {f.net, f.tax, f.gross})
            if (v % 100 != 0)
                out << QStringLiteral("%1: a total of more than two decimals, %2").arg(f.number).arg(v);
        if (f.net + f.tax != f.gross)
            out << QStringLiteral("%1: NetTotal %2 + TaxPayable %3, GrossTotal %4").arg(f.number).arg(f.net).arg(f.tax).arg(f.gross);
        if (f.status == QLatin1String("N"))
            (f.type == QLatin1String("NC") || f.type == QLatin1String("DA") ? debit : credit) += f.lineSum;
    }
    if (!invoices.isEmpty()) {
        if (unitsOf(valueOf(text, QStringLiteral("TotalDebit"))) != debit)
            out << QStringLiteral("TotalDebit %1, lines %2").arg(valueOf(text, QStringLiteral("TotalDebit"))).arg(debit);
        if (unitsOf(valueOf(text, QStringLiteral("TotalCredit"))) != credit)
            out << QStringLiteral("TotalCredit %1, lines %2").arg(valueOf(text, QStringLiteral("TotalCredit"))).arg(credit);
        if (valueOf(text, QStringLiteral("NumberOfEntries")).toInt() != invoices.size())
            out << QStringLiteral("NumberOfEntries %1, %2 invoices").arg(valueOf(text, QStringLiteral("NumberOfEntries"))).arg(invoices.size());
    }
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
            QCOMPARE(generalForm(v), s);
        QCOMPARE(twoDecimals(23), QStringLiteral("23.00"));
        QCOMPARE(twoDecimals(1.005), QStringLiteral("1.01"));
        QCOMPARE(twoDecimals(-0.001), QStringLiteral("0.00"));
        QCOMPARE(twoDecimals(1e9), QStringLiteral("1000000000.00"));
        // Four-decimal units written exactly, whatever their size.
        const QList<std::pair<qint64, QString>> units = {
            {125000, "12.5"}, {0, "0"}, {-50000, "-5"}, {1, "0.0001"}, {-1, "-0.0001"}, {9999999999900, "999999999.99"}};
        for (const auto &[u, text] : units)
            QCOMPARE(unitsForm(u), text);
        QCOMPARE(unitsForm(230000, 2), QStringLiteral("23.00"));
        QCOMPARE(unitsForm(0, 2), QStringLiteral("0.00"));
        // Texts: the names' cleaning, then escaping; bytes in windows-1252, references beyond it.
        QCOMPARE(clean(QStringLiteral("A & <B>")), QStringLiteral("A e B"));
        QCOMPARE(escape(QStringLiteral("a<b>&c\x01")), QStringLiteral("a&lt;b&gt;&amp;c "));
        QByteArray bytes;
        appendCp1252(bytes, QStringLiteral("Ção €✓😀"));
        QCOMPARE(bytes, QByteArray("\xC7\xE3o \x80&#10003;&#128512;"));
        // Escaped and encoded in one pass as in two, whatever the text holds: markup, controls,
        // characters beyond the code page, pairs and lone halves of pairs.
        const QString lone = QStringLiteral("a") + QChar(char16_t(0xD800)) + QStringLiteral("b") + QChar(char16_t(0xDC00));
        for (const QString &t : {QStringLiteral("A & <B> \t\r\n\x01\x7f"), QStringLiteral("Ção €✓😀 Œ ‰"), lone,
                                 QString(QChar(char16_t(0xFFFE))) + QChar(char16_t(0xFFFF)), QString()}) {
            QByteArray twoPasses, onePass;
            appendCp1252(twoPasses, escape(t));
            appendEscaped(onePass, t);
            QCOMPARE(onePass, twoPasses);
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
        const QList<JournalDocument> listed = SalesJournal::documents(club(), s);
        QStringList journalNumbers, fileNumbers, journalAnnulled, fileAnnulled;
        for (const JournalDocument &d : listed) {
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
        QCOMPARE(listed.size(), valueOf(text, QStringLiteral("NumberOfEntries")).toInt());
        for (const QString &t : SalesJournal::types()) {
            const JournalValues v = SalesJournal::typeTotals(club(), s, t);
            QCOMPARE(qint64(v.liquido.units()), fileByType.value(t).first);
            QCOMPARE(qint64(v.iva.units()), fileByType.value(t).second);
        }
        const JournalValues all = SalesJournal::signedTotals(club(), s);
        QCOMPARE(qint64(all.liquido.units()), unitsOf(valueOf(text, QStringLiteral("TotalCredit"))) - unitsOf(valueOf(text, QStringLiteral("TotalDebit"))));
        // The analyses leave the cancelled invoice out as well: their bases add up to the
        // signed totals.
        rz::Money4 vatBase;
        for (const JournalVatRow &row : SalesJournal::vatAnalysis(club(), s))
            vatBase += row.base;
        QCOMPARE(vatBase, all.liquido);
        rz::Money4 kindNet;
        for (const JournalValues &v : SalesJournal::kindAnalysis(club(), s))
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
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Export::Result r = Export::run(c, {QDate(2010, 3, 1), QDate(2010, 3, 31), false}, Export::folder(), QDate(2010, 4, 1));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(schemaErrors(r.xmlPath), QString());
        const QString text = QString::fromLatin1(readAll(r.xmlPath));
        QCOMPARE(totalsProblems(text), QStringList());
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
        QCOMPARE(qint64(SalesJournal::signedTotals(club(), s).liquido.units()), unitsOf(valueOf(text, QStringLiteral("TotalCredit"))));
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
        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Export::Result r = Export::run(c, {QDate(2010, 3, 1), QDate(2010, 3, 31), false}, Export::folder(), QDate(2010, 4, 1));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(schemaErrors(r.xmlPath), QString());
        const QString text = QString::fromLatin1(readAll(r.xmlPath));
        QCOMPARE(totalsProblems(text), QStringList());
        const QList<FileInvoice> invoices = invoicesOf(text);
        QCOMPARE(invoices.size(), 1);
        // In cents, the remainder on the largest line.
        QCOMPARE(invoices[0].fileLines.size(), 2);
        QCOMPARE(invoices[0].fileLines[0].amount, unitsOf(QStringLiteral("1.01")));
        QCOMPARE(invoices[0].fileLines[1].amount, qint64(0));
        QCOMPARE(valueOf(text, QStringLiteral("NetTotal")), QStringLiteral("1.01"));
        QCOMPARE(valueOf(text, QStringLiteral("TotalCredit")), QStringLiteral("1.01"));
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

        Company c;
        QCOMPARE(Export::loadCompany(1, &c), QString());
        const Export::Result r = Export::run(c, {QDate(2010, 3, 1), QDate(2010, 3, 31), false}, Export::folder(), QDate(2010, 4, 1));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(schemaErrors(r.xmlPath), QString());
        const QString text = QString::fromLatin1(readAll(r.xmlPath));
        QCOMPARE(totalsProblems(text), QStringList());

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
        for (const QString &t : SalesJournal::types()) {
            const JournalValues v = SalesJournal::typeTotals(club(), s, t);
            QCOMPARE(qint64(v.liquido.units()), netByType.value(t));
            QCOMPARE(v.bruto - v.descontos, v.liquido);
            rz::Money4 vat;
            for (const JournalVatRow &row : SalesJournal::vatAnalysis(club(), s, t))
                vat += row.vat;
            QCOMPARE(vat, v.iva);
        }
        const JournalValues all = SalesJournal::signedTotals(club(), s);
        QCOMPARE(all.bruto - all.descontos, all.liquido);
        // The control totals have two decimals and are the journal's.
        for (const char *total : {"TotalDebit", "TotalCredit"})
            QCOMPARE(unitsOf(valueOf(text, QLatin1String(total))) % 100, qint64(0));
        QCOMPARE(qint64(all.liquido.units()), unitsOf(valueOf(text, QStringLiteral("TotalCredit"))) - unitsOf(valueOf(text, QStringLiteral("TotalDebit"))));
        rz::Money4 vat;
        for (const JournalVatRow &row : SalesJournal::vatAnalysis(club(), s))
            vat += row.vat;
        QCOMPARE(vat, all.iva);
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
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("killedRunLeavesTheEarlierPair")});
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
            QCOMPARE(qint64(documents), first.documents);
            QCOMPARE(done, documentsDone);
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

QTEST_MAIN(TestSaft)
#include "tst_saft.moc"
