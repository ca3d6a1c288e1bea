#include "commands.h"

namespace rz::members {

void registerRefTableCommands() {}

} // namespace rz::members
