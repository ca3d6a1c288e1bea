#pragma once
// Business operations crossed by another workstation's. On PostgreSQL two operations that lock
// rows in different orders can wait for each other; the server then breaks one of them off (a
// deadlock, or a serialization failure), and everything that operation wrote is rolled back.
// Such an operation simply runs again: the user never sees it.
#include "db.h"

namespace rz::db {

// The server broke the transaction off to end a deadlock or a serialization failure with another
// workstation's (its kind is DbError::Locked): nothing of it holds, and the whole operation may
// run again.
bool isConflict(const DbError &e);

// Whether an operation stopped by `e` at its `attempt`-th run (from 1) runs again: only a
// conflict, a few times at most; waits a short, random, growing while first.
bool runAgainAfter(const DbError &e, int attempt);

// Runs one business operation, which opens its own transaction (Transaction, JoinedTransaction),
// and returns what it returns; when a conflict breaks it off, it runs again whole (see above).
// The operation must be whole in itself: it reads what it needs inside its transaction and keeps
// nothing from a run that failed. Inside a caller's transaction it just runs: the caller's
// operation is the one that runs again.
template <typename Operation>
auto retryOnConflict(const QSqlDatabase &db, Operation &&operation) -> decltype(operation())
{
    if (inTransaction(db))
        return operation();
    for (int attempt = 1;; ++attempt) {
        try {
            return operation();
        } catch (const DbError &e) {
            if (inTransaction(db) || !runAgainAfter(e, attempt))
                throw;
        }
    }
}

} // namespace rz::db
