#pragma once
// The supplier payment screens of the current accounts: payments (TGTSF051), their deletion
// (TGTSF052) and the IRS withholding map (TGTSF057A).
namespace rz::treasury::accounts {

void registerAdviceCommands();

} // namespace rz::treasury::accounts
