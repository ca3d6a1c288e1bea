#pragma once
// What a letterhead prints, as plain data: the eight lines of the document-header texts as they are
// kept (text, face, size, colour name, bold and italic flags) and the company's logo and identity.
// The program's upper layers read it (the shell's source, set once at start with
// `setLetterheadSource`); the report layer only lays it out.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

namespace rz::report {

struct LetterheadData {
    struct Line {
        QVariant text, font, size, color, bold, italic;   // as kept; a null value leaves the layout's
    };
    bool hasTexts = false;        // the header texts exist (their lines may still be empty)
    std::array<Line, 8> lines;
    bool hasCompany = false;      // the company record exists
    QString logoPath;             // the logo's file as kept with the company (trimmed; may name no file)
    int logoWidth = 0, logoHeight = 0;
    // The issuer's identity printed when every line is empty: name, address lines, postal code
    // and locality, tax number; only the non-empty ones.
    QStringList companyLines;
};

// Reads what the letterheads print; throws db::DbError (or any exception) when a read fails, which
// stops the layout and is shown as its failure.
using LetterheadSource = std::function<LetterheadData()>;

// The source every letterhead reads at the start of each layout. Without one, a letterhead is
// empty (no logo, no lines).
void setLetterheadSource(LetterheadSource source);

} // namespace rz::report
