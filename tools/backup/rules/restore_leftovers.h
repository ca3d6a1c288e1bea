#pragma once
// What a restore works under beside the live databases, and what an interrupted one leaves.
// On SQLite a restore copies the backup next to the database file as "<file>.restauro-<12 hex
// digits>" and checks it there ("<file>.verifica-<...>" when both databases are checked first);
// on a server it builds the new data in "<database>_restauro_<...>" and, after the swap, drops
// the data it replaced, renamed "<database>_anterior_<...>". A restore ended by force (the program
// killed, the machine stopped) leaves them behind, the live databases whole. A restore still at
// work shows itself: it holds a lock on its copy file while the file is its own, and on a server
// an advisory lock on each name it builds under, taken before the name exists (the tool filling
// the new database is connected to it besides).
#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/core/progress.h"

namespace rz::tenbrisk {

class ServerConnection;

// A copy of a backup file beside a SQLite database, locked while this object lives, removed at the
// end unless it went into place.
class RestoreCopy {
public:
    // `kind`: "restauro" or "verifica"; the copy is "<live>.<kind>-<12 hex digits>".
    RestoreCopy(const QString &live, const QString &kind);
    ~RestoreCopy();
    RestoreCopy(const RestoreCopy &) = delete;
    RestoreCopy &operator=(const RestoreCopy &) = delete;
    // Creates the copy new (its owner's only), locks it and copies `from` into it a block at a
    // time, the gauge counting kilobytes; false, with the reason in `error`, when it cannot.
    // Throws rz::Stopped when `stop` says so between two blocks (the copy is removed).
    bool fill(const QString &from, QString *error, const Progress &progress = {}, const StopAsked &stop = {});
    const QString &path() const { return path_; }
    // The copy has taken the database's name: it stays (the lock goes with this object).
    void release() { created_ = false; }

private:
    QString path_;
    QFile file_;
    bool created_ = false;
};

// The names a restore builds under on a server, claimed by advisory locks of the connection
// `server` before they exist, held until it closes. False, with the server's words in `error`,
// when a lock could not be taken.
bool claimRestoreNames(ServerConnection &server, const QStringList &names, QString *error);

// Removes what interrupted restores of both databases left: the copies beside the SQLite files,
// the databases under a restore's names on the server. Only names of the exact pattern a restore
// of this installation's databases uses, never a live database, never what a restore at work (on
// this or another workstation) holds. Returns the files and databases removed; nothing is raised
// (a server out of reach has nothing removed).
QStringList removeInterruptedRestores();

} // namespace rz::tenbrisk
