#pragma once
// The ageing balance rebuild of every member (ACTUALSALDOS): each document's payment count, open
// amount, signed open amount, paid flag and days overdue recomputed from its payment lines, then
// every ageing row from the open documents and the post-dated receipts, all as of the working
// date. Set-based: a few statements over whole tables, never a loop over members.
//
// A document settled by a credit note (NOTACRED) and a credit note that settled documents are
// closed: nothing open, their payment count kept on the settled documents (the note's own is its
// payment lines', so that it can still be deleted). A credit note that settled nothing (typed in
// the account maintenance) is an open credit like any other document. Closed and paid documents
// keep the days they had; only rows whose values change are written, so a rebuild on the next day
// writes the open documents' rows and little else.
//
// The buckets are those of ageing.h; post-dated cheques count while they mature on or after the
// working date (the same clock as the per-member rebuild).
//
// Run in a transaction of its own on PostgreSQL, the rebuild checks the documents written since
// its last such run and those whose days move, not the whole file (rebuild_since.h).
//
// Other workstations go on closing receipts while it runs (PostgreSQL; on SQLite they wait for
// it). Nothing is written from rows that changed since they were read: a document is written only
// where it still holds the values the batch read (those it works out from too), the members of the documents left so are
// worked out again with their documents locked, one member's run locks his documents first, and
// the ageing rows are locked (after the documents, as a receipt takes them) before they are
// worked out. The documents to write are locked together in key order before they are written,
// the order in which a receipt and a credit note lock theirs: a receipt meanwhile waits for the
// rebuild, or the rebuild for it. A run that is broken off by the server all the same runs again.
#include <QDate>
#include <QSqlDatabase>

#include "platform/core/progress.h"

namespace rz::members::accounts {

// The batch for one member's documents and ageing row (created when missing), as the member
// year-end jobs run it after changing documents; the other members' rows are not read or written.
// Runs in the caller's transaction or its own.
void actualSaldosMember(const QSqlDatabase &db, const QDate &workingDate, int socio);

// The rebuild screen's run: an ageing row (all zeros) for every member of the member file that
// has none, then the batch; one transaction. `progress` counts its statements; `stop` is asked
// between them (and, on SQLite, while one runs): a stop rolls the whole rebuild back and throws
// Stopped, every row as it was.
void rebuildAllAgeing(const QSqlDatabase &db, const QDate &workingDate, const Progress &progress = {},
                      const StopAsked &stop = {});

} // namespace rz::members::accounts
