#pragma once
// Rows read once into one block, for long lists a print lays out (the member listing): every value
// a cell of 16 bytes, row after row, in chunks of a megabyte; the characters of every text in
// chunks of their own, a text equal to the one above it in its column kept once and shared; what
// is neither a number nor a text (a date as PostgreSQL gives it, bytes) beside them. A reader
// takes a value in place (a view of its text, its number) with no copy, and the block goes at
// once (a chunk at a time, not a value at a time). The rows are read in the order they were added
// unless an order is set.
//
//     db::RowBlock b({QStringLiteral("CODIGO"), QStringLiteral("NOME")});
//     b.addInteger(7);
//     b.addUtf8(bytes);           // or addText(view), addValue(variant), addNull()
//     ...
//     b.setOrder(order);          // read row i as the row added order[i]-th
//     const QStringView name = b.text(0, b.column(u"NOME"));
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <memory>
#include <vector>

namespace rz::db {

class RowBlock {
public:
    enum class Kind : quint8 { Null, Integer, Real, Text, Other };

    RowBlock() = default;
    explicit RowBlock(const QStringList &fields);

    const QStringList &fields() const { return fields_; }
    int columnCount() const { return columns_; }
    int rowCount() const { return columns_ ? int(cellCount_ / size_t(columns_)) : 0; }
    // The column of that name (case-insensitive), -1 when there is none.
    int column(const QString &name) const;
    int column(QStringView name) const { return column(name.toString()); }

    // Building: each row's values in the order of the fields, one call a value.
    // nullText: read back as a null text (SQLite's driver), else an invalid value.
    void addNull(bool nullText = true) { newCell(Kind::Null, nullText ? 1 : 0).integer = 0; }
    // narrow: read back as an int.
    void addInteger(qint64 v, bool narrow = false) { newCell(Kind::Integer, narrow ? 1 : 0).integer = v; }
    void addReal(double v) { newCell(Kind::Real, 0).real = v; }
    void addText(QStringView text);
    void addUtf8(QByteArrayView utf8);
    // A value as a driver gives it: numbers and texts kept as such, anything else as it is.
    void addValue(const QVariant &v);

    // The rows read in that order: row i is the row added order[i]-th. Empty: as added.
    void setOrder(std::vector<int> order) { order_ = std::move(order); }

    // Reading row `row` (in the block's order), column `column`.
    Kind kind(int row, int column) const { return cell(row, column).kind; }
    bool isNull(int row, int column) const { return kind(row, column) == Kind::Null; }
    // Text: its characters, valid while the block lives; empty for anything else.
    QStringView text(int row, int column) const;
    qint64 integer(int row, int column) const;   // Integer (a Real truncated), else 0
    double real(int row, int column) const;      // Real or Integer, else 0
    // The value as it was added (a text as a QString of its own).
    QVariant value(int row, int column) const;

    // Row `row`'s cells, and the characters of its texts, asked of the memory ahead of reading
    // them: rows put in another order than they were added lie far apart, and a reader going
    // through them one by one otherwise waits on the memory at each. What is read is unchanged;
    // a row out of range asks nothing. A reader at row i asks for the cells a few rows on and
    // for the texts of a nearer row, whose cells have come by then.
    void prefetchCells(int row) const;
    void prefetchTexts(int row) const;

private:
    struct Cell {
        union {
            qint64 integer;
            double real;
            quint64 at;   // Text: its chunk of chars_ (high 32 bits) and first character there; Other: index in others_
        };
        quint32 size;     // Text: its characters
        Kind kind;
        quint8 flags;     // Null: 1 a null text, 2 a null of the type `integer`; Integer: an int
    };
    static_assert(sizeof(Cell) == 16);
    // Cells and characters are kept in chunks of a fixed size (a text longer than a chunk has one
    // of its own): a block of any size grows without moving what it holds.
    static constexpr int kCellShift = 16;                        // 65,536 cells (1 MB) a chunk
    static constexpr size_t kCellChunk = size_t(1) << kCellShift;
    static constexpr size_t kCharChunk = size_t(1) << 18;        // 262,144 characters (512 kB)
    const Cell &cell(int row, int column) const
    {
        const size_t r = order_.empty() ? size_t(row) : size_t(order_[size_t(row)]);
        const size_t i = r * size_t(columns_) + size_t(column);
        return cells_[i >> kCellShift][i & (kCellChunk - 1)];
    }
    Cell &newCell(Kind kind, quint8 flags)
    {
        if ((cellCount_ & (kCellChunk - 1)) == 0)
            cells_.emplace_back(new Cell[kCellChunk]);
        Cell &c = cells_.back()[cellCount_++ & (kCellChunk - 1)];
        c.kind = kind;
        c.flags = flags;
        c.size = 0;
        return c;
    }
    const char16_t *charsAt(quint64 at) const { return chars_[size_t(at >> 32)].get() + (at & 0xFFFFFFFFu); }
    // Room for `n` more characters at the end of the last chunk of chars_; where they go.
    char16_t *charRoom(size_t n);
    // The `n` characters just written in charRoom's place made the next cell, shared with the cell
    // above when equal to it.
    void endText(size_t n);

    QStringList fields_;
    QHash<QString, int> index_;   // upper-case name -> column
    int columns_ = 0;
    std::vector<std::unique_ptr<Cell[]>> cells_;
    size_t cellCount_ = 0;
    std::vector<std::unique_ptr<char16_t[]>> chars_;
    size_t charsUsed_ = 0, charsRoom_ = 0;   // in the last chunk of chars_
    std::vector<QVariant> others_;
    std::vector<int> order_;
};

} // namespace rz::db
