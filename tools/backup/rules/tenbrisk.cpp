#include "tenbrisk.h"

#include "backup_contents.h"
#include "restore_leftovers.h"
#include "server_connection.h"
#include "platform/core/apart.h"
#include "platform/core/pg_tool.h"
#include "platform/core/statement_watch.h"
#include "platform/core/worker_gauge.h"

#include "platform/core/db.h"
#include "platform/core/owner_files.h"
#include "platform/core/settings.h"
#include "shell/rules/schema/ddl.h"
#include "shell/rules/schema/ladder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

namespace rz::tenbrisk {

namespace {

QString nameOf(const QString &alias)
{
    return db::Connections::canonical(alias) == db::Club ? QStringLiteral("RUDEZO") : QStringLiteral("VIDOVOVUDAR");
}

// A table that only the database of `alias` has: how a backup file shows which database it holds.
QString markerTable(const QString &alias)
{
    return db::Connections::canonical(alias) == db::Club ? QStringLiteral("CLB_SOCIOS") : QStringLiteral("UTILIZADORES");
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Moves `from` over `to` in one step (same folder), replacing `to`.
void replaceFile(const QString &from, const QString &to)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()), ec);
    if (ec)
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Não foi possível substituir o ficheiro %1: %2")
                              .arg(native(to), QString::fromLocal8Bit(ec.message().c_str())));
}

// Removes a file when the scope ends, unless released.
class TempFile {
public:
    explicit TempFile(QString path) : path_(std::move(path)) {}
    ~TempFile()
    {
        if (!path_.isEmpty())
            QFile::remove(path_);
    }
    void release() { path_.clear(); }
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

private:
    QString path_;
};

struct Output {
    int exitCode = -1;
    QString out;
    QString err;
};

// A table still locked by someone makes a restore fail instead of waiting for ever. With a
// `tick` the screen turns meanwhile; a stop ends the program and throws rz::Stopped.
Output runTool(const QString &program, const QStringList &args, const db::Target &t, const std::function<bool()> &tick = {})
{
    const db::PgToolResult r = db::runPgTool(program, args, t, {{QStringLiteral("PGOPTIONS"), QStringLiteral("-c lock_timeout=15000")}}, tick);
    if (r.stopped)
        throw Stopped();
    if (!r.started)
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Não foi possível iniciar o programa %1: %2").arg(program, r.startError));
    return {r.exitCode, r.out, r.err};
}

QString notThisDatabase(const BackupFile &f)
{
    return QCoreApplication::translate("Tenbrisk", "O ficheiro %1 não é uma cópia de segurança da base de dados %2.").arg(native(f.path), f.name);
}

QString notReachable(const BackupFile &f)
{
    return QCoreApplication::translate("Tenbrisk", "Não foi possível ligar à base de dados %1: o restauro não foi feito.").arg(f.name);
}

QString inUse(const BackupFile &f)
{
    return QCoreApplication::translate("Tenbrisk", "A base de dados %1 está a ser utilizada por outra ligação (outro posto ou programa).\n"
              "Feche os programas que a utilizam e repita o restauro.")
        .arg(f.name);
}

QString checkLabel(const BackupFile &f)
{
    return QCoreApplication::translate("Tenbrisk", "A verificar a cópia de segurança da base de dados %1").arg(f.name);
}

QString replaceLabel(const BackupFile &f)
{
    return QCoreApplication::translate("Tenbrisk", "A substituir a base de dados %1: o restauro já não pode ser parado").arg(f.name);
}

// ---- SQLite ---------------------------------------------------------------------------------

QString noVersion(const BackupFile &f)
{
    return QCoreApplication::translate("Tenbrisk", "Não se sabe de que versão é a cópia %1: não é uma cópia de segurança completa da base de dados %2. "
                                                   "O restauro não foi feito.")
        .arg(native(f.path), f.name);
}

// Runs `work` on the SQLite database `file` opened read-only; false (and the driver's words in
// `error`) when it does not open.
bool withSqlite(const QString &file, const std::function<void(const QSqlDatabase &)> &work, QString *error)
{
    const QString conn = QStringLiteral("tenbrisk_check_") + uniqueSuffix();
    bool opened = false;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        d.setDatabaseName(file);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        opened = d.open();
        if (opened)
            work(d);
        else if (error)
            *error = d.lastError().text();
        d.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return opened;
}

