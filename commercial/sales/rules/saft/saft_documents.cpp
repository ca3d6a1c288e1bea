// The sales documents of the file: the period's checks and totals, then every document with its
// lines, read in the file's order a span of dates a statement and written as they come.
#include "saft_documents.h"

#include <QSqlQuery>
#include <algorithm>
#include <cstring>

#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/sqlite_rows.h"
#include "platform/core/statement_watch.h"
#include "commercial/sales/rules/prints/period_documents.h"
#include "saft_codes.h"
#include "saft_parts.h"
#include "saft_reads.h"
#include "saft_writer.h"

namespace rz::commercial::saft::detail {

namespace {

// A row's column, the same from a statement's current row as from a fetched batch's row.
const QVariant &val(const QVariantList &r, int i)
{
    return r.at(i);
}
QVariant val(const rz::db::SqliteRows &q, int i)
{
    return q.value(i);
}
template <typename Row>
QString str(const Row &r, int i)
{
    return val(r, i).toString();
}
QString str(const rz::db::SqliteRows &q, int i)
{
    return q.toString(i);
}
// A whole number column (a document's type among them, '1' to '5') without a value on the way.
qint64 integer(const QVariantList &r, int i)
{
    return r.at(i).toLongLong();
}
qint64 integer(const rz::db::SqliteRows &q, int i)
{
    return q.toLongLong(i);
}
int intAt(const QVariantList &r, int i)
{
    return r.at(i).toInt();
}
int intAt(const rz::db::SqliteRows &q, int i)
{
    return q.toInt(i);
}
double realAt(const QVariantList &r, int i)
{
    return r.at(i).toDouble();
}
double realAt(const rz::db::SqliteRows &q, int i)
{
    return q.toDouble(i);
}
bool nullAt(const QVariantList &r, int i)
{
    return r.at(i).isNull();
}
bool nullAt(const rz::db::SqliteRows &q, int i)
{
    return q.isNull(i);
}

// SQLite keeps a date as the text "2010-03-05" and a date and time as "2010-03-05T14:05:09":
// read by their digits, they give what the value's own reading gives (QDate::fromString), with
// no value on the way. False for any other text or value: the caller reads it as the value.
bool digitsAt(QStringView s, qsizetype at, int n, int *out)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = s[at + i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
    }
    *out = v;
    return true;
}
bool storedDate(QStringView s, QDate *d)
{
    int y = 0, m = 0, day = 0;
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-' || !digitsAt(s, 0, 4, &y) || !digitsAt(s, 5, 2, &m)
        || !digitsAt(s, 8, 2, &day))
        return false;
    *d = QDate(y, m, day);
    return true;
}
bool storedDate(const QVariantList &, int, QDate *)
{
    return false;
}
bool storedDate(const rz::db::SqliteRows &q, int i, QDate *d)
{
    if (!q.isText(i))
        return false;
    const QString s = q.toString(i);
    return s.size() == 10 && storedDate(s, d);
}
// The time of a stored "1899-12-30T09:05:00", as the opening's times are kept (on that day, as
// a local time, the value's reading gives the same time: the day has no change of clock where
// it is read).
bool storedTime(const QVariantList &, int, QTime *)
{
    return false;
}
bool storedTime(const rz::db::SqliteRows &q, int i, QTime *t)
{
    static const QDate kDay(1899, 12, 30);
    static const bool plainDay = QDateTime(kDay, QTime(0, 0)).offsetFromUtc()
        == QDateTime(kDay, QTime(23, 59, 59)).offsetFromUtc();
    if (!plainDay || !q.isText(i))
        return false;
    const QString s = q.toString(i);
    QDate d;
    int h = 0, m = 0, sec = 0;
    if (s.size() != 19 || s[10] != u'T' || s[13] != u':' || s[16] != u':' || !storedDate(s, &d) || d != kDay
        || !digitsAt(s, 11, 2, &h) || !digitsAt(s, 14, 2, &m) || !digitsAt(s, 17, 2, &sec) || h > 23 || m > 59 || sec > 59)
        return false;
    *t = QTime(h, m, sec);
    return true;
}
// A date column that may hold the zero date of old rows or nothing, as realDate reads it.
template <typename Row>
QDate realDateOf(const Row &q, int i)
{
    QDate d;
    if (storedDate(q, i, &d))
        return d.isValid() && d.year() > 1899 ? d : QDate();
    return realDate(val(q, i));
}

