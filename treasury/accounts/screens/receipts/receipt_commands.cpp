/*
 * Registers both receipt dialogs with the shell, each under the form code its own class declares,
 * so the code is written in one place.
 */
#include "treasury/accounts/screens/receipts/receipt_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/receipts/customer_receipts.h"
#include "treasury/accounts/screens/receipts/receipt_deletion.h"

namespace rz::treasury::accounts {

void registerReceiptCommands()
{
    shell::registerDialog<CustomerReceiptsScreen>(CustomerReceiptsScreen::formCode);
    shell::registerDialog<ReceiptDeletionScreen>(ReceiptDeletionScreen::formCode);
}

} // namespace rz::treasury::accounts
