#pragma once
// "Saldos por Idades": an ageing row as eight amounts (the seven buckets and their sum) beside a
// line chart of the buckets and the post-dated cheques. The account screens place it and show
// their party's row (the member screens through members/accounts/screens/member_ageing_panel.h).
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <array>

#include "platform/core/money.h"

class QLabel;
class QLineSeries;

namespace rz::accounts {

class AgeingChart;

// Members: each point in its bucket's colour. Customers and suppliers: a yellow line with each
// point's value marked on it; the amount labels are named for the side.
enum class PanelLook { Member, Customer, Supplier };

class PainelIdades : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelIdades(QWidget *parent = nullptr, PanelLook look = PanelLook::Member);
    // Every amount "0,00" and the chart hidden: no row to show.
    void clear();
    // The row: the seven buckets in column order, their sum, and the chart of the buckets and
    // the post-dated cheques.
    void showAmounts(const std::array<Money4, 7> &buckets, Money4 predat);
    // Text shown for amount i (0 .. 7: the seven buckets, then "Respons.Total").
    QString amountText(int i) const;
    bool chartShown() const;
    // The chart's line: eight points, the buckets and the post-dated cheques.
    QLineSeries *chartSeries() const;
    // The value marks over the points (customer and supplier look), in point order.
    QStringList valueMarks() const;
    // The chart under the amounts instead of beside them: a panel half as wide, for a screen
    // whose lists need the width.
    void placeChartBelow();

private:
    QList<QLabel *> amounts_;
    AgeingChart *chart_;
};

} // namespace rz::accounts
