/*
 * Makes four dialogs available as commands: receipt issue, advice issue and the two journals. Each
 * is registered by its class under the class's own formCode, so the codes stay with the screens
 * and are not repeated here.
 */
#include "treasury/accounts/screens/print_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/advices/advice_issue.h"
#include "treasury/accounts/screens/reports/payments_journal.h"
#include "treasury/accounts/screens/receipts/receipt_issue.h"
#include "treasury/accounts/screens/reports/receipts_journal.h"

namespace rz::treasury::accounts {

void registerReceiptPrintCommands()
{
    shell::registerDialog<ReceiptIssueScreen>(ReceiptIssueScreen::formCode);
    shell::registerDialog<AdviceIssueScreen>(AdviceIssueScreen::formCode);
    shell::registerDialog<ReceiptsJournalScreen>(ReceiptsJournalScreen::formCode);
    shell::registerDialog<PaymentsJournalScreen>(PaymentsJournalScreen::formCode);
}

} // namespace rz::treasury::accounts
