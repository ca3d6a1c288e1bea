/*
 * Fills the command registry for a test program with one call that runs the register functions of
 * the members, treasury and commercial areas in turn. The function is inline, so several test
 * sources can include the header. It holds no state and no guard against a second call, and hands
 * back no result.
 */
#pragma once
// Every screen of rudezo registered by its areas, in the order shell/main.cpp registers them, for
// the tests that open screens from the main menu or sweep them all. A menu row whose screen is not
// registered here fails tst_screen_grids (everyMenuRowOpensARegisteredScreen).
#include "commercial/sales/screens/documents/sales_commands.h"
#include "commercial/sales/screens/notes/note_commands.h"
#include "commercial/sales/screens/notices/notice_commands.h"
#include "commercial/sales/screens/saft/saft_commands.h"
#include "commercial/tables/screens/commands.h"
#include "members/accounts/screens/commands.h"
#include "members/records/screens/commands.h"
#include "members/tables/screens/commands.h"
#include "treasury/accounts/screens/advices/advice_commands.h"
#include "treasury/accounts/screens/cheques_letters/cheque_letter_commands.h"
#include "treasury/accounts/screens/commands.h"
#include "treasury/accounts/screens/parameters/parameter_commands.h"
#include "treasury/accounts/screens/print_commands.h"
#include "treasury/accounts/screens/receipts/receipt_commands.h"
#include "treasury/accounts/screens/registers/register_commands.h"
#include "treasury/accounts/screens/reports/consultation_commands.h"
#include "treasury/accounts/screens/reports/report_commands.h"
#include "treasury/advances/screens/advance_commands.h"
#include "treasury/advances/screens/advance_print_commands.h"
#include "treasury/advances/screens/conciliation_commands.h"
#include "treasury/banks/screens/screens.h"

namespace rz::test {

// A new area needs its include above and its call here, at the place it has in shell/main.cpp. The
// calls are not grouped by namespace, so sorting them would change the order.
inline void registerProgramScreens()
{
    members::registerMembersTablesCommands();
    members::registerMemberRecordsCommands();
    members::accounts::registerMemberAccountsCommands();
    treasury::registerTreasuryBanksCommands();
    // Stands between the treasury banks and the current accounts, although the other commercial
    // calls come later.
    commercial::registerCommercialTablesCommands();
    treasury::accounts::registerTreasuryAccountsCommands();
    treasury::accounts::registerCurrentAccountParameterCommands();
    treasury::accounts::registerCurrentAccountRegisterCommands();
    treasury::accounts::registerCurrentAccountConsultationCommands();
    treasury::accounts::registerChequeAndLetterCommands();
    treasury::accounts::registerReceiptPrintCommands();
    // Falls between the receipt prints and the receipts themselves, which are two separate
    // registrations.
    commercial::registerSaftCommands();
    treasury::accounts::registerReceiptCommands();
    treasury::accounts::registerCurrentAccountReportCommands();
    commercial::sales::registerSalesDocumentCommands();
    treasury::accounts::registerAdviceCommands();
    treasury::advances::registerAdvanceCommands();
    treasury::advances::registerAdvancePrintCommands();
    treasury::advances::registerConciliationCommands();
    // The sales notices and delivery notes come last, after the advances, and apart from the sales
    // documents registered above.
    commercial::sales::registerSalesNoticeCommands();
    commercial::sales::registerDeliveryNoteCommands();
}

} // namespace rz::test
