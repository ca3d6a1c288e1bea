#pragma once
// The customer receipts (CustomerReceiptsScreen) and their deletion (ReceiptDeletionScreen) in the menu.
namespace rz::treasury::accounts {
void registerReceiptCommands();
}
