/*
 * Lays out the printed pieces shared by member sheets and lists. SheetLines writes caption and
 * value pairs at a current height that the caller moves on, while the free functions add page
 * footers and group breaks to a report. The callbacks given to the report copy the strings they
 * use, so they don't depend on the caller's arguments staying alive.
 */
#include "member_print_parts.h"

#include "platform/core/session.h"

#include <QStringList>

namespace rz::members {

using namespace rz::report;

Element &SheetLines::caption(const QString &text, double x, double width)
{
    return band_.label({x, y_, width, 5}, text).size(size_);
}

SheetLines &SheetLines::field(const QString &caption, const QString &field, double x, double captionWidth, double valueWidth)
{
    // The parameter hides the method of the same name, so the call needs this->.
    this->caption(caption, x, captionWidth);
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

// Codes are trimmed and joined with a bar, which keeps the pair 1 and 23 ("1|23") apart from 12
// and 3 ("12|3").
QVariant groupKey(const Row &row, const QString &keyFields)
{
    QStringList parts;
    for (const QString &f : keyFields.split(QLatin1Char(','), Qt::SkipEmptyParts))
        parts << row.text(f).trimmed();
    return parts.join(QLatin1Char('|'));
}

QString groupCaption(const Context &c, const QString &captionField)
{
    QString t = c.value(captionField).toString().trimmed();
    // Only a group headed by CODPOSTAL reads LOCALIDADE, so that field must be in the data when
    // grouping by it.
    if (captionField == QLatin1String("CODPOSTAL"))
        t += QLatin1Char(' ') + c.value(QStringLiteral("LOCALIDADE")).toString().trimmed();
    return t;
}

Group &addGroupBreak(Report &r, const QString &keyFields, const QString &captionField)
{
    Group &g = r.addGroup([keyFields](const Row &row) { return groupKey(row, keyFields); });
    g.header(7).expr({0, 1, r.contentWidth(), 5}, [captionField](const Context &c) { return groupCaption(c, captionField); }).bold().italic();
    return g;
}

void addListFooter(Report &r, const QString &dateCaption, const QString &pageCaption, bool rule)
{
    const double w = r.contentWidth();
    Band &pf = r.pageFooter(9);
    if (rule)
        pf.hline(1);
    // With a content width of 190 the text spans 0 to 100, the moment 100 to 155 and the page
    // number 160 to 190.
    pf.label({0, 2, w - 90, 5}, session::TextoRodape).size(7);
    pf.expr({w - 90, 2, 55, 5}, [dateCaption](const Context &c) {
        return dateCaption + QLatin1Char(' ') + c.printMoment().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }).size(7);
    pf.expr({w - 30, 2, 30, 5}, [pageCaption](const Context &c) { return pageCaption + QStringLiteral(" %1").arg(c.page()); })
        .size(7)
        .right();
}

} // namespace rz::members
