#include "commands.h"

namespace rz::members::accounts {

void registerReceiptCommands()
{
}

} // namespace rz::members::accounts
