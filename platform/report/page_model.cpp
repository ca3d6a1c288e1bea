#include "platform/report/page_model.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace rz::report {

QSizeF Document::paperSizeMm() const
{
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

namespace {

// One item of a packed page.
struct PackedItem {
    double top;
    qint32 shape;
    qint32 textAt;     // in Page::texts
    qint32 textSize;
    qint32 markedSize; // the marked text follows the text
};

} // namespace

size_t qHash(const PageShape &s, size_t seed)
{
    return qHashMulti(seed, int(s.kind), s.wrap, s.marked, s.style, s.align, s.image, s.x, s.width, s.height, s.pen, s.color.rgba(),
                      s.fill.isValid() ? s.fill.rgba() : 0u);
}

void Document::pack(int page)
{
    if (page < 0 || page >= pages.size() || pages.at(page).isPacked())
        return;
    Page &p = pages[page];
    qsizetype chars = 0;
    for (const PageItem &it : std::as_const(p.items))
        chars += it.text.size() + it.marked.size();
    QByteArray packed(p.items.size() * qsizetype(sizeof(PackedItem)), Qt::Uninitialized);
    QString texts;
    texts.reserve(chars);
    char *out = packed.data();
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
                found = shapeIndex_.insert(s, int(shapes.size()));
                shapes.push_back(s);
            }
            index = found.value();
            recent[nextRecent] = index;
            nextRecent = (nextRecent + 1) % kRecent;
        }
        const int lastIndex = index;
        const PackedItem r{it.rect.y(), lastIndex, qint32(texts.size()), qint32(it.text.size()), qint32(it.marked.size())};
        std::memcpy(out, &r, sizeof r);
        out += sizeof r;
        texts += it.text;
        texts += it.marked;
    }
    p.items = QVector<PageItem>();
    p.packed = packed.isNull() ? QByteArray("", 0) : packed;
    p.texts = texts;
    p.texts.squeeze();
}

QVector<PageItem> Document::itemsOf(int page) const
{
    if (page < 0 || page >= pages.size())
        return {};
    const Page &p = pages.at(page);
    if (!p.isPacked())
        return p.items;
    const qsizetype n = p.packed.size() / qsizetype(sizeof(PackedItem));
    const char *in = p.packed.constData();
    QVector<PageItem> out(n);
    for (qsizetype i = 0; i < n; ++i) {
        PackedItem r;
        std::memcpy(&r, in + i * qsizetype(sizeof r), sizeof r);
        const PageShape &s = shapes.at(r.shape);
        PageItem &it = out[i];
        it.kind = s.kind;
        it.rect = QRectF(s.x, r.top, s.width, s.height);
        it.text = p.texts.mid(r.textAt, r.textSize);
        if (r.markedSize > 0)
            it.marked = p.texts.mid(r.textAt + r.textSize, r.markedSize);
        it.style = s.style;
        it.align = s.align;
        it.wrap = s.wrap;
        it.image = s.image;
        it.pen = s.pen;
        it.color = s.color;
        it.fill = s.fill;
        if (!pageCountFill.isEmpty() && it.kind == PageItem::Text && it.text.contains(QChar(kPageCountMark))) {
            it.text.replace(pageCountToken(), pageCountFill);
        }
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
    styles.push_back(s);
    return styles.size() - 1;
}

int Document::imageIndex(const QImage &img)
{
    for (int i = 0; i < images.size(); ++i)
        if (images.at(i).cacheKey() == img.cacheKey())
            return i;
    images.push_back(img);
    return images.size() - 1;
}

} // namespace rz::report
