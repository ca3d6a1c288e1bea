#pragma once
// The pieces of the conciliation form beside its documents: the grid of every settlement line of
// the current document, the customer's ageing panel and the warning that a past-due document
// still gets a discount proposed.
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "treasury/advances/rules/conciliation.h"

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace rz::accounts {
class PainelIdades;
}

namespace rz::treasury::advances {

class ConciliationPanel {
    Q_DECLARE_TR_FUNCTIONS(ConciliationPanel)
public:
    static QString accountTab() { return tr("C/Corrente"); }
    static QString settlementsTab() { return tr("Recebimentos"); }
    static QString ageingTab() { return tr("Idade dos Saldos"); }

    // A read-only table of its own items with the given captions, whole rows selected, at the
    // style's own row height; a cell of it, right-aligned for a number.
    static QTableWidget *grid(QWidget *parent, const QString &name, const QStringList &captions);
    static QTableWidgetItem *cell(const QString &text, bool number = false);

    // "DBGrid2": customers see receipt, settlement document, payment kind and dates; suppliers
    // the settlement document and the amount.
    static QTableWidget *settlementGrid(QWidget *parent, accounts::Side side);
    static void showSettlements(QTableWidget *grid, accounts::Side side, const QList<DocumentLine> &lines);

    static rz::accounts::PainelIdades *ageingPanel(QWidget *parent);
    // The customer's ageing row; no row: every amount "0,00" and no chart.
    static void showAgeing(rz::accounts::PainelIdades *panel, int customer);

    // "Descto.Inválido!" in red, hidden.
    static QLabel *invalidDiscount(QWidget *parent);
};

} // namespace rz::treasury::advances
