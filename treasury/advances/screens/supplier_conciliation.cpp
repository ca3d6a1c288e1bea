/*
 * Sets up the shared conciliation form for suppliers and adds the closing step, where tax withheld
 * may be asked for before the rule closes the advance.
 */
#include "treasury/advances/screens/supplier_conciliation.h"

#include <QLineEdit>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "treasury/accounts/screens/advices/advice_irs.h"
#include "treasury/advances/rules/supplier_conciliation.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

using ui::Messages;

SupplierConciliationScreen::SupplierConciliationScreen(QWidget *parent)
    : ConciliationForm(accounts::Side::Supplier, std::make_unique<SupplierConciliation>(db::club(), session::DataTrabalho), parent)
{
    setObjectName(QLatin1String(formCode));
}

QString SupplierConciliationScreen::grantChapter() const
{
    return QStringLiteral("RerAre C/C - Frn.adiantamentos");
}

// The amount goes to the rule even when the question is not put or is answered No; it then keeps
// its initial value.
void SupplierConciliationScreen::finishAdvance()
{
    // The cast holds because the constructor always hands the form a SupplierConciliation.
    auto &rule = static_cast<SupplierConciliation &>(*rule_);
    Money4 irs;
    if (rule.asksIrs() && Messages::ask(this, rule.irsQuestion(), Messages::Enter::No)) {
        const auto supplier = rule.supplier();
        // The IRS dialog of the payment advices: the amount between 0 and the advance.
        accounts::AdviceIrsScreen dialog(supplier ? *supplier : accounts::SupplierInfo{}, rule.advance().valtot, this);
        dialog.setObjectName(QLatin1String(forms::supplierConciliationIrs));
        // A zero proposal leaves the amount field as the dialog set it.
        const Money4 proposal = rule.proposedIrs(session::DataTrabalho.year());
        if (!proposal.isZero())
            dialog.amountField()->setText(formatValor(proposal));
        dialog.exec();
        irs = dialog.amount();
        activateWindow();
    }
    // The form leaves the advance only once the rule has closed it; after a refusal or database
    // error it stays on screen.
    if (ran([&rule, irs] { return rule.close(irs); }))
        closeAdvance();
}

} // namespace rz::treasury::advances
