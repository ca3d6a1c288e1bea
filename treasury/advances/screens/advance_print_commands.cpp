#include "treasury/advances/screens/advance_print_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/advances/screens/advance_issue.h"
#include "treasury/advances/screens/supplier_advance_deletion.h"

namespace rz::treasury::advances {

void registerAdvancePrintCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF063"), [](QWidget *parent) {
        TGTSF063 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF023"), [](QWidget *parent) {
        TGTSF023 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF061"), [](QWidget *parent) {
        TGTSF061 screen(parent);
        screen.exec();
    });
}

} // namespace rz::treasury::advances
