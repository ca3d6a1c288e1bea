#include "treasury/accounts/screens/registers/register_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/registers/register_form.h"

namespace rz::treasury::accounts {

void registerCurrentAccountRegisterCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF010"), [](QWidget *parent) {
        TGTSF010 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF050"), [](QWidget *parent) {
        TGTSF050 screen(parent);
        screen.exec();
    });
}

} // namespace rz::treasury::accounts
