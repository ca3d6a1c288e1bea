#pragma once
// Cells of read-only grids that hold numbers or amounts: their text stands at the right.
#include <QStandardItem>
#include <QString>

namespace rz::ui {

// The alignment of a column of numbers or amounts.
inline constexpr Qt::Alignment kAlignRight = Qt::AlignRight | Qt::AlignVCenter;

// A cell so aligned, for a grid over a standard item model.
inline QStandardItem *rightAlignedItem(const QString &text)
{
    auto *i = new QStandardItem(text);
    i->setTextAlignment(kAlignRight);
    return i;
}

} // namespace rz::ui
