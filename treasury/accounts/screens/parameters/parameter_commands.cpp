/*
 * Registers the four parameter screens under their form codes. Each command creates its screen
 * afresh, runs it modally and deletes it when it closes, so no screen object survives between
 * openings.
 */
#include "parameter_commands.h"

#include "common/tables/screens/reference_table_screen.h"
#include "platform/ui/screen.h"
#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

#include <memory>

namespace rz::treasury::accounts {

namespace {
void modal(QDialog *w)
{
    // Takes ownership before exec(), so the dialog is deleted on return instead of living on with
    // its parent.
    std::unique_ptr<QDialog> owner(w);
    w->exec();
}
} // namespace

void registerCurrentAccountParameterCommands()
{
    shell::registerScreen(QLatin1String(forms::customerParameters), [](QWidget *p) { modal(createCustomerParametersScreen(p)); });
    shell::registerScreen(QLatin1String(forms::supplierParameters), [](QWidget *p) { modal(createSupplierParametersScreen(p)); });
    shell::registerScreen(QLatin1String(forms::supplierDocumentTypes), [](QWidget *p) { modal(createSupplierDocumentTypesScreen(p)); });
    shell::registerScreen(QLatin1String(forms::newYearOpening), [](QWidget *p) { modal(createNewYearOpeningScreen(p)); });
}

} // namespace rz::treasury::accounts
