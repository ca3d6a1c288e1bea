#include "platform/report/page_model.h"

namespace rz::report {

QSizeF Document::paperSizeMm() const
{
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

QStringList Document::texts(int page) const
{
    QStringList out;
    if (page < 0 || page >= pages.size())
        return out;
    for (const auto &it : pages.at(page).items)
        if (it.kind == PageItem::Text)
            out << it.text;
    return out;
}

QVector<PageItem> Document::findText(int page, const QString &text, bool contains) const
{
    QVector<PageItem> out;
    if (page < 0 || page >= pages.size())
        return out;
    for (const auto &it : pages.at(page).items)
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
    for (const auto &it : pages.at(page).items)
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
