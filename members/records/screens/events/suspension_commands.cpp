#include "members/records/screens/commands.h"

#include "platform/core/session.h"
#include "shell/screens/command_registry.h"
#include "members/records/screens/listings/suspended_report.h"
#include "suspensions.h"

namespace rz::members {

void registerSuspensionCommands()
{
    // Opened by the member file's "Suspensão" button on the member it shows.
    rz::shell::registerScreen(QStringLiteral("TFACF1050S"), [](QWidget *parent) {
        if (session::SocioConsulta == 0)
            return;
        TFACF1050S screen(parent, session::SocioConsulta);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1053"), [](QWidget *parent) {
        TFACF1053 screen(parent);
        screen.exec();
    });
}

} // namespace rz::members
