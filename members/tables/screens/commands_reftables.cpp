#include "commands.h"

#include "members/tables/screens/table_forms.h"
#include "shell/screens/command_registry.h"

#include <memory>

namespace rz::members {

namespace {
template <typename Factory>
void reg(const char *form, Factory make)
{
    rz::shell::registerScreen(QString::fromLatin1(form), [make](QWidget *parent) {
        std::unique_ptr<QDialog> screen(make(parent));
        screen->exec();
    });
}
} // namespace

void registerRefTableCommands()
{
    reg("TFACF1001", createTFACF1001);
    reg("TFACF1002", createTFACF1002);
    reg("TFACF1003", createTFACF1003);
    reg("TFACF1004", createTFACF1004);
    reg("TFACF1005", createTFACF1005);
    reg("TFACF1006", createTFACF1006);
    reg("TFACF1007", createTFACF1007);
    reg("TFACF1008", createTFACF1008);
    reg("TFACF1014", createTFACF1014);
}

} // namespace rz::members
