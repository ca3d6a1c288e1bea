#pragma once
// The totals of a sales document as its lines leave them: "Ilíquido", "Descontos", "Valor I.V.A.",
// "Valor I.R.S." and "Total do Documento", read only and passed by the focus.
#include <QWidget>

#include "commercial/sales/rules/entry/entry_lookups.h"

class QLineEdit;

namespace rz::commercial::sales {

class SalesTotalsBar : public QWidget {
    Q_OBJECT
public:
    explicit SalesTotalsBar(QWidget *screen);
    void showTotals(const ShownTotals &t);
    void clear();

private:
    QLineEdit *valmerc_, *valdesc_, *valiva_, *valirs_, *valtot_;
};

} // namespace rz::commercial::sales
