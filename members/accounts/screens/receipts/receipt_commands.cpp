#include "members/accounts/screens/commands.h"

#include "member_receipts.h"
#include "receipt_deletion.h"
#include "receipt_hooks.h"
#include "receipt_print.h"
#include "shell/screens/command_registry.h"

namespace rz::members::accounts {

void registerReceiptCommands()
{
    shell::registerDialog<MemberReceiptsScreen>(MemberReceiptsScreen::formCode);
    shell::registerDialog<MemberReceiptDeletionScreen>(MemberReceiptDeletionScreen::formCode);
    // A receipt that has just closed prints in the copies of the member parameters.
    if (!receiptPrint())
        setReceiptPrint([](QWidget *parent, int recibo) { printReceipt(parent, recibo); });
}

} // namespace rz::members::accounts
