#include "saft_export.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTime>
#include <functional>
#include <vector>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/settings.h"
#include "platform/core/snapshot.h"
#include "platform/core/statement_watch.h"
#include "commercial/sales/rules/prints/period_documents.h"
#include "saft_codes.h"
#include "saft_writer.h"

namespace rz::commercial::saft {

namespace {

const QString kUnknown = QStringLiteral("Desconhecido");
// The product of lines that name no article: longer than any article code, so it never meets one.
const QString kNoArticle = QStringLiteral("Desconhecido-sem-artigo");
// The one line written for a document that has none left (annulled by deleting its lines): the
// file needs a line per document.
const QString kAnnulledLine = QStringLiteral("Documento anulado");
// The customer of documents that name none, with the tax authority's number for final consumers.
const QString kFinalConsumer = QStringLiteral("Consumidor final");
const QString kFinalConsumerNif = QStringLiteral("999999990");

// The documents of the period that the file carries: closed documents of the five sales types.
// A header still being entered (never closed: no closing user) is left out. The type is tested
// through COALESCE so that the date index, not the key, drives the reads.
// Each read names one lower and one upper bound of the date: given two, SQLite searches the index
// from one of them, and a page read from the period's start instead of its key makes the export
// grow with the square of the documents.
const QString kDocFilter = QStringLiteral("M.DATEMI >= :D1 AND M.DATEMI < :D2 AND ")
    + rz::commercial::sales::closedSalesDocument();
// The lines the file carries: article and extra lines that are not cancelled. The documents
// drive the join (through their date index), so the lines of a range of dates are found by key.
const QString kDocLineJoin = QStringLiteral("FACMOVIM M CROSS JOIN FACMOVDET D");
const QString kLineFilter = QStringLiteral(
    "D.TIPDOC = M.TIPDOC AND D.SERIE = M.SERIE AND D.DOCNRO = M.DOCNRO "
    "AND D.TIPOREG IN ('A', 'E') AND COALESCE(D.CANC, '') <> 'S'");
// A line's net value (after its discount) in four-decimal units, with the decimals of the line's
// prices. A document's net total is their sum rounded to cents, and the file writes them so
// (in cents, where they have more decimals) that they add up to it.
const QString kLineUnits = QStringLiteral("ROUND(COALESCE(D.VALLIQUIDO, 0) * 10000)");
// District of a postal code row P.
const QString kDistrict = QStringLiteral(
    "(SELECT MIN(DP.DESIGNACAO) FROM CLB_DIST_PROV_EST DP "
    "WHERE DP.SIGLA = P.DIST_PROV_ESTADO AND DP.CODIGOAREA = P.CODIGOAREA)");

QString str(const QSqlQuery &q, int i)
{
    return q.value(i).toString();
}
double num(const QSqlQuery &q, int i)
{
    return q.value(i).toDouble();
}
QString str(const QVariantList &row, int i)
{
    return row.value(i).toString();
}
double num(const QVariantList &row, int i)
{
    return row.value(i).toDouble();
}
// A row read through a query, as its columns' values.
QVariantList rowOf(const QSqlQuery &q, int columns)
{
    QVariantList row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i)
        row << q.value(i);
    return row;
}

// A date column that may hold the zero date of old rows (30/12/1899) or nothing.
QDate realDate(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() && d.year() > 1899 ? d : QDate();
}

QTime timeOf(const QVariant &v)
{
    if (v.isNull())
        return QTime(0, 0);
    const QDateTime dt = v.toDateTime();
    if (dt.isValid())
        return dt.time();
    const QTime t = QTime::fromString(v.toString(), Qt::ISODate);
    return t.isValid() ? t : QTime(0, 0);
}

// The code of a document type in document numbers.
QString docCode(const QString &tipdoc)
{
    if (tipdoc == QLatin1String("1"))
        return QStringLiteral("FT");
    if (tipdoc == QLatin1String("2"))
        return QStringLiteral("VD");
    if (tipdoc == QLatin1String("4"))
        return QStringLiteral("ND");
    return QStringLiteral("NC");
}

struct Doc {
    QVariant keyDate;   // DATEMI as read, for the next page's key
    QString tipdoc;
    int serie = 0;
    qint64 docnro = 0;
    QDate datemi;
    QTime timeEmi;
    qint64 clinro = 0;
    Money4 valiva;
    bool annulled = false, fixedAssets = false, exempt = false;
    int codiva = 0;
    QDate opened;
    QTime openedAt;
    QString shipDetail, shipPostal, shipCity, shipRegion, shipCountry;
    bool shipFromFound = false;
    QString fromDetail, fromPostal, fromCity, fromRegion, fromCountry;
};

struct Line {
    int detail = 0;
    QString tiporeg, artigo, designacao, unvend;
    double quantid = 0, preco = 0, prciva = 0;   // the quantity, unit price and rate as the file writes them
    Money4 gross;
    qint64 units = 0;   // the amount written (kLineUnits)
    qint64 guinro = 0;
    QDate guidata;
    int codiva = 0;
};

struct VatRow {
    int code = 0;
    double rate = 0;
    QString region, type, precept;
    QDate end;
};

QString invoiceNo(const Doc &d)
{
    // Credit notes and credit notices share the code "NC" and number alike: the notices carry
    // "AV" before their series, so that two documents never share a number in the file.
    const QString series = d.tipdoc == QLatin1String("5") ? QStringLiteral("AV") + QString::number(d.serie)
                                                          : QString::number(d.serie);
    return docCode(d.tipdoc) + QLatin1Char(' ') + series + QLatin1Char('/') + QString::number(d.docnro);
}

class Run {
public:
    Run(const Company &c, const Period &p, const QDate &today, const std::function<void()> &afterTotals,
        const Progress &progress, const StopAsked &stop)
        : db_(rz::db::club()), company_(c), period_(p), today_(today), afterTotals_(afterTotals), progress_(progress),
          stop_(stop)
    {
    }