// The schema version row of the general database's backup file, read from the file alone; empty
// when it cannot be read. With a `tick` the screen turns while the server's tool reads it.
QString generalBackupVersion(const std::function<bool()> &tick)
{
    const BackupFile g = backupFile(db::General);
    if (!QFileInfo(g.path).isFile())
        return {};
    const db::Target t = db::Connections::target(db::General);
    if (t.backend == db::Backend::PostgreSQL) {
        try {
            const Output o = runTool(pgRestoreProgram(), {QStringLiteral("--data-only"), QStringLiteral("--table"), QStringLiteral("actual_versao"),
                                                          QStringLiteral("--file"), QStringLiteral("-"), QStringLiteral("--"), g.path},
                                     t, tick);
            return o.exitCode == 0 ? archiveVersionRow(o.out) : QString();
        } catch (const BackupError &) {
            return {};
        }
    }
    // Read from a copy of the caller's own: opening the backup itself could leave files beside it.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("versao.db"));
    if (!dir.isValid() || !files::copyOwnerOnly(g.path, copy))
        return {};
    QString version;
    withSqlite(copy, [&](const QSqlDatabase &d) { version = sqliteVersionRow(d); }, nullptr);
    return version;
}

// The version the backup pair was taken at: the general backup's own version row (the two files
// are written and replaced together), else the note kept with the pair; empty when neither says.
QString pairVersion(const std::function<bool()> &tick = {})
{
    QString v = generalBackupVersion(tick);
    if (schema::versionNumber(v) < 1)
        v = shell::backup::restorableVersion();
    return schema::versionNumber(v) >= 1 ? v : QString();
}

// What a connection of a job's own to a target is opened with: a SQLite file read only (never
// created when it is missing).
QString readOnly(const db::Target &t)
{
    return t.backend == db::Backend::SQLite ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString();
}

// The databases' own schema version, read on a connection of the caller's own; empty when it
// cannot be read.
QString ownVersion()
{
    const db::Target t = db::Connections::target(db::General);
    const shell::backup::OwnConnection own(t, {}, readOnly(t));
    try {
        return own.isOpen() ? schema::storedVersion(own.db()) : QString();
    } catch (const db::DbError &) {
        return {};
    }
}

// The version a backup of `f`'s database must be of: the general database's backup says it in its
// version row; the club's backup is of its pair's version, else (no pair known) of the databases'
// own version, since restored alone it must match it.
QString expectedVersion(const BackupFile &f, const std::function<QString()> &ownRow, const std::function<bool()> &tick = {})
{
    if (catalogueDb(f) == schema::Db::General)
        return ownRow();
    const QString v = pairVersion(tick);
    return v.isEmpty() ? ownVersion() : v;
}

// Why a backup of `f`'s database holding `tables`, of `version`, is not restored; empty when it
// is a whole backup of that database at that version.
QString contentsProblem(const BackupFile &f, const QStringList &tables, const QString &version)
{
    if (!tables.contains(markerTable(f.alias)))
        return notThisDatabase(f);
    if (schema::versionNumber(version) < 1)
        return noVersion(f);
    return tablesProblem(tables, f, version);
}

// Checks that `file` is a sound SQLite database holding every table of `f`'s database at the
// backup's version, and no other. Its soundness is read on a thread of its own (one long
// statement over the whole file), which a stop breaks off.
void checkSqliteCopy(const QString &file, const BackupFile &f, const Steps &steps)
{
    QString problem, detail;
    reportProgress(steps.gauge(checkLabel(f)), 0, 0);
    steps.runApart([&](const std::atomic_bool &stop) {
        const bool opened = withSqlite(
            file,
            [&](const QSqlDatabase &d) {
                db::StatementWatch watch(d, [&stop] { return stop.load(); });
                QSqlQuery q(d);
                if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
                    problem = notThisDatabase(f);
                    detail = q.lastError().databaseText();
                } else if (q.value(0).toString() != QLatin1String("ok")) {
                    problem = notThisDatabase(f);
                    detail = q.value(0).toString();
                }
            },
            &detail);
        if (!opened)
            problem = notThisDatabase(f);
    });
    if (!problem.isEmpty())
        throw BackupError(problem, detail);
    // Its tables and the version it must be of (read from files and the copy): on the worker too.
    steps.runApart([&](const std::atomic_bool &) {
        withSqlite(
            file,
            [&](const QSqlDatabase &d) {
                try {
                    const QStringList tables = sqliteTables(d);
                    problem = contentsProblem(f, tables, expectedVersion(f, [&] { return sqliteVersionRow(d); }));
                } catch (const db::DbError &e) {
                    problem = notThisDatabase(f);
                    detail = e.message;
                }
            },
            &detail);
    });
    if (!problem.isEmpty())
        throw BackupError(problem, detail);
}

