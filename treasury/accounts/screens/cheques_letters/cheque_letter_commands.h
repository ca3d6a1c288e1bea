#pragma once
// Cheque printing ChequeIssueScreen, the issued-cheques list IssuedChequesScreen and the collection letters
// CollectionLettersScreen, registered with the menu by their form names.

namespace rz::treasury::accounts {

void registerChequeAndLetterCommands();

} // namespace rz::treasury::accounts
