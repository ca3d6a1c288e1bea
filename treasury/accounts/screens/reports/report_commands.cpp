#include "treasury/accounts/screens/reports/report_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/reports/account_statements.h"
#include "treasury/accounts/screens/ageing/ageing_analysis.h"
#include "treasury/accounts/screens/ageing/ageing_maps.h"
#include "treasury/accounts/screens/reports/all_customers.h"
#include "treasury/accounts/screens/reports/deposit_lists.h"

namespace rz::treasury::accounts {

namespace {

template <typename S>
void add(const char *form)
{
    shell::registerScreen(QString::fromLatin1(form), [](QWidget *parent) {
        S screen(parent);
        screen.exec();
    });
}

} // namespace

void registerCurrentAccountReportCommands()
{
    add<TGTSF032>("TGTSF032");
    add<TGTSF041>("TGTSF041");
    add<TGTSF071>("TGTSF071");
    add<TGTSF043>("TGTSF043");
    add<TGTSF073>("TGTSF073");
    add<TGTSF045>("TGTSF045");
    add<TGTSF075>("TGTSF075");
    add<TGTSF047>("TGTSF047");
}

} // namespace rz::treasury::accounts
