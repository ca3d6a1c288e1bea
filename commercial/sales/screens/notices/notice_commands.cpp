#include "notice_commands.h"

#include "commercial/sales/screens/prints/batch_issue.h"
#include "commercial/sales/screens/entry/new_year_parameters.h"
#include "notices.h"
#include "commercial/sales/screens/prints/sales_journal.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial::sales {

void registerSalesNoticeCommands()
{
    shell::registerScreen(QLatin1String(NoticesScreen::formCode), [](QWidget *parent) {
        NoticesScreen screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TFACF905"), [](QWidget *parent) {
        TFACF905 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TFACF120"), [](QWidget *parent) {
        TFACF120 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TFACF200"), [](QWidget *parent) {
        TFACF200 screen(parent);
        screen.exec();
    });
}

} // namespace rz::commercial::sales
