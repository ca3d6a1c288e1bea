/*
 * Builds the printed customer receipt and sends finished reports out. receiptCopiesReport turns
 * the rows of the queued copies into a report: the group header carries the letter and the column
 * captions, the detail lines are read from the database per receipt, and the group footer carries
 * the totals. deliverReport lays a report out and passes the pages to the preview or the printer.
 * Since the lines come through a callback, a database error can surface at layout, after the
 * report was built without trouble.
 */
#include "treasury/accounts/screens/receipts/receipt_print.h"

#include <QPrinterInfo>

#include "platform/core/db.h"
#include "platform/report/columns.h"
#include "platform/report/document_copies.h"
#include "platform/report/letterhead.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "treasury/accounts/rules/receipts/receipt_print.h"

namespace rz::treasury::accounts {

using namespace rz::report;

bool deliverReport(Report &r, IssueOutput output, QWidget *parent)
{
    Document doc;
    // The layout runs the line query of each receipt, so a database error is caught here, before
    // any page has gone out.
    try {
        doc = r.layout();
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return false;
    }
    // Asked only after the layout, so a report that cannot be laid out gives false here too.
    if (issueOutputAnswer)
        return issueOutputAnswer(doc, output);
    if (output == IssueOutput::Printer)
        return printDocument(doc, parent, QPrinterInfo::defaultPrinter().isNull());
    return previewDelivered(std::move(doc), parent);
}

namespace {

} // namespace

std::unique_ptr<Report> receiptCopiesReport(const QVector<QVariantMap> &copies)
{
    auto r = std::make_unique<Report>(QStringLiteral("Emissão Recibos"));
    r->setSource(RowsSource::fromMaps(copies));
    // Every queued copy is a document of its own: a new page, pages numbered from 1.
    Group &g = setUpCopies(*r);
    const double W = r->contentWidth();   // 190

    Band &h = g.header(104);
    addDocumentLetterhead(*r, h, LetterheadRule::BoldOnly);

    h.field({W - 70, 0, 70, 6}, QStringLiteral("VIA")).bold().size(11).right();
    // The three caption boxes are 30 wide each and end at the right margin: with W at 190 they
    // start at 100, 130 and 160.
    const double bx = W - 90;
    captionBox(h, bx, 8, 30, QStringLiteral("Documento"), [](const Context &) { return QStringLiteral("RECIBO"); }, true);
    captionBox(h, bx + 30, 8, 30, QStringLiteral("Número"), [](const Context &c) { return fieldText(c, "RECIBO"); }, true);
    captionBox(h, bx + 60, 8, 30, QStringLiteral("Data Emissão"),
               [](const Context &c) { return formatValue(c.value(QStringLiteral("DATEMI")), Format::Date); });

    addAddressee(*r, h, 100, QStringLiteral("Cliente Nº"), "CLIENTE");

    h.label({0, 66, 60, 5}, QStringLiteral("Exmos. Senhores,"));
    h.label({0, 72, 44, 5}, QStringLiteral("Acusamos a recepção de  : "));
    h.field({45, 72, 43, 5}, QStringLiteral("LIQDESCRI")).bold();
    h.label({90, 72, 20, 5}, QStringLiteral("com o nº : "));
    h.field({110, 72, 40, 5}, QStringLiteral("NROCHQ"));
    h.label({0, 77, 27, 5}, QStringLiteral("c/ emissão em : "));
    h.date({27, 77, 22, 5}, QStringLiteral("DATDOCLIQ"));
    h.label({52, 77, 32, 5}, QStringLiteral("c/ vencimento em : "));
    h.date({84, 77, 22, 5}, QStringLiteral("DATVENCLIQ"));
    h.label({110, 77, 25, 5}, QStringLiteral("no valor de : "));
    h.money({135, 77, 30, 5}, QStringLiteral("VALTOT")).bold();
    h.label({0, 82, W, 5}, QStringLiteral("para liquidação dos documentos abaixo discriminados."));

    // Offset, width, caption, field and format. One list serves both the headings and the detail
    // fields, which keeps them aligned; the last column starts at 166 and is 24 wide, ending at
    // 190, the full width.
    const QList<Column> cols = {{0, 28, "DOCUMENTO", "TIPODESCRI", Format::Text},
                                {28, 18, "NÚMERO", "DOCNRO", Format::Integer},
                                {48, 22, "DATA EMISSÃO", "DATEMI", Format::Date},
                                {71, 22, "DATA VENCIM.", "DATVENC", Format::Date},
                                {93, 29, "VALOR DOCUMENTO", "VALDOC", Format::Money},
                                {122, 22, "LIQUIDADO", "VALPAG", Format::Money},
                                {144, 22, "DESCONTO", "VALDESC", Format::Money},
                                {166, 24, "P/ LIQUIDAR", "APAGAR", Format::Money}};
    addColumnHeadings(h, cols, 93, 5, 6.5);
    h.hline(99, 0, W, 0.3);

    // Called with the copy's row, whose RECIBO selects the lines. Two copies of one receipt
    // therefore each read their lines.
    SubDetail &sd = r->addSubDetail([](const Row &m) {
        return RowsSource::fromMaps(ReceiptIssue::lines(db::club(), m.value(QStringLiteral("RECIBO")).toInt()));
    });
    addColumnFields(sd.detail(5), cols, 5, 8);

    // The totals are fields printed as they stand; nothing is added up from the lines here.
    Band &f = g.footer(40);
    f.hline(1, 0, W, 0.3);
    f.label({110, 3, 35, 5}, QStringLiteral("Descontos "));
    f.label({145, 3, 8, 5}, QStringLiteral(" € "));
    f.money({153, 3, 37, 5}, QStringLiteral("VALDESC"));
    f.label({110, 9, 35, 6}, QStringLiteral("Total Docum.")).bold().size(10);
    f.label({145, 9, 8, 6}, QStringLiteral(" € ")).bold().size(10);
    f.money({153, 9, 37, 6}, QStringLiteral("VALTOT")).bold().size(10);
    addSignOff(f, 20);
    addStandardFooter(*r);
    return r;
}

} // namespace rz::treasury::accounts
