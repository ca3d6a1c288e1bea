/*
 * Lays out the printed form of an advance, as a receipt or as a payment advice. Each map in the
 * copies is a row of the report, and setUpCopies groups the rows so that each copy is a document
 * of its own. The group header carries letterhead, number and addressee, the detail says what was
 * paid and why, and the group footer closes the document.
 */
#include "treasury/advances/screens/advance_print.h"

#include <functional>

#include "platform/core/sql_values.h"
#include "platform/report/document_copies.h"
#include "platform/report/letterhead.h"
#include "platform/report/report.h"

namespace rz::treasury::advances {

using namespace rz::report;

namespace {

} // namespace

// The caller owns the report returned. The kind must match the rows, because it decides which
// columns are read: RECIBO, CLIENTE and DATDOCLIQ for receipts, AVISOPAG, FORNECEDOR and LIQDOCDAT
// for advices.
std::unique_ptr<Report> advanceCopiesReport(const QVector<QVariantMap> &copies, IssueKind kind)
{
    const bool receipts = kind == IssueKind::Receipts;
    auto r = std::make_unique<Report>(receipts ? QStringLiteral("Emissão Recibo") : QStringLiteral("Emissão Avisos de Pagamento"));
    r->setSource(RowsSource::fromMaps(copies));
    // Every queued copy is a document of its own: a new page, pages numbered from 1.
    Group &g = setUpCopies(*r);
    const double W = r->contentWidth();   // 190

    Band &h = g.header(64);
    // Receipts read the bold flag of each line; advices bold and italic.
    addDocumentLetterhead(*r, h, receipts ? LetterheadRule::BoldOnly : LetterheadRule::Full);

    h.field({W - 70, 0, 70, 6}, QStringLiteral("VIA")).size(8).right();
    // Three boxes, 34 + 31 + 31 = 96 wide, end flush with the right edge: they start at 190 - 96 =
    // 94.
    const double bx = W - 96;
    const QString docName = receipts ? QStringLiteral("RECIBO") : QStringLiteral("AV.PAGAMENTO");
    // The lambdas may run after this function has returned, so they capture by value.
    captionBox(h, bx, 7, 34, QStringLiteral("Documento"), [docName](const Context &) { return docName; }, true);
    // A string literal lasts for the whole program, so the lambda below can keep the bare pointer.
    const char *number = receipts ? "RECIBO" : "AVISOPAG";
    captionBox(h, bx + 34, 7, 31, QStringLiteral("Número"), [number](const Context &c) { return fieldText(c, number); }, true);
    captionBox(h, bx + 65, 7, 31, QStringLiteral("Data Emissão"),
               [](const Context &c) { return formatValue(c.value(QStringLiteral("DATEMI")), Format::Date); });

    addAddressee(*r, h, 100, receipts ? QStringLiteral("Cliente Nº") : QStringLiteral("Fornec. Nº"), receipts ? "CLIENTE" : "FORNECEDOR");

    Band &d = r->detail(54);
    d.label({0, 2, 60, 5}, QStringLiteral("Exmos. Senhores,"));
    if (receipts) {
        d.label({0, 9, 44, 5}, QStringLiteral("Acusamos a recepção de  : "));
        d.field({45, 9, 60, 5}, QStringLiteral("LIQDESCRI")).bold();
        d.label({108, 9, 20, 5}, QStringLiteral("com o nº : "));
        d.field({128, 9, 62, 5}, QStringLiteral("NROCHQ"));
        d.label({0, 15, 27, 5}, QStringLiteral("c/ emissão em : "));
        d.date({27, 15, 22, 5}, QStringLiteral("DATDOCLIQ"));
        d.label({108, 15, 25, 5}, QStringLiteral("no valor de : "));
        d.money({133, 15, 30, 5}, QStringLiteral("VALTOT")).bold();
        d.label({0, 21, 80, 5}, QStringLiteral("para o seguinte efeito :"));
    } else {
        d.label({0, 9, 30, 5}, QStringLiteral("Junto enviamos : "));
        d.field({30, 9, 75, 5}, QStringLiteral("LIQDESCRI")).bold();
        d.label({108, 9, 20, 5}, QStringLiteral("com o nº : "));
        d.field({128, 9, 62, 5}, QStringLiteral("NROCHQ"));
        d.label({0, 15, 27, 5}, QStringLiteral("c/ emissão em : "));
        d.date({27, 15, 22, 5}, QStringLiteral("LIQDOCDAT"));
        d.label({52, 15, 32, 5}, QStringLiteral("c/ vencimento em : "));
        d.date({84, 15, 22, 5}, QStringLiteral("DATVENCLIQ"));
        d.label({108, 15, 25, 5}, QStringLiteral("no valor de : "));
        // An expression instead of a money field, because the euro sign is printed after the
        // amount.
        d.expr({133, 15, 40, 5}, [](const Context &c) {
            return db::money4(c.value(QStringLiteral("VALTOT"))).toString(2) + QStringLiteral(" € ");
        }).bold();
        d.label({0, 21, 80, 5}, QStringLiteral("para o seguinte efeito : "));
    }
    // The box spans 27 to 41 and frames both observation lines, the second ending at 39. The VAT
    // line starts below it at 43, so moving one means moving the others.
    d.box({0, 27, W, 14}, 0.2);
    d.field({2, 28.5, W - 4, 5}, QStringLiteral("OBSERV1"));
    d.field({2, 34, W - 4, 5}, QStringLiteral("OBSERV2"));
    d.field({0, 43, W, 5}, QStringLiteral("VATLINE"));

    Band &f = g.footer(24);
    addSignOff(f, 4);
    addStandardFooter(*r);
    return r;
}

} // namespace rz::treasury::advances
