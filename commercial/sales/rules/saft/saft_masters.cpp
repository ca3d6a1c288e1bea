#include "saft_masters.h"

#include <QRegularExpression>
#include <utility>

#include "platform/core/statement_watch.h"
#include "saft_codes.h"
#include "saft_parts.h"
#include "saft_reads.h"
#include "saft_writer.h"

namespace rz::commercial::saft::detail {

namespace {

QString textOf(const QVariantList &row, int i)
{
    return row.value(i).toString();
}
double num(const QVariantList &row, int i)
{
    return row.value(i).toDouble();
}

// The columns of both party statements, each read by its position here; the statements list
// them from partyColumns(), whose party rows C have the columns of the customer file.
enum PartyColumn { Code, Name, TaxNumber, Address1, Address2, PostalCode, Locality, Country, District, Telephone, Fax,
                   kPartyColumns };

const QStringList &partyColumns()
{
    static const QStringList columns = [] {
        QStringList c(kPartyColumns);
        c[Code] = QStringLiteral("C.CODIGO");
        c[Name] = QStringLiteral("C.NOME");
        c[TaxNumber] = QStringLiteral("C.NIF");
        c[Address1] = QStringLiteral("C.MORADA1");
        c[Address2] = QStringLiteral("C.MORADA2");
        c[PostalCode] = QStringLiteral("C.CODPOSTAL");
        c[Locality] = QStringLiteral("P.LOCALIDADE");
        c[Country] = QStringLiteral("PA.SIGLA_NIF");
        c[District] = district();
        c[Telephone] = QStringLiteral("C.TELEFONE");
        c[Fax] = QStringLiteral("C.FAX");
        return c;
    }();
    return columns;
}

// The rows of the article file the products are written from.
enum ProductColumn { ProductCode, ProductDesign, ProductKind, ProductFamily, ProductBarcode, kProductColumns };

const QStringList &productColumns()
{
    static const QStringList columns = [] {
        QStringList c(kProductColumns);
        c[ProductCode] = QStringLiteral("A.CODIGO");
        c[ProductDesign] = QStringLiteral("A.DESIGNACAO");
        c[ProductKind] = QStringLiteral("A.TIPOARTIGO");
        c[ProductFamily] = QStringLiteral("A.FAMILIA");
        c[ProductBarcode] = QStringLiteral("A.CODBARRAS");
        return c;
    }();
    return columns;
}

// The rows of the VAT table, with their country's code.
enum VatColumn { VatCode, VatRate, VatRegion, VatType, VatEnd, VatPrecept, kVatColumns };

const QStringList &vatColumns()
{
    static const QStringList columns = [] {
        QStringList c(kVatColumns);
        c[VatCode] = QStringLiteral("I.CODIGO");
        c[VatRate] = QStringLiteral("I.PRCIVA");
        c[VatRegion] = QStringLiteral("PA.SIGLA_NIF");
        c[VatType] = QStringLiteral("I.TIPO");
        c[VatEnd] = QStringLiteral("I.DATA_FIM");
        c[VatPrecept] = QStringLiteral("I.PRECEITO");
        return c;
    }();
    return columns;
}

} // namespace

MasterFiles::MasterFiles(const QSqlDatabase &db, const Company &c, const Period &p, const QDate &today, PeriodReads &reads,
                         PeriodFacts &facts)
    : db_(db), company_(c), period_(p), today_(today), reads_(reads), facts_(facts)
{
}

void MasterFiles::header(Writer &w)
{
    const Company &c = company_;
    w.line(" <Header>");
    w.line("  <AuditFileVersion>1.01_01</AuditFileVersion>");
    w.element(2, "CompanyID", c.nif, " ");
    w.element(2, "TaxRegistrationNumber", c.nif);
    w.line(period_.partial ? QStringLiteral("  <TaxAccountingBasis>P</TaxAccountingBasis>")
                           : QStringLiteral("  <TaxAccountingBasis>F</TaxAccountingBasis>"));
    w.element(2, "CompanyName", fit(orElse(clean(c.name), kUnknown), 60));
    w.line(QStringLiteral("  <BusinessName>") + escape(fit(clean(c.socialName), 59)) + QStringLiteral(" </BusinessName>"));
    w.line("  <CompanyAddress>");
    w.line("   <BuildingNumber> </BuildingNumber>");
    w.line("   <StreetName> </StreetName>");
    w.element(3, "AddressDetail", fit(orElse(clean(addressLines(c.address1, c.address2)), kUnknown), 60), " ");
    w.element(3, "City", fit(orElse(c.locality, kUnknown), 50));
    w.element(3, "PostalCode", c.postalCode);
    w.line("   <Region> </Region>");
    w.line("   <Country>PT</Country>");
    w.line("  </CompanyAddress>  ");
    w.element(2, "FiscalYear", period_.fiscalYear());
    w.element(2, "StartDate", dateForm(period_.start));
    w.element(2, "EndDate", dateForm(period_.end));
    w.line("  <CurrencyCode>EUR</CurrencyCode>");
    w.element(2, "DateCreated", dateForm(today_));
    w.line("  <TaxEntity>Global</TaxEntity>");
    w.line("  <ProductCompanyTaxID>PT987650123</ProductCompanyTaxID>");
    w.line("  <SoftwareCertificateNumber>0</SoftwareCertificateNumber>");
    w.line("  <ProductID>Velmorad/Marovel Unipessoal Lda</ProductID>");
    w.line("  <ProductVersion>V01.003</ProductVersion>");
    w.line("  <HeaderComment> </HeaderComment>");
    w.line("  <Telephone> </Telephone>");
    w.line("  <Fax> </Fax>");
    w.line("  <Email> </Email>");
    // The element holds at most 60 characters: a longer address is left out rather than cut.
    const QString web = c.webPage.trimmed();
    if (characters(web) <= 60)
        w.element(2, "Website", orElse(web, QStringLiteral(" ")));
    w.line(" </Header>");
}

void MasterFiles::party(Writer &w, bool supplier, const QVariantList &q)
{
    const qint64 code = q.value(Code).toLongLong();
    QString name = textOf(q, Name);
    QString nif = textOf(q, TaxNumber).trimmed();
    if (!supplier && code == 0 && name.trimmed().isEmpty()) {
        name = kFinalConsumer;
        nif = kFinalConsumerNif;
    }
    const QString country = textOf(q, Country).trimmed().toUpper();
    // Suppliers' addresses take only real country codes: an unknown country is taken as Portugal.
    const QString countryOut = countryCodes().contains(country) ? country
                               : supplier                       ? QStringLiteral("PT")
                                                                : kUnknown;
    const QString detail = addressLines(textOf(q, Address1), textOf(q, Address2));
    const char *id = supplier ? "SupplierID" : "CustomerID";
    w.line(supplier ? QStringLiteral("  <Supplier>") : QStringLiteral("  <Customer>"));
    w.element(3, id, QString::number(code));
    w.line("   <AccountID>Desconhecido</AccountID>");
    w.element(3, supplier ? "SupplierTaxID" : "CustomerTaxID", fit(orElse(nif, kUnknown), 20));
    w.element(3, "CompanyName", fit(orElse(clean(name), kUnknown), 60));
    w.line("   <Contact> </Contact>");
    for (const char *block : {"BillingAddress", supplier ? "ShipFromAddress" : "ShipToAddress"}) {
        w.line(QStringLiteral("   <") + QLatin1String(block) + QLatin1Char('>'));
        address(w, 4, detail, textOf(q, Locality), textOf(q, PostalCode).trimmed(), textOf(q, District), countryOut);
        w.line(QStringLiteral("   </") + QLatin1String(block) + QLatin1Char('>'));
    }
    w.element(3, "Telephone", fit(orElse(textOf(q, Telephone), QStringLiteral(" ")), 20));
    w.element(3, "Fax", fit(orElse(textOf(q, Fax), QStringLiteral(" ")), 20));
    w.line("   <Email> </Email>");
    w.line("   <Website> </Website>");
    w.line("   <SelfBillingIndicator>0</SelfBillingIndicator>");
    w.line(supplier ? QStringLiteral("  </Supplier>") : QStringLiteral("  </Customer>"));
    if (!supplier)
        facts_.customers.insert(code);
}

void MasterFiles::parties(Writer &w, bool suppliers)
{
    const QString table = suppliers ? QStringLiteral("FORNECEDORES") : QStringLiteral("CLIENTES");
    reads_.forEachMasterRow(QStringLiteral("SELECT ") + columnList(partyColumns()) + QStringLiteral(" FROM ") + table
        + QStringLiteral(" C LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = C.CODPOSTAL "
        "LEFT JOIN CLB_PAISES PA ON PA.CODIGO = P.CODPAIS ORDER BY C.CODIGO"), kPartyColumns, [&](const QVariantList &row) {
        party(w, suppliers, row);
        reads_.rowWritten(++masterRows_, 0);
        return true;
    });
    if (suppliers)
        return;
    // Customers the period's documents name that are no longer (or never were) in the customer
    // file, and the customer of documents without one: from what the documents recorded.
    // A read over the period's documents: watched (a stop is heard while it runs).
    const QVector<QVariantList> rows = rz::db::rows(db_, QStringLiteral("SELECT ") + columnList(partyColumns())
        + QStringLiteral(" FROM ("
        "SELECT COALESCE(M.CLINRO, 0) AS CODIGO, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.CLINOM) END AS NOME, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.NIF) END AS NIF, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.MORADA1) END AS MORADA1, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.MORADA2) END AS MORADA2, "
        "CASE WHEN COALESCE(M.CLINRO, 0) = 0 THEN '' ELSE MAX(M.CODPOSTAL) END AS CODPOSTAL, "
        "'' AS TELEFONE, '' AS FAX "
        "FROM FACMOVIM M WHERE ") + docFilter() + QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM CLIENTES K WHERE K.CODIGO = COALESCE(M.CLINRO, 0)) "
        "GROUP BY COALESCE(M.CLINRO, 0)) C "
        "LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = C.CODPOSTAL "
        "LEFT JOIN CLB_PAISES PA ON PA.CODIGO = P.CODPAIS ORDER BY C.CODIGO"), reads_.periodParams());
    for (const QVariantList &row : rows)
        party(w, false, row);
}

