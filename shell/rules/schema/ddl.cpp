/*
 * Writes the CREATE and ALTER statements for catalogue definitions in the SQLite or PostgreSQL
 * dialect and runs them on a live database. Column text comes from columnSql, whether a table is
 * created or a column added. Changes of nullability or primary key are direct ALTER statements on
 * PostgreSQL; on SQLite they go through sqliteRebuild, which copies the rows into a new table and
 * gives it the old name.
 */
#include "ddl.h"

#include "platform/core/db.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <functional>

namespace rz::schema {

QString columnTypeSql(const Column &c, bool sqlite)
{
    switch (c.type) {
    case ColType::SmallInt: return QStringLiteral("SMALLINT");
    case ColType::Int: return sqlite ? QStringLiteral("INTEGER") : QStringLiteral("INTEGER");
    case ColType::Float: return sqlite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
    case ColType::Numeric: return QStringLiteral("NUMERIC(%1,%2)").arg(c.length).arg(c.scale);
    // A length left at 0 becomes VARCHAR(255).
    case ColType::Varchar: return QStringLiteral("VARCHAR(%1)").arg(c.length > 0 ? c.length : 255);
    case ColType::DateTime: return sqlite ? QStringLiteral("DATETIME") : QStringLiteral("TIMESTAMP(0)");
    case ColType::Text: return QStringLiteral("TEXT");
    case ColType::Blob: return sqlite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
    }
    return QStringLiteral("TEXT");
}

// The default is pasted as it stands, so a text default must bring its own quotes: VC("ACTIVO", 1,
// NN, "'N'") gives ACTIVO VARCHAR(1) NOT NULL DEFAULT 'N'.
QString columnSql(const Column &c, bool sqlite)
{
    QString s = QString::fromLatin1(c.name) + QLatin1Char(' ') + columnTypeSql(c, sqlite);
    if (c.notNull)
        s += QStringLiteral(" NOT NULL");
    if (c.defaultSql)
        s += QStringLiteral(" DEFAULT ") + QString::fromLatin1(c.defaultSql);
    return s;
}

// An empty `only` means all columns; otherwise the chosen ones still come out in catalogue order.
// The primary key is not filtered, so `only` must include its columns or the CREATE TABLE names a
// column it does not define.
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
    // Treasury movements have their running balances rewritten in place: room left on each page
    // lets PostgreSQL update them without new index entries.
    if (!sqlite && qstrcmp(t.name, "TESMOVIM") == 0)
        out << QStringLiteral("ALTER TABLE TESMOVIM SET (fillfactor = 50)");
    int n = 0;
    for (const auto &u : t.uniques) {
        QStringList uc;
        bool present = true;
        for (const char *k : u) {
            uc << QString::fromLatin1(k);
            if (!only.isEmpty() && !only.contains(QString::fromLatin1(k), Qt::CaseInsensitive))
                present = false;
        }
        // An index on a column left out by `only` would fail, so it is skipped. The number counts
        // the indexes written, not their place in the list: if the first of two is skipped, the
        // second is named with 1.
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

// Looks only at the table's name: an existing table is left as it is, even if its columns differ
// from `t`.
bool createTableIfMissing(const QSqlDatabase &db, const Table &t, const QStringList &only)
{
    if (db::dialect::tableExists(db, QString::fromLatin1(t.name)))
        return false;
    db::execScript(db, createTableSql(t, db, only));
    return true;
}

// The definition comes from the catalogue entry, matched without regard to case. There is no test
// for a column already in the database, unlike in addColumnDef, so a second call for the same
// column fails in the ALTER.
void addColumn(const QSqlDatabase &db, const Table &t, const char *column)
{
    for (const Column &c : t.columns) {
        if (qstricmp(c.name, column) == 0) {
            // Changed on a copy, because the catalogue's own definition is shared and must keep
            // its NOT NULL.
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

} // namespace rz::schema

namespace rz::schema {

namespace {

QString name(const char *s)
{
    return QString::fromLatin1(s);
}

// One column of a live SQLite table, as PRAGMA table_info reports it.
struct LiveColumn {
    QString name;
    QString type;
    bool notNull = false;
    // The default as SQL text, quotes included, so it can go back into a definition unchanged;
    // null when there is none.
    QVariant defaultValue;
    // Place in the primary key counted from 1; 0 for a column outside it.
    int pkOrder = 0;
};

std::vector<LiveColumn> sqliteColumns(const QSqlDatabase &db, const QString &table)
{
    std::vector<LiveColumn> out;
    // Ordering by cid keeps the columns in their present order when the table is rebuilt.
    // "notnull" is quoted because it is a keyword in SQLite.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(:T) ORDER BY cid"),
                           {{QStringLiteral(":T"), table}});
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt() != 0, q.value(3), q.value(4).toInt()});
    if (out.empty())
        throw db::DbError(db::DbError::Other, QStringLiteral("no such table: %1").arg(table));
    return out;
}

// Rebuilds a SQLite table with a changed definition, keeping its rows and its indexes: the
// way SQLite changes a column's nullability or a table's primary key.
void sqliteRebuild(const QSqlDatabase &db, const QString &table,
                   const std::function<void(std::vector<LiveColumn> &, QStringList &)> &change)
{
    std::vector<LiveColumn> cols = sqliteColumns(db, table);
    std::vector<std::pair<int, QString>> pk;
    for (const LiveColumn &c : cols)
        if (c.pkOrder > 0)
            pk.emplace_back(c.pkOrder, c.name);
    // The key's order can differ from the column order: columns A, B with key (B, A) are collected
    // as (2, A), (1, B) and sorted back to B, A.
    std::sort(pk.begin(), pk.end());
    QStringList key;
    for (const auto &p : pk)
        key << p.second;
    // The callback edits the column list and the key before any SQL is written: alterColumn
    // changes a notNull, setPrimaryKey replaces the key.
    change(cols, key);

    // Read now, because dropping the table drops its indexes too. Those with a null sql are made
    // by SQLite itself, such as the one behind a primary key, and cannot be created by statement.
    // The block ends the query before the script runs, since a SELECT still open could keep the
    // table locked.
    QStringList indexes;
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = lower(:T) "
                                                  "AND sql IS NOT NULL"),
                               {{QStringLiteral(":T"), table}});
        while (q.next())
            indexes << q.value(0).toString();
    }
    QStringList defs, names;
    for (const LiveColumn &c : cols) {
        QString d = c.name + QLatin1Char(' ') + c.type;
        // Key columns get NOT NULL explicitly, as SQLite otherwise accepts NULL in most primary
        // keys. A row holding NULL in such a column makes the copy below fail.
        if (c.notNull || key.contains(c.name, Qt::CaseInsensitive))
            d += QStringLiteral(" NOT NULL");
        if (!c.defaultValue.isNull())
            d += QStringLiteral(" DEFAULT ") + c.defaultValue.toString();
        defs << d;
        names << c.name;
    }
    if (!key.isEmpty())
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    const QString tmp = table + QStringLiteral("_RZNEW");
    const QString list = names.join(QStringLiteral(", "));
    QStringList script;
    // The order matters: a leftover temporary table goes first, the rows are copied before the old
    // table is dropped, and only then is its name free for the rename.
    script << QStringLiteral("DROP TABLE IF EXISTS %1").arg(tmp)
           << QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(tmp, defs.join(QStringLiteral(",\n  ")))
           << QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(tmp, list, table)
           << QStringLiteral("DROP TABLE %1").arg(table)
           << QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(tmp, table);
    // These statements name the original table, so they can run only after the rename.
    script << indexes;
    db::execScript(db, script);
}

} // namespace

