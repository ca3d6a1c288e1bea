/*
 * Registers the member file, its read-only view on the member in SocioConsulta, and then the
 * further groups of member screens.
 */
#include "commands.h"

#include "members/records/screens/file/member_file.h"
#include "platform/core/session.h"
#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

void registerMemberRecordsCommands()
{
    rz::shell::registerDialog<MemberFileScreen>(MemberFileScreen::formCode);
    rz::shell::registerScreen(QLatin1String(forms::memberFileView), [](QWidget *parent) {
        // No member is selected, so the command ends without opening anything.
        if (session::SocioConsulta == 0)
            return;
        MemberFileScreen screen(parent, true);
        screen.exec();
    });
    registerMemberEventCommands();
    registerMemberJobCommands();
    registerSuspensionCommands();
    registerMemberListingCommands();
}

} // namespace rz::members
