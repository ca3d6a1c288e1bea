#pragma once
// Sign-in of a supervisor (UTILIZADORES.SUPUTIL "S"), asked by the programs that only a
// supervisor may use: the users program before its menu, the backup program before a restore.
#include <QString>

#include "platform/core/db.h"

namespace rz::shell::supervisor {

enum class SignIn { Ok, UnknownUser, WrongPassword, NotSupervisor };

// Checks a user code (exact match on NRO) and password as the main program's login does, then
// requires SUPUTIL "S". A password still stored in clear is replaced by its hash on success.
SignIn check(const QString &code, const QString &password);

// The same check against the users of `users` (the general database, or the users read out of
// its backup), on a connection of its own opened, read and closed on a worker thread while the
// event loop turns (no input taken meanwhile): neither a server slow to answer, nor the password's
// hash, nor a user row another workstation holds freezes the window. A SQLite file that is not
// there is refused, never created. Throws db::DbError when the users cannot be read.
SignIn checkApart(const db::Target &users, const QString &code, const QString &password);

// The file where the programs that ask for a supervisor keep the failures of their sign-ins
// (rz::shell::PasswordThrottle): one for all of them, so that going from one program to the other
// does not clear the slow-down.
QString stateFile();

} // namespace rz::shell::supervisor
