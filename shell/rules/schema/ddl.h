#pragma once
// CREATE TABLE / ALTER TABLE text for the catalogue's tables on either backend.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "catalog.h"

namespace rz::schema {

QString columnTypeSql(const Column &c, bool sqlite);
QString columnSql(const Column &c, bool sqlite);   // "NAME type [NOT NULL] [DEFAULT x]"
// Statements that create a table (and its unique indexes) with the given columns of its layout
// (all when `only` is empty).
QStringList createTableSql(const Table &t, bool sqlite, const QStringList &only = {});
QStringList createTableSql(const Table &t, const QSqlDatabase &db, const QStringList &only = {});
// Creates the table when it does not exist; true when it was created.
bool createTableIfMissing(const QSqlDatabase &db, const Table &t, const QStringList &only = {});
// Adds one column of the table's layout.
void addColumn(const QSqlDatabase &db, const Table &t, const char *column);

} // namespace rz::schema

namespace rz::schema {

// True when the table has the column (names compare without case).
bool columnExists(const QSqlDatabase &db, const char *table, const char *column);
// Adds a column with the given definition unless the table already has it. A not-null column
// without a default is added nullable (rows may exist); a later step tightens it.
void addColumnDef(const QSqlDatabase &db, const char *table, const Column &c);
// Drops a column when the table has it.
void dropColumn(const QSqlDatabase &db, const char *table, const char *column);
void dropTableIfExists(const QSqlDatabase &db, const char *table);
// Changes a column from `before` to `after` (type, length, nullability). PostgreSQL alters the
// column; SQLite does not enforce lengths, so only a nullability change is carried out there, by
// rebuilding the table with its rows.
void alterColumn(const QSqlDatabase &db, const char *table, const Column &before, const Column &after);
// Replaces the table's primary key (none when `key` is empty). SQLite rebuilds the table.
void setPrimaryKey(const QSqlDatabase &db, const char *table, const std::vector<const char *> &key);
// Names of the indexes the database has (its current schema on PostgreSQL), upper case.
QStringList indexNames(const QSqlDatabase &db);

} // namespace rz::schema
