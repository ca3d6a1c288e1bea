#pragma once
// Ageing rows of the customer and supplier current accounts (CLIVALCOB, FRNVALCOB): per entity,
// the signed open amounts of its open documents split by days overdue into the seven shared
// buckets (common/accounts/rules/ageing_buckets.h), plus PREDAT (post-dated cheques not yet
// matured) and TITULOS (bills of exchange not yet matured).
//
// One implementation serves every screen: the increments and the set-based rebuild of every row
// of both sides. Every day count and
// maturity test uses the working date given, never the server's clock; an empty bucket is 0,
// never NULL; supplier treasury forecasts ("P") are never aged; an advance counts once, through
// its advance document (a credit), whichever routine rebuilt the row.
//
// The increments run inside the caller's transaction when one is open, else in their own; the
// set-based rebuild likewise (one transaction of its own).
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "common/accounts/rules/ageing_buckets.h"
#include "platform/core/money.h"
#include "platform/core/progress.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::accounts {

using rz::accounts::Bucket;
using rz::accounts::bucketOf;
using rz::accounts::daysOverdue;

// The entity's row with every bucket 0, when it has none.
void ensureAgeingRow(const QSqlDatabase &db, Side side, int entity);

// ActSaldos, add: the signed amount goes into the bucket of `days` (a negative amount subtracts).
void addToAgeing(const QSqlDatabase &db, Side side, int entity, double days, Money4 amount);

// ActSaldos, settle: `amount` (paid plus discount, already signed by the document's side) comes off
// the bucket of the document's stored days. Every bucket and PREDAT (a missing one becomes 0) are
// then rounded to two decimals.
void settleInAgeing(const QSqlDatabase &db, Side side, int entity, double storedDays, Money4 amount);

// ActRecibo / ActPagamento: a post-dated amount onto PREDAT and a bills amount onto TITULOS.
void addPostDated(const QSqlDatabase &db, Side side, int entity, Money4 predat, Money4 titulos = Money4());

// The one rule for post-dated amounts: PREDAT holds the totals of the entity's receipts (advices)
// paid by post-dated cheque (form of payment "P") that mature on or after the working date, and
// TITULOS those paid by bills ("L"). A document's own post-dated flag moves neither. A closed
// receipt or advice adds its total (`sign` 1), its deletion takes it off (`sign` -1). An advance
// (`advance`: an advance receipt or advance advice) never touches TITULOS: it counts in the
// ageing row through its advance document's date bucket.
void settlementPostDated(const QSqlDatabase &db, Side side, int entity, const QString &tipopag, const QDate &maturity, Money4 total,
                         const QDate &workingDate, int sign, bool advance = false);
// What that rule adds for a receipt or advice of `total` (the screens show it before the close).
struct PostDatedAmounts {
    Money4 predat, titulos;
};
PostDatedAmounts postDatedAmounts(const QString &tipopag, const QDate &maturity, Money4 total, const QDate &workingDate);

// A document's part of its entity's ageing row: its signed open amount in the bucket of its stored
// days, while it is open (supplier forecasts never count; a document without days counts nowhere,
// as in the set-based rebuild).
struct AgeingShare {
    bool counted = false;
    Bucket bucket = Bucket::Deb0;
    Money4 amount;
};

// What one operation changes in one entity's row, applied by one relative increment: operations
// that touch documents take each one's share off before the change and put it back after, so that
// two workstations on one entity never overwrite each other's figures.
class AgeingChange {
public:
    void take(const AgeingShare &s) { add(s, -1); }
    void put(const AgeingShare &s) { add(s, 1); }
    void add(Bucket b, Money4 amount);
    bool empty() const;
    // No statement when nothing changes.
    void apply(const QSqlDatabase &db, Side side, int entity) const;

private:
    void add(const AgeingShare &s, int sign);
    rz::accounts::BucketAmounts buckets_{};
};

// The document's share as stored, its row locked until the transaction ends (one row at a time:
// callers lock the documents of one operation in key order, and the ageing row last). A document
// not found counts nothing.
AgeingShare lockDocumentShare(const QSqlDatabase &db, const DocumentKey &key);

// A document reopened after settlement lines were taken off it: payment count, open amount and
// paid flag from the lines it keeps (as the set-based rebuild computes them: still settled when
// the lines left cover it, as another operation's may on an advance's document), days overdue on the
// working date, signed open amount; its share `before` (read by lockDocumentShare before the lines
// went) taken off and the new one put back into `change`.
void reopenDocument(const QSqlDatabase &db, const DocumentKey &key, const QDate &workingDate, const AgeingShare &before, AgeingChange &change);

// Runs `change`, which writes the one document `key` (an update, an insert or a delete), with the
// entity's row moved by the document's share before and after, and its signed open amount
// brought in line with its open amount.
template <typename F>
void changeDocument(const QSqlDatabase &db, const DocumentKey &key, F &&change);
void changeDocumentAgeing(const QSqlDatabase &db, const DocumentKey &key, const AgeingShare &before);

// Days overdue of the open documents of one entity (0: every entity of the side) rewritten for the
// working date, each document's amount moved from the bucket of its old days to that of its new
// ones in the same transaction. Returns how many documents had their days changed.
int refreshDaysOverdue(const QSqlDatabase &db, Side side, int entity, const QDate &workingDate);

// The set-based rebuild of one side: a row for every entity (from the entity file and the
// documents), payment counts, open amounts, day counts and signed amounts of every document,
// paid flags of documents found 0 or less, then every row's buckets and PREDAT; TITULOS kept.
// `step`, when given, is called after each of its statements (it may throw to stop).
void rebuildSide(const QSqlDatabase &db, Side side, const QDate &workingDate, const std::function<void()> &step = {});
// Both sides in one transaction.
void rebuildAll(const QSqlDatabase &db, const QDate &workingDate, const std::function<void()> &step = {});
// The ageing update on request: the working year's customer and supplier parameter rows (when
// they exist) record the working date as their last update, and both sides are rebuilt; one
// transaction. `progress` counts its statements; `stop` is asked while each runs (a long one is
// broken off): a stop rolls everything back and throws Stopped.
void updateAgeingBalances(const QSqlDatabase &db, const QDate &workingDate, const Progress &progress = {}, const StopAsked &stop = {});

template <typename F>
void changeDocument(const QSqlDatabase &db, const DocumentKey &key, F &&change)
{
    const AgeingShare before = lockDocumentShare(db, key);
    change();
    changeDocumentAgeing(db, key, before);
}

} // namespace rz::treasury::accounts
