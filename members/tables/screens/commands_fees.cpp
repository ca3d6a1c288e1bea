/*
 * Registers the member parameters, joining-fee and dues screens under their form codes. Each
 * handler creates its screen when called, runs it until it is closed and then destroys it.
 */
#include "commands.h"

#include "member_parameters.h"
#include "fees_screen.h"
#include "members/tables/rules/params.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

void registerFeeCommands()
{
    // Member parameters: afterwards the photo folder is read back into the session.
    rz::shell::registerScreen(QString::fromLatin1(MemberParametersScreen::formCode), [](QWidget *parent) {
        {
            // The inner block destroys the screen before the parameters are read again.
            MemberParametersScreen screen(parent);
            screen.exec();
        }
        try {
            const QVariantMap p = MemberParams::params().load(db::club());
            // Without a parameter row the session keeps the folder it had.
            if (!p.isEmpty())
                session::PathFotosSocios = p.value(QStringLiteral("PATHFOTOS")).toString().trimmed();
        } catch (const db::DbError &e) {
            // A failed read is reported here, and the session folder stays unchanged.
            ui::Messages::error(parent, e.message);
        }
    });
    rz::shell::registerScreen(QString::fromLatin1(forms::joiningFees), [](QWidget *parent) {
        std::unique_ptr<FeesScreen> screen(createJoiningFeesScreen(parent));
        screen->exec();
    });
    rz::shell::registerScreen(QString::fromLatin1(forms::dues), [](QWidget *parent) {
        std::unique_ptr<FeesScreen> screen(createDuesScreen(parent));
        screen->exec();
    });
}

} // namespace rz::members
