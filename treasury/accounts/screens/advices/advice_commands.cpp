/*
 * Registers the supplier payment screens with the shell's command registry, each class under its
 * own formCode constant, so the key is defined once, beside the screen it belongs to.
 */
#include "advice_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/advices/advice_deletion.h"
#include "treasury/accounts/screens/advices/irs_map.h"
#include "treasury/accounts/screens/advices/supplier_advices.h"

namespace rz::treasury::accounts {

void registerAdviceCommands()
{
    shell::registerDialog<SupplierAdvicesScreen>(SupplierAdvicesScreen::formCode);
    shell::registerDialog<AdviceDeletionScreen>(AdviceDeletionScreen::formCode);
    shell::registerDialog<IrsMapScreen>(IrsMapScreen::formCode);
}

} // namespace rz::treasury::accounts
