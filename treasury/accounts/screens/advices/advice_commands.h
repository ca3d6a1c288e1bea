#pragma once
// The supplier payment screens of the current accounts: payments (SupplierAdvicesScreen), their deletion
// (AdviceDeletionScreen) and the IRS withholding map (IrsMapScreen).
namespace rz::treasury::accounts {

void registerAdviceCommands();

} // namespace rz::treasury::accounts
