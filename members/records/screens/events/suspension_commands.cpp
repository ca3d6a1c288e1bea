#include "members/records/screens/commands.h"

#include "platform/core/session.h"
#include "shell/screens/command_registry.h"
#include "members/records/screens/listings/suspended_report.h"
#include "suspensions.h"

namespace rz::members {

void registerSuspensionCommands()
{
    // Opened by the member file's "Suspensão" button on the member it shows.
    rz::shell::registerScreen(QString::fromLatin1(SuspensionsScreen::formCode), [](QWidget *parent) {
        if (session::SocioConsulta == 0)
            return;
        SuspensionsScreen screen(parent, session::SocioConsulta);
        screen.exec();
    });
    rz::shell::registerDialog<SuspendedReportScreen>(SuspendedReportScreen::formCode);
}

} // namespace rz::members
