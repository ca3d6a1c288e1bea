// Credit-note printing: the selection screen and the print run of the notes it lists.
#include "credit_note_print.h"

#include "account_print_common.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>

namespace rz::members::accounts {

// Queues the copies, reads the queue back, builds the report from it and shows the preview. True
// means the preview reported delivery and the later steps passed too: a database error while
// marking or clearing still gives false.
bool printCreditNotes(QWidget *parent, const QList<NoteKey> &notes, const QStringList &vias)
{
    const QSqlDatabase db = db::club();
    const QString util = session::UtilActual;
    bool delivered = false;
    try {
        const PrintSettings settings = PrintSettings::read(db);
        QList<int> numbers;
        for (const NoteKey &k : notes)
            numbers << k.docnro;
        {
            // The block ends the batch before the preview opens, so its guard covers the queueing
            // alone. Leaving here when it has not started needs no clean-up, as nothing has been
            // queued yet.
            ui::Batch batch(parent, QStringLiteral("TFACF1081"));
            if (!batch.started())
                return false;
            PrintCopies::queue(db, util, numbers, vias, CopyQueue::Receipts,
                               batch.gauge(QCoreApplication::translate("rz::members::accounts::TFACF1081", "Emissão de Notas de Crédito")));
        }
        // Must name the same user, copies and queue kind as the call above, or it would not find
        // what was just queued.
        const QList<QueuedCopy> queue = PrintCopies::queued(db, util, rz::accounts::CopyQueue::Receipts, vias);
        const QVector<QVariantMap> copies = CreditNotePrint::copies(db, queue, notes);
        auto report = documentCopiesReport(CopyKind::CreditNote, copies, settings);
        delivered = previewReport(*report, parent);
        // A preview that was not delivered, or an empty queue, leaves the notes unmarked.
        if (delivered && !queue.isEmpty())
            CreditNotePrint::markPrinted(db, notes);
        // The queue is emptied whether or not the copies were delivered.
        PrintCopies::clear(db, util);
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        // The first error has been shown already; a second one from this clean-up must not escape
        // the handler.
        try {
            PrintCopies::clear(db, util);
        } catch (const db::DbError &) {
            // Left for the next run of this user, which empties the queue first.
        }
        return false;
    }
    return delivered;
}

TFACF1081::TFACF1081(QWidget *parent)
    : DocumentPrintScreen({QStringLiteral("TFACF1081"), QStringLiteral("Emissao de N/Credito"), tr("Da N/ Crédito nº : "),
                           {{QStringLiteral("DOCNRO"), tr("N/Crédito Nº")},
                            {QStringLiteral("DATEMI"), tr("Data Emis.")},
                            {QStringLiteral("SOCIONRO"), tr("Sócio")},
                            {QStringLiteral("VALDOC"), tr("Valor ")},
                            {QStringLiteral("PRINTE"), tr("Prt")}},
                           {QStringLiteral("DOCNRO"), QStringLiteral("SOCIONRO")},
                           false},
                          parent)
{
}

void TFACF1081::setLanguage()
{
    setWindowTitle(tr("Emissão de Notas de Crédito"));
}

// The selection is read in its own try block, so a failure there stops before anything is queued.
// printCreditNotes shows its own errors, which is why its result is not needed here.
void TFACF1081::printSelected(const QStringList &vias)
{
    QList<NoteKey> notes;
    try {
        notes = CreditNotePrint::select(db::club(), sel_);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    printCreditNotes(this, notes, vias);
}

} // namespace rz::members::accounts
