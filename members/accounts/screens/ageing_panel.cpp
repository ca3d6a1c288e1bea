/*
 * Shows one member's ageing balances as eight captioned amounts beside a bar chart painted by
 * hand. showMember empties the panel, reads the member's row and fills labels and chart from the
 * same buckets. The two differ in their eighth place: the label holds the row's total, the chart
 * its post-dated cheques. The chart stays hidden until a row has been found.
 */
#include "ageing_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "members/accounts/rules/receipts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

// Eight points: the seven buckets and the post-dated cheques, each bar in its colour.
class AgeingChart : public QWidget {
public:
    explicit AgeingChart(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Chart_Idades"));
        setMinimumSize(260, 120);
    }
    // Keeps the list and asks for a repaint; the drawing itself happens later in paintEvent, which
    // reads values_ afresh.
    void setValues(const QList<double> &v)
    {
        values_ = v;
        update();
    }

protected:
    // Scales the bars to the widget's present size on each paint, so resizing needs no extra work.
    // Labels and colours are matched to values by position.
    void paintEvent(QPaintEvent *) override
    {
        static const QStringList labels = {QStringLiteral("Prazo"),   QStringLiteral("  0  30"), QStringLiteral(" 30  60"),
                                           QStringLiteral(" 60  90"), QStringLiteral(" 90 120"), QStringLiteral("120 180"),
                                           QStringLiteral("  +180"),  QStringLiteral("Pré-Dat.")};
        static const QList<QColor> colours = {Qt::white, Qt::yellow, Qt::black, Qt::blue, Qt::gray, Qt::green, QColor(192, 192, 192), Qt::black};
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        const int n = labels.size();
        const int labelH = fontMetrics().height() + 2;
        const QRect area = rect().adjusted(4, 4, -4, -labelH - 2);
        // Both limits start at 0, which keeps the zero line inside the area even when all values
        // have the same sign.
        double top = 0, bottom = 0;
        for (double v : values_) {
            top = std::max(top, v);
            bottom = std::min(bottom, v);
        }
        // An empty list or all zeros would give a span of 0; 1 stands in to avoid dividing by
        // zero.
        const double span = top - bottom > 0 ? top - bottom : 1;
        // With values from -100 to 300 and a height of 200, the span is 400 and the zero line lies
        // 200 × 300 / 400 = 150 below the top.
        const int zeroY = area.top() + int(area.height() * top / span);
        const int slot = area.width() / n;
        p.setPen(palette().text().color());
        p.drawLine(area.left(), zeroY, area.right(), zeroY);
        for (int i = 0; i < n; ++i) {
            // Points beyond the end of the list count as zero, so an empty list still draws the
            // axis and captions.
            const double v = i < values_.size() ? values_[i] : 0;
            const int h = int(area.height() * v / span);
            // A positive bar starts h above the zero line and a negative one hangs from it. In the
            // example above, 300 rises 150 and -100 drops 50. The bar takes two thirds of its
            // slot, after a gap of one sixth.
            const QRect bar(area.left() + i * slot + slot / 6, h >= 0 ? zeroY - h : zeroY, slot * 2 / 3, std::abs(h));
            p.fillRect(bar, colours[i]);
            p.drawRect(bar);
            p.drawText(QRect(area.left() + i * slot, rect().bottom() - labelH, slot, labelH), Qt::AlignCenter, labels[i].trimmed());
        }
    }

private:
    QList<double> values_;
};

PainelIdades::PainelIdades(QWidget *parent) : QGroupBox(tr("Saldos por Idades"), parent)
{
    setObjectName(QStringLiteral("PainelIdades"));
    auto *outer = new QHBoxLayout(this);
    auto *grid = new QGridLayout;
    const QStringList captions = {tr("No Prazo : "),       tr("0 a 30 Dias : "),   tr("30 a 60 Dias : "), tr("60 a 90 Dias : "),
                                  tr("90 a 120 Dias : "),  tr("120 a 180 Dias : "), tr("+ 180 Dias : "),  tr("Respons.Total : ")};
    // Parallel to captions: index i gives the caption, the object name and the place in amounts_,
    // which showMember and amountText rely on.
    static const char *names[] = {"LabelCli_Prazo", "LabelCli_030", "LabelCli_3060", "LabelCli_6090",
                                  "LabelCli_90120", "LabelCli_120180", "LabelCli_180", "LabelCli_RespTotal"};
    for (int i = 0; i < captions.size(); ++i) {
        auto *value = new QLabel(QStringLiteral("0.00"), this);
        value->setObjectName(QString::fromLatin1(names[i]));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(90);
        grid->addWidget(new QLabel(captions[i], this), i, 0);
        grid->addWidget(value, i, 1);
        amounts_ << value;
    }
    outer->addLayout(grid);
    chart_ = new AgeingChart(this);
    outer->addWidget(chart_, 1);
    chart_->hide();
}

void PainelIdades::clear()
{
    for (QLabel *l : amounts_)
        l->setText(QStringLiteral("0.00"));
    chart_->setValues({});
    chart_->hide();
}

// Clearing first means that a number of zero or less, or a member without a row, leaves zeros and
// no chart instead of the previous member's figures.
void PainelIdades::showMember(int socio)
{
    clear();
    if (socio <= 0)
        return;
    const auto row = readAgeingRow(db::club(), socio);
    if (!row)
        return;
    QList<double> values;
    for (int i = 0; i < 7; ++i) {
        amounts_[i]->setText(formatValor(row->buckets[i], 2));
        values << row->buckets[i];
    }
    // Place 7 differs on purpose: the sum goes to the label, the post-dated value to the chart.
    amounts_[7]->setText(formatValor(row->total(), 2));
    values << row->predat;
    chart_->setValues(values);
    chart_->show();
}

// An index outside the list gives an empty string.
QString PainelIdades::amountText(int i) const
{
    return i >= 0 && i < amounts_.size() ? amounts_[i]->text() : QString();
}

// isHidden tells whether the chart itself was hidden, so the answer holds even while the
// surrounding screen is not on display.
bool PainelIdades::chartShown() const
{
    return !chart_->isHidden();
}

} // namespace rz::members::accounts
