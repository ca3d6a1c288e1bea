#pragma once
// The customer receipts (TGTSF012) and their deletion (TGTSF013) in the menu.
namespace rz::treasury::accounts {
void registerReceiptCommands();
}
