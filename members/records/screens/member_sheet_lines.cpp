/*
 * Writes the caption and value pairs of a member sheet into a band, and the sheet's page footer.
 * Each pair lands at the current height, which stays put until the caller moves it, so several
 * pairs can share a line.
 */
#include "member_sheet_lines.h"

namespace rz::members {

using namespace rz::report;

Element &SheetLines::caption(const QString &text, double x, double width)
{
    return band_.label({x, y_, width, 5}, text).size(size_);
}

SheetLines &SheetLines::field(const QString &caption, const QString &field, double x, double captionWidth, double valueWidth)
{
    this->caption(caption, x, captionWidth);
    // The value starts where the caption's width ends: x 10 with a caption of 30 puts it at 40.
    band_.field({x + captionWidth, y_, valueWidth, 5}, field).size(size_);
    return *this;
}

SheetLines &SheetLines::date(const QString &caption, const QString &field, double x, double captionWidth, double valueWidth)
{
    this->caption(caption, x, captionWidth);
    band_.date({x + captionWidth, y_, valueWidth, 5}, field).size(size_);
    return *this;
}

void addSheetFooter(Report &r, const QString &pageCaption)
{
    const double w = r.contentWidth();
    Band &pf = r.pageFooter(8);
    pf.hline(1);
    pf.expr({w - 40, 2, 40, 5}, [pageCaption](const Context &c) { return pageCaption + QStringLiteral(" %1").arg(c.page()); })
        .right()
        .size(8);
}

} // namespace rz::members
