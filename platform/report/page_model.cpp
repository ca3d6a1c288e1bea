/*
 * Stores laid-out pages compactly and reads them back. Packing splits each item into a shape
 * shared across the document and a small record with its top and text place, writes the page to
 * the spool and empties its item list. Reading reverses this, so pack() and itemsOf() must agree
 * on the record format. Records refer to shapes by index, so entries of the shape list must keep
 * their positions. The searches and counts go through itemsOf() and therefore work on packed and
 * unpacked pages alike.
 */
#include "platform/report/page_model.h"

#include "platform/core/spool.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace rz::report {

QSizeF Document::paperSizeMm() const
{
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    // A4 is 210 x 297 mm, so landscape gives 297 x 210.
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

namespace {

// One item of a packed page; a marked text's item is followed by a record with kMarkedShape
// holding the place of the marked text.
struct PackedItem {
    double top;
    quint32 textAt;    // in Page::texts, in characters
    quint16 shape;
    quint16 textSize;
};
// Records are copied as raw bytes, and 8 + 4 + 2 + 2 leaves no padding between the fields.
static_assert(sizeof(PackedItem) == 16);
constexpr quint16 kMarkedShape = 0xFFFF;
constexpr qsizetype kMaxText = 0xFFFF;

} // namespace

size_t qHash(const PageShape &s, size_t seed)
{
    // Must stay consistent with operator==: equal shapes have to hash alike. An invalid fill
    // hashes as 0, the same as a fully transparent black one; that is only a collision, which the
    // comparison resolves.
    return qHashMulti(seed, int(s.kind), s.wrap, s.marked, s.style, s.align, s.image, s.x, s.width, s.height, s.pen, s.color.rgba(),
                      s.fill.isValid() ? s.fill.rgba() : 0u);
}

void Document::pack(int page)
{
    if (page < 0 || page >= pages.size() || pages.at(page).isPacked())
        return;
    Page &p = pages[page];
    qsizetype chars = 0, records = 0;
    bool latin1 = true;
    // This pass only measures, so a page that cannot be packed is left untouched by the early
    // returns.
    for (const PageItem &it : std::as_const(p.items)) {
        if (it.text.size() > kMaxText || it.marked.size() > kMaxText)
            return;
        chars += it.text.size() + it.marked.size();
        records += it.marked.isEmpty() ? 1 : 2;
        // One character from 0x100 up makes the whole page use two bytes a character. The bold
        // markers fit in one byte; the page count mark, 0xE000, does not.
        for (const QString *t : {&it.text, &it.marked})
            for (QChar c : *t)
                latin1 = latin1 && c.unicode() < 0x100;
    }
    // Texts a record can place, and room for every item's shape being new.
    if (chars > qsizetype(0xFFFFFFFF) || shapes.size() + p.items.size() >= kMarkedShape)
        return;
    // The record: the size of the item records, the item records, the texts.
    const quint32 recordBytes = quint32(records * qsizetype(sizeof(PackedItem)));
    // Three items, one of them marked, with 40 Latin-1 characters in all take 4 + 4 * 16 + 40 =
    // 108 bytes. The buffer can start uninitialised because the size and the put() calls below
    // fill all of it.
    QByteArray packed(qsizetype(sizeof recordBytes) + recordBytes + chars * (latin1 ? 1 : 2), Qt::Uninitialized);
    std::memcpy(packed.data(), &recordBytes, sizeof recordBytes);
    char *out = packed.data() + sizeof recordBytes;
    char *text = out + recordBytes;
    quint32 at = 0;
    // Writes with two cursors, one in the records and one in the texts. The text position counts
    // characters, not bytes, so it means the same in both encodings.
    const auto put = [&](double top, quint16 shape, const QString &t) {
        const PackedItem r{top, at, shape, quint16(t.size())};
        std::memcpy(out, &r, sizeof r);
        out += sizeof r;
        if (latin1) {
            for (QChar c : t)
                *text++ = char(c.unicode());
        } else {
            std::memcpy(text, t.constData(), size_t(t.size()) * 2);
            text += t.size() * 2;
        }
        at += quint32(t.size());
    };
    constexpr int kRecent = 16;
    int recent[kRecent];
    std::fill(std::begin(recent), std::end(recent), -1);
    int nextRecent = 0;
    for (const PageItem &it : std::as_const(p.items)) {
        PageShape s;
        s.kind = it.kind;
        s.wrap = it.wrap;
        s.marked = !it.marked.isEmpty();
        s.style = it.style;
        s.align = it.align;
        s.image = it.image;
        s.x = it.rect.x();
        s.width = it.rect.width();
        s.height = it.rect.height();
        s.pen = it.pen;
        s.color = it.color;
        s.fill = it.fill;
        // The shapes of a band's items come again on every line: the last few used are looked
        // at before the hash.
        int index = -1;
        for (int r = 0; r < kRecent && index < 0; ++r)
            if (recent[r] >= 0 && shapes.at(recent[r]) == s)
                index = recent[r];
        if (index < 0) {
            auto found = shapeIndex_.constFind(s);
            if (found == shapeIndex_.cend()) {
                // The new index is the list's size before the shape is appended, so this must come
                // before the push_back.
                found = shapeIndex_.insert(s, int(shapes.size()));
                shapes.push_back(s);
            }
            index = found.value();
            // Only shapes missing from the ring are entered, so the entry dropped is the one
            // entered longest ago, even if it was just used.
            recent[nextRecent] = index;
            nextRecent = (nextRecent + 1) % kRecent;
        }
        put(it.rect.y(), quint16(index), it.text);
        // The second record must directly follow its item's own, since the reader attaches it to
        // the last item made. Its top is not read back.
        if (s.marked)
            put(0, kMarkedShape, it.marked);
    }
    // Assigning a new vector releases this page's hold on the items, which is where the memory is
    // saved.
    p.items = QVector<PageItem>();
    p.latin1 = latin1;
    if (!spool_)
        spool_ = std::make_shared<Spool>();
    p.spooled = spool_->append(packed);
}

QVector<PageItem> Document::itemsOf(int page, bool *read) const
{
    // A page number out of range also gives no items but leaves *read alone, so *read tells only
    // of a failed spool read.
    if (page < 0 || page >= pages.size())
        return {};
    const Page &p = pages.at(page);
    if (!p.isPacked())
        return p.items;
    const QByteArray record = spool_ ? spool_->at(p.spooled) : QByteArray();
    quint32 recordBytes = 0;
    if (record.size() >= qsizetype(sizeof recordBytes))
        std::memcpy(&recordBytes, record.constData(), sizeof recordBytes);
    // A record under four bytes leaves recordBytes at 0 and still fails here, so both a missing
    // and a cut-off record end in the failure branch.
    if (record.size() < qsizetype(sizeof recordBytes) + qsizetype(recordBytes)) {
        if (read)
            *read = false;   // the spool could not be read back
        return {};
    }
    const qsizetype n = recordBytes / qsizetype(sizeof(PackedItem));
    const char *in = record.constData() + sizeof recordBytes;
    const char *texts = in + recordBytes;
    const auto textOf = [&p, texts](const PackedItem &r) {
        // Position 10 is byte 10 in Latin-1 and byte 20 otherwise, as the QChar pointer steps by
        // two. Both forms copy the characters, so the items outlive the record.
        return p.latin1 ? QString::fromLatin1(texts + r.textAt, r.textSize)
                        : QString(reinterpret_cast<const QChar *>(texts) + r.textAt, r.textSize);
    };
    QVector<PageItem> out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        PackedItem r;
        // Copied out rather than read in place: the records start 4 bytes into the buffer, where a
        // double may not be aligned.
        std::memcpy(&r, in + i * qsizetype(sizeof r), sizeof r);
        if (r.shape == kMarkedShape) {
            if (!out.isEmpty())
                out.last().marked = textOf(r);
            continue;
        }
        const PageShape &s = shapes.at(r.shape);
        PageItem &it = out.emplace_back();
        it.kind = s.kind;
        it.rect = QRectF(s.x, r.top, s.width, s.height);
        it.text = textOf(r);
        it.style = s.style;
        it.align = s.align;
        it.wrap = s.wrap;
        it.image = s.image;
        it.pen = s.pen;
        it.color = s.color;
        it.fill = s.fill;
        // Fills only the copy handed out, so the same page shows the token before the count is
        // known and the number afterwards. Unpacked pages were returned above, with their texts as
        // they stand.
        if (!pageCountFill.isEmpty() && it.kind == PageItem::Text && it.text.contains(QChar(kPageCountMark)))
            it.text.replace(pageCountToken(), pageCountFill);
    }
    return out;
}

