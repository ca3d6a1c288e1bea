/*
 * Adds no screens; registerMemberAccountsCommands calls it after the printing group.
 */
#include "commands.h"

namespace rz::members::accounts {

void registerAccountReportCommands()
{
}

} // namespace rz::members::accounts
