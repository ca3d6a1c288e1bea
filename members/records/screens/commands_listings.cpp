/*
 * Gives registerMemberListingCommands an empty body, so it registers no screen.
 */
#include "commands.h"

namespace rz::members {

void registerMemberListingCommands()
{
}

} // namespace rz::members
