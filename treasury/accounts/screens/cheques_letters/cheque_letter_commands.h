#pragma once
// Cheque printing TGTSF077, the issued-cheques list TGTSF058 and the collection letters
// TGTSF018, registered with the menu by their form names.

namespace rz::treasury::accounts {

void registerChequeAndLetterCommands();

} // namespace rz::treasury::accounts
