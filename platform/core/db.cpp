#include "db.h"
#include "apart.h"
#include "statement_watch.h"
#include "db_location.h"
#include "owner_files.h"
#include "read_plans.h"
#include "retry.h"
#include "search.h"
#include "thread_connections.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSet>
#include <QThread>

#include <sys/vfs.h>

namespace rz::db {

namespace {
QMutex mutex;
QHash<QString, Target> &targets()
{
    static QHash<QString, Target> t;
    return t;
}
} // namespace

// Group and others lose every permission; the owner keeps his own, so a file made read-only stays so.
void restrictToOwner(const QString &sqliteFile)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        if (QFileInfo(sqliteFile + suffix).isFile())
            files::restrictToOwner(sqliteFile + suffix);
}

namespace {
NetworkCheck &networkCheck()
{
    static NetworkCheck check;
    return check;
}

bool statfsSaysNetwork(const QString &path)
{
    // The nearest folder that exists: a database file not yet created lies where its folder is.
    QFileInfo fi(path);
    QString probe = fi.absoluteFilePath();
    while (!QFileInfo::exists(probe)) {
        const QString up = QFileInfo(probe).absolutePath();
        if (up == probe)
            return false;
        probe = up;
    }
    struct statfs st {};
    if (::statfs(QFile::encodeName(probe).constData(), &st) != 0)
        return false;
    switch (static_cast<unsigned long>(st.f_type)) {
    case 0x6969UL:       // NFS
    case 0x517BUL:       // SMB
    case 0xFF534D42UL:   // CIFS
    case 0xFE534D42UL:   // SMB2
    case 0x564CUL:       // NCP (NetWare)
    case 0x5346414FUL:   // AFS
    case 0x6B414653UL:   // kAFS
    case 0x73757245UL:   // Coda
    case 0x01021997UL:   // 9P
    case 0x00C36400UL:   // Ceph
    case 0x0BD00BD0UL:   // Lustre
    case 0x47504653UL:   // GPFS
        return true;
    default:
        return false;
    }
}

QString networkMessage(const QString &name, const QString &file)
{
    return QCoreApplication::translate("rz::db", "A base de dados %1 (ficheiro %2) está numa pasta de rede.\n"
                                                 "Uma base de dados SQLite numa pasta de rede pode ficar danificada: "
                                                 "guarde o ficheiro num disco deste posto de trabalho ou, para vários "
                                                 "postos de trabalho, use um servidor PostgreSQL (Backend=postgresql "
                                                 "no ficheiro de configuração).")
        .arg(name, QDir::toNativeSeparators(file));
}
} // namespace

bool onNetworkFileSystem(const QString &path)
{
    const NetworkCheck &check = networkCheck();
    return check ? check(path) : statfsSaysNetwork(path);
}

void setNetworkCheck(NetworkCheck check)
{
    networkCheck() = std::move(check);
}

