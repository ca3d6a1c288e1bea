#pragma once
// Backup and restore of both databases by the backup program. Each database has one backup file
// in the daily-backup folder, "RUDEZO.bak" and "VIDOVOVUDAR.bak", which every backup of this
// program replaces (the main program's own backup keeps dated copies next to them and refreshes
// these two as well, so a restore always finds the newest pair).
//   Backup: both files are first written under temporary names in the same folder and replace
//   the previous files only when both are complete, so a failed run keeps the last good backup.
//   Restore: puts one database back from its file, the whole database or nothing; refused while
//   another connection uses the database, when the file is missing, when it is not a whole backup
//   of that database (every table the version ladder leaves in it at the backup's version, and no
//   other; the general database's backup carries its version row, the club's is of its pair's
//   version), or when it would leave the two databases at different schema versions (both are
//   then restored together). Everything is checked before anything is touched.
// SQLite: the backup is a consistent copy of the database file (VACUUM INTO); the restore checks
// the copy and moves it into place. PostgreSQL: pg_dump in its custom format; the restore checks
// the archive's table of contents, pg_restore (next to pg_dump) puts it into a new database in one
// transaction, and the new database then takes the live one's name (the login needs rights to
// create databases and must own the one it restores). Passwords go through the environment.
// Every step runs with the screen turning (the server's tools waited for with the event loop
// turning, file copies a block at a time; SQLite's copy, the check of a restored copy, its move
// into place, the connections to a server and their statements on the run's worker thread, each
// on a connection of its own) and may be stopped ("Parar") until the live files or databases start
// being replaced: a stopped backup keeps the earlier pair and leaves no file of its own; a
// stopped restore leaves the databases as they were. A stop throws rz::Stopped.
#include "platform/core/db.h"
#include "shell/rules/backup.h"
#include "shell/rules/backup_steps.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rz::tenbrisk {

using shell::backup::BackupError;
using shell::backup::BackupFile;
using shell::backup::Steps;
using shell::backup::Work;

// "<folder root>/Backup_Diario/RUDEZO.bak" (db::Club) or ".../VIDOVOVUDAR.bak" (db::General).
BackupFile backupFile(const QString &alias);
// Both files, the general database first (the order of the backup).
QList<BackupFile> backupFiles();
// What the backup writes, four lines in the session language: "Cópia de segurança da base de dados
// VIDOVOVUDAR", "  para o ficheiro "<file>"", then RUDEZO.
QStringList backupLines();
// Backs both databases up into their files. Throws BackupError or db::DbError; on failure both
// earlier files are left as they were and no temporary file remains. Stopped at any point before
// the new pair replaces the earlier one (a rename).
void backupAll(const Work &work = {});

// What a restore of one database does, three lines for display in the session language:
//   Restauro da base de dados RUDEZO
//     a partir do ficheiro "<backup file>"
//     substitui todo o conteúdo de "<database file, or host:port/database>"
QStringList restoreLines(const QString &alias);
// Replaces the database of `alias` with the content of its backup file. Closes this program's
// connections first. Throws BackupError (the reason, or the database's / the tool's message).
// Stopped up to the replacement of the live database (`work.lastStep`: a rename on both
// backends, the old server database dropped after it).
void restore(const QString &alias, const Work &work = {});
// Empty when restoring `alias` alone leaves both databases at one schema version; else why not,
// naming the other backup to restore with it (restoreBoth then). With the work's tick the screen
// turns while the backup and the database are read.
QString versionMismatch(const QString &alias, const Work &work = {});
// Both databases from the restorable pair, the general database first; both files are checked
// before either database is touched. Stopped up to the replacement of the general database; the
// club's then follows without a stop.
void restoreBoth(const Work &work = {});

// The users of the general database's backup, for the supervisor's sign-in before a restore when
// the general database itself cannot be read (a damaged file, lost tables, a missing database):
// a SQLite database written in `folder` (the caller's, readable by its owner only) holding the
// users of "VIDOVOVUDAR.bak", the backup itself untouched. SQLite: a copy of the backup file;
// PostgreSQL: the users table read out of the dump by pg_restore (no server involved). Nothing
// when there is no backup file or no users could be read from it.
std::optional<db::Target> backupUsers(const QString &folder, const Work &work = {});
// True when the users of the general database itself can be read (false when the database or
// its users table is damaged or missing: the supervisors are then those of its backup). Read on a
// connection of its own (on the work's worker when it has a tick).
bool generalUsersReadable(const Work &work = {});

// Name of the restore program that goes with the configured pg_dump: "pg_restore" in the same folder.
QString pgRestoreProgram();

} // namespace rz::tenbrisk
