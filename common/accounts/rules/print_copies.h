#pragma once
// Printing a document in its configured copies (ViasImpressao): a per-user queue table with one
// row per document and copy name (RECIBOIMPR for member receipts and credit notes), filled by a
// print run, read by the print form and emptied at the end of the run.
//
// The copy names come from the document's own settings (member receipts: PrintSettings of the
// member accounts). A run: the copy names of the settings, queue() with the documents chosen and
// the names ticked (one transaction, the user's rows of an earlier run that ended abnormally go
// first), queued() for the print form, clear() when the preview closes. Each user touches only
// the rows with his own UTIL, so two users may print at the same time.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace rz::accounts {

struct QueuedCopy {
    int numero = 0;   // RECIBO: the receipt or credit-note number
    QString via;
};

class PrintCopies {
public:
    // The copy names to print: the n-th name when it is not empty and the n-th tick is set, in
    // the order of the settings, each name once.
    static QStringList chosen(const QStringList &vias, const QList<bool> &ticks);
    // Replaces the user's queue with one row per document and copy name (a document listed twice
    // is queued once per name; no names, no rows; an empty name is a copy without a name). One
    // transaction.
    static void queue(const QSqlDatabase &db, const QString &util, const QList<int> &numbers, const QStringList &vias);
    // The user's rows in the order of the table's key (number, copy name).
    static QList<QueuedCopy> queued(const QSqlDatabase &db, const QString &util);
    // Deletes every row of the user.
    static void clear(const QSqlDatabase &db, const QString &util);
};

} // namespace rz::accounts
