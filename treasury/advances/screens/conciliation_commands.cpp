/*
 * Registers both conciliation dialogs with the shell, each under the form code its own class
 * declares, so no code is written a second time here.
 */
#include "treasury/advances/screens/conciliation_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/advances/screens/customer_conciliation.h"
#include "treasury/advances/screens/supplier_conciliation.h"

namespace rz::treasury::advances {

void registerConciliationCommands()
{
    shell::registerDialog<CustomerConciliationScreen>(CustomerConciliationScreen::formCode);
    shell::registerDialog<SupplierConciliationScreen>(SupplierConciliationScreen::formCode);
}

} // namespace rz::treasury::advances
