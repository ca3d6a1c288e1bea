#include "members/accounts/screens/commands.h"

#include "billing_journal.h"
#include "members/accounts/screens/receipts/credit_note_print.h"
#include "members/accounts/screens/receipts/receipt_print.h"
#include "receipts_journal.h"
#include "shell/screens/command_registry.h"

namespace rz::members::accounts {

void registerAccountPrintCommands()
{
    rz::shell::registerScreen(QStringLiteral("TFACF1063"), [](QWidget *parent) {
        TFACF1063 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1081"), [](QWidget *parent) {
        TFACF1081 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1064"), [](QWidget *parent) {
        TFACF1064 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1067"), [](QWidget *parent) {
        TFACF1067 screen(parent);
        screen.exec();
    });
}

} // namespace rz::members::accounts
