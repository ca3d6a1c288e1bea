#pragma once
// Rows a print form runs over, read once into one block (db::RowBlock): the layout reads their
// values in place, and the block goes at once with the report.
#include "platform/core/row_block.h"
#include "platform/report/row_source.h"

namespace rz::report {

class BlockSource : public RowSource {
public:
    explicit BlockSource(db::RowBlock rows) : rows_(std::move(rows)) {}
    int rowCount() const override { return rows_.rowCount(); }
    QVariant value(int row, const QString &field) const override
    {
        if (row < 0 || row >= rows_.rowCount())
            return {};
        const int i = rows_.column(field);
        return i < 0 ? QVariant() : rows_.value(row, i);
    }
    const db::RowBlock *block() const override { return &rows_; }

private:
    db::RowBlock rows_;
};

} // namespace rz::report