QString MasterFiles::product(Writer &w, const QString &type, const QString &rawCode, const QString &group, const QString &design,
                     const QString &barcode)
{
    // Codes are written as they are, escaped: two codes stay two codes in the file.
    const QString code = rawCode.trimmed();
    if (code.isEmpty() || characters(code) > 30 || facts_.productCodes.contains(code))
        return Export::tr("O código do artigo %1 não serve para o ficheiro SAF-T (vazio ou repetido depois "
                          "de limpo) ...").arg(rawCode);
    facts_.productCodes.insert(code);
    w.line("  <Product>");
    w.element(2, "ProductType", type);
    w.element(2, "ProductCode", code);
    w.element(2, "ProductGroup", fit(orElse(clean(group), QStringLiteral(" ")), 50));
    w.element(2, "ProductDescription", fit(orElse(clean(design), kUnknown), 60));
    w.element(2, "ProductNumberCode", fit(orElse(barcode, code), 50));
    w.line("  </Product>");
    return {};
}

QString MasterFiles::products(Writer &w)
{
    QString stop;
    reads_.forEachMasterRow(QStringLiteral("SELECT ") + columnList(productColumns())
        + QStringLiteral(" FROM ARTIGOSCLS A ORDER BY A.CODIGO"), kProductColumns,
        [&](const QVariantList &row) {
            const QString kind = textOf(row, ProductKind).trimmed();
            const QString type = kind == QLatin1String("3") || kind == QLatin1String("5") ? QStringLiteral("S")
                                                                                          : QStringLiteral("P");
            stop = product(w, type, textOf(row, ProductCode), textOf(row, ProductFamily), textOf(row, ProductDesign),
                           textOf(row, ProductBarcode));
            if (!stop.isEmpty())
                return false;
            reads_.rowWritten(++masterRows_, 0);
            return true;
        });
    return stop;
}

