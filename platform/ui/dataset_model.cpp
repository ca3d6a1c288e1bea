/*
 * Presents a buffered dataset to Qt's item views as a flat table, one row per dataset row and one
 * column per chosen field. Reads go straight to the dataset and nothing is cached here but the
 * column list. Edits are written to the dataset, and its signals come back through the
 * constructor's connections as the model's own notifications. The dataset is held by a guarded
 * pointer, so once it is destroyed the model reports no rows.
 */
#include "dataset_model.h"
#include "messages.h"
#include "grid_ends.h"

#include "platform/core/typed_text.h"

#include "platform/core/dates.h"
#include "platform/core/money.h"

#include <QDate>
#include <QDateTime>

namespace rz::ui {

DatasetModel::DatasetModel(Dataset *ds, QObject *parent) : QAbstractTableModel(parent), ds_(ds)
{
    watchGridEnds();
    connect(ds, &Dataset::aboutToReset, this, [this] { beginResetModel(); });
    connect(ds, &Dataset::reset, this, [this] {
        // The columns follow the new field list only until setColumns has been called; they are
        // rebuilt inside the reset, so a view never sees the new fields with the old columns.
        if (defaultCols_) {
            cols_.clear();
            for (const QString &f : ds_->fieldNames())
                cols_.append({f, f});
        }
        endResetModel();
    });
    connect(ds, &Dataset::rowsAboutToBeInserted, this, [this](int a, int b) { beginInsertRows({}, a, b); });
    connect(ds, &Dataset::rowsInserted, this, [this] { endInsertRows(); });
    connect(ds, &Dataset::rowsAboutToBeRemoved, this, [this](int a, int b) { beginRemoveRows({}, a, b); });
    connect(ds, &Dataset::rowsRemoved, this, [this] { endRemoveRows(); });
    // The dataset reports a field, not a column: the same field may stand in several columns, or
    // in none, and each match is repainted.
    connect(ds, &Dataset::valueChanged, this, [this](int row, int field) {
        const QString name = ds_->fieldName(field);
        for (int c = 0; c < cols_.size(); ++c)
            if (cols_.at(c).field.compare(name, Qt::CaseInsensitive) == 0)
                emit dataChanged(index(row, c), index(row, c));
    });
    if (ds->isOpen())
        for (const QString &f : ds->fieldNames())
            cols_.append({f, f});
}

void DatasetModel::setColumns(const QList<Column> &cols)
{
    beginResetModel();
    cols_ = cols;
    defaultCols_ = false;
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !ds_ ? 0 : ds_->rowCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cols_.size();
}

// The order of the tests matters: real dates go first, then the column's decimals, which also
// apply to text that reads as a number. "2026-01-31" does not convert to a number, so it still
// reaches the ISO test even in a column with decimals.
QString DatasetModel::displayText(const QVariant &v, int decimals)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return formatData(v.toDate());
    case QMetaType::QDateTime:
        return formatData(v.toDateTime().date());
    default:
        break;
    }
    if (decimals >= 0) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok)
            return formatValor(d, decimals);
    }
    // Numbers with fractions in the program's format ("0,5"), never a decimal point or an exponent.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return formatNumber(v.toDouble());
    const QString s = v.toString();
    // Dates stored as ISO text (SQLite) show like dates.
    if (s.size() >= 10 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')) {
        // Only the first ten characters are read, so "2026-01-31 08:30:00" shows its date alone;
        // text that merely has the dashes in place, like "2026-13-45", is shown as it is.
        const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        if (d.isValid())
            return formatData(d);
    }
    return s;
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!ds_ || !index.isValid() || index.column() >= cols_.size())
        return {};
    const Column &c = cols_.at(index.column());
    if (role == Qt::DisplayRole)
        return displayText(ds_->value(index.row(), c.field), c.decimals);
    // The editor gets the stored value, not the rounded or formatted text of the grid.
    if (role == Qt::EditRole)
        return ds_->value(index.row(), c.field);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c.align);
    return {};
}

QVariant DatasetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < cols_.size())
        return cols_.at(section).caption;
    return QAbstractTableModel::headerData(section, o, role);
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!ds_ || role != Qt::EditRole || !index.isValid())
        return false;
    // A cell takes one line of text: control characters typed or pasted there are refused.
    if (value.typeId() == QMetaType::QString && text::hasControlCharacter(value.toString())) {
        Messages::fieldError(nullptr, text::controlCharacterMessage());
        return false;
    }
    // No dataChanged is emitted here: that is left to the valueChanged connection.
    ds_->setValue(index.row(), cols_.at(index.column()).field, value);
    return true;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Both the column and the row must allow editing.
    if (index.isValid() && index.column() < cols_.size() && cols_.at(index.column()).editable
        && (!ds_ || ds_->rowEditable(index.row())))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && ds_ && ds_->canFetchMore();
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    // Views call this again while canFetchMore is true, so rows arrive in batches as the user
    // scrolls.
    if (!parent.isValid() && ds_)
        ds_->fetchMore(256);
}

} // namespace rz::ui
