/*
 * Adds no screens; registerMemberAccountsCommands calls it with the other groups.
 */
#include "commands.h"

namespace rz::members::accounts {

void registerAccountPrintCommands()
{
}

} // namespace rz::members::accounts
