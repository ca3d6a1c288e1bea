#include "members/accounts/screens/commands.h"

#include "account_consultation.h"
#include "members/accounts/screens/ageing/account_totals.h"
#include "members/accounts/screens/ageing/ageing_rebuild.h"
#include "member_statements.h"
#include "shell/screens/command_registry.h"

namespace rz::members::accounts {

void registerAccountReportCommands()
{
    rz::shell::registerScreen(QStringLiteral("TFACF1070"), [](QWidget *parent) {
        TFACF1070 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1071"), [](QWidget *parent) {
        TFACF1071 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1074"), [](QWidget *parent) {
        TFACF1074 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1079"), [](QWidget *parent) {
        TFACF1079 screen(parent);
        screen.exec();
    });
}

} // namespace rz::members::accounts
