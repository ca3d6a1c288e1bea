#include "entry_claim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>

#include "db.h"

namespace rz::db {

namespace {

// The kind as the first number of an advisory lock's pair: a fixed hash of its letters (FNV-1a),
// the same in every program and run.
int kindNumber(const QString &kind)
{
    quint32 h = 2166136261u;
    for (const char c : kind.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return int(h & 0x7fffffffu);
}

bool inMemory(const QSqlDatabase &db)
{
    const QString file = db.databaseName();
    return file.isEmpty() || file == QLatin1String(":memory:") || file.startsWith(QLatin1String("file::memory:"));
}

// SQLite: the lock file of a claim, in a folder beside the database file (its owner's only).
QString lockPath(const QSqlDatabase &db, const QString &kind, int key)
{
    QString safe;
    for (const QChar c : kind)
        safe += c.isLetterOrNumber() || c == QLatin1Char('_') ? c : QLatin1Char('_');
    return QFileInfo(db.databaseName()).absoluteFilePath() + QStringLiteral(".claims/%1-%2.lock").arg(safe).arg(key);
}

// In-memory databases live in one process: their claims are kept here.
QMutex &memoryMutex()
{
    static QMutex m;
    return m;
}
QSet<QString> &memoryClaims()
{
    static QSet<QString> s;
    return s;
}
QString memoryKey(const QSqlDatabase &db, const QString &kind, int key)
{
    return QStringLiteral("%1|%2|%3").arg(db.databaseName(), kind).arg(key);
}

db::Params pairParams(const QString &kind, int key)
{
    return {{QStringLiteral(":WCLASSE"), kindNumber(kind)}, {QStringLiteral(":WCHAVE"), key}};
}

} // namespace

struct EntryClaim::State {
    Backend backend = Backend::SQLite;
    QString connection;   // PostgreSQL: the connection whose session holds the lock
    QString kind;
    int key = 0;
    std::unique_ptr<QLockFile> file;   // SQLite on a file
    QString memory;                    // SQLite in memory
};

EntryClaim::EntryClaim() = default;
EntryClaim::~EntryClaim() { release(); }
EntryClaim::EntryClaim(EntryClaim &&other) noexcept = default;

EntryClaim &EntryClaim::operator=(EntryClaim &&other) noexcept
{
    if (this != &other) {
        release();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool EntryClaim::held() const { return state_ != nullptr; }

EntryClaim EntryClaim::take(const QSqlDatabase &db, const QString &kind, int key)
{
    auto s = std::make_unique<State>();
    s->backend = backend(db);
    s->kind = kind;
    s->key = key;
    try {
        if (s->backend == Backend::PostgreSQL) {
            if (!scalar(db, QStringLiteral("SELECT pg_try_advisory_lock(CAST(:WCLASSE AS INTEGER), CAST(:WCHAVE AS INTEGER))"),
                        pairParams(kind, key))
                     .toBool())
                return {};
            s->connection = db.connectionName();
        } else if (inMemory(db)) {
            s->memory = memoryKey(db, kind, key);
            const QMutexLocker lock(&memoryMutex());
            if (memoryClaims().contains(s->memory))
                return {};
            memoryClaims().insert(s->memory);
        } else {
            const QString path = lockPath(db, kind, key);
            const QString folder = QFileInfo(path).absolutePath();
            if (!QDir().mkpath(folder))
                return {};
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            s->file = std::make_unique<QLockFile>(path);
            s->file->setStaleLockTime(0);   // a claim is never too old: only a holder gone ends it
            if (!s->file->tryLock(500))
                return {};
        }
    } catch (const DbError &) {
        return {};
    }
    EntryClaim c;
    c.state_ = std::move(s);
    return c;
}

void EntryClaim::release()
{
    if (!state_)
        return;
    const std::unique_ptr<State> s = std::move(state_);
    if (s->backend == Backend::PostgreSQL) {
        // The session may be gone already (its lock with it).
        if (!QSqlDatabase::contains(s->connection))
            return;
        const QSqlDatabase db = QSqlDatabase::database(s->connection, false);
        if (!db.isOpen())
            return;
        try {
            scalar(db, QStringLiteral("SELECT pg_advisory_unlock(CAST(:WCLASSE AS INTEGER), CAST(:WCHAVE AS INTEGER))"), pairParams(s->kind, s->key));
        } catch (const DbError &) {
        }
    } else if (!s->memory.isEmpty()) {
        const QMutexLocker lock(&memoryMutex());
        memoryClaims().remove(s->memory);
    } else if (s->file) {
        s->file->unlock();   // removes the file
    }
}

bool entryClaimed(const QSqlDatabase &db, const QString &kind, int key)
{
    if (backend(db) == Backend::PostgreSQL)
        return scalar(db,
                      QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND objsubid = 2 "
                                     "AND database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                                     "AND CAST(classid AS BIGINT) = :WCLASSE AND CAST(objid AS BIGINT) = :WCHAVE"),
                      pairParams(kind, key))
                   .toInt() > 0;
    if (inMemory(db)) {
        const QMutexLocker lock(&memoryMutex());
        return memoryClaims().contains(memoryKey(db, kind, key));
    }
    const QString path = lockPath(db, kind, key);
    if (!QFileInfo::exists(path))
        return false;
    // Taken for a moment when no running holder has it (a stopped one's file is removed then).
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

} // namespace rz::db
