#pragma once
// Start-up of rudezo: the workstation's one-line files and the databases of a new installation.
#include <QString>

namespace rz::shell::startup {

// The three workstation files, in the order the login form reads them.
enum class WorkstationFile { Computador, TipoComputador, Traducao };

QString workstationFileName(WorkstationFile f);   // "Computador.txt", ...
int workstationFileWidth(WorkstationFile f);      // characters read of each line: 30, 1, 30

// Reads one workstation file of the workstation folder. Returns the message to show when the
// file has an empty line (the program then ends); empty when the file is fine or missing.
// value receives the last line read (empty for a missing file).
QString checkWorkstationFile(WorkstationFile f, QString *value = nullptr);

// The message of a file with an empty line, in the language of the loaded texts.
QString workstationMessage(WorkstationFile f);

// Language of "Traducao.txt": exactly "0", "1" or "2"; anything else, an empty or missing file: 0.
int languageOfWorkstation(const QString &value);

// What a database holds: nothing (SQLite: no file), no table, or tables.
enum class DatabaseState { Missing, Empty, Populated };
DatabaseState databaseState(const QString &alias);

// A new installation only when both databases are missing or empty: their files are created
// (SQLite) and every table of both, the version stamped. A first start that ended half-way (the
// general database's version below the program's, no user yet) is completed from the step it
// recorded. Both databases with their tables: left to the version ladder of the main menu.
// One with tables and the other missing or empty is refused (db::DbError naming the one
// missing; nothing is created): it is never mistaken for a new installation.
// Returns true when tables were created.
bool prepareNewDatabases();

} // namespace rz::shell::startup