// The backup `f` copied into `held`, beside its database, on the worker (a writer of a large
// file may be held back by the system while the disk catches up); the gauge counts kilobytes.
void copyBeside(const BackupFile &f, RestoreCopy &held, const Steps &steps)
{
    QString error;
    const Progress gauge = steps.gauge(QCoreApplication::translate("Tenbrisk", "A copiar o ficheiro %1").arg(native(f.path)));
    // The copy's step, given on the worker, shown at the turns (a busy gauge until it starts).
    WorkerGauge shown(0, 0);
    int total = 0;
    const std::function<bool()> tick = steps.tick();
    bool copied = false;
    steps.runApart(
        [&](const std::atomic_bool &stop) {
            copied = held.fill(
                f.path, &error,
                [&](int kb, int all) {
                    shown.set(kb, all);
                    total = all;
                },
                [&stop] { return stop.load(); });
        },
        tick ? shown.turn(gauge, tick) : std::function<bool()>());
    reportProgress(gauge, total, total);
    if (!copied)
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Não foi possível copiar o ficheiro %1 para %2").arg(native(f.path), native(held.path())),
                          error);
}

// The checked copy in `held` takes the place of the database file `live`. Leaving WAL mode is
// refused while any other connection has the database open; after that an exclusive transaction
// keeps everyone out until the new file is in place. On the connection of the caller's thread.
void putInPlace(const BackupFile &f, const QString &live, RestoreCopy &held, QString *problem, QString *detail)
{
    // The copy takes the file's place (its journal files dropped first when there was one).
    const auto takePlace = [&](bool dropJournals) {
        if (dropJournals)
            for (const char *side : {"-wal", "-shm", "-journal"})
                QFile::remove(live + QLatin1String(side));
        try {
            replaceFile(held.path(), live);
            held.release();
        } catch (const BackupError &e) {
            *problem = e.message;
        }
    };
    if (!QFileInfo::exists(live)) {
        takePlace(false);
        return;
    }
    bool damaged = false;
    {
        const shell::backup::OwnConnection own(db::Connections::target(f.alias), live, QStringLiteral("QSQLITE_BUSY_TIMEOUT=500"));
        if (!own.isOpen()) {
            *problem = notReachable(f);
            *detail = own.error();
        } else {
            QSqlQuery q(own.db());
            const bool left = q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            const QString code = left ? QString() : q.lastError().nativeErrorCode();
            if (code == QLatin1String("26") || code == QLatin1String("11")) {
                // The file there is damaged or no database at all: nobody can be working in
                // it, and the restore is what puts it right.
                damaged = true;
            } else if (!left || !q.next() || q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
                *problem = inUse(f);
            } else if (!q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
                *problem = inUse(f);
            } else {
                takePlace(true);
                q.exec(QStringLiteral("ROLLBACK"));
            }
        }
    }
    if (problem->isEmpty() && damaged)
        takePlace(true);
}

