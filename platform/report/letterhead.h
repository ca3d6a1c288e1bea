#pragma once
// Letterhead of printed documents: the company logo and the eight lines of the document-header
// texts, each with its own font, size, bold, italic and a colour named in Portuguese. What it
// prints comes as plain data (`LetterheadData`, letterhead_data.h) from the source the program
// sets at start; this layer reads no database.
//
// Use in a print form:
//     auto lh = addLetterhead(report, report.pageHeader(60), LetterheadPlacement{}, LetterheadRule::BoldOnly);
// Each time the band prints, ShowCabecalho runs and the logo and the eight lines take its result.
// The data is read from the source at the start of every layout; missing texts, company or
// picture leave that part empty.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <memory>

#include "platform/report/letterhead_data.h"
#include "platform/report/page_model.h"

namespace rz::report {

class Band;
class Report;

// Colour of one of the 16 Portuguese colour names ("Amarelo", "Vermelho", "Azul", "Bordeaux",
// "Azul Escuro", "Verde Limão", "Verde", "Teal", "Cinza Escuro", "Cinza Claro", "Laranja",
// "Verde Azeitona", "Castanho", "Fuchsia", "Preto", "Branco"). The name is compared exactly (case
// and accents count) after dropping trailing blanks; a name not in the table leaves `color` as it
// was and returns false.
bool ReadCor(const QString &name, QColor &color);
// The colour names in that order, and the fonts the letterhead lines offer, for the parameter
// screens' choice lists.
const QStringList &letterheadColourNames();
const QStringList &letterheadFontNames();

// Which flags set the style of a line: Full reads bold and italic (letters); BoldOnly reads the
// bold flag alone, "S" bold, "N" plain (receipts, payment advices).
enum class LetterheadRule { Full, BoldOnly };

// Where the logo and the lines sit in their band (mm).
struct LetterheadPlacement {
    QRectF logo{0, 0, 45, 25};
    QPointF lines{0, 26};
    double lineWidth = 100;
    double lineHeight = 4.5;
    TextStyle defaultStyle;   // the layout's font: kept by a line until a valid value replaces it
    // When every line of the texts is empty (or there is no row): the company's name, address
    // and tax number from the company record instead. Every document handed to a customer, a
    // supplier or a member names its issuer this way; a form that prints the company's identity
    // elsewhere may turn it off.
    bool companyWhenEmpty = true;
};

class Letterhead {
public:
    struct Line {
        QString text;
        TextStyle style;
    };

    explicit Letterhead(const TextStyle &defaultStyle = TextStyle(), bool companyWhenEmpty = true);

    // Takes the data from the source set with `setLetterheadSource` (nothing when none is set);
    // what the source throws goes through.
    void read();
    // Takes the data given.
    void take(const LetterheadData &data) { data_ = data; }
    // ShowCabecalho with the data last taken: clears the logo and loads it when the file exists
    // (setting the session's PathLogoEmpresa to the company's logo);
    // then for each line: text, face, colour (ReadCor), size and style by the rule. A value
    // outside the rules (unknown colour, empty face, size 0, flag other than "S"/"N") leaves
    // what the line had. With companyWhenEmpty and no text in any line, the lines are the
    // company's name (bold), address lines, postal code and locality, and tax number.
    void ShowCabecalho(LetterheadRule rule = LetterheadRule::Full);
    // Both: read, then ShowCabecalho.
    void refresh(LetterheadRule rule = LetterheadRule::Full)
    {
        read();
        ShowCabecalho(rule);
    }

    const Line &line(int n) const { return lines_.at(std::clamp(n, 1, 8) - 1); }   // n = 1..8
    QString logoPath() const { return logoPath_; }     // the picture shown; empty when none
    bool hasCompany() const { return data_.hasCompany; }
    bool hasTexts() const { return data_.hasTexts; }
    int logoWidth() const { return data_.logoWidth; }     // the logo's size kept with the company
    int logoHeight() const { return data_.logoHeight; }

private:
    LetterheadData data_;
    std::array<Line, 8> lines_;
    QString logoPath_;
    bool companyWhenEmpty_ = false;
};

// Puts the logo and the eight lines into a band (elements "lh_logo", "lh_line1".."lh_line8") and
// keeps them current: the data is read when the report starts, ShowCabecalho runs every time
// the band prints. The returned object stays alive with the band's hooks.
// Lines keep their place in the layout unless their font needs more room: a line's box grows to
// its text (to the right, up to the edge of the printable area, and down), the lines below a
// grown one move down just enough not to overlap it, and the band grows to hold them.
std::shared_ptr<Letterhead> addLetterhead(Report &report, Band &band, const LetterheadPlacement &place = {},
                                          LetterheadRule rule = LetterheadRule::Full);

// Width and height (mm) of a line of text in a style as printed; empty for an empty text.
QSizeF letterheadTextSize(const TextStyle &style, const QString &text);

// Positioned variant (payment advices, member receipts): the logo's left edge, its size and the
// left edge of the lines, given in screen pixels (96 per inch) as the settings keep them.
void positionLetterhead(Band &band, int leftLogoPx, int leftLinesPx, int logoWidthPx, int logoHeightPx);
inline double pixelsToMm(int px) { return px * 25.4 / 96.0; }

} // namespace rz::report
