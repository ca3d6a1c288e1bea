/*
 * Registers both groups of member table screens in one call.
 */
#include "commands.h"

namespace rz::members {

void registerMembersTablesCommands()
{
    registerRefTableCommands();
    registerFeeCommands();
}

} // namespace rz::members
