/*
 * Registers the customer and supplier consultation screens with the shell as dialogs, each under
 * the formCode its own class declares, in one call.
 */
#include "treasury/accounts/screens/reports/consultation_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/reports/account_consultation.h"

namespace rz::treasury::accounts {

void registerCurrentAccountConsultationCommands()
{
    shell::registerDialog<CustomerConsultationScreen>(CustomerConsultationScreen::formCode);
    shell::registerDialog<SupplierConsultationScreen>(SupplierConsultationScreen::formCode);
}

} // namespace rz::treasury::accounts
