#include "treasury/accounts/screens/reports/consultation_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/reports/account_consultation.h"

namespace rz::treasury::accounts {

void registerCurrentAccountConsultationCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF031"), [](QWidget *parent) {
        TGTSF031 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF053"), [](QWidget *parent) {
        TGTSF053 screen(parent);
        screen.exec();
    });
}

} // namespace rz::treasury::accounts
