/*
 * Builds the shared widgets of the account report screens and opens their print forms.
 * fillAgeingChart makes a complete new chart on each call, leaves the amount axis to setMoneyAxis
 * and swaps the result into the view; captions, values and colours are matched by position alone.
 * The button helpers create, name and connect the buttons and return them, so a screen can extend
 * the row: addExportButton works on the PrintRow that addPrintRow returned. The object names set
 * here are fixed strings by which the buttons can be found.
 */
#include "common/accounts/screens/account_report_helpers.h"

#include <cmath>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include "platform/core/dataset.h"
#include "platform/core/money.h"
#include "platform/report/report.h"
#include "platform/ui/screen.h"

namespace rz::accounts {

void showReport(rz::report::Report &r, QWidget *parent)
{
    // When the hook is set it receives the report and no preview opens, so parent goes unused.
    if (ageingPreviewAnswer) {
        ageingPreviewAnswer(r);
        return;
    }
    r.preview(parent);
}

QHBoxLayout *makeListNavigator(QWidget *box, rz::Dataset *list)
{
    auto *nav = new QHBoxLayout;
    const struct {
        const char *name, *hint, *text;
    } navs[] = {{"BotPrimeiro", QT_TRANSLATE_NOOP("AgeingReports", "Primeiro Registo"), "|<"},
                {"BotAnterior", QT_TRANSLATE_NOOP("AgeingReports", "Registo Anterior"), "<"},
                {"BotProximo", QT_TRANSLATE_NOOP("AgeingReports", "Próximo Registo"), ">"},
                {"BotUltimo", QT_TRANSLATE_NOOP("AgeingReports", "Último Registo"), ">|"}};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(navs[i].text), box);
        b->setObjectName(QString::fromLatin1(navs[i].name));
        b->setToolTip(QCoreApplication::translate("AgeingReports", navs[i].hint));
        // Without focus, a click on these buttons leaves the keyboard where it was.
        b->setFocusPolicy(Qt::NoFocus);
        nav->addWidget(b);
        // The list is captured as a bare pointer, so it must live as long as the buttons do. With
        // box as context, the connection ends when box is destroyed.
        QObject::connect(b, &QPushButton::clicked, box, [list, i] {
            if (list->rowCount() == 0)
                return;
            if (i == 3)
                list->fetchAll();
            // Counted after fetchAll, which can add rows; an earlier count would stop "last" short
            // of the end. The clamps keep "previous" on row 0 and "next" on the last row counted.
            const int n = list->rowCount();
            const int row = list->current();
            list->setCurrent(i == 0 ? 0 : i == 1 ? std::max(0, row - 1) : i == 2 ? std::min(n - 1, row + 1) : n - 1);
        });
    }
    nav->addStretch();
    return nav;
}

const QList<QColor> &memberAgeingColours()
{
    // One colour per caption of ageingChartCaptions(), in the same order: yellow is "0-30", silver
    // is "+180", and black serves both "30-60" and "Pré-Dat.".
    static const QList<QColor> colours = {Qt::white, Qt::yellow, Qt::black, Qt::blue, Qt::gray, Qt::green, QColor(192, 192, 192), Qt::black};
    return colours;
}

void fillAgeingChart(QChartView *view, const QStringList &labels, const QVector<double> &values, const QString &title,
                     const QList<QColor> &colours)
{
    auto *chart = new QChart;
    chart->legend()->hide();
    if (!title.isEmpty())
        chart->setTitle(title);
    auto *series = new QLineSeries;
    series->setPointsVisible(true);
    series->setColor(Qt::red);
    // Starting both at 0 keeps the zero line in the chart: values from 50 to 200 give the range 0
    // to 200, and values that are all negative end at 0.
    double lo = 0, hi = 0;
    for (int i = 0; i < values.size(); ++i) {
        series->append(i, values[i]);
        lo = std::min(lo, values[i]);
        hi = std::max(hi, values[i]);
    }
    if (!colours.isEmpty()) {
        series->setMarkerSize(9);
        // Point settings go by index, so the points must be in the series first. A shorter colour
        // list leaves the remaining points in the series' red.
        for (int i = 0; i < series->count() && i < colours.size(); ++i)
            series->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, colours[i]);
        // A grey plot area, so the white and silver points show.
        chart->setPlotAreaBackgroundBrush(QColor(222, 222, 222));
        chart->setPlotAreaBackgroundVisible(true);
    }
    chart->addSeries(series);
    // Captions a little smaller than the screen's text, the first and last points off the
    // edges: no caption is cut.
    QFont small = view->font();
    // A 9-point font becomes 7.5. A font sized in pixels reports -1 points and so gets the minimum
    // of 6.5.
    small.setPointSizeF(std::max(6.5, small.pointSizeF() - 1.5));
    auto *x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setLabelsFont(small);
    x->setGridLineVisible(false);
    // Each category ends at the index of its point, and with labels placed on the value the
    // caption stands right under it.
    for (int i = 0; i < labels.size(); ++i)
        x->append(labels[i], i);
    // Eight captions give -0.4 to 7.4. The minimum of 1 keeps a usable width when there is one
    // caption or none.
    x->setRange(-0.4, std::max<qsizetype>(1, labels.size() - 1) + 0.4);
    // A chart too narrow for the captions side by side writes them upright.
    // Each caption gets an equal share of the plot's width, so the widest one decides.
    const QFontMetrics fm(small);
    int widest = 0;
    for (const QString &l : labels)
        widest = std::max(widest, fm.horizontalAdvance(l) + 12);
    // If the widest caption takes 35 pixels, its share is 47 and eight of them need 90 + 376 = 466
    // pixels.
    const int needed = 90 + widest * int(labels.size());   // the value axis and the margins besides
    // The minimum width counts too, because a view that has not been laid out yet may report a
    // width smaller than it will get.
    if (std::max(view->width(), view->minimumWidth()) < needed) {
        x->setLabelsAngle(-90);
        chart->setMargins(QMargins(4, 4, 4, 4));   // the upright captions need the height
    }
    auto *y = new QValueAxis;
    y->setLabelsFont(small);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // An axis can be attached only after the series and the axis both belong to the chart, hence
    // the order of these calls.
    series->attachAxis(x);
    series->attachAxis(y);
    setMoneyAxis(chart, y, lo, hi);
    // The view takes ownership of the new chart but hands the previous one back, so it is deleted
    // here; otherwise each refill would leave a chart behind.
    QChart *old = view->chart();
    view->setChart(chart);
    if (old && old != chart)
        delete old;
}

