/*
 * Turns the dataset behind a grid into an .xlsx workbook with libxlsxwriter and opens it. Control
 * runs from the grid overload of ExportGridToSpreadsheet, which finds the shown columns and the
 * dataset under any proxies, to the dataset overload, which picks a path, calls writeSpreadsheet
 * and reports the outcome to the user. Columns follow the screen, but rows are read straight from
 * the dataset, so sorting or filtering done by a proxy does not reach the sheet. An empty text
 * means success from writeSpreadsheet but failure from the export functions.
 */
#include "spreadsheet_export.h"

#include "platform/core/dates.h"
#include "platform/core/owner_files.h"
#include "platform/core/settings.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/desktop.h"
#include "platform/ui/messages.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QToolTip>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <cmath>

#include <xlsxwriter.h>

namespace rz::shell {

namespace {

// Gives the free functions below a tr() with the context "SpreadsheetExport"; another name here
// would detach the translations filed under it.
struct SpreadsheetExport {
    Q_DECLARE_TR_FUNCTIONS(SpreadsheetExport)
};

constexpr lxw_color_t Grey = 0xC0C0C0;   // the spreadsheet's colour index 15
constexpr int MaxText = 32767;           // longest text a cell holds

bool isIntegerType(int t)
{
    return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short || t == QMetaType::UInt
           || t == QMetaType::ULongLong || t == QMetaType::UShort || t == QMetaType::Long || t == QMetaType::ULong;
}

// A date held by a value: QDate / QDateTime, or ISO text (SQLite). Invalid otherwise.
QDate dateOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QString) {
        // The pattern must match the whole text, so "2024-03-05 10:30" counts as a date while a
        // date followed by other words stays text. A matching but impossible day such as
        // 2024-02-30 gives an invalid QDate, which callers treat as not a date.
        static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([T ]\\d{2}:\\d{2}(:\\d{2})?)?$"));
        const QString s = v.toString();
        if (re.match(s).hasMatch())
            return QDate::fromString(s.left(10), Qt::ISODate);
    }
    return {};
}

// Null, or an empty text: an empty cell whatever the column holds.
bool isBlank(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Settles an Auto column from its values, blanks having no say. One value that is neither number
// nor date makes it Text at once; whole numbers mixed with floating point give Decimal (3, null,
// 2.5), dates mixed with numbers give Text, and a column of blanks alone is Text too.
SheetColumn::Kind kindOfValues(const Dataset &ds, int field)
{
    bool hasDouble = false, hasInt = false, hasDate = false;
    for (int r = 0; r < ds.rowCount(); ++r) {
        const QVariant v = ds.value(r, field);
        if (isBlank(v))
            continue;
        const int t = v.typeId();
        if (t == QMetaType::Double || t == QMetaType::Float)
            hasDouble = true;
        else if (isIntegerType(t))
            hasInt = true;
        else if (dateOf(v).isValid())
            hasDate = true;
        else
            return SheetColumn::Text;
    }
    if (hasDate)
        return hasDouble || hasInt ? SheetColumn::Text : SheetColumn::Date;
    if (hasDouble)
        return SheetColumn::Decimal;
    if (hasInt)
        return SheetColumn::Integer;
    return SheetColumn::Text;
}

QByteArray utf8(const QString &s)
{
    // The cut comes before the encoding, so it counts UTF-16 units and not bytes. The library
    // answers a longer text with an error, and one error makes writeSpreadsheet discard the whole
    // file.
    return s.left(MaxText).toUtf8();
}

QString textOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return formatData(dateOf(v));
    // Binary content has no text to show; the empty result makes writeSpreadsheet leave a Text
    // cell unwritten.
    if (v.typeId() == QMetaType::QByteArray)
        return {};
    return v.toString();
}

} // namespace

// With a "W" of 11 pixels, a column of 120 gives 120 / 11 x 2 = 21.8, rounded to 22, and one of
// 1000 gives 181.8, held at 100. A "W" without width is taken as 7, which also keeps the division
// from being by zero.
double sheetColumnWidth(int pixels, int wPixels)
{
    if (pixels <= 0)
        return 0;
    if (wPixels <= 0)
        wPixels = 7;
    return qMin(100.0, std::round(double(pixels) / double(wPixels) * 2.0));
}

