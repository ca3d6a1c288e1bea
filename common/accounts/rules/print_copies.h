#pragma once
// Printing a document in its configured copies: a per-user queue table with one row per
// document and copy name, filled by a print run, read by the print form and emptied at the end
// of the run. Member receipts and credit notes and customer receipts queue in RECIBOIMPR,
// supplier payment advices in AVISOIMPR.
//
// The copy names come from the document's own settings (member receipts: PrintSettings of the
// member accounts; customer receipts and supplier advices: the yearly current-account
// parameters). A run: chosen() with the copy names of the settings and the boxes ticked,
// queue() with the documents chosen (one transaction, the user's rows of an earlier run that
// ended abnormally go first), queued() for the print form, clear() when the output is done.
// Each user touches only the rows with his own UTIL, so two users may print at the same time.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include "platform/core/progress.h"

namespace rz::accounts {

struct QueuedCopy {
    int numero = 0;   // the document number (receipt, credit note or payment advice)
    QString via;
};

// The queue table a kind of document prints through.
enum class CopyQueue {
    Receipts,   // RECIBOIMPR (RECIBO, UTIL, VIA)
    Advices,    // AVISOIMPR (AVISO, UTIL, VIA)
};

class PrintCopies {
public:
    // The copy names to print: the n-th name when it is not empty and the n-th box is ticked, in
    // the order of the settings, each name once (a name configured twice prints once; a ticked
    // box without a name prints nothing).
    static QStringList chosen(const QStringList &vias, const QList<bool> &ticks);
    // How many boxes are ticked, named or not.
    static int tickedCount(const QList<bool> &ticks);
    // Replaces the user's queue with one row per document and copy name (a document listed twice
    // is queued once per name; no names, no rows; an empty name is a copy without a name). One
    // transaction. `progress` follows the documents: done after each one's copies, of all listed.
    static void queue(const QSqlDatabase &db, const QString &util, const QList<int> &numbers, const QStringList &vias,
                      CopyQueue table = CopyQueue::Receipts, const Progress &progress = {});
    // The user's rows: documents in number order, each document's copies in the order of `order`
    // (the copy names the run queued, as the settings list them: "Original" before "Duplicado");
    // names not in it come last, by name.
    static QList<QueuedCopy> queued(const QSqlDatabase &db, const QString &util, CopyQueue table = CopyQueue::Receipts,
                                    const QStringList &order = {});
    // Puts rows read from a queue joined to its documents (ordered by number) in the same order:
    // each document's copies (column VIA) as `order` lists them, the documents where they were.
    static void inCopyOrder(QVector<QVariantMap> &rows, const QString &numberColumn, const QStringList &order);
    // Deletes every row of the user.
    static void clear(const QSqlDatabase &db, const QString &util, CopyQueue table = CopyQueue::Receipts);
    // The distinct document numbers of a queue, in its order.
    static QList<int> numbers(const QList<QueuedCopy> &queue);
};

} // namespace rz::accounts
