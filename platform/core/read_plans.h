#pragma once
// How a long report reads many parties' rows where the two backends want different shapes of the
// same reads (a plan choice: the statements are written once; only their slicing differs).
#include <QSqlDatabase>

namespace rz::db::dialect {

// The parties (members) a long report reads at a time, its reads narrowed to their numbers; 0
// when the whole selection is read at once. SQLite probes its indexes inside the program's own
// process, at little cost a probe: slices of a few hundred parties, each read through their key,
// cost what the whole selection does and keep every statement short and what a stop lets go
// small. PostgreSQL's server reads a range of parties' rows through the date indexes or a scan of
// the table whatever the range, so that each slice would cost nearly what the whole selection
// does (slices of 500 made the member statements 3-5 times slower): it reads the whole at once.
int partiesPerSlice(const QSqlDatabase &db);

// For the rest of the open transaction, random page reads priced near sequential ones (PostgreSQL;
// nothing on SQLite, which has no such costs): a run whose rows sit together at a table's end (the
// newest, the open documents) reads them through their index, where the planner, which takes them as
// spread over the whole table, would read all of it. Only inside a transaction the caller owns.
void preferIndexReads(const QSqlDatabase &db);

} // namespace rz::db::dialect
