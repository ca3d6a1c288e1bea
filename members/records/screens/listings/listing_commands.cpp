/*
 * Registers the member listing and the access-code screen with the shell's command registry, each
 * under its class's own formCode.
 */
#include "members/records/screens/commands.h"

#include "members/records/screens/file/access_codes.h"
#include "member_listing.h"
#include "shell/screens/command_registry.h"

namespace rz::members {

void registerMemberListingCommands()
{
    rz::shell::registerDialog<MemberListingScreen>(MemberListingScreen::formCode);
    rz::shell::registerDialog<AccessCodesScreen>(AccessCodesScreen::formCode);
}

} // namespace rz::members
