/*
 * Asks for the IRS amount withheld on an advice and hands it back through amount() once the dialog
 * has closed. finish() parses the text, checks it against the advice total and only then stores
 * it; canClose() sets it to zero when the dialog was left without that acceptance.
 */
#include "advice_irs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/money.h"
#include "platform/core/amounts.h"
#include "platform/ui/messages.h"
#include "treasury/accounts/screens/advices/advice_dialog_rows.h"
#include "treasury/accounts/rules/advices/irs.h"

namespace rz::treasury::accounts {

AdviceIrsScreen::AdviceIrsScreen(const SupplierInfo &s, Money4 adviceTotal, QWidget *parent) : ui::Screen(parent), total_(adviceTotal)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    addSupplierRows(this, f, s);
    irs_ = new QLineEdit(this);
    irs_->setObjectName(QStringLiteral("Edit_Retensao_Irs"));
    f->addRow(tr("Retenção de IRS : "), irs_);
    v->addLayout(f);
    close_ = addCloseButton(this, v, {irs_});
    connect(close_, &QPushButton::clicked, this, &AdviceIrsScreen::finish);
    irs_->setFocus();
}

void AdviceIrsScreen::setLanguage()
{
    setWindowTitle(tr("Retenção de Irs"));
    irs_->setFocus();
}

bool AdviceIrsScreen::finish()
{
    const auto v = parseMoney(irs_->text());
    if (!v) {
        ui::Messages::fieldError(this, tr("'%1' não é um valor válido").arg(irs_->text()));
        irs_->setFocus();
        return false;
    }
    // The range test comes first, so AdviceIrs::check sees only values within range; an empty
    // message means the amount passed.
    const QString m = valorInRange(*v) ? AdviceIrs::check(*v, total_) : valorRangeMessage();
    if (!m.isEmpty()) {
        ui::Messages::fieldError(this, m);
        irs_->setFocus();
        return false;
    }
    amount_ = toMoney4(*v, Rounding::cents());
    // Set before accept(), because canClose() wipes the amount as long as this flag is false.
    accepted_ = true;
    accept();
    return true;
}

bool AdviceIrsScreen::canClose()
{
    // Closed by the window: no amount withheld.
    if (!accepted_)
        amount_ = Money4();
    return true;
}

} // namespace rz::treasury::accounts
