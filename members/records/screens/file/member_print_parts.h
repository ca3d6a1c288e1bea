#pragma once
// Print pieces the member forms share. The member sheets (the sheet of one member,
// MemberSheet, and the sheets of the member listing, TFACFPR1051D): captions each followed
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
    // The captions of the lines both sheets print alike: in the session language (the sheet of
    // one member) or as written (the listing's sheets).
    enum class Captions { Translated, AsWritten };

    // Lines of `band` from `y` down, in type of `size` points.
    SheetLines(report::Band &band, double y, double size, Captions captions) : band_(band), y_(y), size_(size), captions_(captions) {}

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

    // The member's name and address lines, the values `valueWidth` wide, and the postal code with
    // its locality; the next line after them.
    SheetLines &nameAndAddress(double valueWidth);
    // The member's mobile and phone, fax and e-mail; the next line after them.
    SheetLines &phones();
    // A family row's birth date and profession, mobile and e-mail; the next line after them.
    SheetLines &birthAndProfession();
    // The situation, since and until, on the current line.
    SheetLines &situation(double captionWidth);
    // The member's notes, wrapped, `width` wide from the left.
    void notes(double width);

private:
    report::Element &caption(const QString &text, double x, double width);
    QString text(const char *caption) const;

    report::Band &band_;
    double y_, size_;
    Captions captions_;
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
