#include "members/accounts/screens/commands.h"

#include "ageing_reports_screens.h"
#include "shell/screens/command_registry.h"

namespace rz::members::accounts {

namespace {

template <typename S>
void open(QWidget *parent)
{
    S screen(parent);
    screen.exec();
}

} // namespace

void registerAgeingReportCommands()
{
    rz::shell::registerScreen(QStringLiteral("TFACF1072"), &open<TFACF1072>);
    rz::shell::registerScreen(QStringLiteral("TFACF1073"), &open<TFACF1073>);
    rz::shell::registerScreen(QStringLiteral("TFACF1068"), &open<TFACF1068>);
    rz::shell::registerScreen(QStringLiteral("TFACF1080"), &open<TFACF1080>);
    rz::shell::registerScreen(QStringLiteral("TFACF1082"), &open<TFACF1082>);
}

} // namespace rz::members::accounts
