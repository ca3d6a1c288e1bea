#include "treasury/accounts/screens/print_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/advices/advice_issue.h"
#include "treasury/accounts/screens/reports/payments_journal.h"
#include "treasury/accounts/screens/receipts/receipt_issue.h"
#include "treasury/accounts/screens/reports/receipts_journal.h"

namespace rz::treasury::accounts {

namespace {

template <typename S>
void add(const char *form)
{
    shell::registerScreen(QString::fromLatin1(form), [](QWidget *parent) {
        S screen(parent);
        screen.exec();
    });
}

} // namespace

void registerReceiptPrintCommands()
{
    add<TGTSF014>("TGTSF014");
    add<TGTSF055>("TGTSF055");
    add<TGTSF015>("TGTSF015");
    add<TGTSF057>("TGTSF057");
}

} // namespace rz::treasury::accounts
