#include "treasury/accounts/screens/print_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/advices/advice_issue.h"
#include "treasury/accounts/screens/reports/payments_journal.h"
#include "treasury/accounts/screens/receipts/receipt_issue.h"
#include "treasury/accounts/screens/reports/receipts_journal.h"

namespace rz::treasury::accounts {

void registerReceiptPrintCommands()
{
    shell::registerDialog<TGTSF014>("TGTSF014");
    shell::registerDialog<TGTSF055>("TGTSF055");
    shell::registerDialog<TGTSF015>("TGTSF015");
    shell::registerDialog<TGTSF057>("TGTSF057");
}

} // namespace rz::treasury::accounts