DbError DbError::from(const QSqlError &e, const QSqlDatabase &db)
{
    const QString code = e.nativeErrorCode();
    Kind k = Other;
    // A value missing or refused by a rule of the table (not null, check, reference).
    bool refused = false;
    // The login lacks a right on the database (insufficient_privilege).
    bool denied = false;
    if (isSqlite(db)) {
        if (code == QLatin1String("2067") || code == QLatin1String("1555"))
            k = UniqueViolation;
        else if (code == QLatin1String("5") || code == QLatin1String("6"))
            k = Locked;
        else
            refused = code == QLatin1String("19") || code == QLatin1String("1299") || code == QLatin1String("275")
                      || code == QLatin1String("787");
    } else {
        if (code == QLatin1String("23505"))
            k = UniqueViolation;
        else if (code == QLatin1String("55P03") || code == QLatin1String("40P01"))
            k = Locked;
        else if (code == QLatin1String("42501"))
            denied = true;
        else
            refused = code.startsWith(QLatin1String("23"));
    }
    // A connection its driver no longer holds open failed as a connection, whatever the driver
    // called the failure: PostgreSQL's driver reports a session the server ended (a restart, an
    // idle timeout, an administrator) as the statement's error.
    if (k == Other && db.isValid() && !db.isOpen())
        k = Connection;
    QString detail = e.databaseText().trimmed();
    if (detail.isEmpty())
        detail = e.text().trimmed();
    QString msg;
    switch (k) {
    case Locked:
        msg = QCoreApplication::translate("rz::db",
                                          "Os dados estão a ser alterados noutro posto de trabalho. Tente de novo dentro de momentos.");
        break;
    case UniqueViolation:
        msg = QCoreApplication::translate("rz::db", "Registo já existe ... <Enter>");
        break;
    case Connection:
        msg = QCoreApplication::translate("rz::db", "A ligação à base de dados falhou: a operação não foi feita.");
        break;
    default:
        if (denied) {
            msg = QCoreApplication::translate("rz::db", "O utilizador %1 não tem permissão para esta operação na base de dados %2: "
                                                        "a operação não foi feita.")
                      .arg(db.userName(), db.databaseName());
            break;
        }
        msg = refused ? QCoreApplication::translate("rz::db", "A base de dados recusou os dados: falta um valor ou um valor não é "
                                                              "válido. Nada foi gravado.")
                      : QCoreApplication::translate("rz::db", "Erro na base de dados: a operação não foi feita.");
    }
    return DbError(k, msg, code, detail);
}

bool isConflict(const DbError &e)
{
    return e.nativeCode == QLatin1String("40P01") || e.nativeCode == QLatin1String("40001");
}

bool runAgainAfter(const DbError &e, int attempt)
{
    // Enough for a handful of workstations crossing on one slip or one customer; the waits
    // (random, growing) keep two that crossed from crossing again in step.
    constexpr int kRuns = 8;
    if (!isConflict(e) || attempt >= kRuns)
        return false;
    QThread::msleep(QRandomGenerator::global()->bounded(5, 20 * attempt + 10));
    return true;
}

QString Connections::canonical(const QString &alias)
{
    const QString a = alias.toUpper();
    if (a == QLatin1String("DBPRDXFACTUR") || a == QLatin1String("DBPRDXRUDEZO") || a == QLatin1String("RUDEZO"))
        return Club;
    if (a == QLatin1String("DBGERAL") || a == QLatin1String("DBGERAL1") || a == QLatin1String("VIDOVOVUDAR"))
        return General;
    return a;
}

void Connections::configureFromSettings(const InstallSettings &s)
{
    for (const QString &alias : {Club, General}) {
        Target t;
        const bool isClub = alias == Club;
        if (s.isPostgres()) {
            t.backend = Backend::PostgreSQL;
            t.host = s.host;
            t.port = s.port;
            t.database = isClub ? s.clubDatabase : s.generalDatabase;
            t.user = isClub ? s.club.user : s.general.user;
            t.password = isClub ? s.club.password : s.general.password;
        } else {
            t.backend = Backend::SQLite;
            t.sqliteFile = QDir::cleanPath(s.folderRoot) + QStringLiteral("/BDados/") + alias + QStringLiteral(".db");
        }
        setTarget(alias, t);
    }
}

