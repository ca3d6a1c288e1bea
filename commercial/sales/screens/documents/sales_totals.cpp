/*
 * Lays out five captioned, right-aligned boxes in one row and fills them from a ShownTotals whose
 * amounts are already worked out; nothing is added up here. The constructor creates the five
 * boxes, so showTotals and clear may then be called in any order and any number of times.
 */
#include "sales_totals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/core/formats.h"
#include "sales_fields.h"

namespace rz::commercial::sales {

SalesTotalsBar::SalesTotalsBar(QWidget *screen) : QWidget(screen)
{
    auto *totals = new QHBoxLayout(this);
    totals->setContentsMargins(0, 0, 0, 0);
    auto total = [&](const QString &caption, const QString &name) {
        totals->addWidget(new QLabel(caption, this));
        auto *e = SalesFields::edit(this, name);
        e->setReadOnly(true);
        // Read only alone would still let Tab and the mouse stop in the box; with no focus policy
        // the typing order passes over it.
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        totals->addWidget(e);
        return e;
    };
    valmerc_ = total(tr("Ilíquido"), QStringLiteral("Edit_ValMerc"));
    valdesc_ = total(tr("Descontos"), QStringLiteral("Edit_ValDesc"));
    valiva_ = total(tr("Valor I.V.A."), QStringLiteral("Edit_ValIva"));
    valirs_ = total(tr("Valor I.R.S."), QStringLiteral("Edit_ValIrs"));
    valtot_ = total(tr("Total do Documento"), QStringLiteral("Edit_ValTot"));
}

void SalesTotalsBar::showTotals(const ShownTotals &t)
{
    valmerc_->setText(formatValor(t.valmerc));
    valdesc_->setText(formatValor(t.valdesc));
    valiva_->setText(formatValor(t.valiva));
    valirs_->setText(formatValor(t.irsValor));
    valtot_->setText(formatValor(t.valtot));
}

void SalesTotalsBar::clear()
{
    for (QLineEdit *e : {valmerc_, valdesc_, valiva_, valirs_, valtot_})
        e->clear();
}

} // namespace rz::commercial::sales
