#include "treasury/accounts/screens/receipts/receipt_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/receipts/customer_receipts.h"
#include "treasury/accounts/screens/receipts/receipt_deletion.h"

namespace rz::treasury::accounts {

void registerReceiptCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF012"), [](QWidget *parent) {
        TGTSF012 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF013"), [](QWidget *parent) {
        TGTSF013 screen(parent);
        screen.exec();
    });
}

} // namespace rz::treasury::accounts