// A line's net value (after its discount) in four-decimal units, with the decimals of the line's
// prices: the stored amount read exactly, rounded half away from zero at the fourth decimal on
// either database. A document's net total is their sum rounded to cents, and the file writes
// them so (in cents, where they have more decimals) that they add up to it.
qint64 lineUnits(double netValue)
{
    return rz::toMoney4(rz::Money8::fromDouble(netValue), Rounding::fourDecimals()).units();
}

// The columns of the document stream, each read by its position here: the document's (read once
// a document), then its line's (none for a document without lines). The statement lists them
// from streamColumns().
enum StreamColumn {
    cDatemi, cTipdoc, cSerie, cDocnro, cClinro, cValiva, cAnnulled, cFixedAssets, cExempt, cCodiva, cOpened, cOpenedAt,
    cShip1, cShip2, cShipPostal, cShipCity, cShipRegion, cShipCountry,
    cFromCode, cFrom1, cFrom2, cFromPostal, cFromCity, cFromRegion, cFromCountry,
    cDetail, cTiporeg, cArtigo, cDesignacao, cQuantid, cUnvend, cPreco, cGross, cNet, cPrciva, cLineCodiva,
    cGuinro, cGuidata,
    kStreamColumns
};

const QStringList &streamColumns()
{
    static const QStringList columns = [] {
        QStringList c(kStreamColumns);
        c[cDatemi] = QStringLiteral("M.DATEMI");
        c[cTipdoc] = QStringLiteral("M.TIPDOC");
        c[cSerie] = QStringLiteral("M.SERIE");
        c[cDocnro] = QStringLiteral("M.DOCNRO");
        c[cClinro] = QStringLiteral("M.CLINRO");
        c[cValiva] = QStringLiteral("M.VALIVA");
        c[cAnnulled] = QStringLiteral("CASE WHEN ") + rz::commercial::sales::annulledSalesDocument()
            + QStringLiteral(" THEN 1 ELSE 0 END");
        c[cFixedAssets] = QStringLiteral("M.TIPO_FACTURA");
        c[cExempt] = QStringLiteral("M.ISEIVA");
        c[cCodiva] = QStringLiteral("M.CODIVA");
        c[cOpened] = QStringLiteral("M.DATAABERTURA");
        c[cOpenedAt] = QStringLiteral("M.HORAABERTURA");
        c[cShip1] = QStringLiteral("M.DESC_MORADA1");
        c[cShip2] = QStringLiteral("M.DESC_MORADA2");
        c[cShipPostal] = QStringLiteral("M.DESC_CODPOSTAL");
        c[cShipCity] = QStringLiteral("PT.LOCALIDADE");
        c[cShipRegion] = QStringLiteral("DT.DESIGNACAO");
        c[cShipCountry] = QStringLiteral("CT.SIGLA_NIF");
        c[cFromCode] = QStringLiteral("L.CODIGO");
        c[cFrom1] = QStringLiteral("L.MORADA1");
        c[cFrom2] = QStringLiteral("L.MORADA2");
        c[cFromPostal] = QStringLiteral("L.CODPOSTAL");
        c[cFromCity] = QStringLiteral("PF.LOCALIDADE");
        c[cFromRegion] = QStringLiteral("DF.DESIGNACAO");
        c[cFromCountry] = QStringLiteral("CF.SIGLA_NIF");
        c[cDetail] = QStringLiteral("D.DETAIL");
        c[cTiporeg] = QStringLiteral("D.TIPOREG");
        c[cArtigo] = QStringLiteral("D.ARTIGO");
        c[cDesignacao] = QStringLiteral("D.DESIGNACAO");
        c[cQuantid] = QStringLiteral("D.QUANTID");
        c[cUnvend] = QStringLiteral("D.UNVEND");
        c[cPreco] = QStringLiteral("D.PRECOVENDA");
        c[cGross] = QStringLiteral("D.VALILIQUIDO");
        c[cNet] = QStringLiteral("D.VALLIQUIDO");
        c[cPrciva] = QStringLiteral("D.PRCIVA");
        c[cLineCodiva] = QStringLiteral("D.CODIVA");
        c[cGuinro] = QStringLiteral("D.GUINRO");
        c[cGuidata] = QStringLiteral("D.GUIDATA");
        return c;
    }();
    return columns;
}

