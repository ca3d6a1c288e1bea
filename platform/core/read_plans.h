#pragma once
// Plan choices: where the two backends want different shapes of the same reads (the statements are
// written once; only their slicing, a setting or the form of one condition differs).
#include <QSqlDatabase>
#include <QString>

#include "db.h"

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

// A condition keeping the rows whose `key` is not among the values of `column` in `fromWhere` (the
// words after FROM of a subquery, with its WHERE: "CLB_CLICOBMAS M WHERE M.TIPDOC = :T"), for a set
// that may have grown since the planner's statistics were taken (the documents a run is writing).
// PostgreSQL: NOT IN, the set read once a statement into a hash table, which the server keeps for any
// set it takes to fit its work memory (some 250,000 keys at its default settings; a set it takes for
// smaller than it is keeps the hash). NOT EXISTS there becomes an anti-join planned from the
// statistics: a set they do not know of is taken for one row and rescanned for every row of the
// statement, seconds over a day's dues. The set's nulls are left out, so that one would not hide
// every row. SQLite: NOT EXISTS, a probe of the set's
// index for each row (it plans no anti-join, and its estimates come from the index's shape).
QString keyNotAmong(const QSqlDatabase &db, const QString &key, const QString &column, const QString &fromWhere);

// After a committed write that moved rows out of a range a later read walks in an index's order
// (a launch's pending rows, marked launched), that range read once through the same index: `sql`
// is a select of it shaped as the later read is (its rows are dropped), run under the statement
// watch if one is on the connection. PostgreSQL keeps an updated row's old index entries until
// the table's vacuum, and the first read meeting them fetches each one's table row to find it gone
// (a launch stopped at nine tenths left the list of the members still to charge taking a second to
// show its first page); the read marks them dead in the index, so that the reads after it skip
// them without touching the table. Run right after the commit, the rows' pages are still in
// memory and the read costs little. An entry is marked only once no transaction on the server (of
// any database) began before the write's commit, so a caller reads a range again a little later
// (the batch before); what is left unmarked is found by the reads after it as before. Nothing on
// SQLite, whose indexes drop an updated row's old entry in the write itself.
void readPastOldEntries(const QSqlDatabase &db, const QString &sql, const Params &params);

} // namespace rz::db::dialect
