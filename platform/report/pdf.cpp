/*
 * Turns page items measured in millimetres into painter calls, and runs them over a whole document
 * to make a PDF. The caller gives paintPage the scale and a font list that follows doc.styles
 * index by index, so one routine serves devices of different resolution. Failure to read a page is
 * reported before anything of it is drawn, which lets writePdf drop the file as a whole.
 */
#include "platform/report/pdf.h"

#include "platform/core/owner_files.h"
#include "platform/core/spool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include "platform/report/report.h"

namespace rz::report {

QVector<QFont> fontsOf(const Document &doc)
{
    QVector<QFont> fonts;
    fonts.reserve(doc.styles.size());
    for (const auto &s : doc.styles)
        fonts << qfontFor(s);
    return fonts;
}

bool paintPage(QPainter &p, const Document &doc, int page, double k, const QVector<QFont> &fonts)
{
    // A page number outside the document counts as painted: false is kept for a page that could
    // not be read.
    if (page < 0 || page >= doc.pages.size())
        return true;
    // Rectangles are scaled here and not through the painter, whose scale would enlarge the fonts
    // as well. At 600 DPI k is 23.62, so 10 mm become 236.2 units.
    auto scaled = [k](const QRectF &r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    // Font and pen are set just when the style changes. Lines and rectangles change the pen, so
    // they put this back to -1 and the next text sets both again.
    int lastStyle = -1;
    bool read = true;
    const QVector<PageItem> items = doc.itemsOf(page, &read);
    if (!read)
        return false;
    for (const auto &it : items) {
        switch (it.kind) {
        case PageItem::Text: {
            if (it.style != lastStyle) {
                // A style number outside the list falls back to style 0.
                const int s = it.style >= 0 && it.style < fonts.size() ? it.style : 0;
                p.setFont(fonts.value(s));
                p.setPen(doc.styles.value(s).color);
                lastStyle = it.style;
            }
            if (!it.marked.isEmpty()) {
                // Bold pieces: laid out on the painter's own device, at the rectangle's width.
                const QRectF r = scaled(it.rect);
                const auto text = markedDocument(it.marked, p.font(), p.pen().color(), it.align, r.width(), p.device());
                p.save();
                p.translate(r.topLeft());
                text->drawContents(&p, QRectF(0, 0, r.width(), r.height()));
                p.restore();
            } else {
                p.drawText(scaled(it.rect), it.align | (it.wrap ? Qt::TextWordWrap : 0), it.text);
            }
            break;
        }
        case PageItem::Line:
            // At least one device unit wide: 0.1 mm at zoom 3 would be 0.3 pixels. For a
            // rectangle, in contrast, a pen of 0 means no outline.
            p.setPen(QPen(it.color, std::max(it.pen * k, 1.0)));
            p.drawLine(QPointF(it.rect.left() * k, it.rect.top() * k), QPointF(it.rect.right() * k, it.rect.bottom() * k));
            lastStyle = -1;
            break;
        case PageItem::Rect:
            p.setPen(it.pen > 0 ? QPen(it.color, it.pen * k) : QPen(Qt::NoPen));
            p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
            p.drawRect(scaled(it.rect));
            p.setBrush(Qt::NoBrush);
            lastStyle = -1;
            break;
        case PageItem::Image:
            // An image number outside the list draws nothing, and the rest of the page goes on.
            if (it.image >= 0 && it.image < doc.images.size())
                p.drawImage(scaled(it.rect), doc.images.at(it.image));
            break;
        }
    }
    return true;
}

bool writePdf(const Document &doc, const QString &path, QString *error)
{
    auto fail = [&](const QString &msg) {
        if (error)
            *error = msg;
        return false;
    };
    const QString cannot = QCoreApplication::translate("rz::report::Pdf", "Não foi possível gravar o ficheiro PDF %1 ...")
                               .arg(QDir::toNativeSeparators(path));
    if (path.trimmed().isEmpty() || QFileInfo(path).isDir())
        return fail(cannot);
    // Writes to a temporary file; whatever stood at the path is replaced at commit() and stays as
    // it was when anything fails earlier.
    QSaveFile file(path);
    if (!files::openOwnerOnly(file))
        return fail(cannot);
    {
        // In a block of its own, so that the writer is gone before the file is committed.
        QPdfWriter w(&file);
        w.setTitle(doc.title);
        w.setCreator(QStringLiteral("Velmorad"));
        // The same 600 as in k below: the two must change together, or the drawing no longer
        // matches the paper.
        w.setResolution(600);
        // No margins, as paintPage counts from the corner of the paper.
        w.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF(0, 0, 0, 0)));
        QPainter p;
        if (!p.begin(&w)) {
            file.cancelWriting();
            return fail(cannot);
        }
        const QVector<QFont> fonts = fontsOf(doc);
        const double k = 600 / 25.4;
        // Beginning the painter already opened the first page, so a new one is asked for from the
        // second on.
        for (int i = 0; i < doc.pages.size(); ++i) {
            if (i > 0)
                w.newPage();
            if (!paintPage(p, doc, i, k, fonts)) {
                // A page lost from the spool: no file at all rather than one with a blank page.
                p.end();
                file.cancelWriting();
                return fail(Spool::readFailedMessage());
            }
        }
        p.end();
    }
    if (!file.commit())
        return fail(cannot);
    return true;
}

} // namespace rz::report
