/*
 * Shows member receipts in two grids and prints the lower one as a journal with totals. The
 * constructor makes both datasets and hands them to the base class, which also holds journal_, the
 * grids and the limits. makeReport takes its rows from journal_ alone, so list_ serves the upper
 * grid and has no part in the print.
 */
#include "receipts_journal.h"

#include "account_print_common.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/columns.h"
#include "platform/report/report.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::members::accounts {

using namespace rz::report;

MemberReceiptsJournalScreen::MemberReceiptsJournalScreen(QWidget *parent) : JournalScreen(formCode, QStringLiteral("Diario de Recebimentos"), parent)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    list_ = new Dataset(db::Club, this);
    list_->setSql(ReceiptsJournal::listSql());
    // Both datasets tell their rows apart by the receipt number, so neither query may give the
    // same receipt twice.
    list_->setRowKey({QStringLiteral("RECIBO")});
    grid1_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), list_,
                            {{QStringLiteral("RECIBO"), tr("Recibo Nº")},
                             {QStringLiteral("DATEMI"), tr("Dt. Emiss.")},
                             {QStringLiteral("SOCIONRO"), tr("Sócio Nº"), right},
                             {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                             {QStringLiteral("VALTOT"), tr("Total do Recibo"), right, 2},
                             {QStringLiteral("PRINTE"), tr("Impresso?")}});
    journal_ = new Dataset(db::Club, this);
    journal_->setSql(ReceiptsJournal::journalSql());
    journal_->setRowKey({QStringLiteral("RECIBO")});
    grid2_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid2"), journal_,
                            {{QStringLiteral("RECIBO"), tr("Recibo Nº")},
                             {QStringLiteral("SERIE"), tr("Série")},
                             {QStringLiteral("DATEMI"), tr("Data")},
                             {QStringLiteral("SOCIONRO"), tr("Socio Nº"), right},
                             {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                             {QStringLiteral("VALJOIA"), tr("Joias"), right, 2},
                             {QStringLiteral("VALQUOTA"), tr("Quotas"), right, 2},
                             {QStringLiteral("VALPENAL_JOIA"), tr("Penal.Joia"), right, 2},
                             {QStringLiteral("VALPENAL_QUOTA"), tr("Penal.Quota"), right, 2},
                             {QStringLiteral("VALDESCTO"), tr("Descontos"), right, 2},
                             {QStringLiteral("VALTOT"), tr("Valor Total"), right, 2}});
    // Called once both datasets exist, since the base class receives the pointers themselves.
    // Neither is opened in this constructor.
    setLists({list_, journal_});
    followLimits(grid1_);
    grid1_->setMinimumSize(760, 160);
    grid2_->setMinimumSize(760, 160);
    body()->addWidget(grid1_, 1);
    body()->addWidget(new QLabel(tr("Diário de Recebimentos"), this));
    body()->addWidget(grid2_, 1);
}

void MemberReceiptsJournalScreen::setLanguage()
{
    setWindowTitle(tr("Diário de Recebimentos"));
}

QString MemberReceiptsJournalScreen::exportTitle() const
{
    return tr("Diário de Recebimentos de Sócios");
}

std::unique_ptr<Report> MemberReceiptsJournalScreen::makeReport()
{
    auto r = journalReport(QStringLiteral("Diário de Recebimentos"), journal_, 10);
    // With no receipts inside the limits there is nothing to print, not even a page with headings
    // and zero totals.
    r->setPrintIfEmpty(false);
    const double W = r->contentWidth();

    Band &ph = r->pageHeader(20);
    ph.expr({0, 0, W, 5}, [](const Context &) { return session::EmpNomSessao.trimmed(); }).bold();
    ph.label({0, 5.5, W, 6}, QStringLiteral("Diário de Recebimentos de Sócios")).bold().size(12).center();
    // The texts of the limits are taken now, when the report is made, and stay fixed for all its
    // pages.
    ph.label({0, 12.5, W / 2, 4.5}, memberLimitsText());
    ph.label({W / 2, 12.5, W / 2, 4.5}, dateLimitsText()).right();

    // Each column is its left edge, width, heading, field and format. Most leave a gap of 1:
    // "Recibo" ends at 17 and "Série" starts at 18. The last takes W - 175 and so ends at the
    // right margin whatever the width. The grid's discounts have no column here.
    const QList<Column> cols = {{0, 17, "Recibo", "RECIBO", Format::Integer},
                                     {18, 9, "Série", "SERIE", Format::Text},
                                     {28, 17, "Data", "DATEMI", Format::Date},
                                     {46, 13, "Sócio Nº", "SOCIONRO", Format::Integer},
                                     {61, 47, "Nome do Sócio", "NOMESOCIO", Format::Text},
                                     {109, 16, "Joias", "VALJOIA", Format::Money},
                                     {126, 16, "Quotas", "VALQUOTA", Format::Money},
                                     {143, 15, "Joias", "VALPENAL_JOIA", Format::Money},
                                     {159, 15, "Quotas", "VALPENAL_QUOTA", Format::Money},
                                     {175, W - 175, "Total", "VALTOT", Format::Money}};
    Band &ch = r->columnHeader(11);
    // The second "Joias" and "Quotas" are told from the first pair only by this heading. It spans
    // exactly their two columns, from 143 to 159 + 15 = 174; moving either column means moving the
    // heading and its line too.
    ch.label({143, 0.5, 31, 4.5}, QStringLiteral("PENALIDADES")).bold().size(7.5).center();
    ch.hline(5, 143, 174, 0.2);
    addColumnHeadings(ch, cols, 5.5, 4.5, 7.5);
    ch.hline(10.5, 0, W, 0.3);
    // Headings and fields come from the same list, so a column changed there stays aligned in
    // both.
    addColumnFields(r->detail(4.5), cols, 4.5, 7.5);

    const QStringList sums = {QStringLiteral("VALJOIA"), QStringLiteral("VALQUOTA"), QStringLiteral("VALPENAL_JOIA"),
                              QStringLiteral("VALPENAL_QUOTA"), QStringLiteral("VALTOT")};
    // The sums are registered by name and asked for by the same name in the summary: VALTOT adds
    // up as T_VALTOT. A field added to the list gets both its sum and its total, provided it has a
    // column.
    for (const QString &f : sums)
        r->addSum(QStringLiteral("T_") + f, f);
    Band &s = r->summary(9);
    s.hline(1, 0, W, 0.3);
    // Right-aligned in the name column, which ends at 108, just before the first total at 109.
    s.label({61, 2.5, 47, 5}, QStringLiteral("Totais ... : ")).bold().size(7.5).right();
    // Going through the columns puts each total under its own figures. Those not in sums are
    // passed over, so numbers such as the receipt and the member are never added up.
    for (const Column &c : cols) {
        const QString &f = c.field;
        // f refers to a column in a local list, but the function runs when the report is printed,
        // after this method has returned. It therefore captures its own copy of the name.
        if (sums.contains(f))
            s.money({c.x, 2.5, c.w, 5}, [f](const Context &ctx) { return ctx.sum(QStringLiteral("T_") + f); }).bold().size(7.5);
    }
    addStandardFooter(*r);
    return r;
}

} // namespace rz::members::accounts