QList<SheetColumn> gridColumns(const QTableView *grid)
{
    QList<SheetColumn> out;
    if (!grid || !grid->model())
        return out;
    const QAbstractItemModel *m = grid->model();
    while (auto *proxy = qobject_cast<const QAbstractProxyModel *>(m))
        m = proxy->sourceModel();
    const auto *dm = qobject_cast<const rz::ui::DatasetModel *>(m);
    if (!dm)
        return out;
    const int wPixels = grid->fontMetrics().horizontalAdvance(QLatin1Char('W'));
    const QHeaderView *header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        // The view's logical number indexes the dataset model's columns directly, so a proxy in
        // between must keep the source's column numbering. The visual number only sets the order
        // of the output.
        if (logical < 0 || logical >= dm->columns().size() || grid->isColumnHidden(logical))
            continue;
        const auto &c = dm->columns().at(logical);
        SheetColumn s;
        s.field = c.field;
        s.caption = grid->model()->headerData(logical, Qt::Horizontal).toString();
        s.width = sheetColumnWidth(grid->columnWidth(logical), wPixels);
        // A column declared with decimals is Decimal even if its values are whole; the others stay
        // Auto until writeSpreadsheet looks at their values.
        if (c.decimals > 0)
            s.kind = SheetColumn::Decimal;
        out << s;
    }
    return out;
}

QString safeFileName(const QString &title)
{
    QString out;
    // Decomposing first splits an accented letter into the plain letter and a mark, and the mark
    // is dropped. A run of other characters becomes a single "_": "Sócios / Lista" gives
    // "Socios_Lista".
    for (const QChar ch : title.normalized(QString::NormalizationForm_D)) {
        if (ch.isMark())
            continue;   // the accent of a decomposed letter
        if (ch.unicode() < 128 && (ch.isLetterOrNumber() || ch == QLatin1Char('-') || ch == QLatin1Char('_')))
            out += ch;
        else if (!out.endsWith(QLatin1Char('_')))
            out += QLatin1Char('_');
    }
    while (out.startsWith(QLatin1Char('_')) || out.startsWith(QLatin1Char('-')))
        out.remove(0, 1);
    // Cutting comes before the trailing trim, because the cut itself can leave a "_" at the end.
    out.truncate(40);
    while (out.endsWith(QLatin1Char('_')))
        out.chop(1);
    return out.isEmpty() ? QStringLiteral("Exportacao") : out;
}

