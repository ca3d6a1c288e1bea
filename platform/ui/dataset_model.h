#pragma once
// Grid model over a buffered dataset: columns chosen by field, rows fetched as the grid scrolls.
#include <QAbstractTableModel>
#include <QPointer>

#include "platform/core/dataset.h"

namespace rz::ui {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString caption;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        int decimals = -1;        // >= 0: number shown with that many decimals
        bool editable = false;
    };
    explicit DatasetModel(Dataset *ds, QObject *parent = nullptr);
    void setColumns(const QList<Column> &cols);
    const QList<Column> &columns() const { return cols_; }
    Dataset *dataset() const { return ds_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Text of a value as the grid shows it (dates dd/MM/yyyy, numbers with the column's decimals).
    static QString displayText(const QVariant &v, int decimals = -1);

private:
    QPointer<Dataset> ds_;
    QList<Column> cols_;
    bool defaultCols_ = true;
};

} // namespace rz::ui
