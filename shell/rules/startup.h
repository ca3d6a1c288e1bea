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

// A new installation: when the general database holds none of the system's tables, every table
// of both databases is created and the version stamped. An existing database is left to the
// version ladder. Returns true when the tables were created.
bool prepareNewDatabases();

} // namespace rz::shell::startup
