#pragma once
// The rows a dataset holds: the result's field names, each row's values beside the values as read
// (its old values) and its edit state, and the deleted rows waiting to be applied. Plain data with
// the rules of editing a row; the dataset around it tells the grids what changed.
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "dataset.h"

namespace rz {

struct DatasetRow {
    QVector<QVariant> values;
    QVector<QVariant> original;
    // Values as stored, for fields whose read value was trimmed (matching a row needs them).
    QVector<QPair<int, QVariant>> stored;
    Dataset::RowState state = Dataset::RowState::Unchanged;
    bool skip = false;   // the user chose to skip it in the apply under way

    // A value as the database handed it, as the dataset keeps it: fixed-width texts without their
    // padding. SQLite hands NULL back as a null text: it stays null, as on PostgreSQL (trimming
    // would turn it into an empty text that no longer reads as null).
    static QVariant readValue(const QVariant &raw)
    {
        if (raw.isNull() || raw.typeId() != QMetaType::QString)
            return raw;
        QString s = raw.toString();
        int n = s.size();
        while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
            --n;
        if (n != s.size())
            s.truncate(n);
        return s;
    }
    // Whether readValue trimmed raw into kept (the stored value is then kept beside it).
    static bool trimmed(const QVariant &raw, const QVariant &kept)
    {
        return raw.typeId() == QMetaType::QString && !raw.isNull() && raw.toString().size() != kept.toString().size();
    }
    // The old value of a field as the database holds it (untrimmed), for matching the row.
    QVariant storedOld(int field) const;
};

} // namespace rz

// Rows move in memory as plain bytes when the row list grows (a million rows are not copied one
// by one).
Q_DECLARE_TYPEINFO(rz::DatasetRow, Q_RELOCATABLE_TYPE);

namespace rz {

// A field's position in a result's field names, in any case; -1 when absent.
int fieldIndexIn(const QStringList &fields, const QString &name);

class DatasetRows {
public:
    using Row = DatasetRow;
    using RowState = Dataset::RowState;

    void setFields(const QStringList &fields) { fields_ = fields; }
    const QStringList &fields() const { return fields_; }
    int fieldIndex(const QString &name) const { return fieldIndexIn(fields_, name); }

    int count() const { return rows_.size(); }
    const Row &at(int row) const { return rows_.at(row); }
    Row &at(int row) { return rows_[row]; }
    bool holds(int row) const { return row >= 0 && row < rows_.size(); }
    QVariant value(int row, int field) const;

    // The window of rows held: replaced, grown at either end (rows in the result's order), or
    // emptied with the deleted rows.
    void replace(QVector<Row> rows) { rows_ = std::move(rows); }
    void append(QVector<Row> batch);
    void prepend(QVector<Row> batch);
    void clear();

    // Rows read from the database may not be changed; new rows stay editable until applied.
    void setExistingReadOnly(bool on) { existingReadOnly_ = on; }
    bool editable(int row) const;
    // False when nothing changed (the same value, or a row that may not be changed).
    bool setValue(int row, int field, const QVariant &v);
    // A value kept as if read: neither a pending change nor ever written.
    void setReadValue(int row, int field, const QVariant &v);
    int appendNew();                 // an empty new row at the end; its number
    Row take(int row);               // out of the window, as it is
    // Back to the values read; false when the row had no change of its values.
    bool revert(int row);
    int pendingCount() const;
    // A row written: its values become the values read.
    void markApplied(int row);

    // Deleted rows waiting to be applied.
    void addDeleted(Row r) { deleted_.append(std::move(r)); }
    int deletedCount() const { return deleted_.size(); }
    Row &deleted(int d) { return deleted_[d]; }
    void dropDeleted(int d) { deleted_.removeAt(d); }
    // The deleted rows back at the end of the window, unchanged; how many came back.
    int restoreDeleted();

    // Rows as the update-error handler names them: row >= 0 a visible row, row < 0 the deleted
    // row -1 - row.
    Row *change(int row);
    QVariant changeValue(int row, int field) const;
    QVariant changeOldValue(int row, int field) const;
    void clearSkips();

private:
    QStringList fields_;
    QVector<Row> rows_;
    QVector<Row> deleted_;
    bool existingReadOnly_ = false;
};

} // namespace rz
