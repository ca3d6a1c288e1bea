/*
 * Shows one party's ageing as eight amount labels beside a line chart. PainelIdades::showAmounts
 * fills the labels and then passes the chart its own list, so the eighth label (the sum) and the
 * eighth point (the post-dated cheques) are different figures. AgeingChart refits its money axis
 * to each row and then either colours the points or rebuilds a value box over each one, depending
 * on whether useValueMarks was called. The chart stays hidden until a row is shown, and clear
 * hides it again.
 */
#include "common/accounts/screens/ageing_panel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <array>
#include <QHBoxLayout>
#include <QLabel>
#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "common/accounts/screens/account_report_helpers.h"
#include "platform/core/money.h"

namespace rz::accounts {

// A line through eight points: the seven buckets and the post-dated cheques, each point in its
// colour and under its label.
class AgeingChart : public QChartView {
public:
    explicit AgeingChart(QWidget *parent) : QChartView(parent)
    {
        setObjectName(QStringLiteral("Chart_Idades"));
        // Room for the eight captions side by side, none of them cut.
        setMinimumSize(470, 170);
        setRenderHint(QPainter::Antialiasing);
        auto *chart = new QChart;
        chart->legend()->hide();
        chart->setMargins(QMargins(2, 2, 2, 2));
        chart->setBackgroundRoundness(0);
        // A grey plot area, so the white and silver points show.
        chart->setPlotAreaBackgroundBrush(QColor(222, 222, 222));
        chart->setPlotAreaBackgroundVisible(true);
        series_ = new QLineSeries(chart);
        series_->setObjectName(QStringLiteral("Series_Idades"));
        series_->setPointsVisible(true);
        series_->setMarkerSize(9);
        series_->setPen(QPen(QColor(128, 0, 0), 2));
        chart->addSeries(series_);
        QFont small = font();
        // Captions are 1.5 points under the widget's font but not below 6.5: a 9-point font gives
        // 7.5, a 7-point one 6.5. A font sized in pixels reports -1 here and also ends at 6.5.
        small.setPointSizeF(std::max(6.5, small.pointSizeF() - 1.5));
        x_ = new QCategoryAxis(chart);
        x_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        x_->setLabelsFont(small);
        for (int i = 0; i < kPoints; ++i)
            x_->append(ageingChartCaptions().at(i), i);
        // The points sit at x = 0 to 7, so a range of -0.4 to 7.4 keeps the first and last off the
        // edges of the plot.
        x_->setRange(-0.4, kPoints - 0.6);
        x_->setGridLineVisible(false);
        y_ = new QValueAxis(chart);
        y_->setLabelsFont(small);
        chart->addAxis(x_, Qt::AlignBottom);
        chart->addAxis(y_, Qt::AlignLeft);
        // A series can attach only to axes its chart already holds, so both addAxis calls come
        // first.
        series_->attachAxis(x_);
        series_->attachAxis(y_);
        setMoneyAxis(chart, y_, 0, 1);
        setChart(chart);
    }

    // The current-account look: a yellow line four pixels wide, each point marked with its value
    // ("#,##0": whole units) in white on dark blue.
    void useValueMarks()
    {
        // From here on setValues skips the bucket colours and builds marks instead.
        marks_ = true;
        series_->setPen(QPen(QColor(Qt::yellow), 4));
        series_->setColor(QColor(Qt::yellow));
        // The marks are placed in chart pixels, not in axis units, so they have to be placed again
        // whenever a resize or new axis labels move the plot area.
        connect(chart(), &QChart::plotAreaChanged, this, [this] { placeMarks(); });
    }

    QStringList markTexts() const
    {
        QStringList out;
        for (const Mark &m : markItems_)
            out << m.text->text();
        return out;
    }

    // Replaces the line with the given values, point i at x = i; values past the eighth are
    // ignored. An empty list leaves no points, drops the marks and asks for an axis from 0 to 1.
    void setValues(const QList<double> &v)
    {
        series_->clear();
        // Both limits start at zero, so the axis takes in zero even when all the values lie on one
        // side of it.
        double lo = 0, hi = 0;
        for (int i = 0; i < v.size() && i < kPoints; ++i) {
            series_->append(i, v[i]);
            lo = std::min(lo, v[i]);
            hi = std::max(hi, v[i]);
        }
        // The colours are set by point index, so they go on after the points are in the series.
        // With marks_ set the loop does not run at all.
        for (int i = 0; i < series_->count() && !marks_; ++i)
            series_->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, memberAgeingColours()[i]);
        const double pad = (hi - lo) * 0.08;
        // The 8 % margin goes below only when there is a negative value: 0 to 200 becomes 0 to
        // 216, and -50 to 200 becomes -70 to 220. With all values zero the top is 1, so the axis
        // still has a height.
        setMoneyAxis(chart(), y_, lo < 0 ? lo - pad : lo, hi > lo ? hi + pad : lo + 1);
        // The marks come after the axis, because their places are worked out from its new range.
        if (marks_)
            setMarks(v);
    }

    QLineSeries *series() const { return series_; }
    QValueAxis *amounts() const { return y_; }

    static constexpr int kPoints = 8;

private:
    // The text is a child item of the box and moves with it. The value is kept unrounded so that
    // the box can be placed again without the original list.
    struct Mark {
        QGraphicsRectItem *box;
        QGraphicsSimpleTextItem *text;
        double value;
    };