// The period's documents with their lines, in the file's order (by date, then type, number and
// series; the lines by their number). A document whose lines were all deleted comes as one row
// without a line.
QString documentStreamSql()
{
    // The district of each address: joined by the document (a subquery in the columns would run
    // once a line).
    static const QString districts = QStringLiteral(
        "(SELECT DP.SIGLA, DP.CODIGOAREA, MIN(DP.DESIGNACAO) AS DESIGNACAO FROM CLB_DIST_PROV_EST DP "
        "GROUP BY DP.SIGLA, DP.CODIGOAREA)");
    return QStringLiteral("SELECT ") + columnList(streamColumns()) + QStringLiteral(
        " FROM FACMOVIM M "
        "LEFT JOIN CLB_CODPOSTAL PT ON PT.CODPOSTAL = M.DESC_CODPOSTAL "
        "LEFT JOIN CLB_PAISES CT ON CT.CODIGO = PT.CODPAIS "
        "LEFT JOIN ") + districts + QStringLiteral(" DT ON DT.SIGLA = PT.DIST_PROV_ESTADO AND DT.CODIGOAREA = PT.CODIGOAREA "
        "LEFT JOIN LOCCARGA L ON L.CODIGO = M.LOCALCARGA "
        "LEFT JOIN CLB_CODPOSTAL PF ON PF.CODPOSTAL = L.CODPOSTAL "
        "LEFT JOIN CLB_PAISES CF ON CF.CODIGO = PF.CODPAIS "
        "LEFT JOIN ") + districts + QStringLiteral(" DF ON DF.SIGLA = PF.DIST_PROV_ESTADO AND DF.CODIGOAREA = PF.CODIGOAREA "
        "LEFT JOIN FACMOVDET D ON ") + lineFilter() + QStringLiteral(" WHERE ") + docFilter() + QStringLiteral(
        " ORDER BY M.DATEMI, M.TIPDOC, M.DOCNRO, M.SERIE, D.DETAIL");
}

// The columns of the pass over the period's lines, each read by its position here: the line's
// document, its net value, whether the document counts in the totals, whether its article left
// the article file, its VAT code and rate.
enum PassColumn { pTipdoc, pSerie, pDocnro, pNet, pCounted, pArticleGone, pCodiva, pPrciva, kPassColumns };

const QStringList &passColumns()
{
    static const QStringList columns = [] {
        QStringList c(kPassColumns);
        c[pTipdoc] = QStringLiteral("M.TIPDOC");
        c[pSerie] = QStringLiteral("M.SERIE");
        c[pDocnro] = QStringLiteral("M.DOCNRO");
        c[pNet] = QStringLiteral("D.VALLIQUIDO");
        c[pCounted] = QStringLiteral("CASE WHEN ") + rz::commercial::sales::countedSalesDocument()
            + QStringLiteral(" THEN 1 ELSE 0 END");
        c[pArticleGone] = QStringLiteral(
            "CASE WHEN D.TIPOREG = 'A' AND COALESCE(D.ARTIGO, '') <> '' AND A.CODIGO IS NULL THEN 1 ELSE 0 END");
        c[pCodiva] = QStringLiteral("D.CODIVA");
        c[pPrciva] = QStringLiteral("D.PRCIVA");
        return c;
    }();
    return columns;
}

