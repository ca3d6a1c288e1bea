#include "treasury/accounts/screens/commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/ageing/ageing_update.h"

namespace rz::treasury::accounts {

void registerTreasuryAccountsCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF900"), [](QWidget *parent) {
        TGTSF900 screen(parent);
        screen.exec();
    });
}

} // namespace rz::treasury::accounts