    void setMarks(const QList<double> &v)
    {
        for (const Mark &m : markItems_) {
            // The text goes before its box: deleting the box also deletes its children, and the
            // text would then be deleted twice.
            delete m.text;
            delete m.box;
        }
        markItems_.clear();
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(std::max(6.5, font().pointSizeF() - 1.5));
        for (int i = 0; i < v.size() && i < kPoints; ++i) {
            auto *box = new QGraphicsRectItem(chart());
            box->setBrush(QColor(0, 64, 128));
            box->setPen(Qt::NoPen);
            box->setZValue(11);
            // The mark shows no decimals, while the value stored beside it keeps them for the
            // position.
            auto *text = new QGraphicsSimpleTextItem(formatValor(v[i], 0), box);
            text->setFont(f);
            text->setBrush(Qt::white);
            markItems_.push_back({box, text, v[i]});
        }
        placeMarks();
    }

    // Puts each box centred over its point, its lower edge 6 pixels above it. A text of 30 by 12
    // gets a box of 34 by 14, whose corner is 17 left of the point and 20 above it.
    void placeMarks()
    {
        for (int i = 0; i < markItems_.size(); ++i) {
            const Mark &m = markItems_[i];
            const QPointF at = chart()->mapToPosition(QPointF(i, m.value), series_);
            const QRectF r = m.text->boundingRect().adjusted(-2, -1, 2, 1);
            m.box->setRect(QRectF(0, 0, r.width(), r.height()));
            m.text->setPos(2, 1);
            m.box->setPos(at.x() - r.width() / 2, at.y() - r.height() - 6);
        }
    }

    QLineSeries *series_;
    QCategoryAxis *x_;
    QValueAxis *y_;
    bool marks_ = false;
    QList<Mark> markItems_;
};

PainelIdades::PainelIdades(QWidget *parent, PanelLook look) : QGroupBox(QCoreApplication::translate("rz::accounts::PainelIdades", "Saldos por Idades"), parent)
{
    setObjectName(QStringLiteral("PainelIdades"));
    auto *outer = new QHBoxLayout(this);
    auto *grid = new QGridLayout;
    const QStringList captions = {QCoreApplication::translate("rz::accounts::PainelIdades", "No Prazo : "),       QCoreApplication::translate("rz::accounts::PainelIdades", "0 a 30 Dias : "),   QCoreApplication::translate("rz::accounts::PainelIdades", "30 a 60 Dias : "), QCoreApplication::translate("rz::accounts::PainelIdades", "60 a 90 Dias : "),
                                  QCoreApplication::translate("rz::accounts::PainelIdades", "90 a 120 Dias : "),  QCoreApplication::translate("rz::accounts::PainelIdades", "120 a 180 Dias : "), QCoreApplication::translate("rz::accounts::PainelIdades", "+ 180 Dias : "),  QCoreApplication::translate("rz::accounts::PainelIdades", "Respons.Total : ")};
    // These names run parallel to the captions, and amounts_ is filled in the same order: 0 to 6
    // are the buckets and 7 is the total that showAmounts writes.
    static const char *names[] = {"Prazo", "030", "3060", "6090", "90120", "120180", "180", "RespTotal"};
    // The member look shares the customer prefix.
    const QString prefix = look == PanelLook::Supplier ? QStringLiteral("LabelFrn_") : QStringLiteral("LabelCli_");
    for (int i = 0; i < captions.size(); ++i) {
        auto *value = new QLabel(formatValor(0), this);
        value->setObjectName(prefix + QString::fromLatin1(names[i]));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(90);
        grid->addWidget(new QLabel(captions[i], this), i, 0);
        grid->addWidget(value, i, 1);
        amounts_ << value;
    }
    outer->addLayout(grid);
    chart_ = new AgeingChart(this);
    if (look != PanelLook::Member)
        chart_->useValueMarks();
    outer->addWidget(chart_, 1);
    chart_->hide();
}

void PainelIdades::placeChartBelow()
{
    // The constructor's row layout is a QBoxLayout, so turning its direction is enough and nothing
    // has to be laid out again.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->setDirection(QBoxLayout::TopToBottom);
}

QStringList PainelIdades::valueMarks() const
{
    return chart_->markTexts();
}

void PainelIdades::clear()
{
    for (QLabel *l : amounts_)
        l->setText(formatValor(0));
    chart_->setValues({});
    chart_->hide();
}

void PainelIdades::showAmounts(const std::array<Money4, 7> &buckets, Money4 predat)
{
    QList<double> values;
    // The sum is kept in Money4 and turned into a double only for display. The post-dated cheques
    // are not part of it.
    Money4 total;
    for (int i = 0; i < int(buckets.size()); ++i) {
        amounts_[i]->setText(formatValor(buckets[i].toDouble(), 2));
        values << buckets[i].toDouble();
        total += buckets[i];
    }
    amounts_[7]->setText(formatValor(total.toDouble(), 2));
    values << predat.toDouble();
    chart_->setValues(values);
    chart_->show();
}

QString PainelIdades::amountText(int i) const
{
    return i >= 0 && i < amounts_.size() ? amounts_[i]->text() : QString();
}

bool PainelIdades::chartShown() const
{
    // isHidden tells only whether the chart itself was hidden, so this answers true after
    // showAmounts even while the screen around it is not yet visible.
    return !chart_->isHidden();
}

QLineSeries *PainelIdades::chartSeries() const
{
    return chart_->series();
}

} // namespace rz::accounts
