/*
 * Registers the receipt and credit-note printing screens and the two journals with the shell, each
 * under its own formCode. It has to run before one of them is asked for by that code.
 */
#include "members/accounts/screens/commands.h"

#include "billing_journal.h"
#include "members/accounts/screens/receipts/credit_note_print.h"
#include "members/accounts/screens/receipts/receipt_print.h"
#include "receipts_journal.h"
#include "shell/screens/command_registry.h"

namespace rz::members::accounts {

void registerAccountPrintCommands()
{
    rz::shell::registerDialog<MemberReceiptPrintScreen>(MemberReceiptPrintScreen::formCode);
    rz::shell::registerDialog<CreditNotePrintScreen>(CreditNotePrintScreen::formCode);
    rz::shell::registerDialog<MemberReceiptsJournalScreen>(MemberReceiptsJournalScreen::formCode);
    rz::shell::registerDialog<BillingJournalScreen>(BillingJournalScreen::formCode);
}

} // namespace rz::members::accounts
