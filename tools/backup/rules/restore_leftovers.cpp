/*
 * Makes the locked copy a SQLite restore works on, claims the names a server restore builds under,
 * and clears away what interrupted restores left. Everything rests on one agreement: a restore
 * holds a lock on what it uses, and the cleanup removes a copy or database only after taking that
 * lock itself. For copies it is flock on the file; on a server, an advisory lock from the class
 * number and the name's hash. The name patterns, the lock keys and the code that builds the names
 * must therefore change together.
 */
#include "tools/backup/rules/restore_leftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/core/db.h"
#include "platform/core/owner_files.h"
#include "shell/rules/backup_steps.h"
#include "tools/backup/rules/server_connection.h"

namespace rz::tenbrisk {

namespace {

// The class of the advisory locks a restore holds on the names it builds under (the other key
// is the name's hash).
constexpr int kRestoreLockClass = 20517;

// The names of a copy beside `live`, its journal files included.
QRegularExpression copyPattern(const QString &live)
{
    // The file name is escaped so that its dots match only dots. For "a.db",
    // "a.db.restauro-0123456789ab-wal" matches with "-wal" as second capture; that capture is
    // empty for the copy itself.
    return QRegularExpression(QStringLiteral("^%1\\.(restauro|verifica)-[0-9a-f]{12}(-journal|-wal|-shm)?$")
                                  .arg(QRegularExpression::escape(QFileInfo(live).fileName())));
}

// The names a restore of `database` builds under on its server.
QRegularExpression databasePattern(const QString &database)
{
    // The name is cut to 30 characters just as a restore cuts it before adding its tail; with
    // another length here leftovers would not be recognised. 30 and the 10 of "_restauro_" and 12
    // digits make 52, within PostgreSQL's 63 bytes for a plain ASCII name.
    return QRegularExpression(QStringLiteral("^%1_(restauro|anterior)_[0-9a-f]{12}$").arg(QRegularExpression::escape(database.left(30))));
}

// True when `fd` is still the file named `path` (nobody removed or replaced it meanwhile).
bool isNamed(int fd, const QString &path)
{
    struct stat open = {}, named = {};
    const QByteArray p = QFile::encodeName(path);
    // Device and inode together identify a file, so a new file made under the same name does not
    // pass for the open one.
    return ::fstat(fd, &open) == 0 && ::stat(p.constData(), &named) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

QStringList removeCopies(const QString &live)
{
    QStringList removed;
    if (live.isEmpty())
        return removed;
    const QDir dir = QFileInfo(live).absoluteDir();
    const QRegularExpression pattern = copyPattern(live);
    // Listed once for both passes, so the second pass has to look at the disk again for copies the
    // first has removed.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The copies first: each one only when its lock can be taken (no restore holds it).
    for (const QString &name : names) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch() || !m.captured(2).isEmpty())
            continue;
        QFile copy(dir.filePath(name));
        if (!copy.open(QIODevice::ReadOnly))
            continue;
        // The lock is asked for without waiting, so a copy in use is skipped at once. The name is
        // checked after locking, since another process may have removed the file between the open
        // and the lock.
        if (::flock(copy.handle(), LOCK_EX | LOCK_NB) != 0 || !isNamed(copy.handle(), copy.fileName()))
            continue;
        // The journal files go while the copy is still locked; the lock ends with `copy` at the
        // end of this turn.
        for (const char *side : {"-journal", "-wal", "-shm"})
            if (QFile::remove(copy.fileName() + QLatin1String(side)))
                removed << copy.fileName() + QLatin1String(side);
        if (QFile::remove(copy.fileName()))
            removed << copy.fileName();
    }
    // Journal files whose copy is gone.
    for (const QString &name : names) {
        // Chopping the captured ending gives the copy's name. A journal whose copy is still there
        // is left alone, as that copy may be in use.
        const QRegularExpressionMatch m = pattern.match(name);
        if (m.hasMatch() && !m.captured(2).isEmpty() && !QFileInfo::exists(dir.filePath(name.chopped(m.captured(2).size())))
            && QFile::remove(dir.filePath(name)))
            removed << dir.filePath(name);
    }
    return removed;
}

QStringList removeDatabases(const db::Target &t, const QStringList &live)
{
    QStringList removed;
    ServerConnection server(t);
    if (!server.isOpen())
        return removed;
    const QRegularExpression pattern = databasePattern(t.database);
    QStringList names;
    {
        QSqlQuery q(server.db());
        if (!q.exec(QStringLiteral("SELECT datname FROM pg_database")))
            return removed;
        // The live names are left out explicitly, in case a live database itself has a name of
        // this pattern.
        while (q.next())
            if (const QString name = q.value(0).toString(); pattern.match(name).hasMatch() && !live.contains(name))
                names << name;
    }
    for (const QString &name : names) {
        const db::Params key = {{QStringLiteral(":WCLASSE"), kRestoreLockClass}, {QStringLiteral(":WNOME"), name}};
        // Caught for each name, so an error on one does not keep the others from being tried.
        try {
            if (!db::scalar(server.db(), QStringLiteral("SELECT pg_try_advisory_lock(:WCLASSE, hashtext(:WNOME))"), key).toBool())
                continue;   // a restore at work builds it
            // Refused while anyone is connected to it (the tool of a restore still filling it).
            if (server.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedName(name))))
                removed << name;
            // Given back at once rather than held until the connection closes, whether or not the
            // drop succeeded.
            db::scalar(server.db(), QStringLiteral("SELECT pg_advisory_unlock(:WCLASSE, hashtext(:WNOME))"), key);
        } catch (const db::DbError &) {
        }
    }
    return removed;
}

} // namespace

