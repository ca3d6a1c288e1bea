#include "commands.h"

namespace rz::members {

void registerFeeCommands() {}

} // namespace rz::members