    // Returns the message that stopped the run, empty when the file was written.
    QString write(Writer &w);
    QStringList warnings;
    qint64 documents = 0, lines = 0;

private:
    rz::db::Params periodParams() const
    {
        return {{QStringLiteral(":D1"), period_.start}, {QStringLiteral(":D2"), period_.end.addDays(1)}};
    }
    void header(Writer &w);
    void address(Writer &w, int indent, const QString &detail, const QString &city, const QString &postal,
                 const QString &region, const QString &country, bool withRegion = true);
    void parties(Writer &w, bool suppliers);
    void party(Writer &w, bool supplier, const QVariantList &q);
    QString products(Writer &w);
    QString taxTable(Writer &w);
    QString unfinishedDocuments();
    QString invoices(Writer &w);
    QString invoice(Writer &w, const Doc &d, const std::vector<Line> &docLines);
    std::vector<Doc> docPage(const Doc *after);
    QHash<QString, std::vector<Line>> linesOf(const Doc &first, const Doc &last);

    QSqlDatabase db_;
    Company company_;
    Period period_;
    QDate today_;
    // A row written: the gauge moves and a stop is heard (throws Stopped). Both calls are cheap
    // (the screen's side turns the event loop at most every few tens of milliseconds).
    void rowWritten(qint64 done, qint64 total)
    {
        reportProgress(progress_, int(done), int(total));
        if (stopAsked(stop_))
            throw Stopped{};
    }
    std::function<void()> afterTotals_;
    Progress progress_;
    StopAsked stop_;
    qint64 masterRows_ = 0;
    QSet<QString> productCodes_;
    QSet<qint64> customers_;
    QHash<int, VatRow> vat_;
};

QString Run::write(Writer &w)
{
    w.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\" ?>"));
    w.line(QStringLiteral("<AuditFile xmlns=\"urn:OECD:StandardAuditFile-Tax:PT_1.01_01\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    w.line(QStringLiteral("    xsi:schemaLocation=\"urn:OECD:StandardAuditFile-Tax:PT_1.01_01 ../schemas/SAF-T.xsd\" "
                          "xmlns:doc=\"urn:schemas-basda-org:schema-extensions:documentation\">"));
    // A numbered document never closed would be a hole in its series: the file waits for it.
    if (const QString stop = unfinishedDocuments(); !stop.isEmpty())
        return stop;
    header(w);
    w.line(QStringLiteral(" <MasterFiles>"));
    parties(w, false);
    parties(w, true);
    QString stop = products(w);
    if (stop.isEmpty())
        stop = taxTable(w);
    if (!stop.isEmpty())
        return stop;
    w.line(QStringLiteral(" </MasterFiles>"));
    stop = invoices(w);
    if (!stop.isEmpty())
        return stop;
    w.line(QStringLiteral("</AuditFile>"));
    return {};
}

void Run::header(Writer &w)
{
    const Company &c = company_;
    w.line(QStringLiteral(" <Header>"));
    w.line(QStringLiteral("  <AuditFileVersion>1.01_01</AuditFileVersion>"));
    w.element(2, "CompanyID", c.nif, " ");
    w.element(2, "TaxRegistrationNumber", c.nif);
    w.line(period_.partial ? QStringLiteral("  <TaxAccountingBasis>P</TaxAccountingBasis>")
                           : QStringLiteral("  <TaxAccountingBasis>F</TaxAccountingBasis>"));
    w.element(2, "CompanyName", fit(orElse(clean(c.name), kUnknown), 60));
    w.line(QStringLiteral("  <BusinessName>") + escape(fit(clean(c.socialName), 59)) + QStringLiteral(" </BusinessName>"));
    w.line(QStringLiteral("  <CompanyAddress>"));
    w.line(QStringLiteral("   <BuildingNumber> </BuildingNumber>"));
    w.line(QStringLiteral("   <StreetName> </StreetName>"));
    w.element(3, "AddressDetail", fit(orElse(clean(addressLines(c.address1, c.address2)), kUnknown), 60), " ");
    w.element(3, "City", fit(orElse(c.locality, kUnknown), 50));
    w.element(3, "PostalCode", c.postalCode);
    w.line(QStringLiteral("   <Region> </Region>"));
    w.line(QStringLiteral("   <Country>PT</Country>"));
    w.line(QStringLiteral("  </CompanyAddress>  "));
    w.element(2, "FiscalYear", period_.fiscalYear());
    w.element(2, "StartDate", dateForm(period_.start));
    w.element(2, "EndDate", dateForm(period_.end));
    w.line(QStringLiteral("  <CurrencyCode>EUR</CurrencyCode>"));
    w.element(2, "DateCreated", dateForm(today_));
    w.line(QStringLiteral("  <TaxEntity>Global</TaxEntity>"));
    w.line(QStringLiteral("  <ProductCompanyTaxID>PT987650123</ProductCompanyTaxID>"));
    w.line(QStringLiteral("  <SoftwareCertificateNumber>0</SoftwareCertificateNumber>"));
    w.line(QStringLiteral("  <ProductID>Velmorad/Marovel Unipessoal Lda</ProductID>"));
    w.line(QStringLiteral("  <ProductVersion>V01.003</ProductVersion>"));
    w.line(QStringLiteral("  <HeaderComment> </HeaderComment>"));
    w.line(QStringLiteral("  <Telephone> </Telephone>"));
    w.line(QStringLiteral("  <Fax> </Fax>"));
    w.line(QStringLiteral("  <Email> </Email>"));
    // The element holds at most 60 characters: a longer address is left out rather than cut.
    const QString web = c.webPage.trimmed();
    if (web.size() <= 60)
        w.element(2, "Website", orElse(web, QStringLiteral(" ")));
    w.line(QStringLiteral(" </Header>"));
}

void Run::address(Writer &w, int indent, const QString &detail, const QString &city, const QString &postal,
                  const QString &region, const QString &country, bool withRegion)
{
    const QString pad(indent, QLatin1Char(' '));
    w.line(pad + QStringLiteral("<BuildingNumber> </BuildingNumber>"));
    w.line(pad + QStringLiteral("<StreetName> </StreetName>"));
    w.element(indent, "AddressDetail", fit(orElse(clean(detail), kUnknown), 60));
    w.element(indent, "City", fit(orElse(clean(city), kUnknown), 50));
    w.element(indent, "PostalCode", fit(orElse(postal, kUnknown), 20));
    if (withRegion)
        w.element(indent, "Region", fit(orElse(region, kUnknown), 50));
    w.element(indent, "Country", country);
}