QString MasterFiles::moreProducts(Writer &w)
{
    // Articles the period's lines sold that have since left the article file (the pass over the
    // lines found whether there are any).
    if (facts_.articlesGone) {
        const QVector<QVariantList> rows = rz::db::rows(db_, QStringLiteral("SELECT D.ARTIGO, MAX(D.DESIGNACAO) FROM ") + docLineJoin()
            + QStringLiteral(" WHERE ") + docFilter() + QStringLiteral(" AND ") + lineFilter() + QStringLiteral(
            " AND D.TIPOREG = 'A' AND COALESCE(D.ARTIGO, '') <> '' "
            "AND NOT EXISTS (SELECT 1 FROM ARTIGOSCLS A WHERE A.CODIGO = D.ARTIGO) GROUP BY D.ARTIGO ORDER BY D.ARTIGO"),
            reads_.periodParams());
        std::vector<std::pair<QString, QString>> gone;
        for (const QVariantList &row : rows)
            gone.emplace_back(textOf(row, 0), textOf(row, 1));
        for (const auto &[code, design] : gone) {
            if (facts_.productCodes.contains(code.trimmed()) || code.trimmed().isEmpty())
                continue;
            const QString stop = product(w, QStringLiteral("P"), code, QString(), design, QString());
            if (!stop.isEmpty())
                return stop;
        }
    }
    // The product of the lines that name no article.
    w.line("  <Product>");
    w.line("  <ProductType>P</ProductType>");
    w.element(2, "ProductCode", kNoArticle);
    w.line("  <ProductGroup> </ProductGroup>");
    w.element(2, "ProductDescription", kUnknown);
    w.element(2, "ProductNumberCode", kNoArticle);
    w.line("  </Product>");
    facts_.productCodes.insert(kNoArticle);
    // Lines written before the products were known: each names a product of the file.
    for (const auto &[code, message] : facts_.missing)
        if (!facts_.productCodes.contains(code))
            return message;
    return {};
}

QVector<QVariantList> MasterFiles::vatCodes()
{
    return rz::db::rows(db_, QStringLiteral("SELECT ") + columnList(vatColumns())
        + QStringLiteral(" FROM IVA I JOIN CLB_PAISES PA ON PA.DESIGNACAO = I.PAIS"));
}