QString exportFilePath(const QString &title)
{
    const QString folder = rz::folderPath(QStringLiteral("C:\\Velmorad\\Exportacoes\\"));
    if (!QDir().mkpath(folder))
        return {};
    const QDir dir(folder);
    const QString base = safeFileName(title) + QLatin1Char('_')
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString path = dir.filePath(base + QStringLiteral(".xlsx"));
    // The name is exact to the second, so a second export of the same title within that second
    // finds the first file and gets "_2" before the extension, then "_3". The chained arg() calls
    // rely on base holding no percent sign, which safeFileName ensures.
    for (int n = 2; QFile::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1_%2.xlsx").arg(base).arg(n));
    return path;
}

QString writeSpreadsheet(const QString &path, Dataset &ds, const QList<SheetColumn> &columns,
                         const QStringList &titles)
{
    if (!ds.isOpen())
        return SpreadsheetExport::tr("Os dados da grelha não estão abertos.");
    // Must come before rowCount(), so that the limit check and the loops below cover the rows not
    // yet read.
    ds.fetchAll();
    const int rows = ds.rowCount();
    const int firstData = 4;   // 0-based: after the three titles and the captions
    // The closing grey row needs room too: with 1048576 rows in a sheet, 4 go to the heading and 1
    // to the close, leaving 1048571 records. The sum is made in 64 bits so that it cannot
    // overflow.
    if (qint64(firstData) + rows + 1 > LXW_ROW_MAX)
        return SpreadsheetExport::tr("A grelha tem %1 linhas; uma folha de cálculo leva no máximo %2.")
            .arg(rows)
            .arg(LXW_ROW_MAX - firstData - 1);
    if (columns.size() > LXW_COL_MAX)
        return SpreadsheetExport::tr("A grelha tem colunas a mais para uma folha de cálculo.");

    QVector<int> fields;
    QVector<SheetColumn::Kind> kinds;
    for (const SheetColumn &c : columns) {
        const int f = ds.fieldIndex(c.field);
        fields << f;
        // A kind given by the caller wins over the values. A field the dataset does not know has
        // no values to scan and becomes Text.
        kinds << (c.kind != SheetColumn::Auto ? c.kind : f >= 0 ? kindOfValues(ds, f) : SheetColumn::Text);
    }

    // The library opens the file by its name and keeps the permissions of the file it finds
    // there: the owner's only, as every file the programs write.
    QString why;
    if (!files::prepareOwnerOnly(path, &why))
        return why;
    lxw_workbook *wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb) {
        QFile::remove(path);
        return SpreadsheetExport::tr("Sem memória para criar o livro.");
    }
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);

    auto newFormat = [wb](lxw_format **f) {
        *f = workbook_add_format(wb);
        format_set_align(*f, LXW_ALIGN_VERTICAL_CENTER);
    };
    lxw_format *titleFmt, *captionFmt, *captionRowFmt, *greyFmt, *textFmt, *intFmt, *decFmt, *dateFmt;
    newFormat(&titleFmt);
    format_set_align(titleFmt, LXW_ALIGN_LEFT);
    newFormat(&captionFmt);
    format_set_bold(captionFmt);
    format_set_align(captionFmt, LXW_ALIGN_CENTER);
    format_set_pattern(captionFmt, LXW_PATTERN_SOLID);
    format_set_bg_color(captionFmt, Grey);
    newFormat(&captionRowFmt);
    format_set_bold(captionRowFmt);
    newFormat(&greyFmt);
    format_set_pattern(greyFmt, LXW_PATTERN_SOLID);
    format_set_bg_color(greyFmt, Grey);
    newFormat(&textFmt);
    newFormat(&intFmt);
    format_set_align(intFmt, LXW_ALIGN_RIGHT);
    newFormat(&decFmt);
    format_set_align(decFmt, LXW_ALIGN_RIGHT);
    format_set_num_format(decFmt, "0.00");
    newFormat(&dateFmt);
    format_set_num_format(dateFmt, "dd/mm/yyyy");

    lxw_error err = LXW_NO_ERROR;
    // Keeps the first error only and lets the writing go on, so that every path reaches
    // workbook_close; the error is looked at after that.
    auto check = [&err](lxw_error e) {
        if (err == LXW_NO_ERROR && e != LXW_NO_ERROR)
            err = e;
    };
    // Used twice for each column: as the column's own format, which reaches the blank cells that
    // are not written, and on the written cells, where a cell's format replaces the column's.
    auto formatOf = [&](SheetColumn::Kind k) {
        switch (k) {
        case SheetColumn::Integer: return intFmt;
        case SheetColumn::Decimal: return decFmt;
        case SheetColumn::Date: return dateFmt;
        default: return textFmt;
        }
    };

    // Column widths and formats (numbers right aligned, every cell centred vertically).
    for (int c = 0; c < columns.size(); ++c)
        check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), qBound(0.0, columns.at(c).width, 100.0),
                                   formatOf(kinds.at(c))));

    // Titles.
    for (int t = 0; t < 3; ++t) {
        const QString title = titles.value(t);
        if (!title.isEmpty())
            check(worksheet_write_string(ws, lxw_row_t(t), 0, utf8(title).constData(), titleFmt));
        // Fills the rest of the title row with titleFmt, since cells left unwritten would take the
        // format of their column. A title missing from the list reads as empty, and its row is
        // filled from the first column.
        for (int c = title.isEmpty() ? 0 : 1; c < columns.size(); ++c)
            check(worksheet_write_blank(ws, lxw_row_t(t), lxw_col_t(c), titleFmt));
    }
    // Captions.
    check(worksheet_set_row(ws, 3, LXW_DEF_ROW_HEIGHT, captionRowFmt));
    for (int c = 0; c < columns.size(); ++c)
        check(worksheet_write_string(ws, 3, lxw_col_t(c), utf8(columns.at(c).caption).constData(), captionFmt));

    // One row per record.
    for (int r = 0; r < rows; ++r) {
        const lxw_row_t row = lxw_row_t(firstData + r);
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant v = ds.value(r, fields.at(c));
            if (isBlank(v))
                continue;
            const lxw_col_t col = lxw_col_t(c);
            lxw_format *fmt = formatOf(kinds.at(c));
            switch (kinds.at(c)) {
            case SheetColumn::Integer:
            case SheetColumn::Decimal: {
                bool ok = false;
                const double d = v.toDouble(&ok);
                // A column can be Decimal by declaration and still hold something that is not a
                // number, and a sheet cannot store NaN or infinity as a number; such values are
                // written as text so that they are not lost.
                if (ok && std::isfinite(d))
                    check(worksheet_write_number(ws, row, col, d, fmt));
                else
                    check(worksheet_write_string(ws, row, col, utf8(textOf(v)).constData(), textFmt));
                break;
            }
            case SheetColumn::Date: {
                const QDate d = dateOf(v);
                // The library takes dates only from 1900 to 9999. A day in 1899, or a value that
                // is no date, goes in as text instead of failing the export.
                if (d.isValid() && d.year() >= 1900 && d.year() <= 9999) {
                    lxw_datetime dt = {d.year(), d.month(), d.day(), 0, 0, 0};
                    check(worksheet_write_datetime(ws, row, col, &dt, fmt));
                } else {
                    check(worksheet_write_string(ws, row, col, utf8(textOf(v)).constData(), textFmt));
                }
                break;
            }
            default: {
                const QString s = textOf(v);
                if (!s.isEmpty())
                    check(worksheet_write_string(ws, row, col, utf8(s).constData(), textFmt));
                break;
            }
            }
        }
    }
    // The grey row that closes the table.
    if (rows > 0)
        for (int c = 0; c < columns.size(); ++c)
            check(worksheet_write_blank(ws, lxw_row_t(firstData + rows), lxw_col_t(c), greyFmt));

    // One page wide, as many pages tall as needed.
    worksheet_fit_to_pages(ws, 1, 0);

    // The library builds the file here and frees the workbook with its sheet and formats, so none
    // of those pointers may be used afterwards. It runs even after a failed cell, as otherwise
    // that memory would never be released.
    const lxw_error closed = workbook_close(wb);
    check(closed);
    if (err != LXW_NO_ERROR) {
        // Any recorded error discards the file, even if closing went well, so that a workbook with
        // cells missing is not taken for a full one.
        QFile::remove(path);
        return QString::fromUtf8(lxw_strerror(err));
    }
    return {};
}

