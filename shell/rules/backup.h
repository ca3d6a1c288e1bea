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

// How a long backup shows its steps and hears "Parar"; every member may be left empty (the run
// then reports nothing and is not stopped). `gauge` gives the gauge of a named step (its done
// and total; a total of 0 while the length is not known); `tick` lets the event loop turn and
// answers true once the user asked to stop. A stopped backup removes what it wrote and throws
// rz::Stopped.
// `apart`, when given, runs a job on a thread of its own while the event loop turns, calling the
// `tick` it is given meanwhile; the job's `stop` turns true once that tick asks to stop, and
// rz::Stopped is thrown when the job has ended. A SQLite copy then runs there on a connection of
// its own, so that no part of it holds the screen.
struct Work {
    std::function<Progress(const QString &label)> gauge;
    std::function<bool()> tick;
    std::function<void(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &tick)> apart;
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
// size; the server's dump tool gives no progress (a busy gauge, the step named).
void run(const QList<BackupFile> &files, const Work &work = {});

// The files a restore reads: "<folder>/VIDOVOVUDAR.bak" and "<folder>/RUDEZO.bak", general first.
QList<BackupFile> restorableFiles();

// Makes `files` (one per database) the restorable pair, as one step: the pair lives in a folder
// of its own that the link "Restauro" names, and the restorable files are links through it, so
// that a run stopped at any moment leaves the old pair or the new one, never one of each and
// never none. What an interrupted run left is removed first. The files are moved (`move`) or
// copied. Throws BackupError; the earlier pair stays then.
void publishRestorable(const QList<BackupFile> &files, bool move);

// The schema version the restorable pair was taken at (empty when not known).
QString restorableVersion();

// The main menu's backup: run(files), then both restorable files replaced by copies of the
// new files, both or neither. A failure at any point leaves the earlier restorable files as they
// were and removes the new files. Throws BackupError (or db::DbError).
void runAndPublish(const QList<BackupFile> &files);

} // namespace rz::shell::backup
