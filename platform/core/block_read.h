#pragma once
// A long list's rows read into one block (row_block.h), in the order of its statement, with the
// screen alive. The statement runs under a StatementWatch of `stop` (none: read plainly): the
// screen's gauge turns meanwhile and a stop breaks the read off (rz::Stopped, the rows read so far
// let go at once). PostgreSQL sorts on the server. SQLite sorts a statement's rows inside one step
// of it, where the watch cannot turn the loop (tens of thousands of members held the screen for a
// third of a second): its rows are read as they come, each row's sort key written from its stored
// bytes as it is read, and put in the same order apart, between turns. PostgreSQL's rows come one
// at a time as the server sends them (StreamedRows), each into the block at once.
//
//     db::RowBlock rows = db::readBlock(db, fields, sql, QStringLiteral("NOME, CODIGO"), {nome, codigo}, params, stop);
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "db.h"
#include "progress.h"
#include "row_block.h"

namespace rz::db {

// The rows of `unordered` (a statement without its ORDER BY) ordered by `orderBy`, whose result
// columns `keys` (their places) order the rows whole, as the result columns `fields` (one name a
// column of the statement, in its order). Empty `orderBy`: the statement's own order. Columns of
// the statement past `fields` serve the order alone: the block keeps nothing of them.
RowBlock readBlock(const QSqlDatabase &db, const QStringList &fields, const QString &unordered, const QString &orderBy,
                   const QVector<int> &keys, const Params &params, const StopAsked &stop);

} // namespace rz::db