void MasterFiles::vatOfCodes()
{
    // Each code as the table's first entry of the code gives it: of the code's rows, the first
    // by country, type, end and precept (whatever rates the lines carry, they pair with each row
    // alike). The rate is the table's: no line takes it.
    struct Key {
        QString region, type, end, precept;
        bool operator<(const Key &o) const
        {
            return std::tie(region, type, end, precept) < std::tie(o.region, o.type, o.end, o.precept);
        }
    };
    QHash<int, Key> first;
    for (const QVariantList &c : vatCodes()) {
        if (c.value(VatCode).isNull())
            continue;
        const int code = c.value(VatCode).toInt();
        const Key key{textOf(c, VatRegion), textOf(c, VatType), c.value(VatEnd).toString(), textOf(c, VatPrecept)};
        const auto at = first.constFind(code);
        if (at != first.cend() && !(key < *at))
            continue;
        first.insert(code, key);
        VatRow r;
        r.code = code;
        r.rate = c.value(VatRate).isNull() ? 0.0 : num(c, VatRate);
        r.region = key.region.trimmed().toUpper();
        r.type = key.type.trimmed();
        r.end = realDate(c.value(VatEnd));
        r.precept = key.precept;
        facts_.vat.insert(code, r);
    }
}

QString MasterFiles::taxTable(Writer &w)
{
    // The VAT codes of the period's lines at each rate they were used (the pass over the lines
    // gathered the pairs), and the exemption codes of exempt documents (whose lines carry no code
    // of their own) at their code's rate; each with its code's country and type, told apart and
    // in the order of code and rate. A rate missing from a line comes where the database sorts
    // nothing: first on SQLite, last on PostgreSQL.
    const QVector<QVariantList> codes = vatCodes();
    const QVector<QVariantList> &exempt = facts_.exempt;
    facts_.vat.clear();
    const bool missingFirst = rz::db::isSqlite(db_);
    struct Entry {
        int code;
        int order;   // where a missing rate sorts: 0 before the rates, 1 a rate, 2 after them
        double rate;
        QString region, type, end, precept;
        QVariant endValue;
        bool operator<(const Entry &o) const
        {
            return std::tie(code, order, rate, region, type, end, precept)
                < std::tie(o.code, o.order, o.rate, o.region, o.type, o.end, o.precept);
        }
    };
    std::set<Entry> entries;
    const auto add = [&](int code, bool noRate, double rate) {
        for (const QVariantList &c : codes) {
            if (c.value(VatCode).isNull() || c.value(VatCode).toInt() != code)
                continue;
            entries.insert({code, noRate ? (missingFirst ? 0 : 2) : 1, noRate ? 0.0 : rate, textOf(c, VatRegion), textOf(c, VatType),
                            c.value(VatEnd).toString(), textOf(c, VatPrecept), c.value(VatEnd)});
        }
    };
    for (const PeriodFacts::LineRate &l : facts_.lineRates)
        add(l.code, l.noRate, l.rate);
    for (const QVariantList &e : exempt) {
        const int code = e.value(0).toInt();
        for (const QVariantList &c : codes)
            if (!c.value(VatCode).isNull() && c.value(VatCode).toInt() == code)
                add(code, c.value(VatRate).isNull(), num(c, VatRate));
    }
    std::vector<VatRow> rows;
    for (const Entry &e : entries) {
        VatRow r;
        r.code = e.code;
        r.rate = e.rate;
        r.region = e.region.trimmed().toUpper();
        r.type = e.type.trimmed();
        r.end = realDate(e.endValue);
        r.precept = e.precept;
        rows.push_back(r);
    }
    static const QRegularExpression taxCode(QStringLiteral("^(RED|INT|NOR|ISE|OUT|[0-9.]{1,10})$"));
    for (const VatRow &r : rows) {
        if (!taxRegions().contains(r.region) || !taxCode.match(r.type).hasMatch())
            return Export::tr("Código de IVA %1: o país ou o tipo não servem para o ficheiro SAF-T ...").arg(r.code);
        if (!facts_.vat.contains(r.code))
            facts_.vat.insert(r.code, r);
        w.line("  <TaxTable>");
        w.line("    <TaxTableEntry>");
        w.line("     <TaxType>IVA</TaxType>");
        w.element(5, "TaxCountryRegion", r.region);
        w.element(5, "TaxCode", r.type);
        w.line("     <Description>IVA</Description>");
        if (r.end.isValid())
            w.element(5, "TaxExpirationDate", dateForm(r.end));
        w.element(5, "TaxPercentage", twoDecimals(r.rate));
        w.line("   </TaxTableEntry>");
        w.line("  </TaxTable>");
    }
    return {};
}

} // namespace rz::commercial::saft::detail