void Connections::setTarget(const QString &alias, const Target &t)
{
    QMutexLocker lock(&mutex);
    const QString name = canonical(alias);
    targets().insert(name, t);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

Target Connections::target(const QString &alias)
{
    QMutexLocker lock(&mutex);
    return targets().value(canonical(alias));
}

namespace {
QString damagedMessage(const QString &name, const QString &file)
{
    return QCoreApplication::translate("rz::db", "O ficheiro %2 da base de dados %1 está danificado ou não é uma base de dados.\n"
                                                 "Restaure a base de dados da última cópia de segurança (programa tenbrisk, "
                                                 "\"Restauro\") antes de voltar a trabalhar.")
        .arg(name, QDir::toNativeSeparators(file));
}

QString readOnlyMessage(const QString &name, const QString &file)
{
    return QCoreApplication::translate("rz::db", "A base de dados %1 não pode ser alterada: o ficheiro %2 ou a sua pasta só "
                                                 "permite leitura.\nDê ao utilizador deste posto permissão de escrita no "
                                                 "ficheiro e na pasta e volte a abrir o programa.")
        .arg(name, QDir::toNativeSeparators(file));
}

bool &createMissingFlag()
{
    static bool on = true;
    return on;
}
} // namespace

void Connections::setCreateMissing(bool on)
{
    createMissingFlag() = on;
}

bool Connections::createMissing()
{
    return createMissingFlag();
}

bool isProgramDatabase(const QString &alias)
{
    QMutexLocker lock(&mutex);
    return targets().contains(Connections::canonical(alias));
}

namespace {
// What the names of the calling thread's connections to the program's databases end with: nothing
// on the program's main thread, the thread elsewhere (a connection serves only the thread that
// opened it).
QString threadSuffix()
{
    const QCoreApplication *app = QCoreApplication::instance();
    const QThread *t = QThread::currentThread();
    if (!app || t == app->thread())
        return {};
    return QStringLiteral("@thread-") + QString::number(quintptr(t), 16);
}

// The name of an alias's connection on the calling thread. A name that is none of the program's
// databases (a connection a thread made under a name of its own) stays as it is.
QString threadConnection(const QString &alias)
{
    return isProgramDatabase(alias) ? alias + threadSuffix() : alias;
}
} // namespace

void closeThreadConnections()
{
    const QString own = threadSuffix();
    if (own.isEmpty())
        return;
    for (const QString &n : QSqlDatabase::connectionNames()) {
        if (!n.endsWith(own))
            continue;
        QSqlDatabase::database(n, false).close();
        QSqlDatabase::removeDatabase(n);
    }
}

QSqlDatabase Connections::get(const QString &a)
{
    const QString alias = canonical(a);
    const QString name = threadConnection(alias);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            return db;
    }
    const Target t = target(alias);
    QSqlDatabase db;
    if (QSqlDatabase::contains(name)) {
        db = QSqlDatabase::database(name, false);
    } else if (t.backend == Backend::SQLite) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    }
    if (t.backend == Backend::SQLite) {
        if (t.sqliteFile.isEmpty())
            throw DbError(DbError::Connection, QStringLiteral("Base de dados %1 não configurada").arg(alias));
        if (onNetworkFileSystem(t.sqliteFile))
            throw DbError(DbError::Connection, networkMessage(alias, t.sqliteFile));
        if (!QFileInfo::exists(t.sqliteFile)) {
            if (!createMissing())
                throw DbError(DbError::Connection,
                              QCoreApplication::translate("rz::db", "A base de dados %1 não existe: %2")
                                  .arg(alias, QDir::toNativeSeparators(t.sqliteFile)));
            // Created empty and readable by its owner only; SQLite gives its WAL and shared-memory
            // files the permissions of the database file.
            QDir().mkpath(QFileInfo(t.sqliteFile).absolutePath());
            QString why;
            if (!files::createOwnerOnly(t.sqliteFile, &why))
                throw DbError(DbError::Connection, why + QStringLiteral(": ") + t.sqliteFile);
        }
        restrictToOwner(t.sqliteFile);
        db.setDatabaseName(t.sqliteFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        db.setHostName(t.host);
        db.setPort(t.port);
        db.setDatabaseName(t.database);
        db.setUserName(t.user);
        db.setPassword(t.password);
    }
    if (t.backend == Backend::SQLite) {
        // A file (or its folder, where the journal goes) that cannot be written would open and
        // then fail at the first change with the driver's words. A file its owner made read-only
        // is refused too, even where the system would let this user write it.
        const QFileInfo file(t.sqliteFile);
        if (!file.isWritable() || !(file.permissions() & QFile::WriteOwner)
            || !QFileInfo(file.absolutePath()).isWritable())
            throw DbError(DbError::Connection, readOnlyMessage(alias, t.sqliteFile));
    }
    if (!db.open()) {
        const QString why = db.lastError().text();
        QSqlDatabase::database(name, false).close();
        if (t.backend == Backend::SQLite)
            throw DbError(DbError::Connection,
                          QCoreApplication::translate("rz::db", "A base de dados %1 não abre (ficheiro %2).")
                              .arg(alias, QDir::toNativeSeparators(t.sqliteFile)), {}, why);
        throw DbError(DbError::Connection,
                      QCoreApplication::translate("rz::db", "Não foi possível abrir a base de dados %1.").arg(alias), {}, why);
    }
    if (t.backend == Backend::SQLite) {
        QSqlQuery q(db);
        // SQLite reads the file only at the first statement: a damaged file, or one that is not a
        // database, is told here by its name with what to do, never by the driver's words later.
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
            const QSqlError error = q.lastError();
            const QString code = error.nativeErrorCode();
            q = QSqlQuery();
            const DbError busy = DbError::from(error, db);
            db.close();
            if (busy.kind == DbError::Locked)
                throw busy;
            if (code == QLatin1String("26") || code == QLatin1String("11"))
                throw DbError(DbError::Connection, damagedMessage(alias, t.sqliteFile));
            if (code == QLatin1String("8") || code == QLatin1String("14"))
                throw DbError(DbError::Connection, readOnlyMessage(alias, t.sqliteFile));
            throw DbError(DbError::Connection,
                          QCoreApplication::translate("rz::db", "A base de dados %1 não abre (ficheiro %2).")
                              .arg(alias, QDir::toNativeSeparators(t.sqliteFile)), {}, error.text());
        }
        q.finish();
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        q.exec(QStringLiteral("PRAGMA busy_timeout=10000"));
        // Reports read years of member documents: pages mapped from the file and a larger cache
        // spare a read call per page visited.
        q.exec(QStringLiteral("PRAGMA mmap_size=2147418112"));
        q.exec(QStringLiteral("PRAGMA cache_size=-16384"));
    } else {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET client_min_messages TO WARNING"));
        // A write blocked by another workstation's lock gives up with a message instead of
        // waiting without limit.
        q.exec(QStringLiteral("SET lock_timeout = '10s'"));
    }
    return db;
}

