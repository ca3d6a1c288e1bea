#pragma once
// The upgrade ladder as data: each step raises the schema by one version, running its scripts
// in order, each on its database. A script is a list of operations that the ladder turns into
// SQL for the backend in use.
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "catalog.h"

namespace rz::schema {

enum class OpKind {
    Create,       // create the table when it is missing
    DropTable,    // drop the table when it is present
    AddColumns,   // add columns of the catalogue's layout
    DropColumns,  // drop columns the catalogue no longer has
    AlterColumn,  // change a column's type, length or nullability to the layout that follows
    SetKey,       // replace the primary key by the layout's key
    Data          // statements that move or fill rows
};

struct Op {
    OpKind kind;
    const char *table = nullptr;
    // AddColumns: the columns (their definitions come from the layout).
    std::vector<const char *> names = {};
    // Create: columns that differ from the catalogue in this first form (by name), or with
    // `ownForm` the whole layout; DropColumns: the dropped columns; AlterColumn: the column as it
    // was before the change.
    std::vector<Column> columns = {};
    // Create: the key of this first form when it differs (`ownKey`); SetKey: the key before.
    std::vector<const char *> key = {};
    bool ownForm = false;
    bool ownKey = false;
    void (*data)(const QSqlDatabase &db) = nullptr;
};

struct Script {
    const char *name;   // "TABELAS_VERSAO_013A", "UP_VERSAO_005"
    Db db;
    std::vector<Op> ops;
};

struct Step {
    int from;
    int to;
    std::vector<Script> scripts;
};

// Steps 01.001 -> 01.002 ... 01.034 -> 01.035, in order.
const std::vector<Step> &ladderSteps();

// The layout a table has right after the operation `op` of step `step` (step -1: before the
// first step, i.e. the first release): the catalogue's layout without the columns later
// operations add, with the columns they drop, and with columns and key as they were before later
// changes. Stops at the table's next drop.
Table layoutAfter(const char *table, int step, const Op *op);

// Tables of the first release: those no step creates (ACTUAL_VERSAO excluded).
std::vector<const Table *> firstReleaseTables();

// Runs one operation of a script on its database.
void runOp(const QSqlDatabase &db, int step, const Op &op);

} // namespace rz::schema