template <typename Row>
void readDocument(const Row &q, Doc *d)
{
    d->opened = realDateOf(q, cOpened);
    if (!storedTime(q, cOpenedAt, &d->openedAt))
        d->openedAt = timeOf(val(q, cOpenedAt));
    // The emission's time counts only for a document without the opening's date.
    if (!d->opened.isValid() || !storedDate(q, cDatemi, &d->datemi)) {
        const QVariant emitted = val(q, cDatemi);
        const QDateTime emi = emitted.toDateTime();
        d->datemi = emi.isValid() ? emi.date() : emitted.toDate();
        d->timeEmi = emi.isValid() ? emi.time() : QTime(0, 0);
    }
    d->tipdoc = str(q, cTipdoc);
    d->serie = intAt(q, cSerie);
    d->docnro = integer(q, cDocnro);
    d->clinro = integer(q, cClinro);
    d->valiva = Money4::fromDouble(realAt(q, cValiva));
    d->annulled = intAt(q, cAnnulled) != 0;
    d->fixedAssets = str(q, cFixedAssets) == QLatin1String("S");
    d->exempt = str(q, cExempt) == QLatin1String("S");
    d->codiva = intAt(q, cCodiva);
    d->shipDetail = addressLines(str(q, cShip1), str(q, cShip2));
    d->shipPostal = str(q, cShipPostal).trimmed();
    d->shipCity = str(q, cShipCity);
    d->shipRegion = str(q, cShipRegion);
    d->shipCountry = str(q, cShipCountry).trimmed().toUpper();
    d->shipFromFound = !nullAt(q, cFromCode);
    d->fromDetail = addressLines(str(q, cFrom1), str(q, cFrom2));
    d->fromPostal = str(q, cFromPostal).trimmed();
    d->fromCity = str(q, cFromCity);
    d->fromRegion = str(q, cFromRegion);
    d->fromCountry = str(q, cFromCountry).trimmed().toUpper();
}

template <typename Row>
void readSaftLine(const Row &q, Line *l)
{
    l->detail = intAt(q, cDetail);
    l->article = str(q, cTiporeg) == QLatin1String("A");
    l->artigo = str(q, cArtigo);
    l->designacao = str(q, cDesignacao);
    l->quantid = realAt(q, cQuantid);
    l->unvend = str(q, cUnvend);
    l->preco = realAt(q, cPreco);
    l->gross = Money4::fromDouble(realAt(q, cGross));
    l->units = lineUnits(realAt(q, cNet));
    l->prciva = realAt(q, cPrciva);
    l->codiva = intAt(q, cLineCodiva);
    l->noCode = nullAt(q, cLineCodiva);
    l->noRate = nullAt(q, cPrciva);
    l->guinro = integer(q, cGuinro);
    // The delivery note's date matters only for a line that came from one.
    l->guidata = l->guinro != 0 ? realDateOf(q, cGuidata) : QDate();
}

// "2010-01-10T14:05:09" into out; the count written.
int entryChars(const QDate &d, const QTime &t, char *out)
{
    int n = dateChars(d, out);
    const int h = t.hour(), m = t.minute(), s = t.second();
    const char time[9] = {'T', char('0' + h / 10), char('0' + h % 10), ':', char('0' + m / 10), char('0' + m % 10), ':',
                          char('0' + s / 10), char('0' + s % 10)};
    std::memcpy(out + n, time, sizeof time);
    return n + int(sizeof time);
}

} // namespace

SalesDocuments::SalesDocuments(const QSqlDatabase &db, PeriodReads &reads, PeriodFacts &facts)
    : db_(db), reads_(reads), facts_(facts)
{
}

