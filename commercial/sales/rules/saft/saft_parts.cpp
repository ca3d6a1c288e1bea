/*
 * Supplies the pieces the export's parts share: the SQL fragments that choose documents and lines,
 * the conversions from database values to what the file shows, and the address block. The
 * fragments are joined into larger statements, so they rely on fixed aliases: M for documents, D
 * for their lines, P for postal codes. The period's facts also gather here, as documents are
 * totalled and the rates of lines noted.
 */
#include "saft_parts.h"

#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "commercial/sales/rules/prints/period_documents.h"
#include "saft_writer.h"

namespace rz::commercial::saft::detail {

const QString kUnknown = QStringLiteral("Desconhecido");
const QString kNoArticle = QStringLiteral("Desconhecido-sem-artigo");
const QString kAnnulledLine = QStringLiteral("Documento anulado");
// Stand in for customer 0 when the row has no name.
const QString kFinalConsumer = QStringLiteral("Consumidor final");
const QString kFinalConsumerNif = QStringLiteral("999999990");

const QString &docFilter()
{
    // Each read names one lower and one upper bound of the date, so that SQLite searches the
    // date index from the period's start; PostgreSQL reads the conditions on the columns
    // themselves, so that it knows how many documents a span holds.
    static const QString local = QStringLiteral("M.DATEMI >= :D1 AND M.DATEMI < :D2 AND ")
        + rz::commercial::sales::closedSalesDocument();
    static const QString server = QStringLiteral("M.DATEMI >= :D1 AND M.DATEMI < :D2 AND ")
        + rz::commercial::sales::closedSalesDocumentOnColumns();
    return rz::db::isSqlite(rz::db::club()) ? local : server;
}

const QString &docLineJoin()
{
    // The join carries no condition of its own: without lineFilter() each document would pair with
    // every line. SQLite keeps the order of a CROSS JOIN, so documents are read first and their
    // lines looked up from them.
    static const QString join = QStringLiteral("FACMOVIM M CROSS JOIN FACMOVDET D");
    return join;
}

const QString &lineFilter()
{
    // NULL <> 'S' is not true in SQL, so lines with an empty CANC need their own test to be kept.
    static const QString filter = QStringLiteral(
        "D.TIPDOC = M.TIPDOC AND D.SERIE = M.SERIE AND D.DOCNRO = M.DOCNRO "
        "AND D.TIPOREG IN ('A', 'E') AND (D.CANC IS NULL OR D.CANC <> 'S')");
    return filter;
}

const QString &district()
{
    // MIN keeps the subquery to a single value when several rows match.
    static const QString sql = QStringLiteral(
        "(SELECT MIN(DP.DESIGNACAO) FROM CLB_DIST_PROV_EST DP "
        "WHERE DP.SIGLA = P.DIST_PROV_ESTADO AND DP.CODIGOAREA = P.CODIGOAREA)");
    return sql;
}

QDate realDate(const QVariant &v)
{
    const QDate d = v.toDate();
    // Years up to 1899 count as no date; the tax table then writes no expiration date.
    return d.isValid() && d.year() > 1899 ? d : QDate();
}

QTime timeOf(const QVariant &v)
{
    if (v.isNull())
        return QTime(0, 0);
    // Text holding just a time, such as "14:30:00", is no date-time and is parsed below.
    const QDateTime dt = v.toDateTime();
    if (dt.isValid())
        return dt.time();
    const QTime t = QTime::fromString(v.toString(), Qt::ISODate);
    return t.isValid() ? t : QTime(0, 0);
}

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

QString invoiceNo(const Doc &d)
{
    // Credit notes and credit notices share the code "NC" and number alike: the notices carry
    // "AV" before their series, so that two documents never share a number in the file.
    const QString series = d.tipdoc == QLatin1String("5") ? QStringLiteral("AV") + QString::number(d.serie)
                                                          : QString::number(d.serie);
    // Series 2, number 17 gives "NC 2/17" for type 3 and "NC AV2/17" for type 5.
    return docCode(d.tipdoc) + QLatin1Char(' ') + series + QLatin1Char('/') + QString::number(d.docnro);
}

bool creditType(const QString &tipdoc)
{
    return tipdoc == QLatin1String("3") || tipdoc == QLatin1String("5");
}

Money4 netTotal(qint64 exactUnits)
{
    return Money4::fromUnits(exactUnits).rounded(Rounding::cents());
}

QString columnList(const QStringList &columns)
{
    return columns.join(QStringLiteral(", "));
}

void address(Writer &w, int indent, const QString &detail, const QString &city, const QString &postal,
             const QString &region, const QString &country, bool withRegion)
{
    w.element(indent, "BuildingNumber", std::string_view(" "));
    w.element(indent, "StreetName", std::string_view(" "));
    // Cleaned before the fallback, so text that cleans to nothing still becomes kUnknown.
    w.element(indent, "AddressDetail", fit(orElse(clean(detail), kUnknown), 60));
    w.element(indent, "City", fit(orElse(clean(city), kUnknown), 50));
    w.element(indent, "PostalCode", fit(orElse(postal, kUnknown), 20));
    if (withRegion)
        w.element(indent, "Region", fit(orElse(region, kUnknown), 50));
    w.element(indent, "Country", country);
}

void PeriodFacts::countDocument(bool credit, const Money4 &net)
{
    (credit ? totalDebit : totalCredit) += net.units();
}

void PeriodFacts::noteRate(const LineRate &pair)
{
    // Neither less than the other means equal, so a run of lines with the same pair inserts once.
    // lastRate_ means nothing until the first insert, hence the empty test.
    if (lineRates.empty() || pair < lastRate_ || lastRate_ < pair) {
        lineRates.insert(pair);
        lastRate_ = pair;
    }
}

} // namespace rz::commercial::saft::detail