void Run::party(Writer &w, bool supplier, const QVariantList &q)
{
    // Columns: code, name, tax number, address lines, postal code, locality, country, district,
    // telephone, fax.
    const qint64 code = q.value(0).toLongLong();
    QString name = str(q, 1);
    QString nif = str(q, 2).trimmed();
    if (!supplier && code == 0 && name.trimmed().isEmpty()) {
        name = kFinalConsumer;
        nif = kFinalConsumerNif;
    }
    const QString country = str(q, 7).trimmed().toUpper();
    // Suppliers' addresses take only real country codes: an unknown country is taken as Portugal.
    const QString countryOut = countryCodes().contains(country) ? country
                               : supplier                       ? QStringLiteral("PT")
                                                                : kUnknown;
    const QString detail = addressLines(str(q, 3), str(q, 4));
    const char *id = supplier ? "SupplierID" : "CustomerID";
    w.line(supplier ? QStringLiteral("  <Supplier>") : QStringLiteral("  <Customer>"));
    w.element(3, id, QString::number(code));
    w.line(QStringLiteral("   <AccountID>Desconhecido</AccountID>"));
    w.element(3, supplier ? "SupplierTaxID" : "CustomerTaxID", fit(orElse(nif, kUnknown), 20));
    w.element(3, "CompanyName", fit(orElse(clean(name), kUnknown), 60));
    w.line(QStringLiteral("   <Contact> </Contact>"));
    for (const char *block : {"BillingAddress", supplier ? "ShipFromAddress" : "ShipToAddress"}) {
        w.line(QStringLiteral("   <") + QLatin1String(block) + QLatin1Char('>'));
        address(w, 4, detail, str(q, 6), str(q, 5).trimmed(), str(q, 8), countryOut);
        w.line(QStringLiteral("   </") + QLatin1String(block) + QLatin1Char('>'));
    }
    w.element(3, "Telephone", fit(orElse(str(q, 9), QStringLiteral(" ")), 20));
    w.element(3, "Fax", fit(orElse(str(q, 10), QStringLiteral(" ")), 20));
    w.line(QStringLiteral("   <Email> </Email>"));
    w.line(QStringLiteral("   <Website> </Website>"));
    w.line(QStringLiteral("   <SelfBillingIndicator>0</SelfBillingIndicator>"));
    w.line(supplier ? QStringLiteral("  </Supplier>") : QStringLiteral("  </Customer>"));
    if (!supplier)
        customers_.insert(code);
}

void Run::parties(Writer &w, bool suppliers)
{
    const QString table = suppliers ? QStringLiteral("FORNECEDORES") : QStringLiteral("CLIENTES");
    {
        QSqlQuery q = rz::db::exec(db_, QStringLiteral(
            "SELECT C.CODIGO, C.NOME, C.NIF, C.MORADA1, C.MORADA2, C.CODPOSTAL, P.LOCALIDADE, PA.SIGLA_NIF, ")
            + kDistrict + QStringLiteral(", C.TELEFONE, C.FAX FROM ") + table + QStringLiteral(
            " C LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = C.CODPOSTAL "
            "LEFT JOIN CLB_PAISES PA ON PA.CODIGO = P.CODPAIS ORDER BY C.CODIGO"));
        while (q.next()) {
            party(w, suppliers, rowOf(q, 11));
            rowWritten(++masterRows_, 0);
        }
    }
    if (suppliers)
        return;
    // Customers the period's documents name that are no longer (or never were) in the customer
    // file, and the customer of documents without one: from what the documents recorded.
    // A read over the period's documents: watched (a stop is heard while it runs).
    const QVector<QVariantList> rows = rz::db::rows(db_, QStringLiteral(
        "SELECT X.CLINRO, X.NOME, X.NIF, X.MORADA1, X.MORADA2, X.CODPOSTAL, P.LOCALIDADE, PA.SIGLA_NIF, ")
        + kDistrict + QStringLiteral(", '', '' FROM ("
        "SELECT COALESCE(M.CLINRO, 0) AS CLINRO, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.CLINOM) END AS NOME, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.NIF) END AS NIF, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.MORADA1) END AS MORADA1, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.MORADA2) END AS MORADA2, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.CODPOSTAL) END AS CODPOSTAL "
        "FROM FACMOVIM M WHERE ") + kDocFilter + QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM CLIENTES C WHERE C.CODIGO = COALESCE(M.CLINRO, 0)) "
        "GROUP BY COALESCE(M.CLINRO, 0)) X "
        "LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = X.CODPOSTAL "
        "LEFT JOIN CLB_PAISES PA ON PA.CODIGO = P.CODPAIS ORDER BY X.CLINRO"), periodParams());
    for (const QVariantList &row : rows)
        party(w, false, row);
}

QString Run::products(Writer &w)
{
    auto product = [&](const QString &type, const QString &rawCode, const QString &group, const QString &design,
                       const QString &barcode) -> QString {
        // Codes are written as they are, escaped: two codes stay two codes in the file.
        const QString code = rawCode.trimmed();
        if (code.isEmpty() || code.size() > 30 || productCodes_.contains(code))
            return Export::tr("O código do artigo %1 não serve para o ficheiro SAF-T (vazio ou repetido depois "
                              "de limpo) ...").arg(rawCode);
        productCodes_.insert(code);
        w.line(QStringLiteral("  <Product>"));
        w.element(2, "ProductType", type);
        w.element(2, "ProductCode", code);
        w.element(2, "ProductGroup", fit(orElse(clean(group), QStringLiteral(" ")), 50));
        w.element(2, "ProductDescription", fit(orElse(clean(design), kUnknown), 60));
        w.element(2, "ProductNumberCode", fit(orElse(barcode, code), 50));
        w.line(QStringLiteral("  </Product>"));
        return {};
    };
    {
        QSqlQuery q = rz::db::exec(db_, QStringLiteral(
            "SELECT A.CODIGO, A.DESIGNACAO, A.TIPOARTIGO, A.FAMILIA, A.CODBARRAS FROM ARTIGOSCLS A ORDER BY A.CODIGO"));
        while (q.next()) {
            const QString kind = str(q, 2).trimmed();
            const QString type = kind == QLatin1String("3") || kind == QLatin1String("5") ? QStringLiteral("S")
                                                                                          : QStringLiteral("P");
            const QString stop = product(type, str(q, 0), str(q, 3), str(q, 1), str(q, 4).trimmed());
            if (!stop.isEmpty())
                return stop;
            rowWritten(++masterRows_, 0);
        }
    }
    // Articles the period's lines sold that have since left the article file.
    {
        const QVector<QVariantList> rows = rz::db::rows(db_, QStringLiteral("SELECT D.ARTIGO, MAX(D.DESIGNACAO) FROM ") + kDocLineJoin
            + QStringLiteral(" WHERE ") + kDocFilter + QStringLiteral(" AND ") + kLineFilter + QStringLiteral(
            " AND D.TIPOREG = 'A' AND COALESCE(D.ARTIGO, '') <> '' "
            "AND NOT EXISTS (SELECT 1 FROM ARTIGOSCLS A WHERE A.CODIGO = D.ARTIGO) GROUP BY D.ARTIGO ORDER BY D.ARTIGO"),
            periodParams());
        std::vector<std::pair<QString, QString>> gone;
        for (const QVariantList &row : rows)
            gone.emplace_back(str(row, 0), str(row, 1));
        for (const auto &[code, design] : gone) {
            if (productCodes_.contains(code.trimmed()) || code.trimmed().isEmpty())
                continue;
            const QString stop = product(QStringLiteral("P"), code, QString(), design, QString());
            if (!stop.isEmpty())
                return stop;
        }
    }
    // The product of the lines that name no article.
    w.line(QStringLiteral("  <Product>"));
    w.line(QStringLiteral("  <ProductType>P</ProductType>"));
    w.element(2, "ProductCode", kNoArticle);
    w.line(QStringLiteral("  <ProductGroup> </ProductGroup>"));
    w.element(2, "ProductDescription", kUnknown);
    w.element(2, "ProductNumberCode", kNoArticle);
    w.line(QStringLiteral("  </Product>"));
    productCodes_.insert(kNoArticle);
    return {};
}

