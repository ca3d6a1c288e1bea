#pragma once
// The columns of a printed list, described once: where each stands, its heading, the field (or
// the text) it shows and how. The headings' line and the values' line are laid out from the
// same description, so they never part.
//
//     using namespace rz::report;
//     const QList<Column> cols = {{0, 17, tr("Recibo"), QStringLiteral("RECIBO"), Format::Integer},
//                                 {19, 60, tr("Nome"), QStringLiteral("NOMESOCIO")},
//                                 {81, 25, tr("Valor"), QStringLiteral("VALOR"), Format::Money}};
//     addColumnHeadings(r.pageHeader(20), cols, 14, 5, 8);   // at y 14, 5 mm high, bold 8 pt
//     addColumnFields(r.detail(4.5), cols, 4.5, 8);          // one line per row
//
// A code table's list gives only the widths (fieldColumn / textColumn) and lays the columns out
// side by side (placeSideBySide).
#include <QList>
#include <QString>
#include <functional>

#include "platform/report/report.h"

namespace rz::report {

// A column of a printed list. Amounts and numbers stand at the right, heading and value alike;
// `right` puts any other column there too.
struct Column {
    double x = 0;   // mm from the band's left edge
    double w = 0;
    QString title;
    QString field;
    Format format = Format::Text;
    bool right = false;
    bool bold = false;                                        // the value in bold
    std::function<QString(const Context &)> expr = nullptr;   // the value's text, instead of the field

    bool atRight() const { return right || format == Format::Money || format == Format::Number || format == Format::Integer; }
};

// A column of a field as it is, `w` wide; placeSideBySide gives its position.
Column fieldColumn(const QString &field, const QString &title, double w, bool right = false);
// A column of a text made from the row, `w` wide; placeSideBySide gives its position.
Column textColumn(std::function<QString(const Context &)> text, const QString &title, double w, bool right = false);
// The columns one after the other from the left edge, `gap` mm apart. Returns the width they take
// (each column and the gap after it).
double placeSideBySide(QList<Column> &cols, double gap = 2);

// The headings in one line at `y`, `h` high, in bold at `size` points.
void addColumnHeadings(Band &b, const QList<Column> &cols, double y, double h, double size);
// One column's value at the top of the band, `h` high, at `size` points.
Element &addColumnField(Band &b, const Column &c, double h, double size);
// Every column's value in one line at the top of the band.
void addColumnFields(Band &b, const QList<Column> &cols, double h, double size);

} // namespace rz::report
