/*
 * Pulls single parts out of the workbook with the external unzip program and streams each one
 * through QXmlStreamReader, keeping no state between calls. The parts are read in order of
 * dependence: shared strings, then styles, then the worksheet, whose cells refer to the first two
 * by zero-based index. Styles are resolved once into plain values, so cells and formatted rows
 * carry their own copy. A lookup that misses gives a default value, not an error.
 */
#pragma once
// Reads back what a test needs of an .xlsx workbook (first sheet): cells with their text or
// number and their style, column widths, row numbers and the page setup.
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

namespace xlsx {

struct Style {
    QString numFmt = QStringLiteral("General");
    bool bold = false;
    QString fill;        // solid fill colour "FFC0C0C0", empty when none
    QString hAlign, vAlign;
};

struct Cell {
    bool isText = false;
    bool isFormula = false;
    QString text;        // shared string, or the number as written
    double number = 0;
    Style style;
};

struct Sheet {
    bool ok = false;
    QMap<QString, Cell> cells;        // "A1" -> cell
    QMap<int, double> widths;         // 1-based column -> width
    QList<int> rows;                  // 1-based row numbers present
    QHash<int, Style> rowStyles;      // row -> its own style (customFormat)
    bool fitToPage = false;
    QString fitToWidth, fitToHeight;
    // Goes through value(), so asking for a cell the sheet lacks gives an empty string and adds
    // nothing to the map.
    QString text(const QString &ref) const { return cells.value(ref).text; }
};

// Blocks for up to 30 seconds while unzip -p writes the part to standard output. A missing part,
// or a machine without unzip, shows as an empty array.
inline QByteArray member(const QString &file, const QString &name)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

inline Sheet read(const QString &file)
{
    Sheet sheet;
    QStringList strings;
    {
        QXmlStreamReader x(member(file, QStringLiteral("xl/sharedStrings.xml")));
        QString cur;
        bool in = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                in = true;
                cur.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && in) {
                // Appends, because a string with mixed formatting is split into runs with a t
                // each: "To" and "tal" make the one entry "Total".
                cur += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                // Added even when empty, since a skipped entry would shift the index of those
                // after it.
                strings << cur;
                in = false;
            }
        }
    }
    QList<Style> xfs;
    {
        // Built-in format ids have no numFmt element in the part, so these are seeded here; an id
        // found in neither place gives an empty numFmt.
        QHash<int, QString> fmts{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                                 {14, QStringLiteral("m/d/yy")}};
        QList<bool> fonts;
        QStringList fills;
        QXmlStreamReader x(member(file, QStringLiteral("xl/styles.xml")));
        QString section;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            const auto n = x.name();
            const auto a = x.attributes();
            // The same element names recur in several lists: an xf under cellStyleXfs must not
            // count among the cellXfs, whose positions the cells refer to.
            if (n == QLatin1String("fonts") || n == QLatin1String("fills") || n == QLatin1String("cellXfs")
                || n == QLatin1String("cellStyleXfs"))
                section = n.toString();
            else if (n == QLatin1String("numFmt"))
                fmts.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
            else if (n == QLatin1String("font") && section == QLatin1String("fonts"))
                fonts << false;
            else if (n == QLatin1String("b") && section == QLatin1String("fonts") && !fonts.isEmpty())
                fonts.last() = true;
            else if (n == QLatin1String("fill"))
                fills << QString();
            else if (n == QLatin1String("fgColor") && section == QLatin1String("fills") && !fills.isEmpty())
                fills.last() = a.value(QLatin1String("rgb")).toString();
            else if (n == QLatin1String("xf") && section == QLatin1String("cellXfs")) {
                Style s;
                // Number formats, fonts and fills precede cellXfs in the part, so one pass can
                // resolve their ids here.
                s.numFmt = fmts.value(a.value(QLatin1String("numFmtId")).toInt());
                s.bold = fonts.value(a.value(QLatin1String("fontId")).toInt());
                s.fill = fills.value(a.value(QLatin1String("fillId")).toInt());
                xfs << s;
            } else if (n == QLatin1String("alignment") && section == QLatin1String("cellXfs") && !xfs.isEmpty()) {
                xfs.last().hAlign = a.value(QLatin1String("horizontal")).toString();
                xfs.last().vAlign = a.value(QLatin1String("vertical")).toString();
            }
        }
    }
    const QByteArray xml = member(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    QXmlStreamReader x(xml);
    QString ref;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        const auto n = x.name();
        const auto a = x.attributes();
        if (n == QLatin1String("col")) {
            // One col element may cover a range: min 2, max 4 and width 12 give columns 2, 3 and 4
            // a width of 12 each.
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                sheet.widths.insert(c, a.value(QLatin1String("width")).toDouble());
        } else if (n == QLatin1String("row")) {
            const int r = a.value(QLatin1String("r")).toInt();
            sheet.rows << r;
            if (a.value(QLatin1String("customFormat")) == QLatin1String("1"))
                sheet.rowStyles.insert(r, xfs.value(a.value(QLatin1String("s")).toInt()));
        } else if (n == QLatin1String("c")) {
            // Kept beyond this element, as the f and v inside the cell arrive as later start
            // elements and find their cell through it.
            ref = a.value(QLatin1String("r")).toString();
            Cell c;
            c.isText = a.value(QLatin1String("t")) == QLatin1String("s");
            // A cell without an s attribute converts to 0, the first cellXfs entry.
            c.style = xfs.value(a.value(QLatin1String("s")).toInt());
            sheet.cells.insert(ref, c);
        } else if (n == QLatin1String("f")) {
            sheet.cells[ref].isFormula = true;
        } else if (n == QLatin1String("v")) {
            Cell &c = sheet.cells[ref];
            const QString v = x.readElementText();
            if (c.isText) {
                // Here v holds an index: 3 picks the fourth shared string, and number stays 0.
                c.text = strings.value(v.toInt());
            } else {
                c.text = v;
                c.number = v.toDouble();
            }
        } else if (n == QLatin1String("pageSetUpPr")) {
            sheet.fitToPage = a.value(QLatin1String("fitToPage")) == QLatin1String("1");
        } else if (n == QLatin1String("pageSetup")) {
            sheet.fitToWidth = a.value(QLatin1String("fitToWidth")).toString();
            sheet.fitToHeight = a.value(QLatin1String("fitToHeight")).toString();
        }
    }
    sheet.ok = !xml.isEmpty();
    return sheet;
}

} // namespace xlsx
