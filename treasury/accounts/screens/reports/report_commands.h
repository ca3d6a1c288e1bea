#pragma once

namespace rz::treasury::accounts {

// The customer and supplier account reports in the commercial menu: the all-customers
// consultation, the statements, the ageing maps and analyses and the deposit list.
void registerCurrentAccountReportCommands();

} // namespace rz::treasury::accounts
