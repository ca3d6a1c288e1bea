#include "sales_commands.h"

#include "sales_documents.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial::sales {

void registerSalesDocumentCommands()
{
    shell::registerScreen(QStringLiteral("TFACF101"), [](QWidget *parent) {
        TFACF101 screen(parent);
        screen.exec();
    });
}

} // namespace rz::commercial::sales
