/*
 * Fills a block of cells row by row and reads it back by row and column. A text is written at the
 * end of the last character chunk and then closed as a cell, which is when a repeat of the cell
 * above gives its room back. Values must arrive strictly left to right, since a cell's position
 * alone says which row and column it belongs to. Setting an order moves no cell; it only changes
 * which row a lookup reaches.
 */
#include "row_block.h"

#include <QDate>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace rz::db {

RowBlock::RowBlock(const QStringList &fields) : fields_(fields), columns_(int(fields.size()))
{
    // Of two fields that differ only in case the later one answers, as its insert replaces the
    // first.
    for (int i = 0; i < columns_; ++i)
        index_.insert(fields.at(i).toUpper(), i);
}

int RowBlock::column(const QString &name) const
{
    auto it = index_.constFind(name);
    if (it != index_.constEnd())
        return *it;
    return index_.value(name.toUpper(), -1);
}

// Nothing counts as used until endText, so a caller may ask for more than it fills. A text has to
// lie in one piece, so the rest of a chunk too short for it is given up. Even n = 0 makes the
// first chunk, which endText relies on.
char16_t *RowBlock::charRoom(size_t n)
{
    if (chars_.empty() || charsRoom_ - charsUsed_ < n) {
        const size_t room = std::max(n, kCharChunk);
        chars_.emplace_back(new char16_t[room]);
        charsUsed_ = 0;
        charsRoom_ = room;
    }
    return chars_.back().get() + charsUsed_;
}

void RowBlock::endText(size_t n)
{
    const quint64 at = (quint64(chars_.size() - 1) << 32) | charsUsed_;
    Cell &c = newCell(Kind::Text, 0);
    c.size = quint32(n);
    c.at = at;
    charsUsed_ += n;
    // The cell above in the same column (rows as added).
    const size_t here = cellCount_ - 1;
    // With 3 columns, cell 7 (row 2, column 1) is compared with cell 4 (row 1, column 1); the
    // first row has nothing above it.
    if (here >= size_t(columns_)) {
        const size_t i = here - size_t(columns_);
        const Cell &above = cells_[i >> kCellShift][i & (kCellChunk - 1)];
        if (above.kind == Kind::Text && above.size == n && std::memcmp(charsAt(above.at), charsAt(at), n * sizeof(char16_t)) == 0) {
            c.at = above.at;
            charsUsed_ -= n;
        }
    }
}

void RowBlock::addText(QStringView text)
{
    const size_t n = size_t(text.size());
    std::copy(text.utf16(), text.utf16() + n, charRoom(n));
    endText(n);
}

void RowBlock::addUtf8(QByteArrayView utf8)
{
    const char *p = utf8.data();
    const qsizetype n = utf8.size();
    if (std::all_of(p, p + n, [](char ch) { return uchar(ch) < 0x80; })) {
        char16_t *out = charRoom(size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            out[i] = char16_t(uchar(p[i]));
        endText(size_t(n));
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // requiredSpace is an upper bound; endText gets only the count really written, and the surplus
    // stays free for the next text.
    QChar *begin = reinterpret_cast<QChar *>(charRoom(size_t(decoder.requiredSpace(n))));
    const QChar *end = decoder.appendToBuffer(begin, utf8);
    endText(size_t(end - begin));
}

void RowBlock::addValue(const QVariant &v)
{
    if (v.isNull() && v.isValid()) {
        // A null of its column's type (a driver's null date): read back as it came.
        newCell(Kind::Null, 2).integer = v.typeId();
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString &s = *static_cast<const QString *>(v.constData());
        // In Qt 6 a variant holding a null QString is not itself null, so it passes the test above
        // and is caught here.
        if (s.isNull())
            addNull(true);
        else
            addText(s);
        return;
    }
    case QMetaType::LongLong: addInteger(v.toLongLong()); return;
    case QMetaType::Int: addInteger(v.toInt(), true); return;
    case QMetaType::Double: addReal(v.toDouble()); return;
    default: break;
    }
    if (!v.isValid()) {
        addNull(false);
        return;
    }
    newCell(Kind::Other, 0).at = others_.size();
    others_.push_back(v);
}

namespace {
inline void prefetchLine(const void *p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p, 0, 3);
#else
    Q_UNUSED(p);
#endif
}
constexpr size_t kLine = 64;
} // namespace

void RowBlock::prefetchCells(int row) const
{
    if (row < 0 || row >= rowCount())
        return;
    const size_t r = order_.empty() ? size_t(row) : size_t(order_[size_t(row)]);
    const size_t first = r * size_t(columns_), last = first + size_t(columns_) - 1;
    constexpr size_t perLine = kLine / sizeof(Cell);
    // A line holds four cells, but a row may start in the middle of one, so the last step is
    // clamped to the last cell: cells 6 to 11 ask for 6, 10 and 11.
    for (size_t i = first; i <= last + perLine - 1; i += perLine) {
        const size_t at = std::min(i, last);
        prefetchLine(&cells_[at >> kCellShift][at & (kCellChunk - 1)]);
    }
}

void RowBlock::prefetchTexts(int row) const
{
    if (row < 0 || row >= rowCount())
        return;
    for (int c = 0; c < columns_; ++c) {
        const Cell &cell = this->cell(row, c);
        if (cell.kind != Kind::Text || cell.size == 0)
            continue;
        const char *from = reinterpret_cast<const char *>(charsAt(cell.at));
        // The last byte, not one past it: a text of 80 bytes asks for offsets 0, 64 and 79. For an
        // empty text the subtraction would wrap.
        const char *to = from + (size_t(cell.size) * sizeof(char16_t) - 1);
        for (const char *p = from; p < to + kLine; p += kLine)
            prefetchLine(std::min(p, to));
    }
}

QStringView RowBlock::text(int row, int column) const
{
    const Cell &c = cell(row, column);
    if (c.kind != Kind::Text)
        return {};
    return QStringView(charsAt(c.at), qsizetype(c.size));
}

qint64 RowBlock::integer(int row, int column) const
{
    const Cell &c = cell(row, column);
    return c.kind == Kind::Integer ? c.integer : c.kind == Kind::Real ? qint64(c.real) : 0;
}

double RowBlock::real(int row, int column) const
{
    const Cell &c = cell(row, column);
    return c.kind == Kind::Real ? c.real : c.kind == Kind::Integer ? double(c.integer) : 0;
}

QVariant RowBlock::value(int row, int column) const
{
    const Cell &c = cell(row, column);
    switch (c.kind) {
    case Kind::Null:
        // Flag 2 rebuilds a null of the type id kept in the cell, 1 gives a null QString, and 0 an
        // invalid variant.
        return c.flags == 2 ? QVariant(QMetaType(int(c.integer))) : c.flags ? QVariant(QMetaType::fromType<QString>()) : QVariant();
    case Kind::Integer: return c.flags ? QVariant(int(c.integer)) : QVariant(c.integer);
    case Kind::Real: return QVariant(c.real);
    case Kind::Text:
        // An empty text is not a null one.
        return c.size == 0 ? QVariant(QStringLiteral("")) : QVariant(QString(reinterpret_cast<const QChar *>(charsAt(c.at)), qsizetype(c.size)));
    case Kind::Other: return others_[size_t(c.at)];
    }
    return {};
}

} // namespace rz::db
