#pragma once
// What a backup file holds, read before any database is touched: its tables and the schema
// version it was taken at. A restore puts back a whole database of one version, so a backup is
// accepted only when it holds exactly the tables the version ladder leaves in that database at
// that version: a table missing would stay as it is now (or be left out), and a table no version
// of this program has means the file is not one of its backups, or was edited.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "shell/rules/backup.h"
#include "shell/rules/schema/catalog.h"

namespace rz::tenbrisk {

using shell::backup::BackupFile;

// The tables of database `which` at the schema version numbered `version` (1 for "01.001"): those
// of the first release, then those each step up to it creates, less those it drops; upper case,
// sorted. The general database keeps its version table from the start.
QStringList tablesAtVersion(schema::Db which, int version);

// The tables a database of that version may also hold: the rows of a table that a step dropped
// and a later step makes again, kept aside meanwhile.
QStringList heldAsideAtVersion(schema::Db which, int version);

// The tables of an open SQLite database (upper case, sorted; SQLite's own left out). Throws
// db::DbError when they cannot be read.
QStringList sqliteTables(const QSqlDatabase &d);
// The tables a PostgreSQL archive holds, from its table of contents as `pg_restore --list`
// prints it (upper case, sorted).
QStringList archiveTables(const QString &contents);

// The schema version the general database's version row holds in an open SQLite copy; empty
// when there is no such row (or no such table).
QString sqliteVersionRow(const QSqlDatabase &d);
// The same row in the data of the version table as `pg_restore --data-only --file -` writes it.
QString archiveVersionRow(const QString &script);

// Why `found` are not the tables of `f`'s database at `version` ("01.034"), for the user;
// empty when they are. Names the tables missing and the tables too many.
QString tablesProblem(const QStringList &found, const BackupFile &f, const QString &version);

// The database of a backup file in the catalogue's terms.
schema::Db catalogueDb(const BackupFile &f);

// One row of a COPY block in text form as pg_restore writes it (\N null, backslash escapes).
struct CopyBlock {
    QStringList columns;   // upper case
    std::vector<QVariantList> rows;
};
// The data of `table` in a script pg_restore writes; nothing when it is not there whole.
std::optional<CopyBlock> copyBlock(const QString &script, const QString &table);

} // namespace rz::tenbrisk