QString Run::taxTable(Writer &w)
{
    // The VAT codes of the period's lines at each rate they were used, and the exemption codes of
    // exempt documents (whose lines carry no code of their own).
    rz::db::Params params = periodParams();
    params.emplace_back(QStringLiteral(":D3"), period_.start);
    params.emplace_back(QStringLiteral(":D4"), period_.end.addDays(1));
    QString docFilter2 = kDocFilter;
    docFilter2.replace(QLatin1String(":D1"), QLatin1String(":D3")).replace(QLatin1String(":D2"), QLatin1String(":D4"));
    const QVector<QVariantList> read = rz::db::rows(db_, QStringLiteral(
        "SELECT D.CODIVA, D.PRCIVA, PA.SIGLA_NIF, I.TIPO, I.DATA_FIM, I.PRECEITO FROM ") + kDocLineJoin
        + QStringLiteral(" JOIN IVA I ON I.CODIGO = D.CODIVA JOIN CLB_PAISES PA ON PA.DESIGNACAO = I.PAIS WHERE ")
        + kDocFilter + QStringLiteral(" AND ") + kLineFilter + QStringLiteral(
        " UNION SELECT M.CODIVA, I.PRCIVA, PA.SIGLA_NIF, I.TIPO, I.DATA_FIM, I.PRECEITO FROM FACMOVIM M "
        "JOIN IVA I ON I.CODIGO = M.CODIVA JOIN CLB_PAISES PA ON PA.DESIGNACAO = I.PAIS WHERE ")
        + docFilter2 + QStringLiteral(" AND M.ISEIVA = 'S' AND M.CODIVA > 0 ORDER BY 1, 2"), params);
    static const QRegularExpression taxCode(QStringLiteral("^(RED|INT|NOR|ISE|OUT|[0-9.]{1,10})$"));
    std::vector<VatRow> rows;
    for (const QVariantList &q : read) {
        VatRow r;
        r.code = q.value(0).toInt();
        r.rate = num(q, 1);
        r.region = str(q, 2).trimmed().toUpper();
        r.type = str(q, 3).trimmed();
        r.end = realDate(q.value(4));
        r.precept = str(q, 5);
        rows.push_back(r);
    }
    for (const VatRow &r : rows) {
        if (!taxRegions().contains(r.region) || !taxCode.match(r.type).hasMatch())
            return Export::tr("Código de IVA %1: o país ou o tipo não servem para o ficheiro SAF-T ...").arg(r.code);
        if (!vat_.contains(r.code))
            vat_.insert(r.code, r);
        w.line(QStringLiteral("  <TaxTable>"));
        w.line(QStringLiteral("    <TaxTableEntry>"));
        w.line(QStringLiteral("     <TaxType>IVA</TaxType>"));
        w.element(5, "TaxCountryRegion", r.region);
        w.element(5, "TaxCode", r.type);
        w.line(QStringLiteral("     <Description>IVA</Description>"));
        if (r.end.isValid())
            w.element(5, "TaxExpirationDate", dateForm(r.end));
        w.element(5, "TaxPercentage", twoDecimals(r.rate));
        w.line(QStringLiteral("   </TaxTableEntry>"));
        w.line(QStringLiteral("  </TaxTable>"));
    }
    return {};
}

QString Run::unfinishedDocuments()
{
    constexpr int kNamed = 10;
    QSqlQuery q = rz::db::exec(db_, QStringLiteral(
        "SELECT M.TIPDOC, M.SERIE, M.DOCNRO FROM FACMOVIM M WHERE M.DATEMI >= :D1 AND M.DATEMI < :D2 AND ")
        + rz::commercial::sales::unfinishedSalesDocument() + QStringLiteral(" ORDER BY M.TIPDOC, M.SERIE, M.DOCNRO"),
        periodParams());
    QStringList numbers;
    int count = 0;
    while (q.next()) {
        if (++count > kNamed)
            continue;
        Doc d;
        d.tipdoc = str(q, 0);
        d.serie = q.value(1).toInt();
        d.docnro = q.value(2).toLongLong();
        numbers << invoiceNo(d);
    }
    if (count == 0)
        return {};
    if (count > kNamed)
        numbers << Export::tr("e mais %1").arg(count - kNamed);
    return Export::tr("Há documentos do período numerados e ainda não fechados: %1. Feche-os ou anule-os (Facturação, "
                      "Avisos de Lançamento) antes de exportar: o ficheiro não pode ter números em falta ...")
        .arg(numbers.join(QStringLiteral(", ")));
}

