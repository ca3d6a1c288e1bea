/*
 * Gives the shell's screen registry a handler per form code, through which the commercial tables,
 * classifications, parameters and audit lists are opened. Each handler takes the parent widget,
 * builds its screen, runs it modally and destroys it before returning. The one for the parameters
 * then also refreshes what the session keeps of them.
 */
#include "commands.h"
#include "shell/rules/form_codes.h"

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
    // Outside the try, so the log switch is refreshed even when the reload ended in a DbError.
    refreshCriarLogs();
}

void registerCommercialTablesCommands()
{
    registerArticleCommands();
    rz::shell::registerScreen(QLatin1String(CommercialParametersScreen::formCode), [](QWidget *parent) {
        {
            // The inner block destroys the screen and the datasets it owns before the reload reads
            // the parameters. The reload follows a cancel too, as the result of exec() is not
            // looked at.
            CommercialParametersScreen screen(parent);
            screen.exec();
        }
        reloadCommercialSession();
    });
    for (auto [form, make] : {std::pair{forms::customers, &createCustomersScreen}, std::pair{forms::suppliers, &createSuppliersScreen},
                              std::pair{forms::treasuryEntities, &createTreasuryEntitiesScreen}, std::pair{forms::vatRates, &createVatRatesScreen},
                              std::pair{forms::paymentConditions, &createPaymentConditionsScreen}, std::pair{forms::shippingMethods, &createShippingMethodsScreen}}) {
        // make is captured by value, because the handler runs after the loop and its pair are
        // gone.
        rz::shell::registerScreen(QString::fromLatin1(form), [make](QWidget *parent) {
            std::unique_ptr<QDialog> screen(make(parent));
            screen->exec();
        });
    }
    for (auto [form, table] : {std::pair{forms::customerClasses, ClassTable::Customers}, std::pair{forms::supplierClasses, ClassTable::Suppliers},
                               std::pair{forms::articleClasses, ClassTable::Articles}}) {
        rz::shell::registerScreen(QString::fromLatin1(form), [table](QWidget *parent) {
            std::unique_ptr<QDialog> screen(createClassification(table, parent));
            screen->exec();
        });
    }
    rz::shell::registerScreen(QLatin1String(forms::customerAuditList), [](QWidget *parent) {
        AuditListScreen screen(PartyKind::Customer, parent);
        screen.exec();
    });
    rz::shell::registerScreen(QLatin1String(forms::supplierAuditList), [](QWidget *parent) {
        AuditListScreen screen(PartyKind::Supplier, parent);
        screen.exec();
    });
}

} // namespace rz::commercial
