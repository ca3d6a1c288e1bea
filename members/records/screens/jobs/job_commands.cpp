/*
 * Registers the screens of the member jobs under their form codes, so that they can be opened by
 * code. Four of them need just a parent and use the common dialog registration; the resignation
 * screen also needs a member number, so it has its own opener.
 */
#include "members/records/screens/commands.h"

#include "platform/core/session.h"
#include "members/records/screens/events/resignation.h"
#include "shell/screens/command_registry.h"
#include "yearend_job_screen.h"

namespace rz::members {

void registerMemberJobCommands()
{
    // Opened by the member file for the member in SocioConsulta.
    rz::shell::registerScreen(QString::fromLatin1(ResignationScreen::formCode), [](QWidget *parent) {
        // Zero means that no member is current, and nothing opens.
        if (session::SocioConsulta == 0)
            return;
        ResignationScreen screen(parent, session::SocioConsulta);
        screen.exec();
    });
    rz::shell::registerDialog<ArrearsDeactivationScreen>(ArrearsDeactivationScreen::formCode);
    rz::shell::registerDialog<ChildrenAgeLimitScreen>(ChildrenAgeLimitScreen::formCode);
    rz::shell::registerDialog<OccasionalLimitScreen>(OccasionalLimitScreen::formCode);
    rz::shell::registerDialog<ReactivationScreen>(ReactivationScreen::formCode);
}

} // namespace rz::members