QString SalesDocuments::unfinishedDocuments()
{
    constexpr int kNamed = 10;
    // A read over the whole period: watched (the screen lives and a stop is heard while it runs).
    const QVector<QVariantList> rows = rz::db::rows(db_, QStringLiteral(
        "SELECT M.TIPDOC, M.SERIE, M.DOCNRO FROM FACMOVIM M WHERE M.DATEMI >= :D1 AND M.DATEMI < :D2 AND ")
        + rz::commercial::sales::unfinishedSalesDocument() + QStringLiteral(" ORDER BY M.TIPDOC, M.SERIE, M.DOCNRO"),
        reads_.periodParams());
    QStringList numbers;
    int count = 0;
    for (const QVariantList &row : rows) {
        if (++count > kNamed)
            continue;
        Doc d;
        d.tipdoc = row.value(0).toString();
        d.serie = row.value(1).toInt();
        d.docnro = row.value(2).toLongLong();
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

void SalesDocuments::linePass()
{
    // The net totals of the documents that are not annulled or cancelled (the status "N"), each
    // its lines' amounts rounded to cents as its invoice writes it, so that the totals have two
    // decimals and are the sums of the documents' own. The lines come each document's together.
    // The same pass
    // looks for articles that left the article file, which the master files then read, and
    // gathers the VAT codes and rates of the tax table.
    const QString sql = QStringLiteral("SELECT ") + columnList(passColumns()) + QStringLiteral(" FROM ")
        + docLineJoin() + QStringLiteral(" LEFT JOIN ARTIGOSCLS A ON A.CODIGO = D.ARTIGO WHERE ") + docFilter()
        + QStringLiteral(" AND ") + lineFilter()
        // SQLite reads each span in the order of the date index (nothing sorted); PostgreSQL the
        // whole period in the keys' order. Either way a document's lines come together.
        + (rz::db::isSqlite(db_) ? QStringLiteral(" ORDER BY M.DATEMI, M.TIPDOC, M.SERIE, M.DOCNRO")
                                 : QStringLiteral(" ORDER BY M.TIPDOC, M.SERIE, M.DOCNRO"));
    qint64 tipdoc = 0, serie = 0, docnro = 0, exact = 0, rows = 0;
    bool any = false, counted = false;
    const auto documentDone = [&] {
        if (any && counted)
            facts_.countDocument(tipdoc == 3 || tipdoc == 5, netTotal(exact));
    };
    const auto each = [&](const auto &q) {
        const qint64 nro = integer(q, pDocnro), s = integer(q, pSerie), t = integer(q, pTipdoc);
        if (!any || nro != docnro || s != serie || t != tipdoc) {
            documentDone();
            tipdoc = t;
            serie = s;
            docnro = nro;
            exact = 0;
            counted = integer(q, pCounted) != 0;
            any = true;
        }
        if (counted)
            exact += lineUnits(realAt(q, pNet));
        facts_.articlesGone = facts_.articlesGone || integer(q, pArticleGone) != 0;
        if (!nullAt(q, pCodiva)) {
            const bool noRate = nullAt(q, pPrciva);
            facts_.noteRate({int(integer(q, pCodiva)), noRate, noRate ? 0.0 : realAt(q, pPrciva)});
        }
        if (++rows % 4096 == 0)
            reads_.hearStop();
        return true;
    };
    reads_.forEachRow(sql, facts_.entries, each, each);
    reads_.hearStop();
    documentDone();
}

QString SalesDocuments::documentsAside(Writer &w)
{
    reads_.report(0, facts_.entries);
    reads_.hearStop();
    w.beginAside();
    const QString stop = invoices(w);
    w.endAside();
    // A line whose article the article file lacks: the products read which left it.
    facts_.articlesGone = !facts_.missing.empty();
    return stop;
}

QString SalesDocuments::invoices(Writer &w)
{
    // Every document and line in the file's order: rows come as they are written, nothing held
    // but the document being written and the rows of one read.
    const QString sql = documentStreamSql();
    Doc d;
    std::vector<Line> docLines;
    bool inDocument = false;
    QString stop;
    const auto each = [&](const auto &q) {
        const qint64 docnro = integer(q, cDocnro);
        if (!inDocument || docnro != d.docnro || intAt(q, cSerie) != d.serie || str(q, cTipdoc) != d.tipdoc) {
            if (inDocument) {
                stop = invoice(w, d, docLines);
                if (!stop.isEmpty())
                    return false;
                reads_.rowWritten(documents, facts_.entries);
            }
            readDocument(q, &d);
            docLines.clear();
            inDocument = true;
        }
        if (!nullAt(q, cDetail)) {
            docLines.emplace_back();
            readSaftLine(q, &docLines.back());
        }
        return true;
    };
    const bool whole = reads_.forEachRow(sql, facts_.entries, each, each);
    if (!whole)
        return stop;
    if (inDocument) {
        if (const QString stop = invoice(w, d, docLines); !stop.isEmpty())
            return stop;
        reads_.rowWritten(documents, facts_.entries);
    }
    return {};
}

void SalesDocuments::invoiceHead(Writer &w, const Doc &d, const QString &number, bool credit)
{
    QString type = docCode(d.tipdoc);
    if (d.fixedAssets)
        type = credit ? QStringLiteral("DA") : QStringLiteral("AA");
    w.line("   <Invoice>");
    w.element(4, "InvoiceNo", number);
    // A cancelled document, and one closed without values, are annulled ("A"); any other closed
    // document is normal ("N"), a negative total included.
    w.line(d.annulled ? "    <InvoiceStatus>A</InvoiceStatus>" : "    <InvoiceStatus>N</InvoiceStatus>");
    w.line("    <Hash>0</Hash>");
    w.line("    <HashControl> </HashControl>");
    w.integerElement(4, "Period", d.datemi.month());
    w.dateElement(4, "InvoiceDate", d.datemi);
    w.element(4, "InvoiceType", type);
    w.line("    <SelfBillingIndicator>0</SelfBillingIndicator>");
    char entry[kNumberChars];
    const int entryLength = d.opened.isValid() ? entryChars(d.opened, d.openedAt, entry) : entryChars(d.datemi, d.timeEmi, entry);
    w.element(4, "SystemEntryDate", std::string_view(entry, std::size_t(entryLength)));
    w.integerElement(4, "CustomerID", d.clinro);
    if (d.tipdoc == QLatin1String("1") || d.tipdoc == QLatin1String("2") || d.tipdoc == QLatin1String("3")) {
        auto ship = [&](const char *start, const char *end, const QString &detail, const QString &city,
                        const QString &postal, const QString &region, const QString &country) {
            w.line(start);
            w.line("     <DeliveryID> </DeliveryID>");
            w.line("     <Address>");
            // An empty district leaves the optional region out.
            address(w, 6, detail, city, postal, region, countryCodes().contains(country) ? country : kUnknown,
                    !region.trimmed().isEmpty());
            w.line("     </Address>");
            w.line(end);
        };
        // A delivery address or loading place that is not there leaves its element out.
        if (!clean(d.shipDetail).trimmed().isEmpty() || !d.shipPostal.isEmpty())
            ship("    <ShipTo>", "    </ShipTo>", d.shipDetail, d.shipCity, d.shipPostal, d.shipRegion, d.shipCountry);
        if (d.shipFromFound)
            ship("    <ShipFrom>", "    </ShipFrom>", d.fromDetail, d.fromCity, d.fromPostal, d.fromRegion, d.fromCountry);
    }
}

QString SalesDocuments::invoice(Writer &w, const Doc &d, const std::vector<Line> &docLines)
{
    const QString number = invoiceNo(d);
    if (!facts_.customers.contains(d.clinro))
        return Export::tr("O cliente %1 do documento %2 não está no ficheiro SAF-T ...").arg(d.clinro).arg(number);
    ++documents;
    // A document annulled by deleting its lines keeps its number in the file with one line of
    // no value that says so.
    static const std::vector<Line> annulled = [] {
        Line l;
        l.detail = 1;
        l.designacao = kAnnulledLine;
        return std::vector<Line>{l};
    }();
    const std::vector<Line> &ls = docLines.empty() ? annulled : docLines;
    const bool credit = creditType(d.tipdoc);
    invoiceHead(w, d, number, credit);
    // The amounts written. The net total is the lines' exact sum rounded to cents (the closing's
    // base); lines of more decimals than cents are written in cents, the remainder on the largest,
    // so that the document's lines add up to its net total.
    qint64 exact = 0;
    bool subCent = false;
    for (const Line &l : ls) {
        exact += l.units;
        subCent = subCent || l.units % 100 != 0;
    }
    const Money4 net = netTotal(exact);
    // Read once, the control totals add up as the documents come: those not annulled, each its
    // net total.
    if (facts_.oneRead && !d.annulled)
        facts_.countDocument(credit, net);
    std::size_t largest = 0;
    qint64 written = 0;
    if (subCent) {
        for (std::size_t i = 0; i < ls.size(); ++i) {
            const qint64 amount = Money4::fromUnits(ls[i].units).rounded(Rounding::cents()).units();
            written += amount;
            if (qAbs(amount) > qAbs(Money4::fromUnits(ls[largest].units).rounded(Rounding::cents()).units()))
                largest = i;
        }
    }
    for (std::size_t i = 0; i < ls.size(); ++i) {
        qint64 amount = subCent ? Money4::fromUnits(ls[i].units).rounded(Rounding::cents()).units() : ls[i].units;
        if (subCent && i == largest)
            amount += net.units() - written;
        if (const QString stop = invoiceLine(w, d, ls[i], amount, subCent, credit, number); !stop.isEmpty())
            return stop;
    }
    w.line("     <DocumentTotals>");
    // The totals in cents: the net total (above), the tax the document's VAT, the gross total
    // both. IRS withheld is no part of it.
    const Money4 tax = d.valiva.rounded(Rounding::cents());
    w.unitsElement(6, "TaxPayable", tax.units(), 2);
    w.unitsElement(6, "NetTotal", net.units(), 2);
    w.unitsElement(6, "GrossTotal", (net + tax).units(), 2);
    w.line("     </DocumentTotals>");
    w.line("   </Invoice>");
    return {};
}

QString SalesDocuments::invoiceLine(Writer &w, const Doc &d, const Line &l, qint64 amount, bool subCent, bool credit,
                         const QString &number)
{
    ++lines;
    QString code = l.artigo.trimmed();
    const bool named = l.article && !code.isEmpty();
    if (!named)
        code = kNoArticle;
    if (!facts_.productCodes.contains(code)) {
        const auto message = [&] {
            return Export::tr("O artigo %1 do documento %2 não está no ficheiro SAF-T ...").arg(l.artigo, number);
        };
        if (!facts_.oneRead)
            return message();
        // Read once, the products that follow the article file's are not written yet: an
        // article that left the file comes among them, else the first such line stops the run.
        if (named && !facts_.missingSeen.contains(code)) {
            facts_.missingSeen.insert(code);
            facts_.missing.emplace_back(code, message());
        }
    }
    // The tax table's pairs of code and rate, as the pass over the lines gathers them.
    if (facts_.oneRead && !l.noCode)
        facts_.noteRate({l.codiva, l.noRate, l.noRate ? 0.0 : l.prciva});
    const QString design = fit(orElse(clean(l.designacao), kUnknown), 60);
    w.line("    <Line>");
    w.integerElement(5, "LineNumber", l.detail);
    w.element(5, "ProductCode", code);
    w.element(5, "ProductDescription", design);
    w.generalElement(5, "Quantity", l.quantid);
    w.element(5, "UnitOfMeasure", fit(orElse(l.unvend, QStringLiteral(" ")), 20));
    w.generalElement(5, "UnitPrice", l.preco);
    w.dateElement(5, "TaxPointDate", l.guinro != 0 && l.guidata.isValid() ? l.guidata : d.datemi);
    w.element(5, "Description", design);
    // The net amount: the line's discount is its settlement amount below.
    w.unitsElement(5, credit ? "DebitAmount" : "CreditAmount", amount);
    lineTax(w, d, l);
    // The discount in the amount's own units: amount + discount is the line's gross value, to
    // the last decimal of its prices, or in cents where the amounts are (at least two decimals
    // shown).
    w.unitsElement(5, "SettlementAmount", (subCent ? l.gross.rounded(Rounding::cents()) : l.gross).units() - amount, 2);
    w.line("     </Line>");
    return {};
}

void SalesDocuments::lineTax(Writer &w, const Doc &d, const Line &l)
{
    // The line's VAT: an exempt document's exemption code, else the line's own code.
    const bool byDocument = d.exempt && d.codiva > 0;
    const int searched = byDocument ? d.codiva : l.codiva;
    if (searched == 0)
        return;
    const auto v = facts_.vat.constFind(searched);
    if (v == facts_.vat.cend()) {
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
        return;
    }
    const double rate = byDocument ? v->rate : l.prciva;
    w.line("     <Tax>");
    w.line("      <TaxType>IVA</TaxType>");
    w.element(6, "TaxCountryRegion", v->region);
    w.element(6, "TaxCode", v->type);
    w.twoDecimalsElement(6, "TaxPercentage", rate);
    w.line("     </Tax>");
    if (rate == 0 && !v->precept.trimmed().isEmpty())
        w.element(5, "TaxExemptionReason", fit(v->precept, 60));
}

} // namespace rz::commercial::saft::detail
