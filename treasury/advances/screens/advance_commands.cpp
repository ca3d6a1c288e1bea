/*
 * Ties three advance dialogs to their form codes, so that the shell can open them by name. The
 * supplier deletion and the issue screens are registered apart, by registerAdvancePrintCommands().
 */
#include "treasury/advances/screens/advance_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/advances/screens/customer_advance_deletion.h"
#include "treasury/advances/screens/customer_advances.h"
#include "treasury/advances/screens/supplier_advances.h"

namespace rz::treasury::advances {

void registerAdvanceCommands()
{
    shell::registerDialog<CustomerAdvancesScreen>(CustomerAdvancesScreen::formCode);
    shell::registerDialog<CustomerAdvanceDeletionScreen>(CustomerAdvanceDeletionScreen::formCode);
    shell::registerDialog<SupplierAdvancesScreen>(SupplierAdvancesScreen::formCode);
}

} // namespace rz::treasury::advances