void restoreSqlite(const BackupFile &f, const db::Target &t, Steps &steps)
{
    const QString live = QFileInfo(t.sqliteFile).absoluteFilePath();
    if (live.isEmpty())
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Base de dados %1 não configurada").arg(f.name));
    if (!QDir().mkpath(QFileInfo(live).absolutePath()))
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Não foi possível criar a pasta %1").arg(native(QFileInfo(live).absolutePath())));

    // The backup is copied next to the database and checked there, so that what is checked is
    // exactly what goes into place.
    // It stays locked while it is this restore's, so that no cleanup takes it for a leftover.
    // A stopped or failed restore's copy is removed on a thread of the pool: a large file's
    // removal waits on the disk, which is no reason to keep the screen.
    auto held = std::make_unique<RestoreCopy>(live, QStringLiteral("restauro"));
    const auto letGo = qScopeGuard([&held] { letGoApart(held); });
    const QString copy = held->path();
    copyBeside(f, *held, steps);
    checkSqliteCopy(copy, f, steps);
    steps.throwIfStopped();

    steps.final(replaceLabel(f));
    db::Connections::closeAll();
    QString problem, detail;
    // On the worker: leaving WAL writes what the log holds into the file, and the old file's
    // space is given back as its last connection closes.
    steps.runToEnd([&] { putInPlace(f, live, *held, &problem, &detail); });
    if (!problem.isEmpty())
        throw BackupError(problem, detail);
    // In place: its handle is closed here, before a connection opens the file again (a handle of
    // the file closed later would drop the locks SQLite holds on it in this process).
    held.reset();
}

// ---- PostgreSQL -----------------------------------------------------------------------------

// Checks the archive's table of contents before anything is touched: every table of `f`'s
// database at the backup's version, and no other.
void checkPgDump(const BackupFile &f, const db::Target &t, const Steps &steps)
{
    reportProgress(steps.gauge(checkLabel(f)), 0, 0);
    const Output o = runTool(pgRestoreProgram(), {QStringLiteral("--list"), QStringLiteral("--"), f.path}, t, steps.tick());
    if (o.exitCode != 0)
        throw BackupError(notThisDatabase(f), o.err);
    const QString version = expectedVersion(f, [&] {
        const Output v = runTool(pgRestoreProgram(), {QStringLiteral("--data-only"), QStringLiteral("--table"), QStringLiteral("actual_versao"),
                                                      QStringLiteral("--file"), QStringLiteral("-"), QStringLiteral("--"), f.path},
                                 t, steps.tick());
        return v.exitCode == 0 ? archiveVersionRow(v.out) : QString();
    }, steps.tick());
    const QString problem = contentsProblem(f, archiveTables(o.out), version);
    if (!problem.isEmpty())
        throw BackupError(problem);
}

// Sessions on the database other than the one asking, counted on the worker on a connection of
// its own.
int otherSessions(const BackupFile &f, const db::Target &t, const Steps &steps)
{
    int n = -1;
    QString problem, detail;
    steps.runApart([&](const std::atomic_bool &stop) {
        const shell::backup::OwnConnection own(t);
        if (!own.isOpen()) {
            problem = notReachable(f);
            detail = own.error();
            return;
        }
        QSqlQuery q(own.db());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = :WBASE AND pid <> pg_backend_pid()"));
        // A session that has just been closed leaves the server's list a moment later: look
        // again for up to two seconds before calling the database in use.
        for (int tries = 0; tries < 20 && !stop; ++tries) {
            q.bindValue(QStringLiteral(":WBASE"), t.database);
            if (!q.exec() || !q.next()) {
                problem = notReachable(f);
                detail = q.lastError().databaseText();
                break;
            }
            n = q.value(0).toInt();
            q.finish();
            if (n == 0)
                break;
            QThread::msleep(100);
        }
    });
    if (!problem.isEmpty())
        throw BackupError(problem, detail);
    return n;
}

