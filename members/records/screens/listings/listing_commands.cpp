#include "members/records/screens/commands.h"

#include "members/records/screens/file/access_codes.h"
#include "member_listing.h"
#include "shell/screens/command_registry.h"

namespace rz::members {

void registerMemberListingCommands()
{
    rz::shell::registerScreen(QStringLiteral("TFACF1051"), [](QWidget *parent) {
        TFACF1051 screen(parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1052"), [](QWidget *parent) {
        TFACF1052 screen(parent);
        screen.exec();
    });
}

} // namespace rz::members
