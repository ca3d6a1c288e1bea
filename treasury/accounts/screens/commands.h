#pragma once
// The current-account screens, registered with the menu by their form names.

namespace rz::treasury::accounts {

void registerTreasuryAccountsCommands();

} // namespace rz::treasury::accounts