// The archive goes into a new database beside the live one, which takes its place only once the
// whole archive is in: the database is replaced whole, tables the archive lacks included, or not
// at all. The new database gets the live one's encoding, locale and grants; the old one is
// dropped after the swap. The connection to the server lives on the worker: its jobs open it,
// run its statements and close it.
void restorePostgres(const BackupFile &f, const db::Target &t, Steps &steps)
{
    checkPgDump(f, t, steps);
    db::Connections::closeAll();
    if (otherSessions(f, t, steps) > 0)
        throw BackupError(inUse(f));
    const QString stem = t.database.left(30);
    const QString fresh = stem + QStringLiteral("_restauro_") + uniqueSuffix();
    const QString old = stem + QStringLiteral("_anterior_") + uniqueSuffix();
    const QString failed = QCoreApplication::translate("Tenbrisk", "Erro no restauro da base de dados %1: nada foi alterado.").arg(f.name);
    std::unique_ptr<ServerConnection> server;
    bool created = false, swapped = false;
    const auto onServer = [&steps](const std::function<void()> &job) { steps.runApart([&job](const std::atomic_bool &) { job(); }); };
    try {
        onServer([&] {
            server = std::make_unique<ServerConnection>(t);
            if (!server->isOpen())
                throw BackupError(notReachable(f), server->error());
            // Both names are this restore's until it ends: no cleanup drops them meanwhile.
            if (QString error; !claimRestoreNames(*server, {fresh, old}, &error))
                throw BackupError(failed, error);
            const QString create = createLike(server->db(), fresh, t.database);
            if (create.isEmpty())
                throw BackupError(notReachable(f));
            if (!server->run(create))
                throw BackupError(QCoreApplication::translate("Tenbrisk", "Não foi possível criar a base de dados onde se restaura %1 "
                                                                          "(o utilizador precisa de poder criar bases de dados): nada foi alterado.")
                                      .arg(f.name),
                                  server->error());
            created = true;
            for (const QString &grant : grantsLike(server->db(), fresh, t.database))
                if (!server->run(grant))
                    throw BackupError(failed, server->error());
        });
        db::Target into = t;
        into.database = fresh;
        QStringList args{QStringLiteral("--no-owner"), QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error")};
        args << db::pgConnectionArgs(into) << QStringLiteral("--dbname") << fresh << QStringLiteral("--") << f.path;
        // The tool tells nothing of its progress: a busy gauge names the step.
        reportProgress(steps.gauge(QCoreApplication::translate("Tenbrisk", "A restaurar a base de dados %1").arg(f.name)), 0, 0);
        const Output o = runTool(pgRestoreProgram(), args, into, steps.tick());
        if (o.exitCode != 0)
            throw BackupError(failed, o.err);
        steps.throwIfStopped();
        steps.final(replaceLabel(f));
        // Both names change in one transaction: the live name holds the old data or the new,
        // never none. A session opened on it meanwhile keeps it from being renamed.
        onServer([&] {
            if (!server->db().transaction())
                throw BackupError(failed, server->db().lastError().text());
            if (!server->run(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quotedName(t.database), quotedName(old)))
                || !server->run(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quotedName(fresh), quotedName(t.database)))
                || !server->db().commit()) {
                const QString error = server->error(), code = server->code();
                server->db().rollback();
                if (code == QLatin1String("55006"))
                    throw BackupError(inUse(f));
                throw BackupError(failed, error);
            }
            swapped = true;
        });
        // The data before the restore goes; should it stay (a session just opened on it), it is
        // only a database under another name, and the restore is done.
        steps.runToEnd([&] {
            server->drop(old);
            server.reset();
        });
    } catch (...) {
        steps.runToEnd([&] {
            if (server && created && !swapped)
                server->drop(fresh);
            server.reset();
        });
        throw;
    }
}

// A new SQLite database at `file` (readable by its owner only) with the users table of the
// layout, filled with the columns of `users` that the layout has.
bool writeUsers(const QString &file, const CopyBlock &users)
{
    const schema::Table *table = schema::findTable("UTILIZADORES");
    if (!table)
        return false;
    QStringList columns;
    QList<qsizetype> from;
    for (qsizetype i = 0; i < users.columns.size(); ++i)
        for (const schema::Column &c : table->columns)
            if (users.columns.at(i) == QLatin1String(c.name)) {
                columns << QString::fromLatin1(c.name);
                from << i;
            }
    if (!columns.contains(QStringLiteral("NRO")))
        return false;
    if (!files::createOwnerOnly(file))
        return false;
    const QString conn = QStringLiteral("tenbrisk_users_") + uniqueSuffix();
    bool ok = false;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        d.setDatabaseName(file);
        if (d.open()) {
            QStringList marks;
            for (qsizetype i = 0; i < columns.size(); ++i)
                marks << QStringLiteral(":C%1").arg(i);
            try {
                db::execScript(d, schema::createTableSql(*table, true));
                db::Transaction tx(d);
                for (const QVariantList &row : users.rows) {
                    db::Params params;
                    for (qsizetype i = 0; i < columns.size(); ++i)
                        params.emplace_back(marks.at(i), row.at(from.at(i)));
                    db::exec(d, QStringLiteral("INSERT INTO UTILIZADORES (%1) VALUES (%2)")
                                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                             params);
                }
                tx.commit();
                ok = true;
            } catch (const db::DbError &) {
            }
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    return ok;
}

} // namespace

