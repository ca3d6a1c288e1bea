#include "snapshot.h"

#include <QSqlQuery>

#include "db.h"

namespace rz::db {

ReadSnapshot::ReadSnapshot(const QSqlDatabase &db) : db_(db)
{
    QSqlQuery q(db_);
    if (isSqlite(db_)) {
        if (!q.exec(QStringLiteral("BEGIN DEFERRED")))
            throw DbError::from(q.lastError(), db_);
        open_ = true;
        // A deferred transaction takes its snapshot at its first read: take it now.
        QSqlQuery first(db_);
        if (!first.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
            const DbError e = DbError::from(first.lastError(), db_);
            end();
            throw e;
        }
    } else {
        if (!q.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")))
            throw DbError::from(q.lastError(), db_);
        open_ = true;
    }
}

ReadSnapshot::~ReadSnapshot()
{
    end();
}

void ReadSnapshot::end()
{
    if (!open_)
        return;
    open_ = false;
    // Nothing was written: a read still in progress (which stops COMMIT on SQLite) is dropped.
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("COMMIT")))
        q.exec(QStringLiteral("ROLLBACK"));
}

} // namespace rz::db
