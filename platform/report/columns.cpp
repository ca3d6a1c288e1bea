/*
 * Turns column descriptions into the labels and fields of a band. Headings and values both take x
 * and w from the Column, so columns given only a width go through placeSideBySide() before either
 * is added.
 */
#include "platform/report/columns.h"

namespace rz::report {

Column fieldColumn(const QString &field, const QString &title, double w, bool right)
{
    Column c;
    c.w = w;
    c.title = title;
    c.field = field;
    c.right = right;
    return c;
}

Column textColumn(std::function<QString(const Context &)> text, const QString &title, double w, bool right)
{
    Column c;
    c.w = w;
    c.title = title;
    c.right = right;
    c.expr = std::move(text);
    return c;
}

// Widths 17 and 60 with a gap of 2 stand at 0 and 19, and 81 is returned.
double placeSideBySide(QList<Column> &cols, double gap)
{
    double x = 0;
    for (Column &c : cols) {
        c.x = x;
        x += c.w + gap;
    }
    return x;
}

void addColumnHeadings(Band &b, const QList<Column> &cols, double y, double h, double size)
{
    for (const Column &c : cols) {
        Element &e = b.label({c.x, y, c.w, h}, c.title).bold().size(size);
        if (c.atRight())
            e.right();
    }
}

Element &addColumnField(Band &b, const Column &c, double h, double size)
{
    const QRectF rect(c.x, 0, c.w, h);
    // An expr wins over the field, and the column's format then plays no part: the text prints as
    // the function made it.
    Element &e = c.expr ? b.expr(rect, c.expr) : b.field(rect, c.field, c.format);
    e.size(size);
    if (c.atRight())
        e.right();
    if (c.bold)
        e.bold();
    return e;
}

void addColumnFields(Band &b, const QList<Column> &cols, double h, double size)
{
    for (const Column &c : cols)
        addColumnField(b, c, h, size);
}

} // namespace rz::report
