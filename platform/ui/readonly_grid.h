#pragma once
// The read-only grid over a dataset used by lists and consultations: whole rows selected, one at a
// time, nothing edited in place, compact rows without row headers, columns fitted to captions and
// values; the grid's current row and the dataset's current row kept together.
#include <QList>
#include <QString>

#include "platform/core/dataset.h"
#include "platform/ui/datasetmodel.h"

class QTableView;
class QWidget;

namespace rz::ui {

QTableView *makeReadOnlyGrid(QWidget *parent, const QString &name, Dataset *ds, const QList<DatasetModel::Column> &cols);

} // namespace rz::ui