void Connections::closeAll()
{
    // The workers left to end on their own close their connections first.
    waitLeftApart();
    QStringList names;
    {
        QMutexLocker lock(&mutex);
        names = targets().keys();
    }
    for (const QString &n : names) {
        if (QSqlDatabase::contains(n)) {
            QSqlDatabase::database(n, false).close();
            QSqlDatabase::removeDatabase(n);
        }
    }
}

Backend backend(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") ? Backend::PostgreSQL : Backend::SQLite;
}

QVariant bindable(const QVariant &v, const QSqlDatabase &db)
{
    if (!v.isValid())
        return v;
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().isValid() ? QVariant(v.toDate().toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString));
    case QMetaType::QDateTime:
        if (!v.toDateTime().isValid())
            return QVariant(QMetaType(QMetaType::QString));
        if (isSqlite(db))
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return v;
    }
}

QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    checkNotInTick(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError::from(q.lastError(), db);
    for (const auto &[name, value] : params)
        q.bindValue(name, bindable(value, db));
    if (!q.exec()) {
        rethrowTickFault(db);
        throw DbError::from(q.lastError(), db);
    }
    return q;
}

QVariantMap rowMap(const QSqlQuery &q)
{
    QVariantMap m;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toUpper(), q.value(i));
    return m;
}

QVector<QVariantMap> rowMaps(QSqlQuery &q)
{
    QVector<QVariantMap> out;
    while (q.next())
        out << rowMap(q);
    return out;
}

