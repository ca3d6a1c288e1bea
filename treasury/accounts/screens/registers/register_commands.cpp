/*
 * Registers the customer and supplier register screens as dialogs with the shell, each under the
 * form code its own class declares.
 */
#include "treasury/accounts/screens/registers/register_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/registers/register_form.h"

namespace rz::treasury::accounts {

void registerCurrentAccountRegisterCommands()
{
    shell::registerDialog<CustomerRegisterScreen>(CustomerRegisterScreen::formCode);
    shell::registerDialog<SupplierRegisterScreen>(SupplierRegisterScreen::formCode);
}

} // namespace rz::treasury::accounts
