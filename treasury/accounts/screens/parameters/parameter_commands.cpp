#include "parameter_commands.h"

#include "common/tables/screens/reference_table_screen.h"
#include "platform/ui/screen.h"
#include "shell/screens/command_registry.h"

#include <memory>

namespace rz::treasury::accounts {

namespace {
void modal(QDialog *w)
{
    std::unique_ptr<QDialog> owner(w);
    w->exec();
}
} // namespace

void registerCurrentAccountParameterCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF000"), [](QWidget *p) { modal(createTGTSF000(p)); });
    shell::registerScreen(QStringLiteral("TGTSF003"), [](QWidget *p) { modal(createTGTSF003(p)); });
    shell::registerScreen(QStringLiteral("TGTSF004"), [](QWidget *p) { modal(createTGTSF004(p)); });
    shell::registerScreen(QStringLiteral("TGTSF902"), [](QWidget *p) { modal(createTGTSF902(p)); });
}

} // namespace rz::treasury::accounts
