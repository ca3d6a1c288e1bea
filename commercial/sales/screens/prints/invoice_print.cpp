/*
 * Lays out sales invoices and notices copy by copy and runs the printing of one document.
 * salesDocumentReport builds the report from copies already read, while the lines of a copy are
 * queried as its page is reached. The header, line and footer hooks share one FormState: the
 * header stores the copy shown, the line source resets the counters, the line band counts and
 * sums, and the footer compares them to choose between a carried sum and the totals.
 * printSalesDocument goes around this: it queues the copies, lays them out, delivers them, marks
 * the document printed and empties the queue.
 */
#include "invoice_print.h"

#include <QCoreApplication>


#include "commercial/sales/rules/prints/invoice_print.h"
#include "commercial/sales/screens/prints/sales_copy_header.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/session.h"
#include "platform/report/columns.h"
#include "platform/report/preview.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

using namespace rz::report;

namespace {

struct SalesDocumentForm {
    Q_DECLARE_TR_FUNCTIONS(SalesDocumentForm)
};

// A stored amount as printed: read through the column edge, shown in cents.
QString money(const QVariant &stored) { return formatValor(db::money8(stored)); }

// What the hooks of one layout share: the copy being printed and its running sum.
struct FormState {
    QVariantMap copy;
    // Sum of VALLIQUIDO over the lines printed so far in this copy, kept to four decimals and
    // rounded to cents only when shown.
    Money4 carried;
    int lines = 0;
    int printed = 0;
    // A copy without lines counts as finished at once (0 >= 0), so its first page already carries
    // the totals.
    bool finished() const { return printed >= lines; }
};

// A value of the copy on the page (a header printed again on a further page has no row of its
// own: it shows the copy kept).
using CopyValue = std::function<QVariant(const QString &)>;

// The invoice's block under the header: payment condition, departure time, loading and unloading
// places, dispatch and vehicle. Returns where the lines' headings go.
double addInvoiceBlock(Band &h, const CopyValue &V, double W)
{
    // F returns a closure holding its own copies of V and the field name, because the text is
    // asked for at layout time, after this function has returned.
    const auto F = [V](const QString &f) { return [V, f](const Context &) { return V(f).toString(); }; };
    h.expr({0, 68, 100, 4.5}, [V](const Context &) { return SalesDocumentForm::tr("Cond. Pagamento : ") + V(QStringLiteral("CONDICAO")).toString(); });
    // The departure time only when the document has one.
    h.expr({102, 68, W - 102, 4.5}, [V](const Context &) {
        const QDateTime t = V(QStringLiteral("HORASAIDA")).toDateTime();
        return t.isValid() ? SalesDocumentForm::tr("Hora Saída : ") + t.time().toString(QStringLiteral("HH:mm")) : QString();
    });
    h.label({0, 73, 95, 4.5}, SalesDocumentForm::tr("Local de Carga")).bold();
    h.expr({0, 77.5, 95, 4.5}, F(QStringLiteral("CARGA1")));
    h.expr({0, 82, 95, 4.5}, F(QStringLiteral("CARGA2")));
    h.expr({0, 86.5, 95, 4.5}, F(QStringLiteral("CARGA3")));
    h.label({100, 73, W - 100, 4.5}, SalesDocumentForm::tr("Local de Descarga")).bold();
    h.expr({100, 77.5, W - 100, 4.5}, F(QStringLiteral("DESC_MORADA1")));
    h.expr({100, 82, W - 100, 4.5}, F(QStringLiteral("DESC_MORADA2")));
    h.expr({100, 86.5, W - 100, 4.5}, [V](const Context &) {
        return (V(QStringLiteral("DESC_CODPOSTAL")).toString().trimmed() + QLatin1Char(' ') + V(QStringLiteral("DESC_LOCALIDADE")).toString().trimmed())
            .trimmed();
    });
    h.expr({0, 92, 95, 4.5}, [V](const Context &) { return SalesDocumentForm::tr("Expedição : ") + V(QStringLiteral("METEXPEDICAO")).toString(); });
    h.expr({100, 92, W - 100, 4.5}, [V](const Context &) { return SalesDocumentForm::tr("Viatura : ") + V(QStringLiteral("VIATURA")).toString(); });
    return 100;
}

// The columns of the lines; quantities, prices, rates and values are numbers: they stand at the right.
QList<Column> lineColumns(bool invoice, double W)
{
    const Format N = Format::Number;
    // The last column takes what is left of W: with the 196 mm left between the side margins it is
    // 196 - 175 = 21 mm wide here and 196 - 168 = 28 mm on a notice. The field names matter beyond
    // the data, since addLines picks the format of a cell by them.
    if (invoice)
        return {{0, 16, SalesDocumentForm::tr("G.Remessa"), QStringLiteral("GUINRO")},       {17, 26, SalesDocumentForm::tr("Código Artigo"), QStringLiteral("ARTIGO")},
                {44, 62, SalesDocumentForm::tr("Designação"), QStringLiteral("DESIGNACAO")}, {107, 20, SalesDocumentForm::tr("Quantidade"), QStringLiteral("QUANTID"), N},
                {128, 20, SalesDocumentForm::tr("Preço"), QStringLiteral("PRECOVENDA"), N},  {149, 14, SalesDocumentForm::tr("Descto"), QStringLiteral("PRCDESCRI")},
                {164, 10, SalesDocumentForm::tr("Iva %"), QStringLiteral("PRCIVA"), N},      {175, W - 175, SalesDocumentForm::tr("Valor Líquido"), QStringLiteral("VALLIQUIDO"), N}};
    return {{0, 30, SalesDocumentForm::tr("ARTIGO"), QStringLiteral("ARTIGO")},         {31, 95, SalesDocumentForm::tr("DESIGNAÇÃO"), QStringLiteral("DESIGNACAO")},
            {127, 25, SalesDocumentForm::tr("PREÇO"), QStringLiteral("PRECOVENDA"), N}, {153, 14, SalesDocumentForm::tr("IVA %"), QStringLiteral("PRCIVA"), N},
            {168, W - 168, SalesDocumentForm::tr("VAL.LÍQUIDO"), QStringLiteral("VALLIQUIDO"), N}};
}

// The lines of each copy, read as its page asks; a price of 0 (a text line) prints no price and
// no value. Each line printed adds its value to the copy's running sum.
void addLines(Report &r, const QList<Column> &cols, int dec, const std::shared_ptr<FormState> &state)
{
    // Called for a copy's row, so a document printed in three copies has its lines read three
    // times. The key comes from the copy's own TIPDOC, SERIE and DOCNRO.
    SubDetail &sd = r.addSubDetail([state](const Row &m) {
        SalesDocKey k{m.value(QStringLiteral("TIPDOC")).toString().trimmed(), m.value(QStringLiteral("SERIE")).toInt(), m.value(QStringLiteral("DOCNRO")).toInt()};
        const QVector<QVariantMap> lines = SalesDocumentPrintData::lines(db::club(), k);
        // The counters restart with the copy's lines; without this, the sum of one copy would be
        // carried into the next and finished() would compare against the wrong number of lines.
        state->carried = Money4();
        state->lines = int(lines.size());
        state->printed = 0;
        return RowsSource::fromMaps(lines);
    });
    Band &d = sd.detail(4.5);
    const auto textLine = [](const Context &ctx) { return ctx.value(QStringLiteral("PRECOVENDA")).toDouble() == 0; };
    for (const Column &c : cols) {
        if (c.field == QLatin1String("PRECOVENDA") || c.field == QLatin1String("VALLIQUIDO")) {
            const QString f = c.field;
            d.expr({c.x, 0, c.w, 4.5}, [f, dec, textLine](const Context &ctx) {
                return textLine(ctx) ? QString() : formatValue(ctx.value(f), Format::Number, dec);
            }).right().size(8);
        } else if (c.field == QLatin1String("QUANTID")) {
            d.expr({c.x, 0, c.w, 4.5}, [textLine](const Context &ctx) {
                return textLine(ctx) ? QString()
                                     : formatValue(ctx.value(QStringLiteral("QUANTID")), Format::Number, 2) + QLatin1Char(' ') +
                                           ctx.value(QStringLiteral("UNVEND")).toString().trimmed();
            }).right().size(8);
        } else if (c.field == QLatin1String("GUINRO")) {
            // A line without a delivery note leaves the column empty.
            d.field({c.x, 0, c.w, 4.5}, c.field, Format::Integer).blankZero().size(8);
        } else if (c.field == QLatin1String("PRCIVA")) {
            // An exempt line says so; a text line (no price) says nothing.
            d.expr({c.x, 0, c.w, 4.5}, [textLine](const Context &ctx) {
                if (textLine(ctx))
                    return QString();
                const double rate = ctx.value(QStringLiteral("PRCIVA")).toDouble();
                // A zero rate reaches this point only on a line with a price, since text lines
                // returned above; it prints the word for exempt instead of 0.
                return rate == 0 ? SalesDocumentForm::tr("Isento") : formatValue(rate, Format::Number);
            }).right().size(8);
        } else {
            addColumnField(d, c, 4.5, 8);
        }
    }
    d.onAfterPrint([state](const Context &c) {
        // Counted after printing and not when the lines are read, so that the footer sees just the
        // lines that have reached a page. With lines of 100 and 250 on the first page and more to
        // come, its footer shows 350; a line of 50 on the second page raises the sum to 400.
        state->carried += toMoney4(db::money8(c.value(QStringLiteral("VALLIQUIDO"))), Rounding::fourDecimals());
        ++state->printed;
    });
}

// The foot of every page: the carried sum while the copy goes on, the VAT rows and the totals on
// its last page.
void addPageFooter(Report &r, const std::shared_ptr<FormState> &state, int vatSlots, bool invoice, const QString &closing)
{
    const double W = r.contentWidth();
    const double vatTop = 6;
    // One VAT row needs 6 + 5 + 4.5 + 14 = 29.5, so the minimum of 30 applies; three rows need
    // 38.5. The height beyond the rows holds the exemption reasons, the closing remarks and the
    // last line.
    const double footH = std::max(30.0, vatTop + 5 + vatSlots * 4.5 + 14);
    Band &f = r.pageFooter(footH);
    f.hline(0.5, 0, W, 0.3);
    f.label({0, 1.5, 22, 4.5}, SalesDocumentForm::tr("Taxa")).bold().size(8).named(QStringLiteral("cap_taxa"));
    f.label({23, 1.5, 30, 4.5}, SalesDocumentForm::tr("Incidência")).bold().size(8).right().named(QStringLiteral("cap_incid"));
    f.label({54, 1.5, 28, 4.5}, SalesDocumentForm::tr("Valor IVA")).bold().size(8).right().named(QStringLiteral("cap_iva"));
    for (int i = 0; i < vatSlots; ++i) {
        const double y = vatTop + i * 4.5;
        f.label({0, y, 22, 4.5}, QString()).size(8).named(QStringLiteral("vat_cap_%1").arg(i));
        f.label({23, y, 30, 4.5}, QString()).size(8).right().named(QStringLiteral("vat_base_%1").arg(i));
        f.label({54, y, 28, 4.5}, QString()).size(8).right().named(QStringLiteral("vat_iva_%1").arg(i));
    }
    const double TX = 110;
    // The exemption reasons below the VAT rows, when a row is exempt.
    f.label({0, vatTop + vatSlots * 4.5, TX - 2, 4.5}, QString()).size(7).named(QStringLiteral("isencao"));
    f.label({TX, 1.5, 52, 5}, invoice ? SalesDocumentForm::tr("Valor Ilíquido") : SalesDocumentForm::tr("Valor Líquido : ")).named(QStringLiteral("cap_merc"));
    f.label({TX + 52, 1.5, W - TX - 52, 5}, QString()).right().named(QStringLiteral("val_merc"));
    f.label({TX, 6.5, 52, 5}, SalesDocumentForm::tr("Valor Descontos")).named(QStringLiteral("cap_desc"));
    f.label({TX + 52, 6.5, W - TX - 52, 5}, QString()).right().named(QStringLiteral("val_desc"));
    f.label({TX, 11.5, 52, 5}, invoice ? SalesDocumentForm::tr("Total IVA") : SalesDocumentForm::tr("Valor IVA : ")).named(QStringLiteral("cap_ivatot"));
    f.label({TX + 52, 11.5, W - TX - 52, 5}, QString()).right().named(QStringLiteral("val_ivatot"));
    f.label({TX, 17, 52, 6}, invoice ? SalesDocumentForm::tr("Total do Documento") : SalesDocumentForm::tr("Total do Documento : ")).bold().named(QStringLiteral("cap_tot"));
    f.label({TX + 52, 17, W - TX - 52, 6}, QString()).bold().right().named(QStringLiteral("val_tot"));
    f.label({0, footH - 9, W, 4}, closing).size(7).named(QStringLiteral("closing"));
    f.label({0, footH - 4.5, 80, 4}, SalesDocumentForm::tr("Processado por Computador")).size(7).italic();
    f.onBeforePrint([state, vatSlots, invoice](Context &c) {
        const QVariantMap &m = state->copy;
        const bool done = state->finished();
        // cap_merc and val_merc are left out of this list because they stay visible on either kind
        // of page: as the carried sum while lines remain, as the value before VAT at the end.
        for (const QString &n : {QStringLiteral("cap_taxa"), QStringLiteral("cap_incid"), QStringLiteral("cap_iva"), QStringLiteral("cap_desc"),
                                 QStringLiteral("val_desc"), QStringLiteral("cap_ivatot"), QStringLiteral("val_ivatot"), QStringLiteral("cap_tot"),
                                 QStringLiteral("val_tot"), QStringLiteral("closing")})
            c.setVisible(n, done);
        // A notice shows no discount row, even on its last page, so this must come after the loop
        // that switches those names on.
        if (!invoice) {
            c.setVisible(QStringLiteral("cap_desc"), false);
            c.setVisible(QStringLiteral("val_desc"), false);
        }
        c.setText(QStringLiteral("isencao"), done ? m.value(QStringLiteral("ISENCAO")).toString() : QString());
        const int count = done ? m.value(QStringLiteral("VATCOUNT")).toInt() : 0;
        for (int i = 0; i < vatSlots; ++i) {
            // Slots count from 0 but the copy's fields from 1: slot 0 reads VAT1_CAPTION,
            // VAT1_BASE and VAT1_VAT. Slots past this copy's own count are emptied, because the
            // footer is sized for the copy with the most rows.
            const QString p = QStringLiteral("VAT%1_").arg(i + 1);
            const bool on = i < count;
            c.setText(QStringLiteral("vat_cap_%1").arg(i), on ? m.value(p + QStringLiteral("CAPTION")).toString() : QString());
            c.setText(QStringLiteral("vat_base_%1").arg(i), on ? money(m.value(p + QStringLiteral("BASE"))) : QString());
            c.setText(QStringLiteral("vat_iva_%1").arg(i), on ? money(m.value(p + QStringLiteral("VAT"))) : QString());
        }
        if (!done) {
            c.setText(QStringLiteral("cap_merc"), SalesDocumentForm::tr("A Transportar"));
            c.setText(QStringLiteral("val_merc"), formatValor(state->carried));
            return;
        }
        c.setText(QStringLiteral("val_merc"), money(m.value(QStringLiteral("VALMERC"))));
        c.setText(QStringLiteral("val_desc"), money(m.value(QStringLiteral("VALDESC"))));
        c.setText(QStringLiteral("val_ivatot"), money(m.value(QStringLiteral("VALIVA"))));
        c.setText(QStringLiteral("val_tot"), money(m.value(QStringLiteral("VALTOT"))));
    });
}

} // namespace

