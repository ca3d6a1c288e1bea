/*
 * Builds tables whose rows can be chosen but not edited, and reads their datasets again. A dataset
 * grid gets its model and columns first, then the look and the fitted widths. The links that carry
 * the current row each way come last, unless the caller keeps it.
 */
#include "readonly_grid.h"

#include "platform/ui/grids.h"
#include "platform/ui/messages.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTableWidget>

namespace rz::ui {

bool reopenList(QWidget *parent, Dataset *ds, const QString &sql, const db::Params &params)
{
    try {
        ds->close();
        ds->setSql(sql);
        for (const auto &[name, value] : params)
            ds->setParam(name, value);
        ds->open();
    } catch (const db::DbError &e) {
        Messages::error(parent, e.message);
        return false;
    }
    return true;
}

void setReadOnlyLook(QTableView *g)
{
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->verticalHeader()->hide();
    // Rows are chosen, not cells: Tab leaves the list for the next control.
    g->setTabKeyNavigation(false);
}

QTableWidget *makeReadOnlyTable(QWidget *parent, const QString &name)
{
    auto *t = new QTableWidget(parent);
    t->setObjectName(name);
    setReadOnlyLook(t);
    return t;
}

QTableView *makeReadOnlyGrid(QWidget *parent, const QString &name, Dataset *ds, const QList<DatasetModel::Column> &cols, GridCurrent current)
{
    auto *g = new QTableView(parent);
    g->setObjectName(name);
    auto *m = new DatasetModel(ds, g);
    m->setColumns(cols);
    g->setModel(m);
    setReadOnlyLook(g);
    fitColumns(g);
    if (current == GridCurrent::Own)
        return g;
    // Both handlers compare rows before setting one: choosing row 3 sets the dataset to 3, and its
    // signal finds the grid there already, which ends the exchange. The selection model comes with
    // setModel, so this link must follow it.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g,
                     [ds](const QModelIndex &cur) { if (cur.isValid() && cur.row() != ds->current()) ds->setCurrent(cur.row()); });
    QObject::connect(ds, &Dataset::currentChanged, g, [g](int row) {
        // A negative row leaves the grid where it is.
        if (row >= 0 && g->currentIndex().row() != row)
            g->setCurrentIndex(g->model()->index(row, 0));
    });
    return g;
}

} // namespace rz::ui
