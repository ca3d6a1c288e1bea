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

QSqlDatabase databaseOf(const Table &t);

} // namespace rz::schema