std::vector<Doc> Run::docPage(const Doc *after)
{
    constexpr int kPage = 1000;
    // The next page starts at the last key's date, its one lower bound.
    rz::db::Params params = {{QStringLiteral(":D1"), after ? after->keyDate : QVariant(period_.start)},
                             {QStringLiteral(":D2"), period_.end.addDays(1)}};
    QString keyset;
    if (after) {
        keyset = QStringLiteral(" AND (M.DATEMI, M.TIPDOC, M.DOCNRO, M.SERIE) > (:D1, :K2, :K3, :K4)");
        params.emplace_back(QStringLiteral(":K2"), after->tipdoc);
        params.emplace_back(QStringLiteral(":K3"), after->docnro);
        params.emplace_back(QStringLiteral(":K4"), after->serie);
    }
    QSqlQuery q = rz::db::exec(db_, QStringLiteral(
        "SELECT M.DATEMI, M.TIPDOC, M.SERIE, M.DOCNRO, M.CLINRO, M.VALTOT, M.VALIVA, M.VALINCID, M.CANC, "
        "M.TIPO_FACTURA, M.ISEIVA, M.CODIVA, M.DATAABERTURA, M.HORAABERTURA, "
        "M.DESC_MORADA1, M.DESC_MORADA2, M.DESC_CODPOSTAL, PT.LOCALIDADE, "
        "(SELECT MIN(DP.DESIGNACAO) FROM CLB_DIST_PROV_EST DP WHERE DP.SIGLA = PT.DIST_PROV_ESTADO "
        "AND DP.CODIGOAREA = PT.CODIGOAREA), CT.SIGLA_NIF, "
        "L.CODIGO, L.MORADA1, L.MORADA2, L.CODPOSTAL, PF.LOCALIDADE, "
        "(SELECT MIN(DP.DESIGNACAO) FROM CLB_DIST_PROV_EST DP WHERE DP.SIGLA = PF.DIST_PROV_ESTADO "
        "AND DP.CODIGOAREA = PF.CODIGOAREA), CF.SIGLA_NIF, "
        "CASE WHEN ") + rz::commercial::sales::annulledSalesDocument() + QStringLiteral(" THEN 1 ELSE 0 END "
        "FROM (SELECT M.* FROM FACMOVIM M WHERE ") + kDocFilter + keyset + QStringLiteral(
        " ORDER BY M.DATEMI, M.TIPDOC, M.DOCNRO, M.SERIE LIMIT ") + QString::number(kPage) + QStringLiteral(") M "
        "LEFT JOIN CLB_CODPOSTAL PT ON PT.CODPOSTAL = M.DESC_CODPOSTAL "
        "LEFT JOIN CLB_PAISES CT ON CT.CODIGO = PT.CODPAIS "
        "LEFT JOIN LOCCARGA L ON L.CODIGO = M.LOCALCARGA "
        "LEFT JOIN CLB_CODPOSTAL PF ON PF.CODPOSTAL = L.CODPOSTAL "
        "LEFT JOIN CLB_PAISES CF ON CF.CODIGO = PF.CODPAIS "
        "ORDER BY M.DATEMI, M.TIPDOC, M.DOCNRO, M.SERIE"), params);
    std::vector<Doc> page;
    page.reserve(kPage);
    while (q.next()) {
        Doc d;
        d.keyDate = q.value(0);
        const QDateTime emi = q.value(0).toDateTime();
        d.datemi = emi.isValid() ? emi.date() : q.value(0).toDate();
        d.timeEmi = emi.isValid() ? emi.time() : QTime(0, 0);
        d.tipdoc = str(q, 1);
        d.serie = q.value(2).toInt();
        d.docnro = q.value(3).toLongLong();
        d.clinro = q.value(4).toLongLong();
        d.valiva = rz::db::money4(q.value(6));
        d.annulled = q.value(27).toInt() != 0;
        d.fixedAssets = str(q, 9) == QLatin1String("S");
        d.exempt = str(q, 10) == QLatin1String("S");
        d.codiva = q.value(11).toInt();
        d.opened = realDate(q.value(12));
        d.openedAt = timeOf(q.value(13));
        d.shipDetail = addressLines(str(q, 14), str(q, 15));
        d.shipPostal = str(q, 16).trimmed();
        d.shipCity = str(q, 17);
        d.shipRegion = str(q, 18);
        d.shipCountry = str(q, 19).trimmed().toUpper();
        d.shipFromFound = !q.value(20).isNull();
        d.fromDetail = addressLines(str(q, 21), str(q, 22));
        d.fromPostal = str(q, 23).trimmed();
        d.fromCity = str(q, 24);
        d.fromRegion = str(q, 25);
        d.fromCountry = str(q, 26).trimmed().toUpper();
        page.push_back(std::move(d));
    }
    return page;
}

QString docKey(const QString &tipdoc, int serie, qint64 docnro)
{
    return tipdoc + QLatin1Char('|') + QString::number(serie) + QLatin1Char('|') + QString::number(docnro);
}

QHash<QString, std::vector<Line>> Run::linesOf(const Doc &first, const Doc &last)
{
    // The dates of the page only: from its first document's date to its last one's.
    rz::db::Params params;
    params.emplace_back(QStringLiteral(":F1"), first.keyDate);
    params.emplace_back(QStringLiteral(":F2"), first.tipdoc);
    params.emplace_back(QStringLiteral(":F3"), first.docnro);
    params.emplace_back(QStringLiteral(":F4"), first.serie);
    params.emplace_back(QStringLiteral(":L1"), last.keyDate);
    params.emplace_back(QStringLiteral(":L2"), last.tipdoc);
    params.emplace_back(QStringLiteral(":L3"), last.docnro);
    params.emplace_back(QStringLiteral(":L4"), last.serie);
    QSqlQuery q = rz::db::exec(db_, QStringLiteral(
        "SELECT D.TIPDOC, D.SERIE, D.DOCNRO, D.DETAIL, D.TIPOREG, D.ARTIGO, D.DESIGNACAO, D.QUANTID, D.UNVEND, "
        "D.PRECOVENDA, D.VALILIQUIDO, D.VALLIQUIDO, D.PRCIVA, D.CODIVA, D.GUINRO, D.GUIDATA, ") + kLineUnits
        + QStringLiteral(" FROM ") + kDocLineJoin
        + QStringLiteral(" WHERE ") + rz::commercial::sales::closedSalesDocument() + QStringLiteral(" AND ") + kLineFilter
        + QStringLiteral(" AND M.DATEMI >= :F1 AND M.DATEMI <= :L1 "
        "AND (M.DATEMI, M.TIPDOC, M.DOCNRO, M.SERIE) >= (:F1, :F2, :F3, :F4) "
        "AND (M.DATEMI, M.TIPDOC, M.DOCNRO, M.SERIE) <= (:L1, :L2, :L3, :L4) "
        "ORDER BY D.TIPDOC, D.SERIE, D.DOCNRO, D.DETAIL"), params);
    QHash<QString, std::vector<Line>> out;
    while (q.next()) {
        Line l;
        l.detail = q.value(3).toInt();
        l.tiporeg = str(q, 4);
        l.artigo = str(q, 5);
        l.designacao = str(q, 6);
        l.quantid = num(q, 7);
        l.unvend = str(q, 8);
        l.preco = num(q, 9);
        l.gross = rz::db::money4(q.value(10));
        l.prciva = num(q, 12);
        l.codiva = q.value(13).toInt();
        l.guinro = q.value(14).toLongLong();
        l.guidata = realDate(q.value(15));
        l.units = qRound64(q.value(16).toDouble());
        out[docKey(str(q, 0), q.value(1).toInt(), q.value(2).toLongLong())].push_back(std::move(l));
    }
    return out;
}

