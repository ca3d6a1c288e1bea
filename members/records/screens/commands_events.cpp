/*
 * Gives registerMemberEventCommands an empty body, so it registers no screen.
 */
#include "commands.h"

namespace rz::members {

void registerMemberEventCommands()
{
}

} // namespace rz::members
