// Credit-note printing: the selection screen and the print run of the notes it lists.
#include "credit_note_print.h"

#include <QCoreApplication>

namespace rz::members::accounts {

bool printCreditNotes(QWidget *parent, const QList<NoteKey> &notes, const QStringList &vias)
{
    QList<int> numbers;
    for (const NoteKey &k : notes)
        numbers << k.docnro;
    const QueuedCopies run{QStringLiteral("TFACF1081"),
                           QCoreApplication::translate("rz::members::accounts::TFACF1081", "Emissão de Notas de Crédito"),
                           CopyKind::CreditNote,
                           [notes](const QSqlDatabase &db, const QList<QueuedCopy> &queue) { return CreditNotePrint::copies(db, queue, notes); },
                           [notes](const QSqlDatabase &db, const QList<QueuedCopy> &queue) {
                               if (!queue.isEmpty())
                                   CreditNotePrint::markPrinted(db, notes);
                           }};
    return printQueuedCopies(parent, run, numbers, vias);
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

void TFACF1081::printSelected(const QStringList &vias)
{
    printCreditNotes(this, CreditNotePrint::select(db::club(), sel_), vias);
}

} // namespace rz::members::accounts
