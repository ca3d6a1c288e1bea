/*
 * Gathers from the database what a printed sales document shows and hands it over as maps keyed by
 * column or field name. copies is the centre: for each queued copy it reads the header, then adds
 * texts looked up in other tables and the rows from vatRows, spread over numbered fields. lines
 * and formText are separate reads for the document body and the year's settings. Nothing is cached
 * or written, so each call shows the tables as they are at that moment.
 */
#include "commercial/sales/rules/entry/doc_key.h"
#include "invoice_print.h"
#include "commercial/sales/rules/documents/lines.h"

#include <QSqlQuery>
#include <algorithm>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

namespace rz::commercial::sales {

namespace {

// A blank postal code gives an empty text without a query. Callers test for an empty result and
// choose their own fallback.
QString locality(const QSqlDatabase &db, const QString &codpostal)
{
    if (codpostal.trimmed().isEmpty())
        return {};
    return db::scalar(db, QStringLiteral("SELECT LOCALIDADE FROM CLB_CODPOSTAL WHERE CODPOSTAL = :WCODPOSTAL"), {{QStringLiteral(":WCODPOSTAL"), codpostal.trimmed()}})
        .toString();
}

} // namespace

QString SalesDocumentPrintData::typeCaption(const QString &tipdoc)
{
    // The type is trimmed before comparing, so a padded column value still matches; an unknown
    // type gives an empty caption.
    const QString t = tipdoc.trimmed();
    if (t == QLatin1String("1"))
        return tr("FACTURA");
    if (t == QLatin1String("2"))
        return tr("V.DINHEIRO");
    if (t == QLatin1String("3"))
        return tr("N/ CRÉDITO");
    if (t == QLatin1String("4"))
        return tr("NOTA DE DÉBITO");
    if (t == QLatin1String("5"))
        return tr("NOTA DE CRÉDITO");
    return {};
}

QString SalesDocumentPrintData::rateCaption(double rate)
{
    return formatNumber(rate) + QLatin1Char('%');
}

QList<PrintedVatRow> SalesDocumentPrintData::vatRows(const QSqlDatabase &db, const SalesDocKey &doc)
{
    // The left join keeps a VAT row whose code is not in IVA; its PRECEITO is then NULL and the
    // reason comes out empty.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT V.CODIVA, COALESCE(V.TAXIVA, 0), COALESCE(V.VALINCID, 0), COALESCE(V.VALTOTIVA, 0), "
                                          "I.PRECEITO FROM FACMOVIMIVADET V LEFT JOIN IVA I ON I.CODIGO = V.CODIVA "
                                          "WHERE V.TIPDOC = :WTIPDOC AND V.SERIE = :WSERIE AND V.DOCNRO = :WDOCNRO ORDER BY V.CODIVA"),
                           docKeyParams(doc));
    QList<PrintedVatRow> out;
    while (q.next()) {
        PrintedVatRow r;
        r.codiva = q.value(0).toInt();
        r.base = db::money8(q.value(2));
        r.vat = db::money8(q.value(3));
        // Both amounts must be zero for a row to be dropped. An exempt row with base 100 and tax 0
        // stays, as its base and reason have to be printed.
        if (r.base.isZero() && r.vat.isZero())
            continue;
        const double rate = q.value(1).toDouble();
        if (isExemptVat(r.codiva, rate)) {
            r.exempt = true;
            r.caption = tr("Isento");
            r.reason = q.value(4).toString().trimmed();
        } else {
            r.caption = rateCaption(rate);
        }
        out << r;
    }
    return out;
}

