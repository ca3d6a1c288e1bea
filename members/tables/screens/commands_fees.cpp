#include "commands.h"

#include "member_parameters.h"
#include "fees_screen.h"
#include "members/tables/rules/params.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/screens/command_registry.h"

namespace rz::members {

void registerFeeCommands()
{
    // Member parameters: afterwards the photo folder is read back into the session.
    rz::shell::registerScreen(QStringLiteral("TFACF1000"), [](QWidget *parent) {
        {
            TFACF1000 screen(parent);
            screen.exec();
        }
        try {
            const QVariantMap p = MemberParams::params().load(db::club());
            if (!p.isEmpty())
                session::PathFotosSocios = p.value(QStringLiteral("PATHFOTOS")).toString().trimmed();
        } catch (const db::DbError &e) {
            ui::Messages::error(parent, e.message);
        }
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1009"), [](QWidget *parent) {
        std::unique_ptr<FeesScreen> screen(createTFACF1009(parent));
        screen->exec();
    });
    rz::shell::registerScreen(QStringLiteral("TFACF1010"), [](QWidget *parent) {
        std::unique_ptr<FeesScreen> screen(createTFACF1010(parent));
        screen->exec();
    });
}

} // namespace rz::members
