#pragma once

namespace rz::members {

// Registers the member file screens with the main menu: the member file (TFACF1050) and the
// read-only member file the account screens open (TFACFSOCIOS, on SocioConsulta).
void registerMemberRecordsCommands();

} // namespace rz::members
