#include "treasury/accounts/screens/reports/report_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/reports/account_statements.h"
#include "treasury/accounts/screens/ageing/ageing_analysis.h"
#include "treasury/accounts/screens/ageing/ageing_maps.h"
#include "treasury/accounts/screens/reports/all_customers.h"
#include "treasury/accounts/screens/reports/deposit_lists.h"

namespace rz::treasury::accounts {

void registerCurrentAccountReportCommands()
{
    shell::registerDialog<TGTSF032>("TGTSF032");
    shell::registerDialog<TGTSF041>("TGTSF041");
    shell::registerDialog<TGTSF071>("TGTSF071");
    shell::registerDialog<TGTSF043>("TGTSF043");
    shell::registerDialog<TGTSF073>("TGTSF073");
    shell::registerDialog<TGTSF045>("TGTSF045");
    shell::registerDialog<TGTSF075>("TGTSF075");
    shell::registerDialog<TGTSF047>("TGTSF047");
}

} // namespace rz::treasury::accounts
