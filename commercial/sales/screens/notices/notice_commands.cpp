/*
 * Registers the form codes of the notices, new-year parameters, batch issue and sales journal
 * screens with the shell, each with a function that builds its screen and runs it modally.
 */
#include "notice_commands.h"

#include "commercial/sales/screens/prints/batch_issue.h"
#include "commercial/sales/screens/entry/new_year_parameters.h"
#include "notices.h"
#include "commercial/sales/screens/prints/sales_journal.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial::sales {

void registerSalesNoticeCommands()
{
    // The screen lives on the stack, so it is destroyed when exec returns and the next opening
    // starts from a fresh one.
    shell::registerScreen(QLatin1String(NoticesScreen::formCode), [](QWidget *parent) {
        NoticesScreen screen(parent);
        screen.exec();
    });
    shell::registerScreen(QLatin1String(NewYearParametersScreen::formCode), [](QWidget *parent) {
        NewYearParametersScreen screen(parent);
        screen.exec();
    });
    shell::registerScreen(QLatin1String(BatchIssueScreen::formCode), [](QWidget *parent) {
        BatchIssueScreen screen(parent);
        screen.exec();
    });
    shell::registerScreen(QLatin1String(SalesJournalScreen::formCode), [](QWidget *parent) {
        SalesJournalScreen screen(parent);
        screen.exec();
    });
}

} // namespace rz::commercial::sales