QString Run::invoices(Writer &w)
{
    // The period totals: the net totals of the documents that are not annulled or cancelled (the
    // status "N" below), each its lines' amounts rounded to cents as its invoice writes it, so
    // that the totals have two decimals and are the sums of the documents' own.
    const QString sumSql = QStringLiteral("SELECT M.TIPDOC, SUM(") + kLineUnits + QStringLiteral(") FROM ") + kDocLineJoin
        + QStringLiteral(" WHERE ") + kDocFilter + QStringLiteral(" AND ") + kLineFilter + QStringLiteral(" AND ")
        + rz::commercial::sales::countedSalesDocument() + QStringLiteral(" GROUP BY M.TIPDOC, M.SERIE, M.DOCNRO");
    const qint64 entries = rz::db::rows(db_, QStringLiteral("SELECT COUNT(*) FROM FACMOVIM M WHERE ") + kDocFilter,
                                        periodParams()).value(0).value(0).toLongLong();
    qint64 debit = 0, credit = 0;
    {
        QSqlQuery q = rz::db::exec(db_, sumSql, periodParams());
        while (q.next()) {
            const qint64 net = Money4::fromUnits(qRound64(q.value(1).toDouble())).rounded(Rounding::cents()).units();
            const QString t = str(q, 0);
            (t == QLatin1String("3") || t == QLatin1String("5") ? debit : credit) += net;
        }
    }
    if (afterTotals_)
        afterTotals_();
    reportProgress(progress_, 0, int(entries));
    if (stopAsked(stop_))
        throw Stopped{};
    w.line(QStringLiteral(" <SourceDocuments>"));
    if (entries == 0) {
        // Sales invoices hold at least one document: a period without any leaves them out.
        w.line(QStringLiteral(" </SourceDocuments>"));
        return {};
    }
    w.line(QStringLiteral("  <SalesInvoices>"));
    w.element(3, "NumberOfEntries", QString::number(entries));
    w.element(3, "TotalDebit", unitsForm(debit));
    w.element(3, "TotalCredit", unitsForm(credit));
    std::vector<Doc> page = docPage(nullptr);
    while (!page.empty()) {
        const QHash<QString, std::vector<Line>> ls = linesOf(page.front(), page.back());
        static const std::vector<Line> none;
        for (const Doc &d : page) {
            const auto it = ls.constFind(docKey(d.tipdoc, d.serie, d.docnro));
            const QString stop = invoice(w, d, it == ls.cend() ? none : *it);
            if (!stop.isEmpty())
                return stop;
            rowWritten(documents, entries);
        }
        const Doc last = page.back();
        page = docPage(&last);
    }
    w.line(QStringLiteral("  </SalesInvoices>"));
    w.line(QStringLiteral(" </SourceDocuments>"));
    return {};
}

