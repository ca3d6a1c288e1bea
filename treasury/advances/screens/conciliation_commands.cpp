#include "treasury/advances/screens/conciliation_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/advances/screens/customer_conciliation.h"
#include "treasury/advances/screens/supplier_conciliation.h"

namespace rz::treasury::advances {

void registerConciliationCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF027"), [](QWidget *parent) {
        TGTSF027 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF064"), [](QWidget *parent) {
        TGTSF064 screen(parent);
        screen.exec();
    });
}

} // namespace rz::treasury::advances
