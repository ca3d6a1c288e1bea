#pragma once
// The laid-out pages of a print form: positioned texts, lines, boxes and pictures in millimetres
// from the top-left corner of the paper. The preview, the printer and the PDF writer paint it;
// tests read it directly.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace rz {
class Spool;
}

namespace rz::report {

// Typography of a text. The family defaults to the font every workstation has and every PDF embeds.
struct TextStyle {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9.0;   // points
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    bool operator==(const TextStyle &o) const
    {
        return family == o.family && size == o.size && bold == o.bold && italic == o.italic && color == o.color;
    }
};

struct PageItem {
    enum Kind : quint8 { Text, Line, Rect, Image };
    Kind kind = Text;
    QRectF rect;               // mm on the page; a line runs from topLeft to bottomRight
    QString text;
    int style = 0;             // Text: index into Document::styles
    int align = 0;             // Text: Qt::Alignment flags
    bool wrap = false;         // Text: word wrap inside rect
    QString marked;            // Text with bold pieces: `text` with its markers (see boldPiece), else empty
    int image = -1;            // Image: index into Document::images
    double pen = 0.0;          // Line / Rect: pen width in mm (0 = no outline for a Rect)
    QColor color = Qt::black;  // Line / Rect: pen colour
    QColor fill;               // Rect: fill, invalid = none
};

// Bold pieces inside a text (a letter's paragraph): the piece between these two characters is
// printed bold. No other markup is read, so a name or an address can never change the layout.
inline constexpr char16_t kBoldOn = 0x02;
inline constexpr char16_t kBoldOff = 0x03;
inline QString boldPiece(const QString &s) { return QChar(kBoldOn) + s + QChar(kBoldOff); }
inline bool hasBoldPieces(const QString &s) { return s.contains(QChar(kBoldOn)); }
// The text without its bold markers.
inline QString plainText(const QString &s)
{
    QString t = s;
    t.remove(QChar(kBoldOn)).remove(QChar(kBoldOff));
    return t;
}

// Where the number of pages goes until every page is laid out (Context::pageCountText); a page
// shown before the last one is laid out shows it as pageCountPending().
inline constexpr char16_t kPageCountMark = 0xE000;
inline QString pageCountToken()
{
    return QChar(kPageCountMark) + QStringLiteral("#") + QChar(kPageCountMark);
}
inline QString pageCountPending() { return QStringLiteral("..."); }

struct Page {
    QVector<PageItem> items;   // empty while the page is kept packed (Document::pack)
    int number = 0;            // page number as printed (restarts where a group asks for it)
    // A packed page is a record of the document's spool (`spooled`): the size of its item
    // records, a record of 16 bytes per item (its top, its shape, its text's place among the
    // texts; a marked text takes a second record), then the texts one after the other, one byte a
    // character when every character of the page is Latin-1; what items share otherwise is the
    // document's (Document::shapes).
    bool latin1 = false;
    int spooled = -1;
    bool isPacked() const { return spooled >= 0; }
};

// What items of packed pages share: all but their top and their texts.
struct PageShape {
    PageItem::Kind kind = PageItem::Text;
    bool wrap = false;
    bool marked = false;
    int style = 0, align = 0, image = -1;
    double x = 0, width = 0, height = 0, pen = 0;
    QColor color, fill;
    bool operator==(const PageShape &o) const
    {
        return x == o.x && style == o.style && width == o.width && height == o.height && kind == o.kind && align == o.align &&
               wrap == o.wrap && marked == o.marked && image == o.image && pen == o.pen && color == o.color && fill == o.fill;
    }
};
size_t qHash(const PageShape &s, size_t seed = 0);

class Document {
public:
    QString title;
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QVector<Page> pages;
    QVector<TextStyle> styles;
    QVector<QImage> images;

    int pageCount() const { return pages.size(); }
    // The items of page n (0-based), unpacked when the page is kept packed. A packed page whose
    // record cannot be read back from the spool gives no items and sets *read false (left as it
    // is otherwise): a print must not go on with it as if it were a blank page.
    QVector<PageItem> itemsOf(int page, bool *read = nullptr) const;
    // Keeps page n packed, out of memory in the document's spool (a temporary file shared by the
    // copies of the document): a preview of thousands of pages keeps about a hundred bytes a page
    // in memory. Its items read back the same (itemsOf). A page with a text of more than 65,535
    // characters stays as it is.
    void pack(int page);
    // The number of pages filled into the "of N" texts of packed pages as they are read (set
    // once every page is laid out); until then they read pageCountToken().
    QString pageCountFill;
    QVector<PageShape> shapes;
    QSizeF paperSizeMm() const;   // width and height as printed (orientation applied)

    // Reading the pages (tests, previews): the texts of page n (0-based) in the order laid out.
    QStringList texts(int page) const;
    // Text items of page n equal to / containing the text.
    QVector<PageItem> findText(int page, const QString &text, bool contains = false) const;
    bool hasText(int page, const QString &text, bool contains = false) const
    {
        return !findText(page, text, contains).isEmpty();
    }
    // 0-based pages holding the text (equal, or containing when asked).
    QVector<int> pagesWith(const QString &text, bool contains = false) const;
    int count(PageItem::Kind kind, int page) const;

    // Index of a style, added when new.
    int styleIndex(const TextStyle &s);

private:
    QHash<PageShape, int> shapeIndex_;
    std::shared_ptr<Spool> spool_;
};

} // namespace rz::report

// Pages of thousands of items grow without copying them one by one.
Q_DECLARE_TYPEINFO(rz::report::PageItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(rz::report::Page, Q_RELOCATABLE_TYPE);
