#pragma once

namespace rz::treasury::advances {

// The menu commands of the advance conciliations (TGTSF027, TGTSF064).
void registerConciliationCommands();

} // namespace rz::treasury::advances
