/*
 * Ties the supplier advance deletion and the two advance issue dialogs to their form codes, apart
 * from the entry screens, which registerAdvanceCommands() registers.
 */
#include "treasury/advances/screens/advance_print_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/advances/screens/advance_issue.h"
#include "treasury/advances/screens/supplier_advance_deletion.h"

namespace rz::treasury::advances {

void registerAdvancePrintCommands()
{
    shell::registerDialog<SupplierAdvanceDeletionScreen>(SupplierAdvanceDeletionScreen::formCode);
    shell::registerDialog<CustomerAdvanceIssueScreen>(CustomerAdvanceIssueScreen::formCode);
    shell::registerDialog<SupplierAdvanceIssueScreen>(SupplierAdvanceIssueScreen::formCode);
}

} // namespace rz::treasury::advances
