#include "ddl.h"

#include "platform/core/db.h"

namespace rz::schema {

QString columnTypeSql(const Column &c, bool sqlite)
{
    switch (c.type) {
    case ColType::SmallInt: return QStringLiteral("SMALLINT");
    case ColType::Int: return sqlite ? QStringLiteral("INTEGER") : QStringLiteral("INTEGER");
    case ColType::Float: return sqlite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
    case ColType::Numeric: return QStringLiteral("NUMERIC(%1,%2)").arg(c.length).arg(c.scale);
    case ColType::Varchar: return QStringLiteral("VARCHAR(%1)").arg(c.length > 0 ? c.length : 255);
    case ColType::DateTime: return sqlite ? QStringLiteral("DATETIME") : QStringLiteral("TIMESTAMP(0)");
    case ColType::Text: return QStringLiteral("TEXT");
    case ColType::Blob: return sqlite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
    }
    return QStringLiteral("TEXT");
}

QString columnSql(const Column &c, bool sqlite)
{
    QString s = QString::fromLatin1(c.name) + QLatin1Char(' ') + columnTypeSql(c, sqlite);
    if (c.notNull)
        s += QStringLiteral(" NOT NULL");
    if (c.defaultSql)
        s += QStringLiteral(" DEFAULT ") + QString::fromLatin1(c.defaultSql);
    return s;
}

QStringList createTableSql(const Table &t, bool sqlite, const QStringList &only)
{
    QStringList cols;
    for (const Column &c : t.columns)
        if (only.isEmpty() || only.contains(QString::fromLatin1(c.name), Qt::CaseInsensitive))
            cols << columnSql(c, sqlite);
    QStringList pk;
    for (const char *k : t.primaryKey)
        pk << QString::fromLatin1(k);
    if (!pk.isEmpty())
        cols << QStringLiteral("PRIMARY KEY (%1)").arg(pk.join(QStringLiteral(", ")));
    QStringList out;
    out << QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(QString::fromLatin1(t.name), cols.join(QStringLiteral(",\n  ")));
    int n = 0;
    for (const auto &u : t.uniques) {
        QStringList uc;
        bool present = true;
        for (const char *k : u) {
            uc << QString::fromLatin1(k);
            if (!only.isEmpty() && !only.contains(QString::fromLatin1(k), Qt::CaseInsensitive))
                present = false;
        }
        if (present)
            out << QStringLiteral("CREATE UNIQUE INDEX UX_%1_%2 ON %1 (%3)")
                       .arg(QString::fromLatin1(t.name)).arg(++n).arg(uc.join(QStringLiteral(", ")));
    }
    return out;
}

QStringList createTableSql(const Table &t, const QSqlDatabase &db, const QStringList &only)
{
    return createTableSql(t, db::isSqlite(db), only);
}

bool createTableIfMissing(const QSqlDatabase &db, const Table &t, const QStringList &only)
{
    if (db::dialect::tableExists(db, QString::fromLatin1(t.name)))
        return false;
    db::execScript(db, createTableSql(t, db, only));
    return true;
}

void addColumn(const QSqlDatabase &db, const Table &t, const char *column)
{
    for (const Column &c : t.columns) {
        if (qstricmp(c.name, column) == 0) {
            Column cc = c;
            // A not-null column added to a table with rows needs its default.
            if (cc.notNull && !cc.defaultSql)
                cc.notNull = false;
            db::execScript(db, {QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                    .arg(QString::fromLatin1(t.name), columnSql(cc, db::isSqlite(db)))});
            return;
        }
    }
    throw db::DbError(db::DbError::Other, QStringLiteral("column %1.%2 not in the catalogue").arg(t.name, column));
}

QSqlDatabase databaseOf(const Table &t)
{
    return t.db == Db::Club ? db::club() : db::general();
}

} // namespace rz::schema
