/*
 * Registers the account consultation, statements, totals and ageing rebuild screens with the
 * shell, each under its own formCode. It has to run before one of them is asked for by that code.
 */
#include "members/accounts/screens/commands.h"

#include "account_consultation.h"
#include "members/accounts/screens/ageing/account_totals.h"
#include "members/accounts/screens/ageing/ageing_rebuild.h"
#include "member_statements.h"
#include "shell/screens/command_registry.h"

namespace rz::members::accounts {

void registerAccountReportCommands()
{
    rz::shell::registerDialog<MemberAccountConsultationScreen>(MemberAccountConsultationScreen::formCode);
    rz::shell::registerDialog<MemberStatementsScreen>(MemberStatementsScreen::formCode);
    rz::shell::registerDialog<MemberAccountTotalsScreen>(MemberAccountTotalsScreen::formCode);
    rz::shell::registerDialog<MemberAgeingRebuildScreen>(MemberAgeingRebuildScreen::formCode);
}

} // namespace rz::members::accounts
