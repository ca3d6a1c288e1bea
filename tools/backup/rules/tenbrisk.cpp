#include "tenbrisk.h"

#include "platform/core/pg_tool.h"

#include "platform/core/db.h"
#include "platform/core/owner_files.h"
#include "platform/core/settings.h"
#include "shell/rules/schema/ddl.h"
#include "shell/rules/schema/ladder.h"

#include <QCoreApplication>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <filesystem>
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

QString uniqueSuffix()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(12);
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

// A table still locked by someone makes a restore fail instead of waiting for ever.
Output runTool(const QString &program, const QStringList &args, const db::Target &t)
{
    const db::PgToolResult r = db::runPgTool(program, args, t, {{QStringLiteral("PGOPTIONS"), QStringLiteral("-c lock_timeout=15000")}});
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

// ---- SQLite ---------------------------------------------------------------------------------

// Checks that `file` is a sound SQLite database holding the tables of `alias`.
void checkSqliteCopy(const QString &file, const BackupFile &f)
{
    const QString conn = QStringLiteral("tenbrisk_check_") + uniqueSuffix();
    QString problem, detail;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        d.setDatabaseName(file);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!d.open()) {
            problem = notThisDatabase(f);
            detail = d.lastError().text();
        } else {
            {
                QSqlQuery q(d);
                if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
                {
                    problem = notThisDatabase(f);
                    detail = q.lastError().databaseText();
                }
                else if (q.value(0).toString() != QLatin1String("ok"))
                {
                    problem = notThisDatabase(f);
                    detail = q.value(0).toString();
                }
                else {
                    QSqlQuery t(d);
                    t.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND UPPER(name) = :WTABELA"));
                    t.bindValue(QStringLiteral(":WTABELA"), markerTable(f.alias));
                    if (!t.exec() || !t.next() || t.value(0).toInt() == 0)
                        problem = notThisDatabase(f);
                }
            }
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    if (!problem.isEmpty())
        throw BackupError(problem, detail);
}

void restoreSqlite(const BackupFile &f, const db::Target &t)
{
    const QString live = QFileInfo(t.sqliteFile).absoluteFilePath();
    if (live.isEmpty())
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Base de dados %1 não configurada").arg(f.name));
    if (!QDir().mkpath(QFileInfo(live).absolutePath()))
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Não foi possível criar a pasta %1").arg(native(QFileInfo(live).absolutePath())));

    // The backup is copied next to the database and checked there, so that what is checked is
    // exactly what goes into place.
    const QString copy = live + QStringLiteral(".restauro-") + uniqueSuffix();
    TempFile guard(copy);
    if (!files::copyOwnerOnly(f.path, copy))
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Não foi possível copiar o ficheiro %1 para %2").arg(native(f.path), native(copy)));
    checkSqliteCopy(copy, f);

    db::Connections::closeAll();
    if (!QFileInfo::exists(live)) {
        replaceFile(copy, live);
        guard.release();
        return;
    }

    // Leaving WAL mode is refused while any other connection has the database open; after that
    // an exclusive transaction keeps everyone out until the new file is in place.
    const QString conn = QStringLiteral("tenbrisk_lock_") + uniqueSuffix();
    QString problem, detail;
    bool damaged = false;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        d.setDatabaseName(live);
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=500"));
        if (!d.open()) {
            problem = notReachable(f);
            detail = d.lastError().text();
        } else {
            {
                QSqlQuery q(d);
                const bool left = q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
                const QString code = left ? QString() : q.lastError().nativeErrorCode();
                if (code == QLatin1String("26") || code == QLatin1String("11")) {
                    // The file there is damaged or no database at all: nobody can be working in
                    // it, and the restore is what puts it right.
                    damaged = true;
                } else if (!left || !q.next()
                           || q.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
                    problem = inUse(f);
                } else if (!q.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
                    problem = inUse(f);
                } else {
                    for (const char *side : {"-wal", "-shm", "-journal"})
                        QFile::remove(live + QLatin1String(side));
                    try {
                        replaceFile(copy, live);
                        guard.release();
                    } catch (const BackupError &e) {
                        problem = e.message;
                    }
                    q.exec(QStringLiteral("ROLLBACK"));
                }
            }
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    if (!problem.isEmpty())
        throw BackupError(problem, detail);
    if (damaged) {
        for (const char *side : {"-wal", "-shm", "-journal"})
            QFile::remove(live + QLatin1String(side));
        replaceFile(copy, live);
        guard.release();
    }
}

// ---- PostgreSQL -----------------------------------------------------------------------------

void checkPgDump(const BackupFile &f, const db::Target &t)
{
    const Output o = runTool(pgRestoreProgram(), {QStringLiteral("--list"), QStringLiteral("--"), f.path}, t);
    if (o.exitCode != 0)
        throw BackupError(notThisDatabase(f), o.err);
    const QRegularExpression marker(QStringLiteral("\\bTABLE \\S+ %1\\b").arg(markerTable(f.alias)),
                                    QRegularExpression::CaseInsensitiveOption);
    if (!marker.match(o.out).hasMatch())
        throw BackupError(notThisDatabase(f));
}

// Sessions on the database other than the one asking.
int otherSessions(const BackupFile &f, const db::Target &t)
{
    const QString conn = QStringLiteral("tenbrisk_sessions_") + uniqueSuffix();
    int n = -1;
    QString problem, detail;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
        d.setHostName(t.host);
        d.setPort(t.port);
        d.setDatabaseName(t.database);
        d.setUserName(t.user);
        d.setPassword(t.password);
        if (!d.open()) {
            problem = notReachable(f);
            detail = d.lastError().text();
        } else {
            {
                QSqlQuery q(d);
                q.prepare(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = :WBASE AND pid <> pg_backend_pid()"));
                // A session that has just been closed leaves the server's list a moment later:
                // look again for up to two seconds before calling the database in use.
                for (int tries = 0; tries < 20; ++tries) {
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
            }
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    if (!problem.isEmpty())
        throw BackupError(problem, detail);
    return n;
}

void restorePostgres(const BackupFile &f, const db::Target &t)
{
    checkPgDump(f, t);
    db::Connections::closeAll();
    if (otherSessions(f, t) > 0)
        throw BackupError(inUse(f));
    QStringList args{QStringLiteral("--clean"), QStringLiteral("--if-exists"), QStringLiteral("--no-owner"),
                     QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error")};
    args << db::pgConnectionArgs(t) << QStringLiteral("--dbname") << t.database << QStringLiteral("--") << f.path;
    const Output o = runTool(pgRestoreProgram(), args, t);
    if (o.exitCode != 0)
        throw BackupError(QCoreApplication::translate("Tenbrisk", "Erro no restauro da base de dados %1:\n%2").arg(f.name, o.err));
}

// One field of a row of a COPY block in text form: \N is null; a backslash starts an escape.
QVariant copyField(const QString &field)
{
    if (field == QLatin1String("\\N"))
        return QVariant(QMetaType(QMetaType::QString));
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != QLatin1Char('\\') || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar e = field.at(++i);
        switch (e.unicode()) {
        case 'b': out += QLatin1Char('\b'); break;
        case 'f': out += QLatin1Char('\f'); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'v': out += QLatin1Char('\v'); break;
        default: out += e; break;   // a backslash, or any other character, stands for itself
        }
    }
    return out;
}

struct CopyBlock {
    QStringList columns;                 // upper case
    std::vector<QVariantList> rows;
};

// The data of one table in the script pg_restore writes: its COPY block's columns and rows.
std::optional<CopyBlock> copyBlock(const QString &script, const QString &table)
{
    const QRegularExpression header(QStringLiteral("^COPY (?:\\S+\\.)?\"?%1\"? \\(([^)]*)\\) FROM stdin;$").arg(table),
                                    QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = header.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        CopyBlock block;
        for (const QString &c : m.captured(1).split(QLatin1Char(',')))
            block.columns << c.trimmed().remove(QLatin1Char('"')).toUpper();
        for (++i; i < lines.size() && lines.at(i) != QLatin1String("\\."); ++i) {
            const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
            if (fields.size() != block.columns.size())
                return std::nullopt;
            QVariantList row;
            for (const QString &f : fields)
                row << copyField(f);
            block.rows.push_back(row);
        }
        return i < lines.size() ? std::optional<CopyBlock>(block) : std::nullopt;
    }
    return std::nullopt;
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

void backupAll()
{
    const QList<BackupFile> finals = backupFiles();
    QList<BackupFile> temps;
    for (const BackupFile &f : finals)
        temps.push_back({f.alias, f.name, f.path + QStringLiteral(".") + uniqueSuffix() + QStringLiteral(".tmp")});
    // Writes both temporary files (removing them itself when it fails), then makes them the
    // restorable pair in one step.
    shell::backup::run(temps);
    std::vector<std::unique_ptr<TempFile>> guards;
    for (const BackupFile &f : temps)
        guards.push_back(std::make_unique<TempFile>(f.path));
    shell::backup::publishRestorable(temps, true);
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
void restoreUnchecked(const QString &alias)
{
    const BackupFile f = backupFile(alias);
    if (!QFileInfo(f.path).isFile())
        throw BackupError(QCoreApplication::translate("Tenbrisk", "O ficheiro de backup %1 não existe.").arg(native(f.path)));
    const db::Target t = db::Connections::target(f.alias);
    if (t.backend == db::Backend::PostgreSQL)
        restorePostgres(f, t);
    else
        restoreSqlite(f, t);
}
} // namespace

QString versionMismatch(const QString &alias)
{
    const QString pair = shell::backup::restorableVersion();
    if (pair.isEmpty())
        return {};
    QString live;
    try {
        live = schema::storedVersion();
    } catch (const db::DbError &) {
        return {};   // no version to keep in step with
    }
    if (live.isEmpty() || live == pair)
        return {};
    const BackupFile f = backupFile(alias);
    const BackupFile other = backupFile(db::Connections::canonical(alias) == db::Club ? db::General : db::Club);
    return QCoreApplication::translate("Tenbrisk", "A cópia %1 é da versão %2 e as bases de dados estão na versão %3: "
                                                   "restaurada sozinha, deixaria as duas em versões diferentes.\n"
                                                   "Restaure-a juntamente com %4 (as duas bases de dados da mesma cópia).")
        .arg(QFileInfo(f.path).fileName(), pair, live, QFileInfo(other.path).fileName());
}

void restore(const QString &alias)
{
    const QString mismatch = versionMismatch(alias);
    if (!mismatch.isEmpty())
        throw BackupError(mismatch);
    restoreUnchecked(alias);
}

void restoreBoth()
{
    // Both files are looked at first: a file that is not a backup of its database stops the
    // restore before anything is replaced.
    for (const BackupFile &f : backupFiles()) {
        if (!QFileInfo(f.path).isFile())
            throw BackupError(QCoreApplication::translate("Tenbrisk", "O ficheiro de backup %1 não existe.").arg(native(f.path)));
        const db::Target t = db::Connections::target(f.alias);
        if (t.backend == db::Backend::PostgreSQL) {
            checkPgDump(f, t);
        } else {
            const QString copy = QFileInfo(t.sqliteFile).absoluteFilePath() + QStringLiteral(".verifica-") + uniqueSuffix();
            TempFile guard(copy);
            if (!files::copyOwnerOnly(f.path, copy))
                throw BackupError(QCoreApplication::translate("Tenbrisk", "Não foi possível copiar o ficheiro %1 para %2")
                                      .arg(native(f.path), native(copy)));
            checkSqliteCopy(copy, f);
        }
    }
    restoreUnchecked(db::General);
    restoreUnchecked(db::Club);
}

bool generalUsersReadable()
{
    try {
        db::scalar(db::general(), QStringLiteral("SELECT COUNT(*) FROM UTILIZADORES"));
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

std::optional<db::Target> backupUsers(const QString &folder)
{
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
                    general);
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
