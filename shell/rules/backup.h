#pragma once
// Backup of both databases from the main menu: one file per database in the folder root's
// "Backup_Diario", named after the database with the moment of the backup, so that every run
// adds its files and never overwrites an earlier backup:
//   VIDOVOVUDAR_2026-12-14_083000.bak, RUDEZO_2026-12-14_083000.bak
// The menu's backup then makes "VIDOVOVUDAR.bak" and "RUDEZO.bak", the files the backup and
// restore program restores, copies of the newest pair, so that a restore puts back the latest
// backup whichever program took it.
// SQLite: a consistent copy of the database file (VACUUM INTO), itself a SQLite database.
// PostgreSQL: pg_dump in its custom format (restore with pg_restore); the program comes from the
// settings, the login's password goes through the environment, never on the command line.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <stdexcept>

#include "platform/core/db.h"
#include "platform/core/progress.h"
#include "shell/rules/backup_steps.h"

namespace rz::shell::backup {

struct BackupFile {
    QString alias;      // db::General or db::Club
    QString name;       // "VIDOVOVUDAR" / "RUDEZO"
    QString path;       // full path of the backup file
};

// A backup or restore that could not be done; message is for the user, detail (a driver's
// words) only as the message's detail.
class BackupError : public std::runtime_error {
public:
    explicit BackupError(const QString &msg, const QString &detail = {})
        : std::runtime_error(msg.toStdString()), message(msg, detail) {}
    db::ErrorText message;
};

// "<folder root>/Backup_Diario/".
QString backupFolder();

// The two files a backup at `at` writes, the general database first; a name already taken gets
// a suffix ("_2", "_3", ...).
QList<BackupFile> plannedFiles(const QDateTime &at);

// The four lines shown before the backup, in the session language: "Cópia de segurança da base de
// dados VIDOVOVUDAR", "  para o ficheiro "<file>"", then the same for RUDEZO.
QStringList batchLines(const QList<BackupFile> &files);

// Writes the planned files (creating the folder when needed), general database first. A run
// that fails or is stopped removes what it wrote. Throws BackupError (or db::DbError), or
// rz::Stopped. The gauge of a SQLite copy counts the kilobytes written against the database's
// size; the server's dump tool gives no progress (a busy gauge, the step named). The checks of
// the databases and SQLite's copy run on the steps' worker, each on a connection of its own; a
// stop during SQLite's copy returns at once, the copy's job removing its file on the worker as it
// ends (rz::waitLeftApart waits for it).
void run(const QList<BackupFile> &files, const Steps &steps);
// Tests: `hold` is called on the worker once each SQLite copy's statement has returned, before
// the copy's job ends (where the end of a copy made durable keeps it); empty: nothing.
void holdCopyEndForTesting(std::function<void()> hold);
void run(const QList<BackupFile> &files, const Work &work = {});

// The files a restore reads: "<folder>/VIDOVOVUDAR.bak" and "<folder>/RUDEZO.bak", general first.
QList<BackupFile> restorableFiles();

// Makes `files` (one per database) the restorable pair, as one step: the pair lives in a folder
// of its own that the link "Restauro" names, and the restorable files are links through it, so
// that a run stopped at any moment leaves the old pair or the new one, never one of each and
// never none. What an interrupted run left is removed first. The files are moved (`move`) or
// copied (a block at a time, the gauge counting kilobytes). Throws BackupError; the earlier pair
// stays then. The files are moved and removed on the steps' worker; "Parar" stops it until the
// switch (rz::Stopped, the earlier pair as it was), after which it goes to its end.
void publishRestorable(const QList<BackupFile> &files, bool move, const Steps &steps);

// The schema version the restorable pair was taken at (empty when not known).
QString restorableVersion();

// The main menu's backup: run(files), then both restorable files replaced by copies of the
// new files, both or neither. A failure or a stop at any point before the switch leaves the
// earlier restorable files as they were and removes the new files. Throws BackupError (or
// db::DbError), or rz::Stopped.
void runAndPublish(const QList<BackupFile> &files, const Work &work = {});

} // namespace rz::shell::backup
