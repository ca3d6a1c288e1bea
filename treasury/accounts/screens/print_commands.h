#pragma once
// The receipt and advice issue screens and the receipts and payments journals in the menu.
namespace rz::treasury::accounts {
void registerReceiptPrintCommands();
}
