/*
 * Works out how many millimetres high a text stands at a given width. Plain text goes through font
 * metrics; text with bold marks is built into a QTextDocument, whose laid-out height is read
 * instead. Both take their font from qfontFor and measure on the same small image, so their
 * heights share one scale.
 */
#include "platform/report/report.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace rz::report {

namespace {
// A fixed-resolution surface for measuring, the same whatever the screen.
const QImage &measureDevice()
{
    static QImage img = [] {
        QImage i(4, 4, QImage::Format_ARGB32);
        // 600 dots over 0.0254 m gives 23622 dots a metre; textHeight's 600 / 25.4 must change
        // along with it.
        const int dpm = qRound(600 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}
} // namespace

QFont qfontFor(const TextStyle &s)
{
    QFont f(s.family);
    f.setPointSizeF(s.size > 0 ? s.size : 9);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    // Hinting fits glyphs to the pixel grid, so lines could break elsewhere at another resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

std::unique_ptr<QTextDocument> markedDocument(const QString &marked, const QFont &font, const QColor &color, int align,
                                              double widthPx, QPaintDevice *device)
{
    auto doc = std::make_unique<QTextDocument>();
    // The layout keeps this bare pointer: the device must live as long as the document is laid out
    // or drawn.
    doc->documentLayout()->setPaintDevice(device);
    doc->setDefaultFont(font);
    // Qt's default margin would narrow the lines and add to the height.
    doc->setDocumentMargin(0);
    QTextOption opt(Qt::Alignment(align & Qt::AlignHorizontal_Mask));
    opt.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(opt);
    // Built piece by piece: the text itself is never read as markup.
    QTextCursor c(doc.get());
    QTextCharFormat plain;
    plain.setForeground(color);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    bool on = false;
    QString piece;
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        const QStringList lines = piece.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                c.insertBlock();
            c.insertText(lines.at(i), on ? bold : plain);
        }
        piece.clear();
    };
    for (const QChar ch : marked) {
        if (ch == QChar(kBoldOn) || ch == QChar(kBoldOff)) {
            // Written before `on` changes, so the text gathered so far keeps its own weight.
            flush();
            on = ch == QChar(kBoldOn);
        } else {
            piece += ch;
        }
    }
    // The last piece has no mark after it to write it out.
    flush();
    doc->setTextWidth(widthPx);
    return doc;
}

double textHeight(const TextStyle &style, const QString &text, double widthMm, bool wrap)
{
    const QImage &dev = measureDevice();
    // About 23.62 pixels a millimetre: 100 mm becomes some 2362 pixels.
    const double pxPerMm = 600 / 25.4;
    if (hasBoldPieces(text)) {
        const auto doc = markedDocument(text, qfontFor(style), style.color, Qt::AlignLeft, widthMm * pxPerMm,
                                        const_cast<QImage *>(&dev));
        return doc->size().height() / pxPerMm;
    }
    QFontMetricsF fm(qfontFor(style), &dev);
    // Without `wrap` only newlines break lines, and the width leaves the height unchanged.
    const QRectF br = fm.boundingRect(QRectF(0, 0, widthMm * pxPerMm, 1e6),
                                      Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0), text);
    return br.height() / pxPerMm;
}

bool reportFontAvailable()
{
    return QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"));
}

} // namespace rz::report
