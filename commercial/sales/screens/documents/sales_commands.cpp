/*
 * Opens the sales documents screen as a modal dialog built on the stack each time its form code is
 * run.
 */
#include "sales_commands.h"

#include "sales_documents.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial::sales {

void registerSalesDocumentCommands()
{
    shell::registerScreen(QLatin1String(SalesDocumentsScreen::formCode), [](QWidget *parent) {
        SalesDocumentsScreen screen(parent);
        screen.exec();
    });
}

} // namespace rz::commercial::sales
