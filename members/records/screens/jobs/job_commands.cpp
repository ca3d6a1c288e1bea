#include "members/records/screens/commands.h"

#include "platform/core/session.h"
#include "members/records/screens/events/resignation.h"
#include "shell/screens/command_registry.h"
#include "yearend_job_screen.h"

namespace rz::members {

void registerMemberJobCommands()
{
    // Opened by the member file for the member in SocioConsulta.
    rz::shell::registerScreen(QStringLiteral("TFACF1050T"), [](QWidget *parent) {
        if (session::SocioConsulta == 0)
            return;
        TFACF1050T screen(parent, session::SocioConsulta);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1069"), [](QWidget *parent) {
        TFACF1069 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1076"), [](QWidget *parent) {
        TFACF1076 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1077"), [](QWidget *parent) {
        TFACF1077 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1078"), [](QWidget *parent) {
        TFACF1078 screen(parent);
        screen.exec();
    });
}

} // namespace rz::members
