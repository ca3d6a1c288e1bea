/*
 * Registers the account report screens with the shell, each class under its own static formCode. A
 * further report dialog needs such a constant, its include and one more line in this function.
 */
#include "treasury/accounts/screens/reports/report_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/reports/account_statements.h"
#include "treasury/accounts/screens/ageing/ageing_analysis.h"
#include "treasury/accounts/screens/ageing/ageing_maps.h"
#include "treasury/accounts/screens/reports/all_customers.h"
#include "treasury/accounts/screens/reports/deposit_lists.h"

namespace rz::treasury::accounts {

// The receipts and payments journals also declare form codes but are not among the dialogs
// registered here, so calling this function does not make them available.
void registerCurrentAccountReportCommands()
{
    shell::registerDialog<AllCustomersScreen>(AllCustomersScreen::formCode);
    shell::registerDialog<CustomerStatementsScreen>(CustomerStatementsScreen::formCode);
    shell::registerDialog<SupplierStatementsScreen>(SupplierStatementsScreen::formCode);
    shell::registerDialog<CustomerAgeingAnalysisScreen>(CustomerAgeingAnalysisScreen::formCode);
    shell::registerDialog<SupplierAgeingAnalysisScreen>(SupplierAgeingAnalysisScreen::formCode);
    shell::registerDialog<CustomerAgeingMapScreen>(CustomerAgeingMapScreen::formCode);
    shell::registerDialog<SupplierAgeingMapScreen>(SupplierAgeingMapScreen::formCode);
    shell::registerDialog<DepositListsScreen>(DepositListsScreen::formCode);
}

} // namespace rz::treasury::accounts