BackupFile backupFile(const QString &alias)
{
    const QString a = db::Connections::canonical(alias);
    const QString name = nameOf(a);
    return {a, name, QDir(shell::backup::backupFolder()).filePath(name + QStringLiteral(".bak"))};
}

QList<BackupFile> backupFiles()
{
    return {backupFile(db::General), backupFile(db::Club)};
}

QStringList backupLines()
{
    return shell::backup::batchLines(backupFiles());
}

void backupAll(const Work &work)
{
    const Steps steps(work);
    const QList<BackupFile> finals = backupFiles();
    QList<BackupFile> temps;
    for (const BackupFile &f : finals)
        temps.push_back({f.alias, f.name, f.path + QStringLiteral(".") + uniqueSuffix() + QStringLiteral(".tmp")});
    // Writes both temporary files (removing them itself when it fails), then makes them the
    // restorable pair in one step.
    shell::backup::run(temps, steps);
    std::vector<std::unique_ptr<TempFile>> guards;
    for (const BackupFile &f : temps)
        guards.push_back(std::make_unique<TempFile>(f.path));
    shell::backup::publishRestorable(temps, true, steps);
}

QStringList restoreLines(const QString &alias)
{
    const BackupFile f = backupFile(alias);
    const db::Target t = db::Connections::target(f.alias);
    const QString data = t.backend == db::Backend::SQLite ? native(QFileInfo(t.sqliteFile).absoluteFilePath())
                                                          : QStringLiteral("%1:%2/%3").arg(t.host).arg(t.port).arg(t.database);
    return {QCoreApplication::translate("Tenbrisk", "Restauro da base de dados %1").arg(f.name),
            QCoreApplication::translate("Tenbrisk", "  a partir do ficheiro \"%1\"").arg(native(f.path)),
            QCoreApplication::translate("Tenbrisk", "  substitui todo o conteúdo de \"%1\"").arg(data)};
}

namespace {
void restoreUnchecked(const QString &alias, Steps &steps)
{
    const BackupFile f = backupFile(alias);
    if (!QFileInfo(f.path).isFile())
        throw BackupError(QCoreApplication::translate("Tenbrisk", "O ficheiro de backup %1 não existe.").arg(native(f.path)));
    const db::Target t = db::Connections::target(f.alias);
    if (t.backend == db::Backend::PostgreSQL)
        restorePostgres(f, t, steps);
    else
        restoreSqlite(f, t, steps);
}
} // namespace

namespace {
// The databases' own schema version, read on the worker; empty when it cannot be read.
QString liveVersion(const Steps &steps)
{
    QString v;
    steps.runApart([&v](const std::atomic_bool &) { v = ownVersion(); });
    return v;
}

QString mismatchOf(const QString &alias, const Steps &steps)
{
    // A server's backup is read by its tool, waited for with the loop turning; a SQLite one on
    // the worker.
    QString pair;
    if (db::Connections::target(db::General).backend == db::Backend::PostgreSQL)
        pair = pairVersion(steps.tick());
    else
        steps.runApart([&pair](const std::atomic_bool &) { pair = pairVersion(); });
    if (pair.isEmpty())
        return {};
    const QString live = liveVersion(steps);   // empty: no version to keep in step with
    if (live.isEmpty() || live == pair)
        return {};
    const BackupFile f = backupFile(alias);
    const BackupFile other = backupFile(db::Connections::canonical(alias) == db::Club ? db::General : db::Club);
    return QCoreApplication::translate("Tenbrisk", "A cópia %1 é da versão %2 e as bases de dados estão na versão %3: "
                                                   "restaurada sozinha, deixaria as duas em versões diferentes.\n"
                                                   "Restaure-a juntamente com %4 (as duas bases de dados da mesma cópia).")
        .arg(QFileInfo(f.path).fileName(), pair, live, QFileInfo(other.path).fileName());
}
} // namespace