std::unique_ptr<Report> salesDocumentReport(const QVector<QVariantMap> &copies, const SalesFormSettings &settings)
{
    const bool invoice = settings.form == SalesForm::Invoice;
    auto r = std::make_unique<Report>(invoice ? SalesDocumentForm::tr("Emissão Facturação Nacional") : SalesDocumentForm::tr("Emissão de Avisos de Lançamento"));
    Group &g = setUpSalesCopies(*r);
    r->setSource(RowsSource::fromMaps(copies));
    // Read after setUpSalesCopies, because the content width depends on the margins set there.
    const double W = r->contentWidth();
    auto state = std::make_shared<FormState>();
    int vatSlots = 1;
    // The footer's height is fixed for the whole report, so it takes the largest VATCOUNT: copies
    // with 1 and 3 rows both get 3 slots. With no copies, or none with VAT rows, one slot remains.
    for (const QVariantMap &c : copies)
        vatSlots = std::max(vatSlots, c.value(QStringLiteral("VATCOUNT")).toInt());
    // Laying the report out again starts from a fresh state instead of the last copy of the
    // previous run.
    r->onBeforeReport([state] { *state = FormState(); });

    Band &h = g.header(invoice ? 112 : 92);
    // Looks the field up when the text is printed, not now: state->copy is still empty at this
    // point.
    const CopyValue V = [state](const QString &f) { return state->copy.value(f); };
    // The tax number as the document keeps it, on a reprint too.
    addSalesCopyHeader(*r, h, {V, [V] {
                                   return V(QStringLiteral("SIGLA")).toString().trimmed() + QLatin1Char(' ') +
                                          V(QStringLiteral("NIF")).toString().trimmed();
                               }});
    // The copy on the page: the footer reads its totals and VAT rows.
    h.onBeforePrint([state, copies](Context &c) {
        // The row index is also the index in copies, because the source was built from the same
        // list in the same order. A header repeated on a further page has no row of its own, and
        // the range check then leaves the kept copy in place.
        const int i = c.row().index();
        if (i >= 0 && i < copies.size())
            state->copy = copies.at(i);
    });
    const double top = invoice ? addInvoiceBlock(h, V, W) : 68;
    const QList<Column> cols = lineColumns(invoice, W);
    addColumnHeadings(h, cols, top, 5, 7);
    h.hline(top + 5.5, 0, W, 0.3);
    // Replaces the provisional height given above: 106.5 for an invoice (100 + 6.5) and 74.5 for a
    // notice (68 + 6.5).
    h.height = top + 6.5;
    addLines(*r, cols, settings.prcDecimais, state);
    addPageFooter(*r, state, vatSlots, invoice, settings.closing);
    return r;
}

