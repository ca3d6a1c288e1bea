#include "commands.h"

namespace rz::members {

void registerMemberJobCommands()
{
}

} // namespace rz::members
