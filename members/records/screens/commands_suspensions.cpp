/*
 * Gives registerSuspensionCommands an empty body, so it registers no screen.
 */
#include "commands.h"

namespace rz::members {

void registerSuspensionCommands()
{
}

} // namespace rz::members
