#include "readonly_grid.h"

#include "platform/ui/grids.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTableWidget>

namespace rz::ui {

void setReadOnlyLook(QTableView *g)
{
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->verticalHeader()->hide();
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
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g,
                     [ds](const QModelIndex &cur) { if (cur.isValid() && cur.row() != ds->current()) ds->setCurrent(cur.row()); });
    QObject::connect(ds, &Dataset::currentChanged, g, [g](int row) {
        if (row >= 0 && g->currentIndex().row() != row)
            g->setCurrentIndex(g->model()->index(row, 0));
    });
    return g;
}

} // namespace rz::ui
