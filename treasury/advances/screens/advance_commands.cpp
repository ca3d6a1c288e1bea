#include "treasury/advances/screens/advance_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/advances/screens/customer_advance_deletion.h"
#include "treasury/advances/screens/customer_advances.h"
#include "treasury/advances/screens/supplier_advances.h"

namespace rz::treasury::advances {

void registerAdvanceCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF024"), [](QWidget *parent) {
        TGTSF024 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF025"), [](QWidget *parent) {
        TGTSF025 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF060"), [](QWidget *parent) {
        TGTSF060 screen(parent);
        screen.exec();
    });
}

} // namespace rz::treasury::advances
