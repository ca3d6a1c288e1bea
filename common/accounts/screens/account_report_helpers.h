#pragma once
// Pieces of the account reports: the preview of a print form, the row of buttons that moves a
// list's current party, the eight-point ageing chart (the seven buckets and the post-dated value),
// amounts as the labels show them, and the print and deletion button rows at the foot of the
// account screens.
#include <QString>
#include <QColor>
#include <QStringList>
#include <QVector>
#include <functional>

class QDialog;
class QPushButton;
class QVBoxLayout;
class QWidget;
class QChartView;
class QHBoxLayout;
class QCategoryAxis;
class QChart;
class QValueAxis;

namespace rz {
class Dataset;
}
namespace rz::report {
class Report;
}

namespace rz::accounts {

// Tests take the print form here instead of the modal preview.
inline std::function<void(rz::report::Report &)> ageingPreviewAnswer;
void showReport(rz::report::Report &r, QWidget *parent);

// The row of buttons "|<", "<", ">", ">|" that move a list's current row (first, previous,
// next, last: the last one reads the whole list first).
QHBoxLayout *makeListNavigator(QWidget *box, rz::Dataset *list);

// An eight-point line chart (the seven buckets and the post-dated value) into a chart view;
// with colours, each point takes its own.
void fillAgeingChart(QChartView *view, const QStringList &labels, const QVector<double> &values, const QString &title = {},
                     const QList<QColor> &colours = {});

// The captions of the eight ageing points under a chart, short enough to stand side by side
// in a small chart: "Prazo", "0-30", ..., "+180", "Pré-Dat.".
const QStringList &ageingChartCaptions();

// A chart's amount axis from lo to hi, its labels written as the screens write amounts
// ("1.234,50"). A chart shows its eight captions whole from about 470 pixels wide.
void setMoneyAxis(QChart *chart, QValueAxis *amounts, double lo, double hi);

// The colours of a member's eight ageing points ("Prazo" white .. "Pré-Dat." black).
const QList<QColor> &memberAgeingColours();

// Amount as the screens' labels show it ("1.234,50").
QString moneyText(double v);

// The last row of `lay`: the print button (BotPrint) and the one that closes the screen
// (BotTerminar) at the right, with their captions; `print` runs on the first, the second closes
// the screen. Clicking the close button runs no check of the field the focus leaves. A screen
// with more on that row (a list navigator at the left) inserts it into `row`.
struct PrintRow {
    QPushButton *print, *close;
    QHBoxLayout *row;
};
PrintRow addPrintRow(QDialog *screen, QVBoxLayout *lay, const QString &printText, const QString &closeText,
                     std::function<void()> print);
// The export button (BotExcel) before the print button of such a row, with its caption and tip;
// `exportSheet` runs on it. The keyboard goes export, print, close.
QPushButton *addExportButton(const PrintRow &row, const QString &text, const QString &tip, std::function<void()> exportSheet);

// The delete button (`deleteName`) and the one that closes the screen (BotTerminar) of a deletion
// list, added to `row` with their captions: neither is a default button nor checks the field the
// focus leaves for it. The caller connects what each does.
struct DeleteButtons {
    QPushButton *remove, *close;
};
DeleteButtons addDeleteButtons(QWidget *screen, QHBoxLayout *row, const QString &deleteText, const QString &closeText,
                               const QString &deleteName = QStringLiteral("BotDelete"));

} // namespace rz::accounts