QString versionMismatch(const QString &alias, const Work &work)
{
    const Steps steps(work);
    return mismatchOf(alias, steps);
}

void restore(const QString &alias, const Work &work)
{
    Steps steps(work);
    // The gauge at once: the checks before the copy take a moment too.
    reportProgress(steps.gauge(checkLabel(backupFile(alias))), 0, 0);
    // On the worker: on a server it opens a connection of its own.
    steps.runApart([](const std::atomic_bool &) { removeInterruptedRestores(); });
    const QString mismatch = mismatchOf(alias, steps);
    if (!mismatch.isEmpty())
        throw BackupError(mismatch);
    restoreUnchecked(alias, steps);
}

void restoreBoth(const Work &work)
{
    Steps steps(work);
    reportProgress(steps.gauge(checkLabel(backupFile(db::General))), 0, 0);
    // On the worker: on a server it opens a connection of its own.
    steps.runApart([](const std::atomic_bool &) { removeInterruptedRestores(); });
    // Both files are looked at first: a file that is not a backup of its database stops the
    // restore before anything is replaced.
    for (const BackupFile &f : backupFiles()) {
        if (!QFileInfo(f.path).isFile())
            throw BackupError(QCoreApplication::translate("Tenbrisk", "O ficheiro de backup %1 não existe.").arg(native(f.path)));
        const db::Target t = db::Connections::target(f.alias);
        if (t.backend == db::Backend::PostgreSQL) {
            checkPgDump(f, t, steps);
        } else {
            auto held = std::make_unique<RestoreCopy>(QFileInfo(t.sqliteFile).absoluteFilePath(), QStringLiteral("verifica"));
            const auto letGo = qScopeGuard([&held] { letGoApart(held); });
            copyBeside(f, *held, steps);
            checkSqliteCopy(held->path(), f, steps);
        }
    }
    // Once the general database is replaced, the club's follows whatever happens: the restore is
    // past its last stop then (the two databases of one version, or the error said).
    restoreUnchecked(db::General, steps);
    restoreUnchecked(db::Club, steps);
}

bool generalUsersReadable(const Work &work)
{
    const Steps steps(work);
    bool readable = false;
    steps.runApart([&readable](const std::atomic_bool &) {
        const db::Target t = db::Connections::target(db::General);
        const shell::backup::OwnConnection own(t, {}, readOnly(t));
        try {
            if (own.isOpen()) {
                db::scalar(own.db(), QStringLiteral("SELECT COUNT(*) FROM UTILIZADORES"));
                readable = true;
            }
        } catch (const db::DbError &) {
        }
    });
    return readable;
}

std::optional<db::Target> backupUsers(const QString &folder, const Work &work)
{
    const Steps steps(work);
    const BackupFile f = backupFile(db::General);
    if (!QFileInfo(f.path).isFile())
        return std::nullopt;
    const db::Target general = db::Connections::target(db::General);
    db::Target users;
    users.sqliteFile = QDir(folder).filePath(f.name + QStringLiteral(".db"));
    if (general.backend == db::Backend::SQLite) {
        if (!files::copyOwnerOnly(f.path, users.sqliteFile))
            return std::nullopt;
        return users;
    }
    // The dump's table data only, written out as a script: the server is not asked.
    const QString table = markerTable(db::General).toLower();
    Output o;
    try {
        o = runTool(pgRestoreProgram(), {QStringLiteral("--data-only"), QStringLiteral("--table"), table,
                                         QStringLiteral("--file"), QStringLiteral("-"), QStringLiteral("--"), f.path},
                    general, steps.tick());
    } catch (const BackupError &) {
        return std::nullopt;
    }
    if (o.exitCode != 0)
        return std::nullopt;
    const std::optional<CopyBlock> block = copyBlock(o.out, table);
    if (!block || !writeUsers(users.sqliteFile, *block))
        return std::nullopt;
    return users;
}

QString pgRestoreProgram()
{
    const QString dump = settings().pgDumpProgram.trimmed();
    if (dump.contains(QLatin1Char('/')) || dump.contains(QLatin1Char('\\')))
        return QFileInfo(dump).dir().filePath(QStringLiteral("pg_restore"));
    return QStringLiteral("pg_restore");
}

} // namespace rz::tenbrisk
