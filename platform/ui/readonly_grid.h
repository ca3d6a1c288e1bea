#pragma once
// The read-only grid used by lists and consultations: whole rows selected, one at a time, nothing
// edited in place, compact rows without row headers. Over a dataset the columns are fitted to
// captions and values and the grid's current row and the dataset's current row are kept together
// (unless the screen links them itself); a grid over another model (a table of its own items, a
// standard item model) takes the same look with `setReadOnlyLook`.
#include <QList>
#include <QString>

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/ui/dataset_model.h"

class QTableView;
class QTableWidget;
class QWidget;

namespace rz::ui {

// Who keeps the grid's current row and the dataset's together.
enum class GridCurrent {
    Follow,   // the grid: each follows the other
    Own,      // the screen, by its own rules (a row being typed that the grid must not move), or nobody
};

QTableView *makeReadOnlyGrid(QWidget *parent, const QString &name, Dataset *ds, const QList<DatasetModel::Column> &cols,
                             GridCurrent current = GridCurrent::Follow);

// A list read again: `ds` closed, given `sql` and `params`, and opened. A database error is shown
// over `parent` (the list stays closed). True when the rows were read.
bool reopenList(QWidget *parent, Dataset *ds, const QString &sql, const db::Params &params);

// The read-only look on a grid of any model.
void setReadOnlyLook(QTableView *g);
// A table of its own items with that look (the caller fits the columns once it has filled them).
QTableWidget *makeReadOnlyTable(QWidget *parent, const QString &name);

} // namespace rz::ui
