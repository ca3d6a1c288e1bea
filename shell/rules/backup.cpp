#include "backup.h"

#include "platform/core/db.h"
#include "platform/core/owner_files.h"
#include "platform/core/pg_tool.h"
#include "platform/core/settings.h"
#include "platform/core/statement_watch.h"
#include "shell/rules/schema/ladder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUuid>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace rz::shell::backup {

namespace {

QString backupFailed(const QString &name, const QString &why)
{
    return QCoreApplication::translate("DatabaseBackupScreen", "Erro no backup da base de dados %1:\n%2").arg(name, why);
}

// A database that is missing or holds no table has nothing to back up: refused, so that an
// empty copy never takes the place of a good one.
void requireContents(const BackupFile &f)
{
    const db::Target t = db::Connections::target(f.alias);
    if (t.backend == db::Backend::SQLite && !QFileInfo(t.sqliteFile).isFile())
        throw BackupError(backupFailed(f.name, QCoreApplication::translate("DatabaseBackupScreen", "a base de dados não existe (%1)")
                                                   .arg(QDir::toNativeSeparators(t.sqliteFile))));
    if (db::dialect::tableCount(db::Connections::get(f.alias)) == 0)
        throw BackupError(backupFailed(f.name, QCoreApplication::translate("DatabaseBackupScreen", "a base de dados está vazia")));
}

QString stepLabel(const BackupFile &f)
{
    return QCoreApplication::translate("DatabaseBackupScreen", "Cópia de segurança da base de dados %1").arg(f.name);
}

void backupSqlite(const BackupFile &f, const Work &work)
{
    const QSqlDatabase d = db::Connections::get(f.alias);
    // A consistent copy of the whole database, taken while others may keep working.
    const QString sql = QStringLiteral("VACUUM INTO :WFICHEIRO");
    const db::Params params{{QStringLiteral(":WFICHEIRO"), QDir::toNativeSeparators(f.path)}};
    if (!work.tick) {
        db::exec(d, sql, params);
        return;
    }
    // The gauge: the kilobytes of the copy written so far against those of the database.
    const qint64 pages = db::scalar(d, QStringLiteral("PRAGMA page_count")).toLongLong();
    const qint64 pageSize = db::scalar(d, QStringLiteral("PRAGMA page_size")).toLongLong();
    const int total = int(std::min<qint64>(pages * pageSize / 1024, std::numeric_limits<int>::max()));
    const Progress gauge = work.gauge ? work.gauge(stepLabel(f)) : Progress();
    reportProgress(gauge, 0, total);
    const auto tick = [&] {
        reportProgress(gauge, int(std::min<qint64>(QFileInfo(f.path).size() / 1024, total)), total);
        return work.tick();
    };
    if (work.apart) {
        // On a connection of its own, opened and closed on the job's thread.
        const QString file = db::Connections::target(f.alias).sqliteFile;
        QString failure;
        work.apart(
            [&](const std::atomic_bool &stop) {
                const QString name = QStringLiteral("backup_copy_") + QUuid::createUuid().toString(QUuid::Id128);
                {
                    QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                    copy.setDatabaseName(file);
                    copy.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
                    if (!copy.open()) {
                        failure = copy.lastError().text();
                    } else {
                        db::StatementWatch watch(copy, [&stop] { return stop.load(); });
                        try {
                            db::exec(copy, sql, params);
                        } catch (const db::DbError &e) {
                            failure = e.message;
                        }
                    }
                    copy.close();
                }
                QSqlDatabase::removeDatabase(name);
            },
            tick);
        if (!failure.isEmpty())
            throw BackupError(backupFailed(f.name, failure));
        reportProgress(gauge, total, total);
        return;
    }
    db::StatementWatch watch(d, tick);
    try {
        db::exec(d, sql, params);
    } catch (const db::DbError &) {
        watch.throwIfStopped();
        throw;
    }
    reportProgress(gauge, total, total);
}

void backupPostgres(const BackupFile &f, const Work &work)
{
    const db::Target t = db::Connections::target(f.alias);
    QString program = settings().pgDumpProgram.trimmed();
    if (program.isEmpty())
        program = QStringLiteral("pg_dump");
    QStringList args{QStringLiteral("--format=custom"), QStringLiteral("--file"), f.path};
    args << db::pgConnectionArgs(t) << QStringLiteral("--") << t.database;
    if (work.gauge)
        work.gauge(stepLabel(f))(0, 0);
    const db::PgToolResult r = db::runPgTool(program, args, t, {}, work.tick);
    if (r.stopped)
        throw Stopped();
    if (!r.started)
        throw BackupError(QCoreApplication::translate("DatabaseBackupScreen", "Não foi possível iniciar o programa de backup (%1): %2").arg(program, r.startError));
    if (!r.ok())
        throw BackupError(backupFailed(f.name, r.err));
}

namespace fs = std::filesystem;

const QString PairLink = QStringLiteral("Restauro");

fs::path pathOf(const QString &p)
{
    return fs::path(QFile::encodeName(p).toStdString());
}

void makeLink(const QString &target, const QString &link)
{
    std::error_code ec;
    fs::remove(pathOf(link), ec);
    fs::create_symlink(pathOf(target), pathOf(link), ec);
    if (ec)
        throw BackupError(backupFailed(QFileInfo(link).fileName(), QString::fromLocal8Bit(ec.message().c_str())));
}

// Replaces `to` by `from` in one step (rename within the folder).
void replaceBy(const QString &from, const QString &to)
{
    std::error_code ec;
    fs::rename(pathOf(from), pathOf(to), ec);
    if (ec)
        throw BackupError(backupFailed(QFileInfo(to).fileName(), QString::fromLocal8Bit(ec.message().c_str())));
}

// The pair folder the link points at now (its name), empty when there is none.
QString currentPair(const QDir &dir)
{
    const QFileInfo link(dir.filePath(PairLink));
    return link.isSymLink() ? QFileInfo(link.symLinkTarget()).fileName() : QString();
}

// What an interrupted run left behind: pair folders nobody points at, temporary links and copies.
void cleanLeftovers(const QDir &dir, const QList<BackupFile> &keep = {})
{
    const QString current = currentPair(dir);
    for (const QString &n : dir.entryList({PairLink + QStringLiteral(".*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (n != current)
            QDir(dir.filePath(n)).removeRecursively();
    for (const QString &n : dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::System | QDir::Hidden)) {
        const QString p = QFileInfo(dir.filePath(n)).absoluteFilePath();
        if (std::none_of(keep.begin(), keep.end(), [&](const BackupFile &f) { return QFileInfo(f.path).absoluteFilePath() == p; }))
            QFile::remove(p);
    }
}

// The restorable pair lives in a folder of its own ("Restauro.<id>"); "Restauro" is a link to
// it, and "VIDOVOVUDAR.bak" / "RUDEZO.bak" are links through "Restauro". Replacing the pair is
// then one rename of the "Restauro" link: a run stopped at any moment leaves the old pair or the
// new pair, never one of each. The new files are moved (`move`) or copied into the new folder.
void publishPair(const QList<BackupFile> &files, bool move)
{
    const QDir dir(backupFolder());
    cleanLeftovers(dir, files);
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString pairName = PairLink + QStringLiteral(".") + id;
    const QString pairDir = dir.filePath(pairName);
    if (!QDir().mkpath(pairDir))
        throw BackupError(backupFailed(PairLink, QDir::toNativeSeparators(pairDir)));
    try {
        for (const BackupFile &f : files) {
            const QString to = QDir(pairDir).filePath(f.name + QStringLiteral(".bak"));
            if (move) {
                replaceBy(f.path, to);
            } else {
                QString why;
                if (!files::copyOwnerOnly(f.path, to, &why))
                    throw BackupError(backupFailed(f.name, why));
            }
        }
        // Plain files of an earlier layout: first moved into a pair folder of their own, so
        // that they stay a whole pair while the names turn into links.
        if (currentPair(dir).isEmpty()) {
            const QString oldName = PairLink + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(12);
            QDir().mkpath(dir.filePath(oldName));
            for (const BackupFile &r : restorableFiles()) {
                const QFileInfo fi(r.path);
                if (fi.isFile() && !fi.isSymLink())
                    files::copyOwnerOnly(r.path, QDir(dir.filePath(oldName)).filePath(fi.fileName()));
            }
            makeLink(oldName, dir.filePath(PairLink + QStringLiteral(".lnk.tmp")));
            replaceBy(dir.filePath(PairLink + QStringLiteral(".lnk.tmp")), dir.filePath(PairLink));
        }
        for (const BackupFile &r : restorableFiles()) {
            if (QFileInfo(r.path).isSymLink())
                continue;
            const QString name = QFileInfo(r.path).fileName();
            makeLink(PairLink + QLatin1Char('/') + name, r.path + QStringLiteral(".lnk.tmp"));
            replaceBy(r.path + QStringLiteral(".lnk.tmp"), r.path);
        }
        // The schema version the pair was taken at, for the restore to keep both databases at one.
        {
            QFile v(QDir(pairDir).filePath(QStringLiteral("VERSAO.txt")));
            if (files::openOwnerOnly(v)) {
                try {
                    v.write(schema::storedVersion().toLatin1());
                } catch (const db::DbError &) {
                }
            }
        }
        // The switch.
        const QString before = currentPair(dir);
        makeLink(pairName, dir.filePath(PairLink + QStringLiteral(".lnk.tmp")));
        replaceBy(dir.filePath(PairLink + QStringLiteral(".lnk.tmp")), dir.filePath(PairLink));
        if (!before.isEmpty() && before != pairName)
            QDir(dir.filePath(before)).removeRecursively();
    } catch (...) {
        if (currentPair(dir) != pairName)
            QDir(pairDir).removeRecursively();
        QFile::remove(dir.filePath(PairLink + QStringLiteral(".lnk.tmp")));
        throw;
    }
}

} // namespace

QString restorableVersion()
{
    QFile v(QDir(backupFolder()).filePath(PairLink + QStringLiteral("/VERSAO.txt")));
    if (!v.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(v.read(32)).trimmed();
}

QString backupFolder()
{
    return folderPath(QStringLiteral("C:\\Velmorad\\Backup_Diario\\"));
}

QList<BackupFile> plannedFiles(const QDateTime &at)
{
    const QString stamp = at.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    const QDir dir(backupFolder());
    QList<BackupFile> files;
    const std::pair<QString, QString> dbs[] = {{db::General, QStringLiteral("VIDOVOVUDAR")},
                                               {db::Club, QStringLiteral("RUDEZO")}};
    for (const auto &[alias, name] : dbs) {
        QString file = QStringLiteral("%1_%2.bak").arg(name, stamp);
        for (int n = 2; QFileInfo::exists(dir.filePath(file)); ++n)
            file = QStringLiteral("%1_%2_%3.bak").arg(name, stamp).arg(n);
        files.push_back({alias, name, dir.filePath(file)});
    }
    return files;
}

QStringList batchLines(const QList<BackupFile> &files)
{
    QStringList lines;
    for (const BackupFile &f : files)
        lines << stepLabel(f)
              << QCoreApplication::translate("DatabaseBackupScreen", "  para o ficheiro \"%1\"").arg(QDir::toNativeSeparators(f.path));
    return lines;
}

void run(const QList<BackupFile> &files, const Work &work)
{
    if (!QDir().mkpath(backupFolder()))
        throw BackupError(QCoreApplication::translate("DatabaseBackupScreen", "Não foi possível criar a pasta de backup %1")
                              .arg(QDir::toNativeSeparators(backupFolder())));
    for (const BackupFile &f : files)
        if (QFileInfo::exists(f.path))
            throw BackupError(QCoreApplication::translate("DatabaseBackupScreen", "O ficheiro de backup %1 já existe")
                                  .arg(QDir::toNativeSeparators(f.path)));
    // The gauge at once: the checks before the first file take a moment too.
    if (work.gauge && !files.isEmpty())
        work.gauge(stepLabel(files.first()))(0, 0);
    for (const BackupFile &f : files)
        requireContents(f);
    // Both files or none: a run that fails leaves no partial set behind to be restored later.
    QStringList done;
    try {
        for (const BackupFile &f : files) {
            done << f.path;
            // The copy holds every member's data: it is made readable by its owner only, before
            // anything is written into it (the copy writes into the empty file it finds).
            QString why;
            if (!files::createOwnerOnly(f.path, &why))
                throw BackupError(backupFailed(f.name, why));
            if (db::Connections::target(f.alias).backend == db::Backend::PostgreSQL)
                backupPostgres(f, work);
            else
                backupSqlite(f, work);
            if (!QFileInfo(f.path).isFile() || QFileInfo(f.path).size() == 0)
                throw BackupError(QCoreApplication::translate("DatabaseBackupScreen", "Erro no backup da base de dados %1:\n%2")
                                      .arg(f.name, QCoreApplication::translate("DatabaseBackupScreen", "ficheiro não criado")));
            // A stop asked as the file was finished is taken here.
            if (work.tick && work.tick())
                throw Stopped();
        }
    } catch (...) {
        for (const QString &p : done)
            QFile::remove(p);
        throw;
    }
}

QList<BackupFile> restorableFiles()
{
    const QDir dir(backupFolder());
    return {{db::General, QStringLiteral("VIDOVOVUDAR"), dir.filePath(QStringLiteral("VIDOVOVUDAR.bak"))},
            {db::Club, QStringLiteral("RUDEZO"), dir.filePath(QStringLiteral("RUDEZO.bak"))}};
}

void publishRestorable(const QList<BackupFile> &files, bool move)
{
    publishPair(files, move);
}

void runAndPublish(const QList<BackupFile> &files)
{
    run(files);
    try {
        publishPair(files, false);
    } catch (...) {
        for (const BackupFile &f : files)
            QFile::remove(f.path);
        throw;
    }
}

} // namespace rz::shell::backup
