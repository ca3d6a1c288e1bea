#include "treasury/accounts/screens/advices/advice_issue.h"

#include "commercial/tables/rules/parties.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "treasury/accounts/screens/advices/advice_print.h"
#include "treasury/accounts/screens/receipts/receipt_print.h"

namespace rz::treasury::accounts {

TGTSF055::TGTSF055(QWidget *parent)
    : IssueScreen(IssueKind::Advices,
                  {QStringLiteral("TGTSF055"), QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Emissao Avisos Pagamento"),
                   tr("Fornecedor Nº : "), tr("Do aviso Nº : "),
                   {{QStringLiteral("AVISOPAG"), tr("Av.Nrº")},
                    {QStringLiteral("FORNECEDOR"), tr("Fornecedor")},
                    {QStringLiteral("RETENSAO_IRS"), tr("Retensão IRS")},
                    {QStringLiteral("VALTOT"), tr("Valor")},
                    {QStringLiteral("PRINTE"), tr("Imp.")}}},
                  parent)
{
}

void TGTSF055::setLanguage()
{
    setWindowTitle(tr("Emissão de Avisos de Pagamento"));
}

QString TGTSF055::entityName(int code) const
{
    try {
        if (const auto party = commercial::findParty(commercial::PartyKind::Supplier, code))
            return party->nome;
    } catch (const db::DbError &e) {
        ui::Messages::error(const_cast<TGTSF055 *>(this), e.message);
    }
    return {};
}

bool TGTSF055::printRun(const IssueSelection &sel, const QStringList &vias, int ticked)
{
    const QSqlDatabase db = db::club();
    const QString util = session::UtilActual;
    bool delivered = false;
    try {
        {
            ui::Batch batch(this, objectName());
            if (!batch.started())
                return false;
            PrintCopies::queue(db, util, AdviceIssue::select(db, sel), vias, CopyQueue::Advices,
                               batch.gauge(tr("Emissão de Avisos de Pagamento")));
        }
        const QList<QueuedCopy> queue = PrintCopies::queued(db, util, CopyQueue::Advices);
        std::optional<AdviceIssue::LetterheadPositions> positions;
        if (issueCopyNames(db, IssueKind::Advices, session::AnoTrabalho))
            positions = AdviceIssue::letterheadPositions(db);
        auto report = adviceCopiesReport(AdviceIssue::copies(db, util, vias), positions);
        // A copy ticked: straight to the printer. Nothing queued (no box, or only boxes without a
        // name): the preview, as there is no paper to send.
        const IssueOutput out = ticked > 0 && !queue.isEmpty() ? IssueOutput::Printer : IssueOutput::Preview;
        delivered = deliverReport(*report, out, this);
        if (delivered && !queue.isEmpty())
            AdviceIssue::markPrinted(db, PrintCopies::numbers(queue));
        PrintCopies::clear(db, util, CopyQueue::Advices);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        try {
            PrintCopies::clear(db, util, CopyQueue::Advices);
        } catch (const db::DbError &) {
            // Left for the user's next run, which empties the queue first.
        }
        return false;
    }
    return delivered;
}

} // namespace rz::treasury::accounts
