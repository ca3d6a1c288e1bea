/*
 * Serves report rows by number and field name, from a live dataset or from values copied into
 * memory. Both sources turn a name into a column number through a hash: the dataset's fills as
 * names are asked for, the in-memory one is built by setFields and grows with map rows. Rows given
 * by position need setFields first, since they are fitted to its field count.
 */
#include "platform/report/row_source.h"

#include <QSqlRecord>

#include "platform/core/dataset.h"

namespace rz::report {

DatasetSource::DatasetSource(Dataset &ds) : ds_(ds) {}

int DatasetSource::rowCount() const
{
    // A dataset fetches as a grid scrolls; a print form needs all of its rows.
    if (ds_.isOpen() && (ds_.canFetchMore() || ds_.canFetchBefore()))
        ds_.fetchAll();
    return ds_.rowCount();
}

QVariant DatasetSource::value(int row, const QString &field) const
{
    auto it = index_.constFind(field);
    int i = it == index_.constEnd() ? -2 : *it;
    // The dataset may have been opened again on another statement since the name was looked up.
    if (i == -2 || (i >= 0 && ds_.fieldName(i).compare(field, Qt::CaseInsensitive) != 0)) {
        // With a name cached as column 3 and another field now at 3, the new number replaces the
        // old.
        i = ds_.fieldIndex(field);
        index_.insert(field, i);
    }
    return i < 0 ? QVariant() : ds_.value(row, i);
}

RowsSource::RowsSource(const QVector<QVariantMap> &rows)
{
    for (const auto &r : rows)
        addRow(r);
}

std::shared_ptr<RowsSource> RowsSource::fromQuery(QSqlQuery &q)
{
    auto src = std::make_shared<RowsSource>();
    const QSqlRecord rec = q.record();
    QStringList names;
    for (int i = 0; i < rec.count(); ++i)
        names << rec.fieldName(i);
    src->setFields(names);
    QVector<QVariant> values(names.size());
    while (q.next()) {
        for (int i = 0; i < names.size(); ++i)
            values[i] = q.value(i);
        // The copying overload is chosen, so `values` keeps its size for the next row.
        src->addRow(values);
    }
    return src;
}

std::shared_ptr<RowsSource> RowsSource::fromMaps(const QVector<QVariantMap> &rows)
{
    return std::make_shared<RowsSource>(rows);
}

void RowsSource::setFields(const QStringList &fields)
{
    fields_ = fields;
    index_.clear();
    // Of names equal but for case the last wins: "Id" and "ID" in columns 0 and 1 both answer from
    // 1.
    for (int i = 0; i < fields.size(); ++i)
        index_.insert(fields.at(i).toUpper(), i);
}

void RowsSource::addRow(const QVector<QVariant> &values)
{
    QVector<QVariant> v = values;
    // With three fields, two values gain a null and five lose the last two.
    v.resize(fields_.size());
    rows_.push_back(std::move(v));
}

void RowsSource::addRow(QVector<QVariant> &&values)
{
    if (values.size() != fields_.size())
        values.resize(fields_.size());
    rows_.push_back(std::move(values));
}

void RowsSource::addRow(const QVariantMap &row)
{
    QVector<QVariant> v(fields_.size());
    // A map runs in key order, so new columns are appended sorted by name.
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        int i = fieldIndex(it.key());
        if (i < 0) {
            // A field first seen in this row: a new column, empty in the rows before.
            i = fields_.size();
            fields_ << it.key();
            index_.insert(it.key().toUpper(), i);
            for (auto &r : rows_)
                r.resize(fields_.size());
            v.resize(fields_.size());
        }
        v[i] = it.value();
    }
    rows_.push_back(std::move(v));
}

int RowsSource::fieldIndex(const QString &field) const
{
    // Hits at once when the name is already upper-case, which saves converting it.
    auto it = index_.constFind(field);
    if (it != index_.constEnd())
        return *it;
    return index_.value(field.toUpper(), -1);
}

QVariant RowsSource::value(int row, const QString &field) const
{
    if (row < 0 || row >= rows_.size())
        return {};
    const int i = fieldIndex(field);
    // A row shorter than the field list gives null here instead of reading past its end.
    return i < 0 ? QVariant() : rows_.at(row).value(i);
}

} // namespace rz::report
