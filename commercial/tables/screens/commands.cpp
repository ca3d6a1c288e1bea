#include "commands.h"

#include "commercial/tables/rules/params.h"
#include "commercial_parameters.h"
#include "audit_lists.h"
#include "master_list.h"
#include "small_tables.h"
#include "platform/ui/messages.h"
#include "shell/rules/menu_session.h"
#include "shell/screens/command_registry.h"

#include <memory>

namespace rz::commercial {

void reloadCommercialSession()
{
    try {
        rz::shell::menu::reloadParameters();
    } catch (const db::DbError &) {
        // The menu reads them again at its next activation and reports a failure there.
    }
    refreshCriarLogs();
}

void registerCommercialTablesCommands()
{
    registerArticleCommands();
    rz::shell::registerScreen(QLatin1String(CommercialParametersScreen::formCode), [](QWidget *parent) {
        {
            CommercialParametersScreen screen(parent);
            screen.exec();
        }
        reloadCommercialSession();
    });
    for (auto [form, make] : {std::pair{"TFACF032", &createTFACF032}, std::pair{"TFACF033", &createTFACF033},
                              std::pair{"TFACF041", &createTFACF041}, std::pair{"TFACF003", &createTFACF003},
                              std::pair{"TFACF003A", &createTFACF003A}, std::pair{"TFACF017", &createTFACF017}}) {
        rz::shell::registerScreen(QString::fromLatin1(form), [make](QWidget *parent) {
            std::unique_ptr<QDialog> screen(make(parent));
            screen->exec();
        });
    }
    for (auto [form, table] : {std::pair{"TFACF013", ClassTable::Customers}, std::pair{"TFACF014", ClassTable::Suppliers},
                               std::pair{"TFACF015", ClassTable::Articles}}) {
        rz::shell::registerScreen(QString::fromLatin1(form), [table](QWidget *parent) {
            std::unique_ptr<QDialog> screen(createClassification(table, parent));
            screen->exec();
        });
    }
    rz::shell::registerScreen(QStringLiteral("TFACF032B"), [](QWidget *parent) {
        AuditListScreen screen(PartyKind::Customer, parent);
        screen.exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF033B"), [](QWidget *parent) {
        AuditListScreen screen(PartyKind::Supplier, parent);
        screen.exec();
    });
}

} // namespace rz::commercial