QVariant scalar(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    QSqlQuery q = exec(db, sql, params);
    if (q.next())
        return q.value(0);
    return {};
}

void execScript(const QSqlDatabase &db, const QStringList &statements)
{
    checkNotInTick(db);
    for (const QString &s : statements) {
        QSqlQuery q(db);
        if (!q.exec(s))
            throw DbError::from(q.lastError(), db);
    }
}

namespace {
// Names of the connections with an open transaction; connections of other threads (a test's
// second workstation, a background job) change it too.
QMutex transactionsLock;
QSet<QString> &openTransactions()
{
    static QSet<QString> names;
    return names;
}
void markTransaction(const QString &connection, bool open)
{
    QMutexLocker lock(&transactionsLock);
    if (open)
        openTransactions().insert(connection);
    else
        openTransactions().remove(connection);
}
} // namespace

bool inTransaction(const QSqlDatabase &db)
{
    QMutexLocker lock(&transactionsLock);
    return openTransactions().contains(db.connectionName());
}

LocalSetting::LocalSetting(const QSqlDatabase &db, const QString &name, const QString &value) : db_(db), name_(name)
{
    if (backend(db_) != Backend::PostgreSQL)
        return;
    // Under a statement watch the screen keeps its turns while the server answers (a server held
    // up by its disk answers even these late), and a stop breaks them off as any statement.
    const QVector<QVariantList> was = rows(db_, QStringLiteral("SELECT current_setting(:WNOME)"), {{QStringLiteral(":WNOME"), name_}});
    rows(db_, QStringLiteral("SELECT set_config(:WNOME, :WVALOR, true)"), {{QStringLiteral(":WNOME"), name_}, {QStringLiteral(":WVALOR"), value}});
    before_ = was.value(0).value(0).toString();
}

LocalSetting::~LocalSetting()
{
    if (before_.isEmpty())
        return;
    try {
        rows(db_, QStringLiteral("SELECT set_config(:WNOME, :WVALOR, true)"), {{QStringLiteral(":WNOME"), name_}, {QStringLiteral(":WVALOR"), before_}});
    } catch (...) {
        // The transaction failed or was stopped meanwhile: its end puts the setting back, and the
        // caller's next statement or commit meets the failure (a stop's included) where it is
        // taken.
    }
}

Transaction::Transaction(const QSqlDatabase &db) : db_(db)
{
    checkNotInTick(db_);
    if (isSqlite(db_)) {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            throw DbError::from(q.lastError(), db_);
    } else if (!db_.transaction()) {
        throw DbError::from(db_.lastError(), db_);
    }
    open_ = true;
    markTransaction(db_.connectionName(), true);
}

Transaction::~Transaction()
{
    if (open_)
        rollback();
}

void Transaction::commit()
{
    if (!open_)
        return;
    checkNotInTick(db_);
    // Under a statement watch the server's flush to disk keeps the screen alive.
    bool watched = false;
    try {
        watched = commitWatched(db_);
    } catch (const DbError &) {
        rollback();
        throw;
    }
    if (!watched && !db_.commit()) {
        const DbError e = DbError::from(db_.lastError(), db_);
        rollback();
        throw e;
    }
    open_ = false;
    markTransaction(db_.connectionName(), false);
}

void Transaction::rollback()
{
    if (!open_)
        return;
    open_ = false;
    markTransaction(db_.connectionName(), false);
    if (isSqlite(db_)) {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK"));
    } else if (!rollbackWatched(db_)) {
        db_.rollback();
    }
}

