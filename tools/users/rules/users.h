#pragma once
// Users of the system (UTILIZADORES of the general database): the start-up checks of the users
// program, the supervisor sign-in, the first supervisor, the new-user defaults and the deletion
// of a user with its grants.
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>

#include "shell/rules/password_throttle.h"
#include "shell/rules/supervisor.h"

namespace rz {
class Dataset;
}

namespace rz::users {

// Application code of every grant this program reads and writes.
inline const QString CodAplicacao = QStringLiteral("RUDEZO");

// Builds every table of a new installation when both databases are missing or empty (or
// completes an unfinished first start); refuses (db::DbError) one database missing beside the
// other's data. Returns true when it built tables.
bool ensureSchema(const QDate &today);

// True when UTILIZADORES holds at least one user. A missing table counts as no users.
bool hasUsers();

// ---- Sign-in -------------------------------------------------------------------------------
// The supervisor sign-in is shared with the backup program (shell/rules/supervisor.h).
using SignIn = shell::supervisor::SignIn;
using SignInThrottle = shell::PasswordThrottle;
inline SignIn checkSupervisor(const QString &code, const QString &password)
{
    return shell::supervisor::check(code, password);
}

// ---- First supervisor ------------------------------------------------------------------------
enum class FirstSupervisor { Created, UsersExist, EmptyCode, CodeTooLong, EmptyName, EmptyPassword, PasswordTooLong,
                             PasswordsDiffer };

// Creates the first user, a supervisor, while UTILIZADORES is empty; seeds the rights catalogue
// and gives the new user every grant of it. Nothing is written unless every check passes. The
// code is stored in upper case and the password may have up to 15 characters, as the main
// program's login form takes them.
FirstSupervisor createFirstSupervisor(const QString &code, const QString &name, const QString &password,
                                      const QString &confirmation);

// ---- Users screen ----------------------------------------------------------------------------
// Every user in code order, written back to UTILIZADORES by its code; a write that would take
// the flag away from the last supervisor is refused inside its own transaction.
std::unique_ptr<Dataset> usersDataset();
// The users' codes and names (NRO, NOM) in code order; read only.
std::unique_ptr<Dataset> userNamesDataset();

// Fills a new row of the users dataset with the defaults of a new user.
void setNewUserDefaults(Dataset &ds, int row, const QString &code, const QDateTime &now = QDateTime::currentDateTime());

// Field values of the screen.
bool isFlag(const QString &text);              // "S" or "N"
bool isSeriesValue(const QString &text);       // whole number 1..999

// True when `code` is the only user with SUPUTIL "S" (deleting it, or taking its flag away,
// would leave nobody able to open this program).
bool isLastSupervisor(const QString &code);

// Inside a transaction that writes UTILIZADORES, after its statements: throws db::DbError
// (`message`) when users remain and none of them is a supervisor. The users' rows stay locked
// until the transaction ends, so two workstations taking away the last two supervisors at once
// cannot both succeed.
void requireSupervisor(const QSqlDatabase &g, const QString &message);
// The messages of a refused deletion or demotion of the last supervisor.
QString lastSupervisorDeleteMessage();
QString lastSupervisorDemoteMessage();

// Deletes a user with every grant of it: the rights rows (general database) and the warehouses
// (club database). The club database's transaction opens first and commits last, so a refused
// deletion keeps both and a deletion that went through takes both. Returns false when the user
// did not exist. Throws db::DbError when it would leave other users and no supervisor, or when
// either database cannot be written (nothing deleted).
bool deleteUser(const QString &code);

// Writes the pending changes of the users dataset. The codes it creates that no user holds yet
// lose whatever warehouses are still granted to them first (left by a user of the same code
// deleted before), so a new user starts without grants.
void saveUsers(Dataset &util);

// Sets a user's password (stored as its hash).
void setPassword(const QString &code, const QString &password);

} // namespace rz::users