SalesFormSettings salesFormSettings(const QSqlDatabase &db, const QString &ano, SalesForm form)
{
    SalesFormSettings settings;
    settings.form = form;
    const SalesFormText text = SalesDocumentPrintData::formText(db, ano);
    settings.prcDecimais = text.prcDecimais;
    settings.closing = text.closing;
    return settings;
}

bool deliverSalesPages(Document pages, QWidget *parent)
{
    return salesPreviewAnswer ? salesPreviewAnswer(pages) : previewDelivered(std::move(pages), parent);
}

bool printSalesDocument(QWidget *parent, const SalesDocKey &doc, SalesForm form, const QString &question)
{
    if (!question.isEmpty() && !ui::Messages::ask(parent, question, ui::Messages::Enter::Yes))
        return false;
    const QSqlDatabase db = db::club();
    const QString util = session::UtilActual;
    bool delivered = false;
    try {
        // No value means that the copies of this type are not set up properly and is reported as
        // an error; an empty list is a different case and ends the run quietly.
        const auto names = SalesPrintQueue::copyNames(db, session::AnoTrabalho, doc.tipdoc);
        if (!names) {
            ui::Messages::beep();
            ui::Messages::error(parent, SalesDocumentForm::tr("ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO"));
            return false;
        }
        if (names->isEmpty())
            return false;
        const SalesFormSettings settings = salesFormSettings(db, session::AnoTrabalho, form);
        // The queue is kept per user: the calls for queueing, reading back and clearing pass util.
        SalesPrintQueue::queue(db, util, {doc}, *names);
        const QVector<QVariantMap> copies = SalesDocumentPrintData::copies(db, SalesPrintQueue::queued(db, util, *names));
        auto report = salesDocumentReport(copies, settings);
        // The layout runs here, so the line queries happen inside this try block and a database
        // failure in them ends in the handler below.
        delivered = deliverSalesPages(report->layout(), parent);
        if (delivered)
            SalesPrintQueue::markPrinted(db, {doc});
        // Emptied also when the pages were not delivered, so that a cancelled preview leaves no
        // copies waiting for this user's next run.
        SalesPrintQueue::clear(db, util);
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return false;
    }
    return delivered;
}

} // namespace rz::commercial::sales
