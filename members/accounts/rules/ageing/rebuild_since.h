#pragma once
// What the rebuild of every member checks on PostgreSQL once it has run before: the documents
// written since, not the whole file.
//
// Every row PostgreSQL stores carries the transaction that wrote it (xmin), whoever wrote it: a
// receipt, a launch, the account maintenance, a statement typed by hand. The rebuild run in a
// transaction of its own leaves a mark on the ageing table (its comment): the database, the
// oldest transaction still running when it began (every one below had ended, so the rebuild saw
// all they wrote) and its own transaction (the rows it wrote hold what it worked out). The next
// run checks only:
//  - the documents and payment lines written by any other transaction from that oldest one on
//    (a line: its document), and the credit note a written document names (NOTACRED);
//  - the credit notes left with nothing open and no document naming them any more (a document
//    that named one was deleted or renamed: a deleted row leaves nothing to find);
//  - the documents whose days overdue move on the working date: those the rebuild left open by
//    their payments (or without any), with their days not yet those of the date.
// Every other document holds what the last run worked out, and its values depend on nothing
// the date moves. Deleting payment lines without writing their document is the one change the
// mark cannot see: the account routines reopen (write) the documents whose lines they delete.
//
// A mark of another database (a backup restored, a copy), or of more than a billion
// transactions back, is not used: the whole file is checked as before; so it is under a login
// that does not own the ageing table (only its owner may comment on it), which leaves no mark.
#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

namespace rz::members::accounts {

struct RebuildMark {
    qint64 database = 0;   // the database's own number (oid)
    qint64 from = 0;       // the oldest transaction running when the run began
    qint64 own = 0;        // the run's own transaction
};

// This run's mark (taken at its start, inside its transaction) and the last run's, when usable.
struct RebuildMarks {
    RebuildMark now;
    std::optional<RebuildMark> last;
    bool canMark = false;   // the login may leave the mark (it owns the table)
};
RebuildMarks readRebuildMarks(const QSqlDatabase &db);

// The keys of the documents to check (a superset of those whose values change) as JSON arrays
// of [member, kind, number], at most `keysPerArray` keys each, in key order. `marks.last` given.
QStringList documentsToCheck(const QSqlDatabase &db, const QDate &workingDate, const RebuildMarks &marks, qsizetype keysPerArray);

// The statement that leaves the run's mark, run in its transaction (kept when it commits).
QString rebuildMarkStatement(const RebuildMark &mark);

} // namespace rz::members::accounts
