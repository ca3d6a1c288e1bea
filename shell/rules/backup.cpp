#include "backup.h"

#include "platform/core/db.h"
#include "platform/core/owner_files.h"
#include "platform/core/pg_tool.h"
#include "platform/core/settings.h"
#include "platform/core/statement_watch.h"
#include "platform/core/worker_gauge.h"
#include "shell/rules/schema/ladder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QUuid>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <system_error>

namespace rz::shell::backup {

namespace {

QString backupFailed(const QString &name, const QString &why)
{
    return QCoreApplication::translate("DatabaseBackupScreen", "Erro no backup da base de dados %1:\n%2").arg(name, why);
}

QString stepLabel(const BackupFile &f)
{
    return QCoreApplication::translate("DatabaseBackupScreen", "Cópia de segurança da base de dados %1").arg(f.name);
}

// A database that is missing or holds no table has nothing to back up: refused, so that an
// empty copy never takes the place of a good one. Read on the worker, on a connection of its own
// (opening one to a server takes a moment).
void requireContents(const BackupFile &f, const Steps &steps)
{
    const db::Target t = db::Connections::target(f.alias);
    if (t.backend == db::Backend::SQLite && !QFileInfo(t.sqliteFile).isFile())
        throw BackupError(backupFailed(f.name, QCoreApplication::translate("DatabaseBackupScreen", "a base de dados não existe (%1)")
                                                   .arg(QDir::toNativeSeparators(t.sqliteFile))));
    int tables = 0;
    steps.runApart([&](const std::atomic_bool &) {
        const OwnConnection own(t, {}, t.backend == db::Backend::SQLite ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
        if (!own.isOpen())
            throw db::DbError(db::DbError::Connection,
                              QCoreApplication::translate("rz::db", "Não foi possível abrir a base de dados %1.").arg(f.name), {}, own.error());
        tables = db::dialect::tableCount(own.db());
    });
    if (tables == 0)
        throw BackupError(backupFailed(f.name, QCoreApplication::translate("DatabaseBackupScreen", "a base de dados está vazia")));
}

// Tests: called on the worker once a SQLite copy's statement has returned.
std::function<void()> &copyEndHook()
{
    static std::function<void()> hook;
    return hook;
}

// A SQLite copy's file and who removes it when the run stops: the copy's job once it has begun
// (it removes the file at its end), or the run when it stopped before the job began.
struct CopyState {
    enum Owner { Nobody, Job, Run };
    std::atomic_int owner{Nobody};
    QString failure;   // read once the job has ended
};

// A consistent copy of the whole database (VACUUM INTO), taken while others may keep working, on
// the worker on a connection of its own; the gauge counts the kilobytes of the copy written so
// far against those of the database. "Parar" breaks the statement off, but not the end of the
// copy, its last pages written and made durable (a second or more on a busy disk): the run is
// given back at once and the job ends on the worker, removing its file there. Throws
// rz::Stopped with `f.path` taken out of `toRemove` when the job removes it.
void backupSqlite(const BackupFile &f, const Steps &steps, QStringList &toRemove)
{
    const db::Target target = db::Connections::target(f.alias);
    const QString file = target.sqliteFile, path = f.path;
    const qint64 size = QFileInfo(file).size();
    const int total = int(std::min<qint64>(size / 1024, std::numeric_limits<int>::max()));
    const Progress gauge = steps.gauge(stepLabel(f));
    reportProgress(gauge, 0, total);
    const std::function<bool()> tick = steps.tick();
    const auto turn = [&] {
        reportProgress(gauge, int(std::min<qint64>(QFileInfo(path).size() / 1024, total)), total);
        return tick();
    };
    const auto copy = std::make_shared<CopyState>();
    const std::function<void()> hook = copyEndHook();
    try {
        steps.runLeavingOnStop(
            [copy, target, file, path, hook](const std::atomic_bool &stop) {
                int nobody = CopyState::Nobody;
                if (!copy->owner.compare_exchange_strong(nobody, CopyState::Job))
                    return;
                // A stopped run keeps nothing of its own: the file goes once its connection has closed.
                const auto drop = qScopeGuard([&stop, &path] {
                    if (stop)
                        QFile::remove(path);
                });
                {
                    const OwnConnection own(target, file, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
                    if (!own.isOpen()) {
                        copy->failure = own.error();
                    } else {
                        db::StatementWatch watch(own.db(), [&stop] { return stop.load(); });
                        try {
                            db::exec(own.db(), QStringLiteral("VACUUM INTO :WFICHEIRO"),
                                     {{QStringLiteral(":WFICHEIRO"), QDir::toNativeSeparators(path)}});
                        } catch (const db::DbError &e) {
                            copy->failure = e.message;
                        }
                    }
                    if (hook)
                        hook();
                }
            },
            tick ? std::function<bool()>(turn) : std::function<bool()>());
    } catch (const Stopped &) {
        int nobody = CopyState::Nobody;
        if (!copy->owner.compare_exchange_strong(nobody, CopyState::Run))
            toRemove.removeAll(path);
        throw;
    }
    if (!copy->failure.isEmpty())
        throw BackupError(backupFailed(f.name, copy->failure));
    reportProgress(gauge, total, total);
}

void backupPostgres(const BackupFile &f, const Steps &steps)
{
    const db::Target t = db::Connections::target(f.alias);
    QString program = settings().pgDumpProgram.trimmed();
    if (program.isEmpty())
        program = QStringLiteral("pg_dump");
    QStringList args{QStringLiteral("--format=custom"), QStringLiteral("--file"), f.path};
    args << db::pgConnectionArgs(t) << QStringLiteral("--") << t.database;
    reportProgress(steps.gauge(stepLabel(f)), 0, 0);
    const db::PgToolResult r = db::runPgTool(program, args, t, {}, steps.tick());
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

// Copies `from` to `to` (a new file, its owner's only) a block at a time; `copied` counts the
// kilobytes, each count given to `counted`. Throws BackupError, or rz::Stopped (the copy removed)
// when `stop` turns true.
void copyInto(const QString &name, const QString &from, const QString &to, const std::atomic_bool &stop, int &copied,
              const std::function<void(int kb)> &counted)
{
    QString why;
    QFile out(to);
    if (!files::createOwnerOnly(to, &why) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QFile::remove(to);
        throw BackupError(backupFailed(name, why.isEmpty() ? out.errorString() : why));
    }
    const int before = copied;
    bool done = false;
    try {
        done = copyBlocks(
            from, out, &why,
            [&](int kb, int) {
                copied = before + kb;
                counted(copied);
            },
            [&stop] { return stop.load(); });
    } catch (...) {
        out.close();
        QFile::remove(to);
        throw;
    }
    out.close();
    if (!done) {
        QFile::remove(to);
        throw BackupError(backupFailed(name, why));
    }
}

// The restorable pair lives in a folder of its own ("Restauro.<id>"); "Restauro" is a link to
// it, and "VIDOVOVUDAR.bak" / "RUDEZO.bak" are links through "Restauro". Replacing the pair is
// then one rename of the "Restauro" link: a run stopped at any moment leaves the old pair or the
// new pair, never one of each. The new files are moved (`move`) or copied into the new folder
// (`copied` is given the kilobytes copied so far), which `stop` breaks off up to the switch;
// `switched` tells that it was made. `version` is what the pair's note keeps.
void publishPair(const QList<BackupFile> &files, bool move, const QString &version, const std::atomic_bool &stop,
                 const std::function<void(int kb)> &copied, std::atomic_bool &switched)
{
    int kb = 0;
    const QDir dir(backupFolder());
    cleanLeftovers(dir, files);
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString pairName = PairLink + QStringLiteral(".") + id;
    const QString pairDir = dir.filePath(pairName);
    if (!QDir().mkpath(pairDir))
        throw BackupError(backupFailed(PairLink, QDir::toNativeSeparators(pairDir)));
    const auto throwIfStopped = [&stop] {
        if (stop)
            throw Stopped();
    };
    try {
        for (const BackupFile &f : files) {
            const QString to = QDir(pairDir).filePath(f.name + QStringLiteral(".bak"));
            if (move)
                replaceBy(f.path, to);
            else
                copyInto(f.name, f.path, to, stop, kb, copied);
        }
        // Plain files of an earlier layout: first moved into a pair folder of their own, so
        // that they stay a whole pair while the names turn into links.
        if (currentPair(dir).isEmpty()) {
            const QString oldName = PairLink + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(12);
            QDir().mkpath(dir.filePath(oldName));
            for (const BackupFile &r : restorableFiles()) {
                const QFileInfo fi(r.path);
                if (fi.isFile() && !fi.isSymLink())
                    copyInto(r.name, r.path, QDir(dir.filePath(oldName)).filePath(fi.fileName()), stop, kb, copied);
            }
            throwIfStopped();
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
        if (!version.isEmpty()) {
            QFile v(QDir(pairDir).filePath(QStringLiteral("VERSAO.txt")));
            if (files::openOwnerOnly(v))
                v.write(version.toLatin1());
        }
        throwIfStopped();
        // The switch: from here on the run goes to its end.
        const QString before = currentPair(dir);
        makeLink(pairName, dir.filePath(PairLink + QStringLiteral(".lnk.tmp")));
        replaceBy(dir.filePath(PairLink + QStringLiteral(".lnk.tmp")), dir.filePath(PairLink));
        switched = true;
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

void run(const QList<BackupFile> &files, const Steps &steps)
{
    if (!QDir().mkpath(backupFolder()))
        throw BackupError(QCoreApplication::translate("DatabaseBackupScreen", "Não foi possível criar a pasta de backup %1")
                              .arg(QDir::toNativeSeparators(backupFolder())));
    for (const BackupFile &f : files)
        if (QFileInfo::exists(f.path))
            throw BackupError(QCoreApplication::translate("DatabaseBackupScreen", "O ficheiro de backup %1 já existe")
                                  .arg(QDir::toNativeSeparators(f.path)));
    // The gauge at once: the checks before the first file take a moment too.
    if (!files.isEmpty())
        reportProgress(steps.gauge(stepLabel(files.first())), 0, 0);
    for (const BackupFile &f : files)
        requireContents(f, steps);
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
                backupPostgres(f, steps);
            else
                backupSqlite(f, steps, done);
            if (!QFileInfo(f.path).isFile() || QFileInfo(f.path).size() == 0)
                throw BackupError(QCoreApplication::translate("DatabaseBackupScreen", "Erro no backup da base de dados %1:\n%2")
                                      .arg(f.name, QCoreApplication::translate("DatabaseBackupScreen", "ficheiro não criado")));
            // A stop asked as the file was finished is taken here.
            steps.throwIfStopped();
        }
    } catch (...) {
        // A large file's removal takes a moment: on the worker too.
        steps.runToEnd([&done] {
            for (const QString &p : done)
                QFile::remove(p);
        });
        throw;
    }
}

void holdCopyEndForTesting(std::function<void()> hold)
{
    copyEndHook() = std::move(hold);
}

void run(const QList<BackupFile> &files, const Work &work)
{
    const Steps steps(work);
    run(files, steps);
}

QList<BackupFile> restorableFiles()
{
    const QDir dir(backupFolder());
    return {{db::General, QStringLiteral("VIDOVOVUDAR"), dir.filePath(QStringLiteral("VIDOVOVUDAR.bak"))},
            {db::Club, QStringLiteral("RUDEZO"), dir.filePath(QStringLiteral("RUDEZO.bak"))}};
}

void publishRestorable(const QList<BackupFile> &files, bool move, const Steps &steps)
{
    std::atomic_bool switched{false};
    int total = 0;
    for (const BackupFile &f : files)
        total += move ? 0 : int(std::min<qint64>(QFileInfo(f.path).size() / 1024, std::numeric_limits<int>::max() / 4));
    const Progress gauge = move ? Progress() : steps.gauge(QCoreApplication::translate("DatabaseBackupScreen", "A guardar as cópias para o restauro"));
    reportProgress(gauge, 0, total);
    // The kilobytes copied, counted on the worker, shown at the turns.
    WorkerGauge shown(0, total);
    const std::function<bool()> tick = steps.tick();
    try {
        steps.runApart(
            [&](const std::atomic_bool &stop) {
                // The version the pair was taken at, read on a connection of the worker's own.
                QString version;
                {
                    const OwnConnection general(db::Connections::target(db::General));
                    try {
                        if (general.isOpen())
                            version = schema::storedVersion(general.db());
                    } catch (const db::DbError &) {
                    }
                }
                publishPair(files, move, version, stop, [&shown, total](int kb) { shown.set(std::min(kb, total), total); }, switched);
            },
            tick ? shown.turn(gauge, tick) : std::function<bool()>());
        // The copies ended between two turns of the loop: the gauge ends full.
        reportProgress(gauge, total, total);
    } catch (const Stopped &) {
        // "Parar" pressed once the switch was made: the new pair is in place, the run is done.
        if (!switched)
            throw;
    }
}

void runAndPublish(const QList<BackupFile> &files, const Work &work)
{
    const Steps steps(work);
    run(files, steps);
    try {
        publishRestorable(files, false, steps);
    } catch (...) {
        steps.runToEnd([&files] {
            for (const BackupFile &f : files)
                QFile::remove(f.path);
        });
        throw;
    }
}

} // namespace rz::shell::backup
