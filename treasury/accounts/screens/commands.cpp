/*
 * Registers the party ageing update dialog with the shell's command registry, under the screen's
 * own form code.
 */
#include "treasury/accounts/screens/commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/ageing/ageing_update.h"

namespace rz::treasury::accounts {

void registerTreasuryAccountsCommands()
{
    shell::registerDialog<PartyAgeingUpdateScreen>(PartyAgeingUpdateScreen::formCode);
}

} // namespace rz::treasury::accounts
