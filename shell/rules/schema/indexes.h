#pragma once
// Secondary indexes: the columns that datasets, lookups and reports filter, join and order by,
// beyond the primary keys and unique indexes of the catalogue.
//
// The list in indexes.cpp is declarative; a subsystem whose queries need an index adds it there
// (table, name, columns). Where a dataset orders by a column and then by the key, the index is
// (column, key columns), so that reading the next page ("WHERE col > :v ... ORDER BY col, key
// LIMIT n") walks the index. Names are "IX_<TABLE>_<what>", upper case, at most 63 characters.
//
// ensureIndexes creates the missing ones after the ladder has brought the databases to the
// program's version (new installations included). It is idempotent and cheap when nothing is
// missing (one catalogue query per database).
#include <QSqlDatabase>
#include <QStringList>
#include <vector>

#include "catalog.h"

namespace rz::schema {

struct Index {
    const char *table;
    const char *name;
    std::vector<const char *> columns;   // a column may be followed by " DESC" (a list ordered largest first)
    bool unique = false;   // "CREATE UNIQUE INDEX": a number that must not repeat
};

// Every secondary index of both databases; each table's database is the catalogue's.
const std::vector<Index> &secondaryIndexes();

// "CREATE [UNIQUE] INDEX IF NOT EXISTS <name> ON <table> (<columns>)"; both backends accept it.
QString createIndexSql(const Index &ix);
// The column an index's column entry names, without its direction.
QString indexColumnName(const char *column);

// Creates the listed indexes of `which` that `db` lacks, skipping tables it does not have, in one
// transaction; drops the retired ones it still has. Returns the names created. Throws db::DbError when a statement fails.
QStringList ensureIndexes(const QSqlDatabase &db, Db which);
// Both databases of the session (club, then general).
QStringList ensureIndexes();

} // namespace rz::schema
