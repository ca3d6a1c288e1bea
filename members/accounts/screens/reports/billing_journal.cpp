/*
 * Shows the documents issued within the member and date limits in two grids, and prints them as a
 * portrait A4 list with a closing summary. Both grids and the print read the single dataset
 * created in the constructor; setLists hands it to the base screen, which gives it the limits and
 * reads it again as they are accepted. For a print, makeReport takes the rows from that same
 * dataset, adds up four sums over them, and works out the summary cells from those sums.
 */
#include "billing_journal.h"

#include "account_print_common.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/dataset.h"
#include "platform/report/columns.h"
#include "platform/report/report.h"
#include "platform/core/sql_values.h"

#include <QHBoxLayout>
#include <QTableView>

namespace rz::members::accounts {

using namespace rz::report;

// The order matters: the dataset exists before the grids bind to it and before setLists follows
// its current line, and followLimits needs grid1_ already made. No rows are read here; that is
// left to the base screen's openLists.
BillingJournalScreen::BillingJournalScreen(QWidget *parent) : JournalScreen(formCode, QStringLiteral("Diario de Facturacao"), parent)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    journal_ = new Dataset(db::Club, this);
    journal_->setSql(BillingJournal::sql());
    journal_->setRowKey({QStringLiteral("SOCIONRO"), QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO")});
    grid1_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), journal_,
                            {{QStringLiteral("OBSERV"), tr("Tipo Documento")},
                             {QStringLiteral("DOCNRO"), tr("Doc. Nº"), right},
                             {QStringLiteral("DATEMI"), tr("Dt. Emiss.")},
                             {QStringLiteral("SOCIONRO"), tr("Sócio Nº"), right},
                             {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                             {QStringLiteral("VALDOC"), tr("Valor"), right, 2}});
    // The export's columns.
    grid2_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid2"), journal_,
                            {{QStringLiteral("OBSERV"), tr("Tipo Documento")},
                             {QStringLiteral("SOCIONRO"), tr("Sócio Nº"), right},
                             {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                             {QStringLiteral("VALDOC"), tr("Valor"), right, 2}});
    setLists({journal_});
    followLimits(grid1_);
    grid1_->setMinimumSize(620, 260);
    grid2_->setMinimumSize(360, 260);
    auto *h = new QHBoxLayout;
    h->addWidget(grid1_, 3);
    h->addWidget(grid2_, 2);
    body()->addLayout(h, 1);
}

void BillingJournalScreen::setLanguage()
{
    setWindowTitle(tr("Diário de Facturação"));
}

QString BillingJournalScreen::exportTitle() const
{
    return tr("Diário de Facturação de Sócios");
}

// Several lambdas below run after this method has returned, while the pages are laid out, so they
// hold copies and must not refer to locals.
std::unique_ptr<Report> BillingJournalScreen::makeReport()
{
    auto r = journalReport(QStringLiteral("Diário de Facturação de Sócios"), journal_, 8);
    const double W = r->contentWidth();

    Band &ph = r->pageHeader(16);
    ph.label({0, 0, W, 6}, QStringLiteral("Diário de Facturação de Sócios")).bold().size(12).center();
    ph.label({0, 8, W / 2, 4.5}, dateLimitsText());
    ph.label({W / 2, 8, W / 2, 4.5}, memberLimitsText()).right();

    // The columns leave 1 between them, and 2 before the last one (159 + 19 = 178, next at 180).
    // The last takes what remains: A4 is 210 wide, less two margins of 8 gives 194, so it gets 14.
    const QList<Column> cols = {{0, 30, "Tipo de Documento", "OBSERV", Format::Text},
                                     {31, 16, "Dat.Doc.", "DATEMI", Format::Date},
                                     {48, 44, "Nome do Sócio", "NOMESOCIO", Format::Text},
                                     {93, 12, "Sócio Nº", "SOCIONRO", Format::Integer},
                                     {106, 18, "Doc.Nº", "DOCNRO", Format::Integer},
                                     {125, 16, "Joias", "VALJOIA", Format::Money},
                                     {142, 16, "Quotas", "VALQUOTA", Format::Money},
                                     {159, 19, "Penalidades", "VALPEN", Format::Money},
                                     {180, W - 180, "Dat.Venc.", "DATVENC", Format::Date}};
    Band &ch = r->columnHeader(6.5);
    addColumnHeadings(ch, cols, 0.5, 4.5, 7);
    ch.hline(6, 0, W, 0.3);
    addColumnFields(r->detail(4.5), cols, 4.5, 7.5);

    auto pen = [](const Row &row) { return db::money4(row.value(QStringLiteral("VALPEN"))); };
    // Blanks round the flag are ignored; an empty or null flag counts as not debit.
    auto debit = [](const Row &row) { return row.value(QStringLiteral("DEBCRE")).toString().trimmed() == QLatin1String("D"); };
    r->addSum(QStringLiteral("JOIAS"), QStringLiteral("VALJOIA"));
    r->addSum(QStringLiteral("QUOTAS"), QStringLiteral("VALQUOTA"));
    // VALPEN is split by the debit flag: a row adds its amount to one sum and zero to the other.
    // Rows of 10.00 with "D" and 4.00 with another flag give PEN_D 10.00 and PEN_O 4.00, shown
    // below as gross and discounts.
    r->addSum(QStringLiteral("PEN_D"), [pen, debit](const Row &row) { return debit(row) ? pen(row) : Money4(); });
    r->addSum(QStringLiteral("PEN_O"), [pen, debit](const Row &row) { return debit(row) ? Money4() : pen(row); });
    // Rounding comes after the adding: three rows of 0.0040 make 0.0120 and give 0.01, where
    // rounding row by row would give 0.00.
    auto summary = [](const Context &c) {
        BillingSummary s;
        s.joias = c.sum4(QStringLiteral("JOIAS")).rounded(Rounding::cents());
        s.quotas = c.sum4(QStringLiteral("QUOTAS")).rounded(Rounding::cents());
        s.penDebito = c.sum4(QStringLiteral("PEN_D")).rounded(Rounding::cents());
        s.penOutros = c.sum4(QStringLiteral("PEN_O")).rounded(Rounding::cents());
        return s;
    };

    Band &s = r->summary(40);
    s.hline(1, 0, W, 0.3);
    const double x0 = 60, cw = 30;
    s.label({x0, 3, 90, 5.5}, QStringLiteral("Resumo por Processamento")).bold().size(10);
    s.label({x0 + 35, 10, cw, 4.5}, QStringLiteral("Valor Bruto")).bold().right();
    s.label({x0 + 35 + cw, 10, cw, 4.5}, QStringLiteral("Descontos")).bold().right();
    s.label({x0 + 35 + 2 * cw, 10, cw, 4.5}, QStringLiteral("Valor Líquido")).bold().right();
    s.hline(15, x0, x0 + 35 + 3 * cw, 0.2);
    // An empty descontos function means the line gets no discount cell.
    struct Line {
        const char *name;
        std::function<Money4(const BillingSummary &)> bruto, descontos, liquido;
    };
    const QList<Line> lines = {
        {"JOIAS", [](const BillingSummary &b) { return b.joias; }, nullptr, [](const BillingSummary &b) { return b.joias; }},
        {"QUOTAS", [](const BillingSummary &b) { return b.quotas; }, nullptr, [](const BillingSummary &b) { return b.quotas; }},
        {"PENALIDADES", [](const BillingSummary &b) { return b.penDebito; }, [](const BillingSummary &b) { return b.penOutros; },
         [](const BillingSummary &b) { return b.penTodos(); }},
        {"TOTAIS", [](const BillingSummary &b) { return b.brutoTotal(); }, [](const BillingSummary &b) { return b.penOutros; },
         [](const BillingSummary &b) { return b.liquidoTotal(); }}};
    // Four lines of 5 starting at 16 reach 36, inside the band of 40; a fifth would need a taller
    // band.
    double y = 16;
    for (const Line &l : lines) {
        // The totals line is recognised by its name, so renaming it in the list means changing it
        // here too.
        const bool total = QLatin1String(l.name) == QLatin1String("TOTAIS");
        if (total)
            s.hline(y + 0.2, x0, x0 + 35 + 3 * cw, 0.2);
        s.label({x0, y + 0.5, 35, 4.5}, QString::fromLatin1(l.name)).bold(total);
        // The amount function is copied into the lambda because `lines` is gone by the time the
        // cell is evaluated.
        s.money({x0 + 35, y + 0.5, cw, 4.5}, [summary, f = l.bruto](const Context &c) { return f(summary(c)).toDouble(); }).bold(total);
        if (l.descontos)
            s.money({x0 + 35 + cw, y + 0.5, cw, 4.5}, [summary, f = l.descontos](const Context &c) { return f(summary(c)).toDouble(); }).bold(total);
        s.money({x0 + 35 + 2 * cw, y + 0.5, cw, 4.5}, [summary, f = l.liquido](const Context &c) { return f(summary(c)).toDouble(); }).bold(total);
        y += 5;
    }
    addStandardFooter(*r);
    return r;
}

} // namespace rz::members::accounts