const QStringList &ageingChartCaptions()
{
    static const QStringList captions = {QStringLiteral("Prazo"), QStringLiteral("0-30"),    QStringLiteral("30-60"),
                                         QStringLiteral("60-90"), QStringLiteral("90-120"),  QStringLiteral("120-180"),
                                         QStringLiteral("+180"),  QStringLiteral("Pré-Dat.")};
    return captions;
}

void setMoneyAxis(QChart *chart, QValueAxis *amounts, double lo, double hi)
{
    // The amounts in the workstation's writing of amounts (formatValor: dots for thousands, a
    // comma for decimals), which is how Brazilian Portuguese writes numbers.
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    amounts->setLabelFormat(QStringLiteral("%.2f"));
    // Equal limits would give an axis of no height: with all values 0 it runs from 0 to 1.
    amounts->setRange(lo, hi > lo ? hi : lo + 1);
    amounts->setTickCount(5);
    // Comes last because it works from the range and tick count just set, and may widen the one
    // and change the other to reach round steps.
    amounts->applyNiceNumbers();
}

QString moneyText(double v)
{
    return formatValor(v);
}

PrintRow addPrintRow(QDialog *screen, QVBoxLayout *lay, const QString &printText, const QString &closeText,
                     std::function<void()> print)
{
    PrintRow row{new QPushButton(printText, screen), new QPushButton(closeText, screen), new QHBoxLayout};
    row.print->setObjectName(QStringLiteral("BotPrint"));
    row.close->setObjectName(QStringLiteral("BotTerminar"));
    // The stretch comes first and pushes both buttons to the right; a widget inserted at index 0
    // ends up at the left.
    row.row->addStretch();
    row.row->addWidget(row.print);
    row.row->addWidget(row.close);
    ui::Screen::skipChecksOnFocus(row.close);
    lay->addLayout(row.row);
    // Closing goes through accept(), so a caller that runs the dialog with exec() gets Accepted.
    QObject::connect(row.close, &QPushButton::clicked, screen, &QDialog::accept);
    QObject::connect(row.print, &QPushButton::clicked, screen, std::move(print));
    return row;
}

QPushButton *addExportButton(const PrintRow &row, const QString &text, const QString &tip, std::function<void()> exportSheet)
{
    auto *excel = new QPushButton(text, row.print->parentWidget());
    excel->setObjectName(QStringLiteral("BotExcel"));
    excel->setToolTip(tip);
    // The position is looked up at the time of the call, so the button lands next to print even
    // after other widgets were inserted in the row.
    row.row->insertWidget(row.row->indexOf(row.print), excel);
    // The button is created after the other two and would otherwise come after them in the tab
    // order.
    QWidget::setTabOrder(excel, row.print);
    QWidget::setTabOrder(row.print, row.close);
    QObject::connect(excel, &QPushButton::clicked, row.print->parentWidget(), std::move(exportSheet));
    return excel;
}

DeleteButtons addDeleteButtons(QWidget *screen, QHBoxLayout *row, const QString &deleteText, const QString &closeText,
                               const QString &deleteName)
{
    DeleteButtons b{new QPushButton(deleteText, screen), new QPushButton(closeText, screen)};
    b.remove->setObjectName(deleteName);
    b.close->setObjectName(QStringLiteral("BotTerminar"));
    for (QPushButton *button : {b.remove, b.close}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field
        // could then trigger the deletion.
        button->setAutoDefault(false);
        ui::Screen::skipChecksOnFocus(button);
        row->addWidget(button);
    }
    return b;
}

} // namespace rz::accounts