QStringList Document::texts(int page) const
{
    QStringList out;
    if (page < 0 || page >= pages.size())
        return out;
    for (const auto &it : itemsOf(page))
        if (it.kind == PageItem::Text)
            out << it.text;
    return out;
}

QVector<PageItem> Document::findText(int page, const QString &text, bool contains) const
{
    QVector<PageItem> out;
    if (page < 0 || page >= pages.size())
        return out;
    for (const auto &it : itemsOf(page))
        if (it.kind == PageItem::Text && (contains ? it.text.contains(text) : it.text == text))
            out << it;
    return out;
}

QVector<int> Document::pagesWith(const QString &text, bool contains) const
{
    QVector<int> out;
    // Each page is read through itemsOf, so a search over packed pages costs one spool read per
    // page.
    for (int p = 0; p < pages.size(); ++p)
        if (hasText(p, text, contains))
            out << p;
    return out;
}

int Document::count(PageItem::Kind kind, int page) const
{
    if (page < 0 || page >= pages.size())
        return 0;
    int n = 0;
    // A packed page that cannot be read back counts as 0, the same as one without such items.
    for (const auto &it : itemsOf(page))
        n += it.kind == kind;
    return n;
}

int Document::styleIndex(const TextStyle &s)
{
    // Few styles per document: a linear search over the last used first is enough.
    for (int i = styles.size() - 1; i >= 0; --i)
        if (styles.at(i) == s)
            return i;
    // New styles go at the end, so the indexes already held by items keep their meaning.
    styles.push_back(s);
    return styles.size() - 1;
}

} // namespace rz::report
