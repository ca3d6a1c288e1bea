#include "cheque_letter_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/cheques_letters/cheque_issue.h"
#include "treasury/accounts/screens/cheques_letters/collection_letters.h"
#include "treasury/accounts/screens/cheques_letters/issued_cheques.h"

namespace rz::treasury::accounts {

void registerChequeAndLetterCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF077"), [](QWidget *parent) {
        TGTSF077 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF058"), [](QWidget *parent) {
        TGTSF058 screen(parent);
        screen.exec();
    });
    shell::registerScreen(QStringLiteral("TGTSF018"), [](QWidget *parent) {
        TGTSF018 screen(parent);
        screen.exec();
    });
}

} // namespace rz::treasury::accounts
