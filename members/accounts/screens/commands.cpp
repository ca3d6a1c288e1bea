/*
 * Runs the five registration functions of the member-account screens, one after another.
 */
#include "commands.h"

namespace rz::members::accounts {

void registerMemberAccountsCommands()
{
    registerDuesCommands();
    registerReceiptCommands();
    registerAccountPrintCommands();
    registerAccountReportCommands();
    registerAgeingReportCommands();
}

} // namespace rz::members::accounts
