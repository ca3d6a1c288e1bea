#pragma once

namespace rz::treasury::advances {

// The menu commands of the advance conciliations (CustomerConciliationScreen, SupplierConciliationScreen).
void registerConciliationCommands();

} // namespace rz::treasury::advances
