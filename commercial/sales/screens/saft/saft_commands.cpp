#include "saft_commands.h"

#include "saft_export.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial {

void registerSaftCommands()
{
    rz::shell::registerScreen(QStringLiteral("TFACF920"), [](QWidget *parent) {
        TFACF920 screen(parent);
        screen.exec();
    });
}

} // namespace rz::commercial
