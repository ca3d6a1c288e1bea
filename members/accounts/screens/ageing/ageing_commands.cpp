/*
 * Ties the five member ageing, letter and value-movement screens to the shell's command registry,
 * each under its own formCode, so the registration key and the key the screen itself uses cannot
 * drift apart.
 */
#include "members/accounts/screens/commands.h"

#include "ageing_reports_screens.h"
#include "shell/screens/command_registry.h"

namespace rz::members::accounts {

void registerAgeingReportCommands()
{
    rz::shell::registerDialog<MemberAgeingAnalysisScreen>(MemberAgeingAnalysisScreen::formCode);
    rz::shell::registerDialog<MemberAgeingMapScreen>(MemberAgeingMapScreen::formCode);
    rz::shell::registerDialog<DuesNotificationScreen>(DuesNotificationScreen::formCode);
    rz::shell::registerDialog<MemberCollectionLettersScreen>(MemberCollectionLettersScreen::formCode);
    rz::shell::registerDialog<ValueMovementsScreen>(ValueMovementsScreen::formCode);
}

} // namespace rz::members::accounts
