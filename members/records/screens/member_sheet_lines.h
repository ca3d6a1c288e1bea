#pragma once
// The lines of the member sheets (the sheet of one member, TFACFPR1050_FICHA, and the sheets of
// the member listing, TFACFPR1051D): captions each followed by the field or date they name, line
// under line, and the page footer with the page number.
#include <QString>

#include "platform/report/report.h"

namespace rz::members {

class SheetLines {
public:
    // Lines of `band` from `y` down, in type of `size` points.
    SheetLines(report::Band &band, double y, double size) : band_(band), y_(y), size_(size) {}

    // On the current line: the caption `captionWidth` wide from `x`, the field `valueWidth` wide
    // right after it.
    SheetLines &field(const QString &caption, const QString &field, double x, double captionWidth, double valueWidth);
    SheetLines &date(const QString &caption, const QString &field, double x, double captionWidth, double valueWidth);
    // Down to the next line.
    SheetLines &next(double step = 5)
    {
        y_ += step;
        return *this;
    }
    double y() const { return y_; }

private:
    report::Element &caption(const QString &text, double x, double width);

    report::Band &band_;
    double y_, size_;
};

// A rule and "`pageCaption` n" at the right of every page's foot.
void addSheetFooter(report::Report &r, const QString &pageCaption);

} // namespace rz::members
