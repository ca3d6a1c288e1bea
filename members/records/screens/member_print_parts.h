#pragma once
// Print pieces the member forms share. The member sheets (the sheet of one member,
// TFACFPR1050_FICHA, and the sheets of the member listing, TFACFPR1051D): captions each followed
// by the field or date they name, line under line, and the page footer with the page number.
// The member lists (the listing's layouts, the suspended members report TFACFPR1053): the group
// that breaks on the codes of the chosen grouping under the heading of its designation, and the
// page footer with the footer text, the moment of printing and the page number.
#include <QString>
#include <QVariant>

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

// The codes a group breaks on (`keyFields`, comma-separated), joined.
QVariant groupKey(const report::Row &row, const QString &keyFields);
// The heading of a group: its designation, and for a postal code the locality after it.
QString groupCaption(const report::Context &c, const QString &captionField);
// A group breaking on `keyFields`, headed by `captionField` in bold italics.
report::Group &addGroupBreak(report::Report &r, const QString &keyFields, const QString &captionField);
// A rule (unless `rule` is false), the footer text, "`dateCaption` dd/MM/yyyy HH:mm" and
// "`pageCaption` n" at the foot of every page.
void addListFooter(report::Report &r, const QString &dateCaption, const QString &pageCaption, bool rule = true);

} // namespace rz::members
