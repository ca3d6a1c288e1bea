/*
 * Keeps each row's current values beside its old ones, with an edit state. An ordinary edit
 * touches only the current values, so reverting copies the old ones back and marking as applied
 * copies the other way. Rows are addressed by position, so taking one out or prepending a batch
 * renumbers those that follow. Field names must be set first: bounds checks and the size of new
 * rows come from them.
 */
#include "dataset_rows.h"

namespace rz {

QVariant DatasetRow::storedOld(int field) const
{
    for (const auto &s : stored)
        if (s.first == field)
            return s.second;
    return original.value(field);
}

int fieldIndexIn(const QStringList &fields, const QString &name)
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant DatasetRows::value(int row, int field) const
{
    if (!holds(row) || field < 0 || field >= fields_.size())
        return {};
    return rows_.at(row).values.at(field);
}

void DatasetRows::append(QVector<Row> batch)
{
    // At least doubling the room keeps page-by-page growth cheap: with 256 rows in a full list, a
    // batch of 10 reserves 512, not 266.
    if (rows_.capacity() < rows_.size() + batch.size())
        rows_.reserve(qMax(rows_.capacity() * 2, rows_.size() + batch.size()));
    for (Row &r : batch)
        rows_.append(std::move(r));
}

void DatasetRows::prepend(QVector<Row> batch)
{
    batch.reserve(batch.size() + rows_.size());
    for (Row &r : rows_)
        batch.append(std::move(r));
    rows_ = std::move(batch);
}

void DatasetRows::clear()
{
    rows_.clear();
    deleted_.clear();
}

bool DatasetRows::editable(int row) const
{
    return holds(row) && (!existingReadOnly_ || rows_.at(row).state == RowState::Inserted);
}

bool DatasetRows::setValue(int row, int field, const QVariant &v)
{
    if (!holds(row) || field < 0 || field >= fields_.size())
        return false;
    Row &r = rows_[row];
    // A null text and an empty text can compare equal, so nullness is checked too; otherwise
    // changing one into the other would be lost.
    if (r.values.at(field) == v && r.values.at(field).isNull() == v.isNull())
        return false;
    if (existingReadOnly_ && r.state != RowState::Inserted)
        return false;
    r.values[field] = v;
    // An inserted row stays Inserted however often it is edited. Typing the old value back leaves
    // a row Modified; only revert or markApplied clears that.
    if (r.state == RowState::Unchanged)
        r.state = RowState::Modified;
    return true;
}

void DatasetRows::setReadValue(int row, int field, const QVariant &v)
{
    Row &r = rows_[row];
    r.values[field] = v;
    r.original[field] = v;
}

int DatasetRows::appendNew()
{
    Row r;
    r.values.resize(fields_.size());
    r.original = r.values;
    r.state = RowState::Inserted;
    rows_.append(r);
    return int(rows_.size()) - 1;
}

DatasetRow DatasetRows::take(int row)
{
    return rows_.takeAt(row);
}

bool DatasetRows::revert(int row)
{
    Row &r = rows_[row];
    if (r.state != RowState::Modified)
        return false;
    r.values = r.original;
    r.state = RowState::Unchanged;
    return true;
}

int DatasetRows::pendingCount() const
{
    int n = deleted_.size();
    for (const Row &r : rows_)
        if (r.state != RowState::Unchanged)
            ++n;
    return n;
}

void DatasetRows::markApplied(int row)
{
    Row &r = rows_[row];
    r.original = r.values;
    // These untrimmed texts belong to the values just replaced; if kept, storedOld would return
    // them instead of the new original.
    r.stored.clear();
    r.state = RowState::Unchanged;
}

int DatasetRows::restoreDeleted()
{
    const int n = deleted_.size();
    for (Row r : std::as_const(deleted_)) {
        r.state = RowState::Unchanged;
        rows_.append(r);
    }
    deleted_.clear();
    return n;
}

DatasetRow *DatasetRows::change(int row)
{
    if (row >= 0)
        return holds(row) ? &rows_[row] : nullptr;
    // Row -1 is deleted row 0 and row -3 is deleted row 2, so 0 stays free for the first visible
    // row.
    const int d = -1 - row;
    return d < deleted_.size() ? &deleted_[d] : nullptr;
}

QVariant DatasetRows::changeValue(int row, int field) const
{
    if (row >= 0)
        return value(row, field);
    const int d = -1 - row;
    if (d >= deleted_.size() || field < 0 || field >= fields_.size())
        return {};
    return deleted_.at(d).values.at(field);
}

QVariant DatasetRows::changeOldValue(int row, int field) const
{
    if (field < 0 || field >= fields_.size())
        return {};
    if (row >= 0)
        return row < rows_.size() ? rows_.at(row).original.at(field) : QVariant();
    const int d = -1 - row;
    return d < deleted_.size() ? deleted_.at(d).original.at(field) : QVariant();
}

void DatasetRows::clearSkips()
{
    for (Row &r : rows_)
        r.skip = false;
    for (Row &r : deleted_)
        r.skip = false;
}

} // namespace rz
