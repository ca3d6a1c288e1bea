/*
 * Narrows the ordinary issue screen to advances. The selection made on the base screen is
 * restricted by AdvanceIssue::advancesOnly before the list is queried, and the print run gets its
 * copies from AdvanceIssue, turns them into a report and shows it in the preview. The two concrete
 * screens only choose the kind, the texts and the window title.
 */
#include "treasury/advances/screens/advance_issue.h"

#include <QTimer>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "treasury/accounts/rules/advices/advice_print.h"
#include "treasury/accounts/screens/receipts/receipt_print.h"
#include "treasury/advances/screens/advance_print.h"

namespace rz::treasury::advances {

using accounts::AdviceIssue;
using accounts::IssueOutput;
using accounts::ReceiptIssue;

AdvanceIssueScreen::AdvanceIssueScreen(IssueKind kind, const Texts &t, QWidget *parent) : accounts::IssueScreen(kind, t, parent) {}

void AdvanceIssueScreen::openDatasets()
{
    accounts::IssueScreen::openDatasets();
    // Advance receipts need the year's copy names (the message was shown): the screen closes.
    if (kind() != IssueKind::Receipts)
        return;
    // The copy names are read again only to learn whether they exist; a database error falls
    // through to the closing below, like missing names.
    try {
        if (accounts::issueCopyNames(db::club(), kind(), session::AnoTrabalho))
            return;
    } catch (const db::DbError &) {
        // Shown by the base already.
    }
    // The zero timer puts the reject off until control is back in the event loop, since the screen
    // is still opening here.
    QTimer::singleShot(0, this, &QDialog::reject);
}

QString AdvanceIssueScreen::listSql(const IssueSelection &sel) const
{
    // listParams() must narrow the selection in the same way, so that the values bound fit the
    // placeholders of this statement.
    const IssueSelection s = AdvanceIssue::advancesOnly(sel);
    return kind() == IssueKind::Receipts ? ReceiptIssue::listSql(s) : AdviceIssue::listSql(s);
}

db::Params AdvanceIssueScreen::listParams(const IssueSelection &sel) const
{
    const IssueSelection s = AdvanceIssue::advancesOnly(sel);
    return kind() == IssueKind::Receipts ? ReceiptIssue::listParams(s) : AdviceIssue::listParams(s);
}

bool AdvanceIssueScreen::printRun(const IssueSelection &sel, const QStringList &vias, int)
{
    try {
        // The rule prepares the copies and calls back with them; what deliverReport returns goes
        // back to the rule as the outcome of the delivery. The report lives until that call ends.
        return AdvanceIssue::printRun(db::club(), kind(), session::UtilActual, sel, vias, [this](const QVector<QVariantMap> &copies) {
            auto report = advanceCopiesReport(copies, kind());
            return accounts::deliverReport(*report, IssueOutput::Preview, this);
        });
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Reached only after a database error, which counts as not printed.
    return false;
}

// ---- "Emissão de Recibos S/Adiantamentos" --------------------------------------------------

CustomerAdvanceIssueScreen::CustomerAdvanceIssueScreen(QWidget *parent)
    : AdvanceIssueScreen(IssueKind::Receipts,
                         kindTexts(IssueKind::Receipts, QLatin1String(formCode), QStringLiteral("RerAre C/C - Cli.adiantamentos"),
                                   QStringLiteral("Emissao Recibos")),
                         parent)
{
}

void CustomerAdvanceIssueScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Recibos S/Adiantamentos"));
}

// ---- "Emissão de Avisos de Pagamento s/Adiantamentos" --------------------------------------

namespace {

// The ordinary advices' texts, with the printed column captioned "Prt".
accounts::IssueScreen::Texts advanceAdviceTexts()
{
    auto t = accounts::IssueScreen::kindTexts(IssueKind::Advices, QLatin1String(SupplierAdvanceIssueScreen::formCode), QStringLiteral("RerAre C/C - Frn.adiantamentos"),
                                              QStringLiteral("Emissao Av.Pagamento"));
    // Only the caption of the last column changes, so the printed column must stay last in the
    // ordinary texts.
    t.columns.last().second = SupplierAdvanceIssueScreen::tr("Prt");
    return t;
}

} // namespace

SupplierAdvanceIssueScreen::SupplierAdvanceIssueScreen(QWidget *parent)
    : AdvanceIssueScreen(IssueKind::Advices, advanceAdviceTexts(), parent)
{
}

void SupplierAdvanceIssueScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Avisos de Pagamento s/Adiantamentos"));
}

} // namespace rz::treasury::advances
