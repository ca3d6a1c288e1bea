// Credit-note printing: the selection screen and the print run of the notes it lists.
#include "credit_note_print.h"

#include <QCoreApplication>

namespace rz::members::accounts {

// The queue is given plain numbers only, while the two callbacks capture their own copy of the
// notes, so the member that goes with each number is still known when the copies are built and
// when they are marked.
bool printCreditNotes(QWidget *parent, const QList<NoteKey> &notes, const QStringList &vias)
{
    QList<int> numbers;
    for (const NoteKey &k : notes)
        numbers << k.docnro;
    const QueuedCopies run{QString::fromLatin1(CreditNotePrintScreen::formCode),
                           QCoreApplication::translate("rz::members::accounts::CreditNotePrintScreen", "Emissão de Notas de Crédito"),
                           CopyKind::CreditNote,
                           [notes](const QSqlDatabase &db, const QList<QueuedCopy> &queue) { return CreditNotePrint::copies(db, queue, notes); },
                           [notes](const QSqlDatabase &db, const QList<QueuedCopy> &queue) {
                               // An empty queue means no copy was made, so the notes keep their
                               // unprinted state.
                               if (!queue.isEmpty())
                                   CreditNotePrint::markPrinted(db, notes);
                           }};
    return printQueuedCopies(parent, run, numbers, vias);
}

CreditNotePrintScreen::CreditNotePrintScreen(QWidget *parent)
    : DocumentPrintScreen({QString::fromLatin1(formCode), QStringLiteral("Emissao de N/Credito"), tr("Da N/ Crédito nº : "),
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

void CreditNotePrintScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Notas de Crédito"));
}

void CreditNotePrintScreen::printSelected(const QStringList &vias)
{
    // The notes are selected again from the database with the same sel_ that feeds listSql and
    // listParams, so a change to the selection rules must be made for the list and for this call
    // alike. The result of the run is not needed here.
    printCreditNotes(this, CreditNotePrint::select(db::club(), sel_), vias);
}

} // namespace rz::members::accounts
