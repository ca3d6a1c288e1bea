/*
 * Links the form codes of the treasury screens to functions that build and run them, so the shell
 * can open a screen knowing only its code. Registering builds nothing: a screen is created when
 * its code is opened, run modally and destroyed on closing, so each opening starts afresh.
 */
#include "screens.h"

#include "bank_tables.h"

#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

#include <QDialog>
#include <memory>

namespace rz::treasury {

namespace {
// Takes ownership of the screen and deletes it once exec() returns, without waiting for a parent
// to do so. A widget that is not a QDialog is deleted without being shown, and a null pointer does
// nothing.
void modal(QWidget *w)
{
    std::unique_ptr<QWidget> owner(w);
    if (auto *d = qobject_cast<QDialog *>(w))
        d->exec();
}
} // namespace

void registerTreasuryBanksCommands()
{
    shell::registerScreen(QLatin1String(forms::treasuryParameters), [](QWidget *p) { modal(createTreasuryParametersScreen(p)); });
    shell::registerScreen(QLatin1String(forms::bankMovements), [](QWidget *p) { modal(createBankMovementsScreen(p)); });
    shell::registerScreen(QLatin1String(forms::accountStatement), [](QWidget *p) { modal(createAccountStatementScreen(p)); });
    shell::registerScreen(QLatin1String(forms::reconciliation), [](QWidget *p) { modal(createReconciliationScreen(p)); });
    shell::registerScreen(QLatin1String(forms::heldMovements), [](QWidget *p) { modal(createHeldMovementsScreen(p)); });
    shell::registerScreen(QLatin1String(forms::bankPosition), [](QWidget *p) { modal(createBankPositionScreen(p)); });
    // The treasury's tables, on the tables menus.
    shell::registerScreen(QLatin1String(forms::banks), [](QWidget *p) { modal(createBanksScreen(p)); });
    shell::registerScreen(QLatin1String(forms::accountKinds), [](QWidget *p) { modal(createAccountKindsScreen(p)); });
    shell::registerScreen(QLatin1String(forms::customerSettlementTypes), [](QWidget *p) { modal(createCustomerSettlementTypesScreen(p)); });
    shell::registerScreen(QLatin1String(forms::supplierSettlementTypes), [](QWidget *p) { modal(createSupplierSettlementTypesScreen(p)); });
    shell::registerScreen(QLatin1String(forms::movementTypes), [](QWidget *p) { modal(createMovementTypesScreen(p)); });
}

} // namespace rz::treasury
