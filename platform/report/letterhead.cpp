/*
 * Turns header data into a logo path and eight styled lines, and keeps a report band showing them.
 * The data comes from one source shared by the whole program; read() stores what it returns and
 * ShowCabecalho() turns the stored data into lines, so they must run in that order. A hook at the
 * start of a run rebuilds the letterhead and reads; a hook before the band prints applies the
 * result and enlarges boxes that are too small. Creation, printing and repositioning meet only
 * through the element names "lh_logo" and "lh_line1" to "lh_line8".
 */
#include "platform/report/letterhead.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>

#include "platform/core/session.h"
#include "platform/report/pdf.h"
#include "platform/report/report.h"

namespace rz::report {

namespace {
struct NamedColour {
    const char16_t *name;
    int r, g, b;
};
// ReadCor and letterheadColourNames both walk this table, so a row added here is accepted and
// offered at once, and the row order is the order of the choice list.
const NamedColour kColours[] = {
    {u"Amarelo", 255, 255, 0},      {u"Vermelho", 255, 0, 0},      {u"Azul", 0, 0, 255},
    {u"Bordeaux", 128, 0, 0},       {u"Azul Escuro", 0, 0, 128},   {u"Verde Limão", 0, 255, 0},
    {u"Verde", 0, 128, 0},          {u"Teal", 0, 128, 128},        {u"Cinza Escuro", 128, 128, 128},
    {u"Cinza Claro", 192, 192, 192}, {u"Laranja", 255, 128, 0},    {u"Verde Azeitona", 128, 128, 0},
    {u"Castanho", 128, 64, 0},      {u"Fuchsia", 255, 0, 255},     {u"Preto", 0, 0, 0},
    {u"Branco", 255, 255, 255},
};
} // namespace

bool ReadCor(const QString &name, QColor &color)
{
    QString n = name;
    // Only spaces at the end go: "Teal  " finds its row, while " Teal" or "teal" does not.
    while (!n.isEmpty() && n.back() == QLatin1Char(' '))
        n.chop(1);
    for (const auto &c : kColours) {
        if (n == QString::fromUtf16(c.name)) {
            color = QColor(c.r, c.g, c.b);
            return true;
        }
    }
    return false;
}

const QStringList &letterheadColourNames()
{
    static const QStringList names = [] {
        QStringList l;
        for (const auto &c : kColours)
            l << QString::fromUtf16(c.name);
        return l;
    }();
    return names;
}

const QStringList &letterheadFontNames()
{
    static const QStringList f{QStringLiteral("Arial"),           QStringLiteral("Arial Black"),
                               QStringLiteral("Arial Narrow"),    QStringLiteral("Courier"),
                               QStringLiteral("Courier New"),     QStringLiteral("Modern"),
                               QStringLiteral("MS Sans Serif"),   QStringLiteral("System"),
                               QStringLiteral("Tahoma"),          QStringLiteral("Times New Roman"),
                               QStringLiteral("BookMan Old Style"), QStringLiteral("Brush Script MT Italic")};
    return f;
}

Letterhead::Letterhead(const TextStyle &defaultStyle, bool companyWhenEmpty) : companyWhenEmpty_(companyWhenEmpty)
{
    for (auto &l : lines_)
        l.style = defaultStyle;
}

namespace {
LetterheadSource &source()
{
    // Created on first use, so a source can be set at any point of start-up; until then it is an
    // empty function, which read() tests for.
    static LetterheadSource s;
    return s;
}
} // namespace

void setLetterheadSource(LetterheadSource s)
{
    source() = std::move(s);
}

void Letterhead::read()
{
    // data_ changes only after the source has returned, so a source that throws leaves the earlier
    // data in place. With no source set, the data goes back to its defaults.
    data_ = source() ? source()() : LetterheadData();
}

void Letterhead::ShowCabecalho(LetterheadRule rule)
{
    // Logo: cleared, then loaded when the company row names a picture that exists.
    logoPath_.clear();
    // The session takes the company's path even when it is empty or names no file; with no company
    // row it keeps its earlier value. Only logoPath_ depends on the file check.
    if (data_.hasCompany) {
        session::PathLogoEmpresa = data_.logoPath;
        if (!data_.logoPath.isEmpty() && QFileInfo(data_.logoPath).isFile())
            logoPath_ = data_.logoPath;
    }
    bool anyText = false;
    for (const auto &r : data_.lines)
        anyText = anyText || !r.text.toString().trimmed().isEmpty();
    if (companyWhenEmpty_ && !anyText) {
        // No texts set up: the issuer named by the company record, in the layout's font.
        for (int n = 0; n < 8; ++n) {
            // value(n) gives an empty string past the end of the list, so three company lines
            // leave the other five blank instead of failing.
            lines_[n].text = data_.companyLines.value(n);
            lines_[n].style.bold = n == 0;
            lines_[n].style.italic = false;
        }
        return;
    }
    // Each value is laid over the style the line already has, so repeated calls build on the last
    // result; only a new Letterhead goes back to the default style.
    for (int n = 0; n < 8; ++n) {
        const auto &r = data_.lines[n];
        Line &l = lines_[n];
        l.text = r.text.toString();
        const QString face = r.font.toString().trimmed();
        if (!face.isEmpty())
            l.style.family = face;
        QColor c = l.style.color;
        if (ReadCor(r.color.toString(), c))
            l.style.color = c;
        bool ok = false;
        // Text that is no number clears ok, and 0 or a negative number fails the second test, so
        // both keep the size the line had.
        const int size = r.size.toInt(&ok);
        if (ok && size > 0)
            l.style.size = size;
        const QString b = r.bold.toString().trimmed();
        const QString i = r.italic.toString().trimmed();
        const QString s = QStringLiteral("S"), no = QStringLiteral("N");
        // Under this rule a valid bold flag also clears italic, whatever the italic flag says.
        if (rule == LetterheadRule::BoldOnly) {
            if (b == s) {
                l.style.bold = true;
                l.style.italic = false;
            } else if (b == no) {
                l.style.bold = false;
                l.style.italic = false;
            }
        } else if ((b == s || b == no) && (i == s || i == no)) {
            // The two flags count only as a pair: bold "S" with an empty italic flag changes
            // neither.
            l.style.bold = b == s;
            l.style.italic = i == s;
        }
    }
}

QSizeF letterheadTextSize(const TextStyle &style, const QString &text)
{
    if (text.isEmpty())
        return {};
    // Measured at a fixed resolution, the same whatever the screen.
    static const QImage device = [] {
        QImage i(4, 4, QImage::Format_ARGB32);
        // 600 dots per inch as dots per metre: 600 / 0.0254 rounds to 23622. The image is never
        // painted; it only carries this resolution to the font metrics.
        const int dpm = qRound(600 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    const double pxPerMm = 600 / 25.4;
    const QFontMetricsF fm(qfontFor(style), &device);
    // The huge rectangle and the lack of a wrap flag keep a long text from being broken to fit a
    // width.
    const QRectF br = fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text);
    return {br.width() / pxPerMm, br.height() / pxPerMm};
}

std::shared_ptr<Letterhead> addLetterhead(Report &report, Band &band, const LetterheadPlacement &place,
                                          LetterheadRule rule)
{
    // Both hooks and the caller share this object. The start hook assigns a new value into it
    // instead of replacing the pointer, so all of them see the fresh state.
    auto lh = std::make_shared<Letterhead>(place.defaultStyle, place.companyWhenEmpty);
    band.image(place.logo, QString()).named(QStringLiteral("lh_logo"));
    for (int n = 1; n <= 8; ++n) {
        Element &e = band.label(QRectF(place.lines.x(), place.lines.y() + (n - 1) * place.lineHeight, place.lineWidth,
                                       place.lineHeight),
                                QString());
        e.named(QStringLiteral("lh_line%1").arg(n));
        e.style = place.defaultStyle;
    }
    // Every run starts from the layout's fonts and reads the data again.
    report.onBeforeReport([lh, style = place.defaultStyle, company = place.companyWhenEmpty] {
        *lh = Letterhead(style, company);
        lh->read();
    });
    band.onBeforePrint([lh, rule](Context &c) {
        lh->ShowCabecalho(rule);
        c.element(QStringLiteral("lh_logo")).text = lh->logoPath();
        // Each line keeps its place in the layout, grown to show its whole text in the font
        // chosen (a large company name is never cut); a line pushed by a taller one above it
        // starts below it, and the band grows when the lines need more than it has.
        const double areaRight = c.report().contentWidth();
        double previousBottom = 0;
        for (int n = 1; n <= 8; ++n) {
            Element &e = c.element(QStringLiteral("lh_line%1").arg(n));
            e.text = lh->line(n).text;
            e.style = lh->line(n).style;
            const QSizeF need = letterheadTextSize(e.style, e.text);
            // The box never shrinks and grows only up to the printable edge: at left 0, width 100
            // and area 190, a text needing 130 gets 130 and one needing 250 gets 190.
            const double width = qMax(e.rect.width(), qMin(need.width(), areaRight - e.rect.left()));
            // With tops 26 and 30.5, a first line needing 8 mm ends at 34, so the second starts at
            // 34 instead of 30.5.
            e.rect = QRectF(e.rect.left(), qMax(e.rect.top(), previousBottom), width, qMax(e.rect.height(), need.height()));
            previousBottom = e.rect.bottom();
        }
        // No line starts above the end of the one before, so the last bottom is the lowest of the
        // eight.
        if (previousBottom > c.height())
            c.setHeight(previousBottom);
    });
    return lh;
}

void positionLetterhead(Band &band, int leftLogoPx, int leftLinesPx, int logoWidthPx, int logoHeightPx)
{
    // Needs the elements addLetterhead made; one that is not found is skipped. A width or height
    // of 0 or less keeps the layout's value.
    if (Element *logo = band.find(QStringLiteral("lh_logo"))) {
        logo->rect.moveLeft(pixelsToMm(leftLogoPx));
        if (logoWidthPx > 0)
            logo->rect.setWidth(pixelsToMm(logoWidthPx));
        if (logoHeightPx > 0)
            logo->rect.setHeight(pixelsToMm(logoHeightPx));
        logo->keepAspect = false;   // the picture is stretched to the size given
    }
    for (int n = 1; n <= 8; ++n)
        if (Element *e = band.find(QStringLiteral("lh_line%1").arg(n)))
            e->rect.moveLeft(pixelsToMm(leftLinesPx));
}

} // namespace rz::report
