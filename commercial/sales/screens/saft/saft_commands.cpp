/*
 * Registers the SAF-T export dialog under its form code when registerSaftCommands runs.
 */
#include "saft_commands.h"

#include "saft_export.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial {

void registerSaftCommands()
{
    rz::shell::registerDialog<SaftExportScreen>(SaftExportScreen::formCode);
}

} // namespace rz::commercial
