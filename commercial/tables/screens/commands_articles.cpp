#include "article_screens.h"
#include "commands.h"

#include "shell/screens/command_registry.h"

#include <memory>

namespace rz::commercial {

void registerArticleCommands()
{
    for (auto [form, make] : {std::pair{"TFACF002", &createTFACF002}, std::pair{"TFACF020", &createTFACF020},
                              std::pair{"TFACF011", &createTFACF011}, std::pair{"TFACF012", &createTFACF012},
                              std::pair{"TFACF036", &createTFACF036}, std::pair{"TFACF037", &createTFACF037},
                              std::pair{articlesFormCode, &createArticlesScreen}}) {
        rz::shell::registerScreen(QString::fromLatin1(form), [make](QWidget *parent) {
            std::unique_ptr<QDialog> screen(make(parent));
            screen->exec();
        });
    }
}

} // namespace rz::commercial