QVector<QVariantMap> SalesDocumentPrintData::copies(const QSqlDatabase &db, const QList<QueuedSalesCopy> &queue)
{
    QVector<QVariantMap> out;
    for (const QueuedSalesCopy &c : queue) {
        // The header is read once per copy, not per document, so a document queued under three
        // copy names gives three full records that differ in VIA.
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, MORADA1, MORADA2, CODPOSTAL, CNDPGT, SIGLA, NIF, "
                                              "METEXPEDICAO, VIATURA, LOCALCARGA, DESC_MORADA1, DESC_MORADA2, DESC_CODPOSTAL, DESC_LOCALIDADE, "
                                              "HORASAIDA, VALMERC, VALDESC, VALINCID, VALIVA, VALTOT, OBSERV1, OBSERV2 FROM FACMOVIM "
                                              "WHERE ") + kDocKeyWhere,
                               docKeyParams(c.doc));
        if (!q.next())
            continue;
        QVariantMap m = db::rowMap(q);
        m.insert(QStringLiteral("VIA"), c.via);
        m.insert(QStringLiteral("TITULO"), typeCaption(c.doc.tipdoc));
        const QString codpostal = m.value(QStringLiteral("CODPOSTAL")).toString().trimmed();
        const QString loc = locality(db, codpostal);
        // Postal code 4000-123 with locality Porto prints "4000-123 Porto"; without a known
        // locality the code stands alone.
        m.insert(QStringLiteral("LOCALIDADE"), loc.isEmpty() ? codpostal : codpostal + QLatin1Char(' ') + loc);
        // Payment condition in words: days, description and the discount when there is one.
        QSqlQuery cq = db::exec(db, QStringLiteral("SELECT NRDIAS, DESCRI, PRCDESC FROM CNDPGT WHERE CODIGO = :WCODIGO"),
                                {{QStringLiteral(":WCODIGO"), m.value(QStringLiteral("CNDPGT")).toInt()}});
        QString cond;
        if (cq.next()) {
            // With 30 days, the description DIAS and a discount of 2 this gives "30 DIAS 2%"; with
            // a discount of 0 it ends after the description. An unknown condition code leaves the
            // text empty.
            cond = formatNumber(cq.value(0).toDouble()) + QLatin1Char(' ') + cq.value(1).toString().trimmed();
            if (cq.value(2).toDouble() > 0)
                cond += QLatin1Char(' ') + formatNumber(cq.value(2).toDouble()) + QLatin1Char('%');
        }
        m.insert(QStringLiteral("CONDICAO"), cond);
        // Loading place: none for code 0; the customer's address when the place is gone.
        const int carga = m.value(QStringLiteral("LOCALCARGA")).toInt();
        QString l1, l2, l3;
        // The three texts stay empty for code 0, but the fields are still inserted below, so the
        // form finds CARGA1 to CARGA3 in each record.
        if (carga != 0) {
            QSqlQuery lq = db::exec(db, QStringLiteral("SELECT MORADA1, MORADA2, CODPOSTAL FROM LOCCARGA WHERE CODIGO = :WCODIGO"),
                                    {{QStringLiteral(":WCODIGO"), carga}});
            if (lq.next()) {
                l1 = lq.value(0).toString();
                l2 = lq.value(1).toString();
                const QString cp = lq.value(2).toString().trimmed();
                const QString cl = locality(db, cp);
                // Without a known locality this line is left empty, unlike the customer's
                // LOCALIDADE above, which keeps the bare postal code.
                l3 = cl.isEmpty() ? QString() : cp + QLatin1Char(' ') + cl;
            } else {
                l1 = m.value(QStringLiteral("MORADA1")).toString();
                l2 = m.value(QStringLiteral("MORADA2")).toString();
                // Uses the LOCALIDADE built above, so that field has to be inserted before this
                // point.
                l3 = m.value(QStringLiteral("LOCALIDADE")).toString();
            }
        }
        m.insert(QStringLiteral("CARGA1"), l1);
        m.insert(QStringLiteral("CARGA2"), l2);
        m.insert(QStringLiteral("CARGA3"), l3);
        const QList<PrintedVatRow> vat = vatRows(db, c.doc);
        // The number of VAT rows varies by document, so the form needs this count to know how many
        // VAT<n>_ fields exist.
        m.insert(QStringLiteral("VATCOUNT"), int(vat.size()));
        QStringList reasons;
        bool exempt = false;
        for (const PrintedVatRow &v : vat) {
            exempt = exempt || v.exempt;
            // Two exempt rows with the same precept print it once; the order is that of the VAT
            // codes.
            if (!v.reason.isEmpty() && !reasons.contains(v.reason))
                reasons << v.reason;
        }
        // Three cases: no exempt row gives an empty text, exempt rows without a precept give
        // "Isento", and precepts A and B give "Isento: A; B".
        m.insert(QStringLiteral("ISENCAO"), !exempt ? QString()
                                            : reasons.isEmpty() ? tr("Isento")
                                                                : tr("Isento: %1").arg(reasons.join(QStringLiteral("; "))));
        for (int i = 0; i < vat.size(); ++i) {
            // The list counts from 0 and the fields from 1, so vat[0] fills VAT1_CAPTION,
            // VAT1_BASE and VAT1_VAT.
            const QString p = QStringLiteral("VAT%1_").arg(i + 1);
            m.insert(p + QStringLiteral("CAPTION"), vat[i].caption);
            m.insert(p + QStringLiteral("BASE"), db::param(vat[i].base));
            m.insert(p + QStringLiteral("VAT"), db::param(vat[i].vat));
        }
        out << m;
    }
    return out;
}

QVector<QVariantMap> SalesDocumentPrintData::lines(const QSqlDatabase &db, const SalesDocKey &doc)
{
    // A line with a NULL CANC counts as not cancelled. The maps are keyed by these column names,
    // so renaming or dropping one here changes what the form can read.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DETAIL, GUINRO, TIPOREG, ARTIGO, DESIGNACAO, PRECOVENDA, QUANTID, UNVEND, PRCDESCRI, PRCIVA, "
                                          "VALLIQUIDO FROM FACMOVDET WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO "
                                          "AND COALESCE(CANC, 'N') <> 'S' ORDER BY DETAIL"),
                           docKeyParams(doc));
    return db::rowMaps(q);
}

SalesFormText SalesDocumentPrintData::formText(const QSqlDatabase &db, const QString &ano)
{
    SalesFormText t;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT PRC_DECIMAIS, FCOBSERVFIM1, FCOBSERVFIM2 FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (q.next()) {
        // NULL is tested first because toInt would turn it into 0, which is a valid setting of no
        // decimals. Stored values outside the range are pulled in: 9 becomes 6 and -1 becomes 0.
        t.prcDecimais = q.value(0).isNull() ? 2 : std::clamp(q.value(0).toInt(), 0, 6);
        // The two halves are joined with nothing between them, so a space at the break has to be
        // in the stored text.
        t.closing = q.value(1).toString() + q.value(2).toString();
    }
    return t;
}

} // namespace rz::commercial::sales