namespace dialect {

QString serverNow(const QSqlDatabase &db)
{
    return isSqlite(db) ? QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S','now','localtime')")
                        : QStringLiteral("LOCALTIMESTAMP(0)");
}

QString serverToday(const QSqlDatabase &db)
{
    return isSqlite(db) ? QStringLiteral("date('now','localtime')") : QStringLiteral("CURRENT_DATE");
}

QString daysBetween(const QSqlDatabase &db, const QString &from, const QString &to)
{
    // Each date's julian day number (its julian day less half a day, the time of day dropped):
    // one date function a side where julianday(date(x)) takes two.
    if (isSqlite(db))
        return QStringLiteral("(CAST(julianday(%2) - 0.5 AS INTEGER) - CAST(julianday(%1) - 0.5 AS INTEGER))").arg(from, to);
    return QStringLiteral("(CAST(%2 AS date) - CAST(%1 AS date))").arg(from, to);
}

QString addDays(const QSqlDatabase &db, const QString &dateExpr, int days)
{
    if (isSqlite(db))
        return QStringLiteral("date(%1, '%2 days')").arg(dateExpr, (days < 0 ? QString() : QStringLiteral("+")) + QString::number(days));
    return QStringLiteral("(CAST(%1 AS date) + %2)").arg(dateExpr, QString::number(days));
}

QString year(const QSqlDatabase &db, const QString &dateExpr)
{
    if (isSqlite(db))
        return QStringLiteral("strftime('%Y', %1)").arg(dateExpr);
    return QStringLiteral("CAST(EXTRACT(YEAR FROM %1) AS INTEGER)::text").arg(dateExpr);
}

QString castText(const QSqlDatabase &db, const QString &expr)
{
    return isSqlite(db) ? QStringLiteral("CAST(%1 AS TEXT)").arg(expr) : QStringLiteral("CAST(%1 AS varchar)").arg(expr);
}

bool tableExists(const QSqlDatabase &db, const QString &table)
{
    if (isSqlite(db))
        return scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND lower(name)=lower(:T)"),
                      {{QStringLiteral(":T"), table}}).toInt() > 0;
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=current_schema() "
                                     "AND table_name=lower(:T)"),
                  {{QStringLiteral(":T"), table}}).toInt() > 0;
}

int tableCount(const QSqlDatabase &db)
{
    if (isSqlite(db))
        return scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")).toInt();
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=current_schema()")).toInt();
}

QStringList columnNames(const QSqlDatabase &db, const QString &table)
{
    QStringList out;
    const QSqlRecord rec = db.record(isSqlite(db) ? table : table.toLower());
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i).toUpper();
    return out;
}

QString forUpdate(const QSqlDatabase &db)
{
    return isSqlite(db) ? QString() : QStringLiteral(" FOR UPDATE");
}

QString roundedTo(const QSqlDatabase &db, const QString &expr, int scale)
{
    // Both backends round only an exact type half away from zero: the value is cast to NUMERIC
    // first (PostgreSQL reads a double as its decimal of 15 significant digits).
    Q_UNUSED(db);
    return QStringLiteral("ROUND(CAST(%1 AS NUMERIC), %2)").arg(expr).arg(scale);
}

int partiesPerSlice(const QSqlDatabase &db)
{
    return isSqlite(db) ? 500 : 0;
}

void preferIndexReads(const QSqlDatabase &db)
{
    if (!isSqlite(db))
        execScript(db, {QStringLiteral("SET LOCAL random_page_cost = 1.1")});
}

QString keyNotAmong(const QSqlDatabase &db, const QString &key, const QString &column, const QString &fromWhere)
{
    if (isSqlite(db))
        return QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 AND %2 = %3)").arg(fromWhere, column, key);
    return QStringLiteral("%1 NOT IN (SELECT %2 FROM %3 AND %2 IS NOT NULL)").arg(key, column, fromWhere);
}

void readPastOldEntries(const QSqlDatabase &db, const QString &sql, const Params &params)
{
    if (!isSqlite(db))
        (void)rows(db, sql, params);
}

QString like(const QString &expr, const QString &param)
{
    return expr + QStringLiteral(" LIKE ") + param + QStringLiteral(" ESCAPE '\\'");
}

QString likePattern(const QString &typed)
{
    QString p = typed;
    return p.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

} // namespace dialect
} // namespace rz::db
