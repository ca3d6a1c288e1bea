#pragma once
// Spreadsheet export of grids: what a data grid shows goes into a new .xlsx workbook under three
// title lines, which is then opened with the desktop's spreadsheet program.
//
// Layout of the sheet: rows 1-3 the titles (left aligned), row 4 the column captions (bold, grey,
// centred), then one row per record in the grid's column order, then a grey closing row.
// Numbers are right aligned, decimal fields shown "0.00", dates "dd/mm/yyyy"; cells centred
// vertically; printed one page wide.
//
// Files go to the export folder below the folder root ("Exportacoes"), named after the second
// and third titles (the first when both are empty; letters, digits, "-" and "_" only) and the
// moment, never over an existing file.
//
//   rz::shell::ExportGridToSpreadsheet(ui.grid, NomeEmpresa, QString(), tr("Sócios"));
#include "platform/core/dataset.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTableView;
class QWidget;

namespace rz::shell {

struct SheetColumn {
    enum Kind { Auto, Text, Integer, Decimal, Date };
    QString field;          // field of the dataset
    QString caption;        // row 4
    double width = 12;      // in characters (see sheetColumnWidth), at most 100
    Kind kind = Auto;       // Auto: from the values (floating point -> Decimal, whole numbers -> Integer, dates -> Date)
};

// Sheet width of a grid column: round(pixels / width of "W" in the grid's font x 2), at most 100.
double sheetColumnWidth(int pixels, int wPixels);

// The columns a grid shows (over an rz::ui::DatasetModel, directly or through proxies), in
// on-screen order, hidden ones left out, with captions and widths. Empty when the grid has no
// dataset model. The rows are always the dataset's, in its order.
QList<SheetColumn> gridColumns(const QTableView *grid);

// A file name part made from a title: letters and digits without accents, "-" and "_"; other
// characters become "_"; at most 40 characters; "Exportacao" when nothing is left.
QString safeFileName(const QString &title);

// A new file in the export folder (created when missing) for a title; empty when the folder
// cannot be created.
QString exportFilePath(const QString &title);

// Writes the workbook (every row of the dataset is read). Returns an empty text on success,
// else what went wrong; a failed write leaves no file behind.
QString writeSpreadsheet(const QString &path, Dataset &ds, const QList<SheetColumn> &columns,
                         const QStringList &titles);

// Exports a grid and opens the workbook. Returns the file written, or an empty text after a
// message (nothing is lost: the grid and its dataset stay as they were, apart from rows read).
QString ExportGridToSpreadsheet(QTableView *grid, const QString &title1, const QString &title2, const QString &title3);
// The same for a dataset with an explicit column list.
QString ExportGridToSpreadsheet(Dataset &ds, const QList<SheetColumn> &columns, const QString &title1,
                                const QString &title2, const QString &title3, QWidget *parent = nullptr);

} // namespace rz::shell