QString Run::invoice(Writer &w, const Doc &d, const std::vector<Line> &docLines)
{
    const QString number = invoiceNo(d);
    if (!customers_.contains(d.clinro))
        return Export::tr("O cliente %1 do documento %2 não está no ficheiro SAF-T ...").arg(d.clinro).arg(number);
    ++documents;
    // A document annulled by deleting its lines keeps its number in the file with one line of
    // no value that says so.
    std::vector<Line> annulled;
    if (docLines.empty()) {
        Line l;
        l.detail = 1;
        l.tiporeg = QStringLiteral("E");
        l.designacao = kAnnulledLine;
        annulled.push_back(l);
    }
    const std::vector<Line> &ls = docLines.empty() ? annulled : docLines;
    const bool credit = d.tipdoc == QLatin1String("3") || d.tipdoc == QLatin1String("5");
    QString type = docCode(d.tipdoc);
    if (d.fixedAssets)
        type = credit ? QStringLiteral("DA") : QStringLiteral("AA");
    w.line(QStringLiteral("   <Invoice>"));
    w.element(4, "InvoiceNo", number);
    // A cancelled document, and one closed without values, are annulled ("A"); any other closed
    // document is normal ("N"), a negative total included.
    w.line(d.annulled ? QStringLiteral("    <InvoiceStatus>A</InvoiceStatus>")
                      : QStringLiteral("    <InvoiceStatus>N</InvoiceStatus>"));
    w.line(QStringLiteral("    <Hash>0</Hash>"));
    w.line(QStringLiteral("    <HashControl> </HashControl>"));
    w.element(4, "Period", QString::number(d.datemi.month()));
    w.element(4, "InvoiceDate", dateForm(d.datemi));
    w.element(4, "InvoiceType", type);
    w.line(QStringLiteral("    <SelfBillingIndicator>0</SelfBillingIndicator>"));
    const QString entry = d.opened.isValid()
        ? dateForm(d.opened) + QLatin1Char('T') + d.openedAt.toString(QStringLiteral("HH:mm:ss"))
        : dateForm(d.datemi) + QLatin1Char('T') + d.timeEmi.toString(QStringLiteral("HH:mm:ss"));
    w.element(4, "SystemEntryDate", entry);
    w.element(4, "CustomerID", QString::number(d.clinro));
    if (d.tipdoc == QLatin1String("1") || d.tipdoc == QLatin1String("2") || d.tipdoc == QLatin1String("3")) {
        auto ship = [&](const char *tag, const QString &detail, const QString &city, const QString &postal,
                        const QString &region, const QString &country) {
            w.line(QStringLiteral("    <") + QLatin1String(tag) + QLatin1Char('>'));
            w.line(QStringLiteral("     <DeliveryID> </DeliveryID>"));
            w.line(QStringLiteral("     <Address>"));
            // An empty district leaves the optional region out.
            address(w, 6, detail, city, postal, region, countryCodes().contains(country) ? country : kUnknown,
                    !region.trimmed().isEmpty());
            w.line(QStringLiteral("     </Address>"));
            w.line(QStringLiteral("    </") + QLatin1String(tag) + QLatin1Char('>'));
        };
        // A delivery address or loading place that is not there leaves its element out.
        if (!clean(d.shipDetail).trimmed().isEmpty() || !d.shipPostal.isEmpty())
            ship("ShipTo", d.shipDetail, d.shipCity, d.shipPostal, d.shipRegion, d.shipCountry);
        if (d.shipFromFound)
            ship("ShipFrom", d.fromDetail, d.fromCity, d.fromPostal, d.fromRegion, d.fromCountry);
    }
    // The amounts written. The net total is the lines' exact sum rounded to cents (the closing's
    // base); lines of more decimals than cents are written in cents, the remainder on the largest,
    // so that the document's lines add up to its net total.
    qint64 exact = 0;
    bool subCent = false;
    for (const Line &l : ls) {
        exact += l.units;
        subCent = subCent || l.units % 100 != 0;
    }
    const Money4 net = Money4::fromUnits(exact).rounded(Rounding::cents());
    std::vector<qint64> amounts;
    amounts.reserve(ls.size());
    for (const Line &l : ls)
        amounts.push_back(subCent ? Money4::fromUnits(l.units).rounded(Rounding::cents()).units() : l.units);
    if (subCent) {
        std::size_t largest = 0;
        qint64 written = 0;
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            written += amounts[i];
            if (qAbs(amounts[i]) > qAbs(amounts[largest]))
                largest = i;
        }
        amounts[largest] += net.units() - written;
    }
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const Line &l = ls[i];
        const qint64 amount = amounts[i];
        ++lines;
        QString code = l.artigo.trimmed();
        if (l.tiporeg != QLatin1String("A") || code.isEmpty())
            code = kNoArticle;
        if (!productCodes_.contains(code))
            return Export::tr("O artigo %1 do documento %2 não está no ficheiro SAF-T ...").arg(l.artigo, number);
        const QString design = fit(orElse(clean(l.designacao), kUnknown), 60);
        w.line(QStringLiteral("    <Line>"));
        w.element(5, "LineNumber", QString::number(l.detail));
        w.element(5, "ProductCode", code);
        w.element(5, "ProductDescription", design);
        w.element(5, "Quantity", generalForm(l.quantid));
        w.element(5, "UnitOfMeasure", fit(orElse(l.unvend, QStringLiteral(" ")), 20));
        w.element(5, "UnitPrice", generalForm(l.preco));
        w.element(5, "TaxPointDate", dateForm(l.guinro != 0 && l.guidata.isValid() ? l.guidata : d.datemi));
        w.element(5, "Description", design);
        // The net amount: the line's discount is its settlement amount below.
        w.element(5, credit ? "DebitAmount" : "CreditAmount", unitsForm(amount));
        // The line's VAT: an exempt document's exemption code, else the line's own code.
        const bool byDocument = d.exempt && d.codiva > 0;
        const int searched = byDocument ? d.codiva : l.codiva;
        if (searched != 0) {
            const auto v = vat_.constFind(searched);
            if (v == vat_.cend()) {
                static const char *const kinds[] = {
                    QT_TRANSLATE_NOOP("SaftExport", "Factura"), QT_TRANSLATE_NOOP("SaftExport", "V/Dinheiro"),
                    QT_TRANSLATE_NOOP("SaftExport", "N/Crédito"), QT_TRANSLATE_NOOP("SaftExport", "Aviso Débito"),
                    QT_TRANSLATE_NOOP("SaftExport", "Aviso Crédito")};
                const int k = qBound(0, d.tipdoc.toInt() - 1, 4);
                warnings << Export::tr("Código de IVA inválido %1 %2 nº %3%4")
                                .arg(searched)
                                .arg(Export::tr(kinds[k]))
                                .arg(d.docnro)
                                .arg(byDocument ? QString() : QStringLiteral(" Lin"));
            } else {
                const double rate = byDocument ? v->rate : l.prciva;
                w.line(QStringLiteral("     <Tax>"));
                w.line(QStringLiteral("      <TaxType>IVA</TaxType>"));
                w.element(6, "TaxCountryRegion", v->region);
                w.element(6, "TaxCode", v->type);
                w.element(6, "TaxPercentage", twoDecimals(rate));
                w.line(QStringLiteral("     </Tax>"));
                if (rate == 0 && !v->precept.trimmed().isEmpty())
                    w.element(5, "TaxExemptionReason", fit(v->precept, 60));
            }
        }
        // The discount in the amount's own units: amount + discount is the line's gross value, to
        // the last decimal of its prices, or in cents where the amounts are (at least two decimals
        // shown).
        const Money4 gross = l.gross;
        w.element(5, "SettlementAmount", unitsForm((subCent ? gross.rounded(Rounding::cents()) : gross).units() - amount, 2));
        w.line(QStringLiteral("     </Line>"));
    }
    w.line(QStringLiteral("     <DocumentTotals>"));
    // The totals in cents: the net total (above), the tax the document's VAT, the gross total
    // both. IRS withheld is no part of it.
    const Money4 tax = d.valiva.rounded(Rounding::cents());
    w.element(6, "TaxPayable", unitsForm(tax.units(), 2));
    w.element(6, "NetTotal", unitsForm(net.units(), 2));
    w.element(6, "GrossTotal", unitsForm((net + tax).units(), 2));
    w.line(QStringLiteral("     </DocumentTotals>"));
    w.line(QStringLiteral("   </Invoice>"));
    return {};
}

} // namespace