QString ExportGridToSpreadsheet(Dataset &ds, const QList<SheetColumn> &columns, const QString &title1,
                                const QString &title2, const QString &title3, QWidget *parent)
{
    // Named after the report title and its subtitle (the first title, the company, only when
    // neither is given), so that the files of one folder tell which list each one is.
    QStringList parts;
    for (const QString &t : {title2, title3})
        if (!t.trimmed().isEmpty())
            parts << t.trimmed();
    const QString name = parts.isEmpty() ? title1 : parts.join(QLatin1Char(' '));
    const QString path = exportFilePath(name);
    if (path.isEmpty()) {
        rz::ui::Messages::error(parent, SpreadsheetExport::tr("Não foi possível criar a pasta \"%1\".")
                                            .arg(QDir::toNativeSeparators(
                                                rz::folderPath(QStringLiteral("C:\\Velmorad\\Exportacoes\\")))));
        return {};
    }
    QString problem;
    try {
        problem = writeSpreadsheet(path, ds, columns, {title1, title2, title3});
    } catch (const db::DbError &e) {
        // Reading rows can throw after the file was prepared, and writeSpreadsheet's own removal
        // is then skipped.
        QFile::remove(path);
        problem = e.message;
    }
    if (!problem.isEmpty()) {
        rz::ui::Messages::error(parent, SpreadsheetExport::tr("Não foi possível criar a folha de cálculo \"%1\".\n%2")
                                            .arg(QDir::toNativeSeparators(path), problem));
        return {};
    }
    // Failing to open is only a warning: the workbook exists, so its path is still returned.
    if (!rz::ui::Desktop::openFile(path)) {
        rz::ui::Messages::warning(parent,
                                  SpreadsheetExport::tr("A folha de cálculo foi guardada em \"%1\", mas não foi "
                                                        "possível abri-la: não há programa de folhas de cálculo.")
                                      .arg(QDir::toNativeSeparators(path)));
        return path;
    }
    // Where the file went: in the screen's status line, or else in a passing note over the
    // window (the workbook opening in its program is what the user waits for, not a question).
    const QString where = SpreadsheetExport::tr("Folha de cálculo guardada em \"%1\".").arg(QDir::toNativeSeparators(path));
    QWidget *window = parent ? parent->window() : nullptr;
    // The label is found by its object name "StatusBar"; a window without one gets the note for 8
    // seconds, and a hidden window gets none.
    if (QLabel *status = window ? window->findChild<QLabel *>(QStringLiteral("StatusBar")) : nullptr)
        status->setText(where);
    else if (window && window->isVisible())
        QToolTip::showText(window->mapToGlobal(window->rect().center()), where, window, {}, 8000);
    return path;
}

QString ExportGridToSpreadsheet(QTableView *grid, const QString &title1, const QString &title2, const QString &title3)
{
    const QList<SheetColumn> columns = gridColumns(grid);
    const QAbstractItemModel *m = grid ? grid->model() : nullptr;
    while (auto *proxy = qobject_cast<const QAbstractProxyModel *>(m))
        m = proxy->sourceModel();
    const auto *dm = qobject_cast<const rz::ui::DatasetModel *>(m);
    QWidget *parent = grid ? grid->window() : nullptr;
    // A null grid also ends here, with a message that has no parent: gridColumns returns an empty
    // list for it and dm stays null.
    if (!dm || !dm->dataset() || columns.isEmpty()) {
        rz::ui::Messages::error(parent, SpreadsheetExport::tr("Esta grelha não tem dados para exportar."));
        return {};
    }
    return ExportGridToSpreadsheet(*dm->dataset(), columns, title1, title2, title3, parent);
}

} // namespace rz::shell
