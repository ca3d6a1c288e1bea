#pragma once
// "Saldos por Idades": a member's ageing row as eight amounts (the seven buckets and their sum)
// beside a line chart of the buckets and the post-dated cheques. Member screens place it and
// call showMember whenever their member changes.
#include <QGroupBox>
#include <QList>

class QCategoryAxis;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace rz::members::accounts {

class AgeingChart;

class PainelIdades : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelIdades(QWidget *parent = nullptr);
    // A payment entered and not yet written: its amount and the stored days of its document.
    struct Paid {
        double storedDays = 0;
        double amount = 0;
    };
    // ShowSocioValores: every amount "0,00" first, then the member's row; without a row the
    // chart is hidden. With payments entered (a receipt in entry), the row as it will stand once
    // they are written: each amount off its document's bucket, onto the post-dated cheques when
    // the receipt is post-dated.
    void showMember(int socio, const QList<Paid> &entered = {}, bool postDated = false);
    void clear();
    // Text shown for amount i (0 .. 7: the seven buckets, then "Respons.Total").
    QString amountText(int i) const;
    bool chartShown() const;
    // The chart's line: eight points, the buckets and the post-dated cheques.
    QLineSeries *chartSeries() const;
    // The chart's axes: the eight captions along the bottom, the amounts up the side.
    QCategoryAxis *chartCaptions() const;
    QValueAxis *chartAmounts() const;

private:
    QList<QLabel *> amounts_;
    AgeingChart *chart_;
};

} // namespace rz::members::accounts
