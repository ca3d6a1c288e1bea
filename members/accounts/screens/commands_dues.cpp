/*
 * Adds no screens; registerMemberAccountsCommands calls it before the others.
 */
#include "commands.h"

namespace rz::members::accounts {

void registerDuesCommands()
{
}

} // namespace rz::members::accounts
