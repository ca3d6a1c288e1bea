/*
 * Registers two screens under their codes; each callback builds its screen on the stack, so it is
 * gone once exec returns.
 */
#include "commands.h"

#include "member_receipts.h"
#include "receipt_deletion.h"
#include "shell/screens/commandregistry.h"

namespace rz::members::accounts {

void registerReceiptCommands()
{
    shell::registerScreen(QStringLiteral("TFACF1062"), [](QWidget *parent) {
        TFACF1062 s(parent);
        s.exec();
    });
    shell::registerScreen(QStringLiteral("TFACF1066"), [](QWidget *parent) {
        TFACF1066 s(parent);
        s.exec();
    });
}

} // namespace rz::members::accounts