// Only the name is settled here; nothing is on the disk until fill().
RestoreCopy::RestoreCopy(const QString &live, const QString &kind)
    : path_(live + QLatin1Char('.') + kind + QLatin1Char('-') + uniqueSuffix())
{
}

RestoreCopy::~RestoreCopy()
{
    // Removed before the handle is closed, so the file is still locked when its name disappears.
    // After release() the name is left alone and only the handle is closed.
    if (created_)
        QFile::remove(path_);
    file_.close();
}

bool RestoreCopy::fill(const QString &from, QString *error, const Progress &progress, const StopAsked &stop)
{
    if (!files::createOwnerOnly(path_, error))
        return false;
    // Set as soon as the file exists, so that any later failure, a stop thrown while copying
    // included, has the destructor remove it.
    created_ = true;
    file_.setFileName(path_);
    // Between creation and lock a cleanup elsewhere may take the new file for a leftover: then the
    // lock is refused or the name is gone, and the copy is given up.
    if (!file_.open(QIODevice::ReadWrite) || ::flock(file_.handle(), LOCK_EX | LOCK_NB) != 0 || !isNamed(file_.handle(), path_)) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    return shell::backup::copyBlocks(from, file_, error, progress, stop);
}

bool claimRestoreNames(ServerConnection &server, const QStringList &names, QString *error)
{
    try {
        // This call waits while another session holds the same key, unlike the try in the cleanup.
        // Locks taken before a failure stay until the connection closes.
        for (const QString &name : names)
            db::scalar(server.db(), QStringLiteral("SELECT pg_advisory_lock(:WCLASSE, hashtext(:WNOME))"),
                       {{QStringLiteral(":WCLASSE"), kRestoreLockClass}, {QStringLiteral(":WNOME"), name}});
    } catch (const db::DbError &e) {
        if (error)
            *error = e.message;
        return false;
    }
    return true;
}

QStringList removeInterruptedRestores()
{
    QStringList removed, live;
    const QStringList aliases{db::General, db::Club};
    // Both live names are gathered before anything is removed, so cleaning up for one database
    // cannot drop the other.
    for (const QString &alias : aliases)
        live << db::Connections::target(alias).database;
    for (const QString &alias : aliases) {
        const db::Target t = db::Connections::target(alias);
        if (t.backend == db::Backend::PostgreSQL)
            removed << removeDatabases(t, live);
        else
            removed << removeCopies(t.sqliteFile.isEmpty() ? QString() : QFileInfo(t.sqliteFile).absoluteFilePath());
    }
    return removed;
}

} // namespace rz::tenbrisk
