/*
 * Registers the dialogs for joining fee, situation changes, mandates and member cards under their
 * form codes. Each handler reads SocioConsulta when the command is run, not when it is registered,
 * and does nothing while it is 0. The dialogs live on the stack and run modally until closed.
 */
#include "members/records/screens/commands.h"

#include "joining_fee.h"
#include "mandates.h"
#include "member_cards.h"
#include "members/records/screens/file/member_file.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/screens/command_registry.h"
#include "situation_changes.h"

namespace rz::members {

void registerMemberEventCommands()
{
    // Each dialog works on the member the member file stands on (SocioConsulta); the mandates
    // also on the family row it stands on.
    rz::shell::registerScreen(QString::fromLatin1(JoiningFeeScreen::formCode), [](QWidget *parent) {
        if (session::SocioConsulta == 0)
            return;
        JoiningFeeScreen screen(session::SocioConsulta, parent);
        screen.exec();
    });
    rz::shell::registerScreen(QString::fromLatin1(SituationChangesScreen::formCode), [](QWidget *parent) {
        if (session::SocioConsulta == 0)
            return;
        SituationChangesScreen screen(session::SocioConsulta, parent);
        screen.exec();
    });
    rz::shell::registerScreen(QString::fromLatin1(MandatesScreen::formCode), [](QWidget *parent) {
        if (session::SocioConsulta == 0)
            return;
        // The family row on which the member file's family grid stands.
        auto *file = qobject_cast<MemberFileScreen *>(parent);
        // Mandates belong to one family row, so this command needs the member file itself as
        // parent, with its family dataset standing on a row; from another parent the cast gives
        // null and nothing opens.
        if (!file || !file->family() || file->family()->current() < 0)
            return;
        // Together with the member number, TIPO and DETAIL identify the family row.
        MandatesScreen screen(session::SocioConsulta, file->family()->value(QStringLiteral("TIPO")).toString().trimmed(),
                          file->family()->value(QStringLiteral("DETAIL")).toInt(), parent);
        screen.exec();
    });
    rz::shell::registerScreen(QString::fromLatin1(MemberCardsScreen::formCode), [](QWidget *parent) {
        if (session::SocioConsulta == 0)
            return;
        MemberCardsScreen screen(session::SocioConsulta, parent);
        screen.exec();
    });
}

} // namespace rz::members