QString Export::loadCompany(int number, Company *company)
{
    QSqlQuery q = rz::db::exec(rz::db::general(), QStringLiteral(
        "SELECT EMPNRO, NIF, NOME, NOME_SOCIAL, MORADA1, MORADA2, LOCALIDADE, CODPOSTAL, WEBPAGE "
        "FROM EMPRESAS WHERE EMPNRO = :N"), {{QStringLiteral(":N"), number}});
    if (!q.next())
        return tr("Empresa %1 Inexistente ...").arg(number);
    Company c;
    c.number = q.value(0).toInt();
    c.nif = str(q, 1).trimmed();
    c.name = str(q, 2);
    c.socialName = str(q, 3);
    c.address1 = str(q, 4);
    c.address2 = str(q, 5);
    c.locality = str(q, 6);
    c.postalCode = str(q, 7).trimmed();
    c.webPage = str(q, 8);
    q.finish();
    if (c.nif.isEmpty())
        return tr("NºIdentificação Fiscal da Empresa não definido ...");
    if (c.name.trimmed().isEmpty())
        return tr("Nome da Empresa não definido ...");
    if (c.address1.trimmed().isEmpty())
        return tr("Morada da Empresa não definida ...");
    if (c.locality.trimmed().isEmpty())
        return tr("Localidade Empresa não definida ...");
    if (c.postalCode.isEmpty())
        return tr("Codigo Postal Empresa não definido ...");
    // The tax number names the file and the postal code must be a Portuguese one.
    static const QRegularExpression nine(QStringLiteral("^[1-9][0-9]{8}$"));
    if (!nine.match(c.nif).hasMatch())
        return tr("NºIdentificação Fiscal da Empresa inválido (nove algarismos) ...");
    static const QRegularExpression postal(QStringLiteral("^[0-9]{4}-[0-9]{3}$"));
    if (!postal.match(c.postalCode).hasMatch())
        return tr("Codigo Postal Empresa inválido (0000-000) ...");
    if (company)
        *company = c;
    return {};
}

PeriodCheck Export::checkPeriod(const QDate &start, const QDate &end)
{
    if (!start.isValid())
        return {tr("Insira a Data Início ..."), PeriodField::Start};
    if (!end.isValid())
        return {tr("Insira a Data Fim ..."), PeriodField::End};
    if (start > end)
        return {tr("Limite de Datas Inválido ..."), PeriodField::Start};
    if (start.year() != end.year())
        return {tr("Escolha datas dentro do mesmo ano ..."), PeriodField::Start};
    if (start.year() < 2010)
        return {tr("Esta versão do SAF-T_PT não se destina a anos anteriores a 2010 ..."), PeriodField::Start};
    return {};
}

QString Export::baseName(const Company &company, const Period &period)
{
    static const QRegularExpression nine(QStringLiteral("^[1-9][0-9]{8}$"));
    if (!nine.match(company.nif).hasMatch() || !period.start.isValid() || !period.end.isValid())
        return {};
    const QDate &a = period.start, &b = period.end;
    const bool wholeYear = a.month() == 1 && a.day() == 1 && b.month() == 12 && b.day() == 31;
    if (wholeYear && !period.partial)
        return company.nif + QLatin1Char('_') + period.fiscalYear();
    // A period that starts on 1 January is named by its end; any other by its start and end, so
    // that a month's file never replaces the year's or another period's.
    if (a.month() == 1 && a.day() == 1)
        return company.nif + QStringLiteral("_%1_%2_%3").arg(b.year()).arg(b.month()).arg(b.day());
    return company.nif + QStringLiteral("_%1_%2_%3_%4_%5").arg(b.year()).arg(a.month()).arg(a.day()).arg(b.month()).arg(b.day());
}

QString Export::folder()
{
    return rz::folderPath(QStringLiteral("C:\\Velmorad\\Xml\\"));
}

QString Export::finishInterrupted(const QString &folder)
{
    const QString failed = finishInterruptedSwitches(folder);
    if (failed.isEmpty())
        return {};
    return tr("Não foi possível concluir a exportação interrompida na pasta %1 : %2").arg(QDir::toNativeSeparators(folder), failed);
}

Export::Result Export::run(const Company &company, const Period &period, const QString &folder, const QDate &today,
                           const std::function<void()> &afterTotals, const Progress &progress, const StopAsked &stop)
{
    Result r;
    const PeriodCheck check = checkPeriod(period.start, period.end);
    if (!check.ok()) {
        r.message = check.message;
        return r;
    }
    const QString base = baseName(company, period);
    if (base.isEmpty()) {
        r.message = tr("NºIdentificação Fiscal da Empresa inválido (nove algarismos) ...");
        return r;
    }
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        r.message = tr("Não foi possível criar a pasta %1 ...").arg(QDir::toNativeSeparators(folder));
        return r;
    }
    const QString basePath = dir.filePath(base);
    // What an interrupted run left is finished first: the folder holds whole pairs only.
    r.message = finishInterrupted(folder);
    if (!r.message.isEmpty())
        return r;
    Writer w;
    if (!w.open(basePath)) {
        r.message = tr("Não foi possível escrever o ficheiro %1 : %2").arg(basePath + QStringLiteral(".txt"), w.errorString());
        return r;
    }
    Run run(company, period, today, afterTotals, progress, stop);
    QString failed;
    reportProgress(progress, 0, 0);
    try {
        // One consistent read: the header's totals and counts agree with the documents written.
        // The period's checks and totals are statements over the whole period: a stop is heard
        // while they run too.
        rz::db::ReadSnapshot snapshot(rz::db::club());
        rz::db::StatementWatch watch(rz::db::club(), [&stop] { return stopAsked(stop); });
        try {
            failed = run.write(w);
        } catch (const rz::db::DbError &) {
            watch.throwIfStopped();
            throw;
        }
    } catch (const rz::db::DbError &e) {
        failed = e.message;
    } catch (const Stopped &) {
        w.cancel();
        r.stopped = true;
        r.message = tr("Exportação interrompida: nenhum ficheiro foi gravado ...");
        return r;
    }
    if (!failed.isEmpty()) {
        w.cancel();
        r.message = failed;
        return r;
    }
    if (!w.commit()) {
        r.message = tr("Não foi possível escrever o ficheiro %1 : %2").arg(basePath + QStringLiteral(".txt"), w.errorString());
        return r;
    }
    r.ok = true;
    r.xmlPath = basePath + QStringLiteral(".XML");
    r.warnings = run.warnings;
    r.documents = run.documents;
    r.lines = run.lines;
    return r;
}

} // namespace rz::commercial::saft
