/*
 * Builds and fills the widgets that the conciliation form shows beside its documents. The
 * functions keep no state: the form owns the widgets through their Qt parent and passes them back
 * whenever the current document or customer changes. settlementGrid fixes the columns for a side
 * and showSettlements fills them by position, so both must be given the same side. The ageing
 * amounts are read afresh from the club database at each call.
 */
#include "treasury/advances/screens/conciliation_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/ui/grids.h"
#include "treasury/accounts/rules/reports/consultation.h"

namespace rz::treasury::advances {

// The captions fix the column count; the table starts without rows, and editing is off because the
// items only mirror data held elsewhere.
QTableWidget *ConciliationPanel::grid(QWidget *parent, const QString &name, const QStringList &captions)
{
    auto *g = new QTableWidget(0, int(captions.size()), parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(captions);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

// The item has no owner until setItem hands it to a table.
QTableWidgetItem *ConciliationPanel::cell(const QString &text, bool number)
{
    auto *i = new QTableWidgetItem(text);
    if (number)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// The order of the captions is the column order that showSettlements writes to: seven columns for
// customers, three for suppliers.
QTableWidget *ConciliationPanel::settlementGrid(QWidget *parent, accounts::Side side)
{
    const QStringList captions = side == accounts::Side::Customer
                                     ? QStringList{tr("Recibo Nº"), tr("Doc.Liq."), tr("Doc.Liq.Nº"), tr("TP"), tr("Data Pag."),
                                                   tr("Data Venc."), tr("Valor Liq.")}
                                     : QStringList{tr("Doc."), tr("Nº Doc."), tr("Valor")};
    auto *g = grid(parent, QStringLiteral("DBGrid2"), captions);
    ui::fitColumns(g);
    return g;
}

void ConciliationPanel::showSettlements(QTableWidget *g, accounts::Side side, const QList<DocumentLine> &lines)
{
    g->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const DocumentLine &l = lines[r];
        if (side == accounts::Side::Customer) {
            // A receipt number of 0 is shown as a blank cell.
            g->setItem(r, 0, cell(l.number ? QString::number(l.number) : QString(), true));
            g->setItem(r, 1, cell(l.cntliqsigla));
            g->setItem(r, 2, cell(l.docliq));
            g->setItem(r, 3, cell(l.tipopag));
            g->setItem(r, 4, cell(formatData(l.datpag)));
            g->setItem(r, 5, cell(formatData(l.datvenc)));
            g->setItem(r, 6, cell(formatValor(l.valpag), true));
        } else {
            g->setItem(r, 0, cell(l.cntliqsigla));
            g->setItem(r, 1, cell(l.docliq));
            g->setItem(r, 2, cell(formatValor(l.valpag), true));
        }
    }
    if (!lines.isEmpty())
        g->setCurrentCell(0, 0);
    ui::fitColumns(g);
}

rz::accounts::PainelIdades *ConciliationPanel::ageingPanel(QWidget *parent)
{
    auto *p = new rz::accounts::PainelIdades(parent, rz::accounts::PanelLook::Customer);
    p->setObjectName(QStringLiteral("PainelIdades"));
    p->setTitle(tr("Idade dos Saldos"));
    return p;
}

// Looks up the customer side only and uses the panel without a null check, so a form that has no
// ageing panel must not call it.
void ConciliationPanel::showAgeing(rz::accounts::PainelIdades *panel, int customer)
{
    const treasury::accounts::PartyAgeingRow row = treasury::accounts::ageingRow(db::club(), treasury::accounts::Side::Customer, customer);
    if (row.found)
        panel->showAmounts(row.buckets, row.predat);
    else
        panel->clear();
}

// Created hidden; the caller shows it when the warning applies.
QLabel *ConciliationPanel::invalidDiscount(QWidget *parent)
{
    auto *l = new QLabel(tr("Descto.Inválido!"), parent);
    l->setObjectName(QStringLiteral("Label_Descto"));
    l->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    l->hide();
    return l;
}

} // namespace rz::treasury::advances
