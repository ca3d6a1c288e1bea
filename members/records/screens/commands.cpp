#include "commands.h"

#include "members/records/screens/file/member_file.h"
#include "platform/core/session.h"
#include "shell/screens/command_registry.h"

namespace rz::members {

void registerMemberRecordsCommands()
{
    rz::shell::registerScreen(QStringLiteral("TFACF1050"), [](QWidget *parent) {
        TFACF1050 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACFSOCIOS"), [](QWidget *parent) {
        if (session::SocioConsulta == 0)
            return;
        TFACF1050 screen(parent, true);
        screen.exec();
    });
    registerMemberEventCommands();
    registerMemberJobCommands();
    registerSuspensionCommands();
    registerMemberListingCommands();
}

} // namespace rz::members
