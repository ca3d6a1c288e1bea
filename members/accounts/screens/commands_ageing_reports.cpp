/*
 * Adds no screens; registerMemberAccountsCommands calls it last of the five.
 */
#include "commands.h"

namespace rz::members::accounts {

void registerAgeingReportCommands()
{
}

} // namespace rz::members::accounts
