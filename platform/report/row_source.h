#pragma once
// Rows a print form runs over: a count and values by field name (case-insensitive).
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <memory>

namespace rz {
class Dataset;
}
namespace rz::db {
class RowBlock;
}

namespace rz::report {

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int rowCount() const = 0;
    // Value of a field of a row; invalid (null) when the field is not there.
    virtual QVariant value(int row, const QString &field) const = 0;
    // The rows as one block, when the source holds them so (BlockSource): the layout then reads
    // a field's values in place, its column looked up once (block_source.h).
    virtual const db::RowBlock *block() const { return nullptr; }
};

// One row of a source, handed to break expressions, sums and hooks.
class Row {
public:
    Row() = default;
    Row(const RowSource *src, int index) : src_(src), index_(index) {}
    bool isValid() const { return src_ && index_ >= 0 && index_ < src_->rowCount(); }
    int index() const { return index_; }
    const RowSource *source() const { return src_; }
    QVariant value(const QString &field) const { return isValid() ? src_->value(index_, field) : QVariant(); }
    QVariant operator[](const QString &field) const { return value(field); }
    QString text(const QString &field) const { return value(field).toString(); }

private:
    const RowSource *src_ = nullptr;
    int index_ = -1;
};

// Over a buffered dataset (its rows as they stand, edits included; every row is fetched when the
// report asks for the count). The dataset must outlive the report run.
class DatasetSource : public RowSource {
public:
    explicit DatasetSource(Dataset &ds);
    int rowCount() const override;
    QVariant value(int row, const QString &field) const override;

private:
    Dataset &ds_;
    mutable QHash<QString, int> index_;
};

// Rows held in memory: from a list of maps or from the rows of a query (read at once).
class RowsSource : public RowSource {
public:
    RowsSource() = default;
    explicit RowsSource(const QVector<QVariantMap> &rows);
    // Reads every remaining row of an executed query.
    static std::shared_ptr<RowsSource> fromQuery(QSqlQuery &q);
    static std::shared_ptr<RowsSource> fromMaps(const QVector<QVariantMap> &rows);

    void setFields(const QStringList &fields);
    void addRow(const QVector<QVariant> &values);   // in the order of the fields
    void addRow(QVector<QVariant> &&values);        // the same, the values taken over
    void addRow(const QVariantMap &row);
    QStringList fields() const { return fields_; }

    int rowCount() const override { return rows_.size(); }
    QVariant value(int row, const QString &field) const override;

private:
    int fieldIndex(const QString &field) const;
    QStringList fields_;
    QHash<QString, int> index_;   // upper-case name -> column
    QVector<QVector<QVariant>> rows_;
};

} // namespace rz::report
