#pragma once
// "Saldos por Idades": a member's ageing row as eight amounts (the seven buckets and their sum)
// beside a line chart of the buckets and the post-dated cheques. Member screens place it and
// call showMember whenever their member changes.
#include <QGroupBox>
#include <QList>

class QLabel;
class QLineSeries;

namespace rz::members::accounts {

class AgeingChart;

class PainelIdades : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelIdades(QWidget *parent = nullptr);
    // ShowSocioValores: every amount "0.00" first, then the member's row; without a row the
    // chart is hidden.
    void showMember(int socio);
    void clear();
    // Text shown for amount i (0 .. 7: the seven buckets, then "Respons.Total").
    QString amountText(int i) const;
    bool chartShown() const;
    // The chart's line: eight points, the buckets and the post-dated cheques.
    QLineSeries *chartSeries() const;

private:
    QList<QLabel *> amounts_;
    AgeingChart *chart_;
};

} // namespace rz::members::accounts
