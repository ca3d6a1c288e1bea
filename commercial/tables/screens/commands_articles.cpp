/*
 * Registers the handlers for articles and the tables around them, pairing each form code with a
 * factory whose screen runs modally and is deleted when it closes.
 */
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "commands.h"

#include "shell/screens/command_registry.h"

#include <memory>

namespace rz::commercial {

void registerArticleCommands()
{
    // The pairs must share one type, so the factories listed here need the same signature; one
    // that takes more arguments needs a registration of its own.
    for (auto [form, make] : {std::pair{forms::merchandiseDiscounts, &createMerchandiseDiscountsScreen}, std::pair{forms::vehicles, &createVehiclesScreen},
                              std::pair{forms::articleFamilies, &createArticleFamiliesScreen}, std::pair{forms::articleSubfamilies, &createArticleSubfamiliesScreen},
                              std::pair{forms::deliveryPlaces, &createDeliveryPlacesScreen}, std::pair{forms::loadingPlaces, &createLoadingPlacesScreen},
                              std::pair{forms::articles, &createArticlesScreen}}) {
        rz::shell::registerScreen(QString::fromLatin1(form), [make](QWidget *parent) {
            std::unique_ptr<QDialog> screen(make(parent));
            screen->exec();
        });
    }
}

} // namespace rz::commercial
