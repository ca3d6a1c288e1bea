#pragma once

namespace rz::members::accounts {

// Registers the member-account screens with the main menu. Each group of screens keeps its own
// registration function in its own file; registerMemberAccountsCommands calls them all.
void registerMemberAccountsCommands();

void registerDuesCommands();          // dues launch, penalties, manual maintenance
void registerReceiptCommands();       // member receipts and their deletion
void registerAccountPrintCommands();  // receipt and credit-note printing
void registerAccountReportCommands(); // journals, consultation, statements, totals, rebuild
void registerAgeingReportCommands();  // ageing analysis and map, billing journal, letters, value movements

} // namespace rz::members::accounts
