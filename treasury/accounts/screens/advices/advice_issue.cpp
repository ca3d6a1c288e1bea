/*
 * Prints the supplier payment advices that match a selection, on top of the common IssueScreen.
 * The base class gets its texts and the list query from here, and printRun() hands issueCopies two
 * callbacks: one selects the advices, the other builds the report from the copies and delivers it.
 */
#include "treasury/accounts/screens/advices/advice_issue.h"

#include "platform/core/session.h"
#include "platform/report/report.h"
#include "treasury/accounts/screens/advices/advice_print.h"
#include "treasury/accounts/screens/receipts/receipt_print.h"

namespace rz::treasury::accounts {

AdviceIssueScreen::AdviceIssueScreen(QWidget *parent)
    : IssueScreen(IssueKind::Advices,
                  kindTexts(IssueKind::Advices, QLatin1String(formCode), QStringLiteral("RerAre C/C - Fornecedores"),
                            QStringLiteral("Emissao Avisos Pagamento")),
                  parent)
{
}

void AdviceIssueScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Avisos de Pagamento"));
}

bool AdviceIssueScreen::printRun(const IssueSelection &sel, const QStringList &vias, int ticked)
{
    const QSqlDatabase db = db::club();
    // Both callbacks capture local variables and parameters by reference, so they are valid only
    // while this call lasts.
    return issueCopies(
        tr("Emissão de Avisos de Pagamento"), [&] { return AdviceIssue::select(db, sel); }, vias,
        [&](const QVector<QVariantMap> &copies, bool queued) {
            // Stays empty unless issueCopyNames returns true for the working year; the report is
            // then built without letterhead positions.
            std::optional<AdviceIssue::LetterheadPositions> positions;
            if (issueCopyNames(db, IssueKind::Advices, session::AnoTrabalho))
                positions = AdviceIssue::letterheadPositions(db);
            auto report = adviceCopiesReport(copies, positions);
            // A copy ticked: straight to the printer. Nothing queued (no box, or only boxes without a
            // name): the preview, as there is no paper to send.
            const IssueOutput out = ticked > 0 && queued ? IssueOutput::Printer : IssueOutput::Preview;
            return deliverReport(*report, out, this);
        });
}

} // namespace rz::treasury::accounts