// The name is upper-cased because contains compares exactly; this relies on columnNames giving
// upper-case names.
bool columnExists(const QSqlDatabase &db, const char *table, const char *column)
{
    return db::dialect::columnNames(db, name(table)).contains(name(column).toUpper());
}

// Takes the definition from the caller, so the column need not be in the catalogue. A column
// already present is left alone whatever its type, which lets a step be run again.
void addColumnDef(const QSqlDatabase &db, const char *table, const Column &c)
{
    if (columnExists(db, table, c.name))
        return;
    Column cc = c;
    // Rows already in the table would have no value for the new column, so without a default it is
    // added as nullable.
    if (cc.notNull && !cc.defaultSql)
        cc.notNull = false;
    db::execScript(db, {QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(name(table), columnSql(cc, db::isSqlite(db)))});
}

void dropColumn(const QSqlDatabase &db, const char *table, const char *column)
{
    // Makes a repeated drop do nothing instead of failing.
    if (!columnExists(db, table, column))
        return;
    db::execScript(db, {QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(name(table), name(column))});
}

void dropTableIfExists(const QSqlDatabase &db, const char *table)
{
    db::execScript(db, {QStringLiteral("DROP TABLE IF EXISTS %1").arg(name(table))});
}

// The column is found by after.name, so this cannot rename. Only type and nullability are
// compared; a different defaultSql has no effect on either backend.
void alterColumn(const QSqlDatabase &db, const char *table, const Column &before, const Column &after)
{
    const bool sqlite = db::isSqlite(db);
    if (sqlite) {
        if (before.notNull == after.notNull)
            return;   // lengths and integer widths are not enforced by SQLite
        // The live columns are the starting point, so the other columns keep the types and
        // defaults they have in the database. The key is passed on unchanged.
        sqliteRebuild(db, name(table), [&](std::vector<LiveColumn> &cols, QStringList &) {
            for (LiveColumn &c : cols)
                if (c.name.compare(name(after.name), Qt::CaseInsensitive) == 0)
                    c.notNull = after.notNull;
        });
        return;
    }
    QStringList script;
    const QString t = name(table), c = name(after.name);
    // The types are compared as SQL text, so VARCHAR(20) to VARCHAR(40) gives a statement, while
    // definitions with the same text give none.
    if (columnTypeSql(before, false) != columnTypeSql(after, false))
        script << QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(t, c, columnTypeSql(after, false));
    // SET NOT NULL fails if a row still holds NULL, so such rows must be filled beforehand.
    if (before.notNull != after.notNull)
        script << QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 %3").arg(t, c, after.notNull ? QStringLiteral("SET NOT NULL")
                                                                                              : QStringLiteral("DROP NOT NULL"));
    db::execScript(db, script);
}

