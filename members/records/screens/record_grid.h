#pragma once
// A read-only grid over a dataset for the member screens: whole rows selected, the grid's row
// and the dataset's current row kept together.
#include <QList>
#include <QString>

#include "platform/core/dataset.h"
#include "platform/ui/datasetmodel.h"

class QTableView;
class QWidget;

namespace rz::members {

QTableView *makeRecordGrid(QWidget *parent, const QString &name, Dataset *ds, const QList<ui::DatasetModel::Column> &cols);

} // namespace rz::members
