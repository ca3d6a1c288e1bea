#pragma once
// Pieces shared by the ageing, letter and value-movement screens: the member number fields with
// their "Procura Simples" / "Procura Alfabética" pop-up, the preview of a print form, the
// eight-point ageing chart and amounts as the labels show them.
#include <QString>
#include <QColor>
#include <QStringList>
#include <QVector>
#include <functional>

class QLineEdit;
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

namespace rz::members::accounts {

// Tests take the print form here instead of the modal preview.
inline std::function<void(rz::report::Report &)> ageingPreviewAnswer;
void showReport(rz::report::Report &r, QWidget *parent);

// A member number field: digits only; its pop-up offers the lookups by number and by name. The
// chosen member's number goes into the field and `chosen` runs with it (byName tells which).
void attachMemberLookups(QLineEdit *field, std::function<void(int socio, bool byName)> chosen);

// The row of buttons "|<", "<", ">", ">|" that move a list's current member (first, previous,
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

} // namespace rz::members::accounts