// Replaces whatever key the table has; an empty `key` leaves it without one.
void setPrimaryKey(const QSqlDatabase &db, const char *table, const std::vector<const char *> &key)
{
    QStringList k;
    for (const char *c : key)
        k << name(c);
    if (db::isSqlite(db)) {
        sqliteRebuild(db, name(table), [&](std::vector<LiveColumn> &, QStringList &pk) { pk = k; });
        return;
    }
    // The constraint's name is looked up instead of assumed. PostgreSQL stores unquoted table
    // names in lower case, hence lower(:T).
    const QString current = db::scalar(db, QStringLiteral("SELECT constraint_name FROM information_schema.table_constraints "
                                                          "WHERE table_schema = current_schema() AND table_name = lower(:T) "
                                                          "AND constraint_type = 'PRIMARY KEY'"),
                                       {{QStringLiteral(":T"), name(table)}}).toString();
    QStringList script;
    // The old key goes first, since a table can have only one. Its name is quoted because it is
    // used exactly as stored.
    if (!current.isEmpty())
        script << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
                      .arg(name(table), db.driver()->escapeIdentifier(current, QSqlDriver::TableName));
    if (!k.isEmpty())
        script << QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2)").arg(name(table), k.join(QStringLiteral(", ")));
    db::execScript(db, script);
}

QStringList indexNames(const QSqlDatabase &db)
{
    const QString sql = db::isSqlite(db)
        ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")
        : QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                         "WHERE c.relkind = 'i' AND n.nspname = current_schema()");
    QStringList out;
    QSqlQuery q = db::exec(db, sql);
    // Upper-cased so that both backends give the same form: PostgreSQL stores unquoted names in
    // lower case, SQLite as they were written. On SQLite the list also holds the indexes it makes
    // itself.
    while (q.next())
        out << q.value(0).toString().toUpper();
    return out;
}

} // namespace rz::schema
