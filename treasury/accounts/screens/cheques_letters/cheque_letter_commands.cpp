/*
 * Binds the three cheque and letter screens to the menu: each dialog is registered under its
 * class's own formCode, the string its constructor may also use as object name, so both come from
 * one constant.
 */
#include "cheque_letter_commands.h"

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/cheques_letters/cheque_issue.h"
#include "treasury/accounts/screens/cheques_letters/collection_letters.h"
#include "treasury/accounts/screens/cheques_letters/issued_cheques.h"

namespace rz::treasury::accounts {

void registerChequeAndLetterCommands()
{
    shell::registerDialog<ChequeIssueScreen>(ChequeIssueScreen::formCode);
    shell::registerDialog<IssuedChequesScreen>(IssuedChequesScreen::formCode);
    shell::registerDialog<CollectionLettersScreen>(CollectionLettersScreen::formCode);
}

} // namespace rz::treasury::accounts
