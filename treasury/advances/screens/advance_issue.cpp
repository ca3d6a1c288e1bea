#include "treasury/advances/screens/advance_issue.h"

#include <QTimer>

#include "commercial/tables/rules/parties.h"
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
    try {
        if (accounts::issueCopyNames(db::club(), kind(), session::AnoTrabalho))
            return;
    } catch (const db::DbError &) {
        // Shown by the base already.
    }
    QTimer::singleShot(0, this, &QDialog::reject);
}

QString AdvanceIssueScreen::listSql(const IssueSelection &sel) const
{
    const IssueSelection s = AdvanceIssue::advancesOnly(sel);
    return kind() == IssueKind::Receipts ? ReceiptIssue::listSql(s) : AdviceIssue::listSql(s);
}

db::Params AdvanceIssueScreen::listParams(const IssueSelection &sel) const
{
    const IssueSelection s = AdvanceIssue::advancesOnly(sel);
    return kind() == IssueKind::Receipts ? ReceiptIssue::listParams(s) : AdviceIssue::listParams(s);
}

QString AdvanceIssueScreen::entityName(int code) const
{
    try {
        const auto party =
            commercial::findParty(kind() == IssueKind::Receipts ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier, code);
        return party ? party->nome.trimmed() : QString();
    } catch (const db::DbError &e) {
        ui::Messages::error(const_cast<AdvanceIssueScreen *>(this), e.message);
    }
    return {};
}

bool AdvanceIssueScreen::printRun(const IssueSelection &sel, const QStringList &vias, int)
{
    try {
        return AdvanceIssue::printRun(db::club(), kind(), session::UtilActual, sel, vias, [this](const QVector<QVariantMap> &copies) {
            auto report = advanceCopiesReport(copies, kind());
            return accounts::deliverReport(*report, IssueOutput::Preview, this);
        });
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    return false;
}

// ---- "Emissão de Recibos S/Adiantamentos" --------------------------------------------------

TGTSF023::TGTSF023(QWidget *parent)
    : AdvanceIssueScreen(IssueKind::Receipts,
                         {QStringLiteral("TGTSF023"), QStringLiteral("RerAre C/C - Cli.adiantamentos"), QStringLiteral("Emissao Recibos"),
                          tr("Cliente Nº : "), tr("Do Recibo Nº : "),
                          {{QStringLiteral("RECIBO"), tr("Recibo Nº")},
                           {QStringLiteral("DATEMI"), tr("Data Emis.")},
                           {QStringLiteral("CLIENTE"), tr("Cliente")},
                           {QStringLiteral("VALTOT"), tr("Total Recibo")},
                           {QStringLiteral("PRINTE"), tr("Prt")}}},
                         parent)
{
}

void TGTSF023::setLanguage()
{
    setWindowTitle(tr("Emissão de Recibos S/Adiantamentos"));
}

// ---- "Emissão de Avisos de Pagamento s/Adiantamentos" --------------------------------------

TGTSF061::TGTSF061(QWidget *parent)
    : AdvanceIssueScreen(IssueKind::Advices,
                         {QStringLiteral("TGTSF061"), QStringLiteral("RerAre C/C - Frn.adiantamentos"), QStringLiteral("Emissao Av.Pagamento"),
                          tr("Fornecedor Nº : "), tr("Do aviso Nº : "),
                          {{QStringLiteral("AVISOPAG"), tr("Av.Nrº")},
                           {QStringLiteral("FORNECEDOR"), tr("Fornecedor")},
                           {QStringLiteral("RETENSAO_IRS"), tr("Retensão IRS")},
                           {QStringLiteral("VALTOT"), tr("Valor")},
                           {QStringLiteral("PRINTE"), tr("Prt")}}},
                         parent)
{
}

void TGTSF061::setLanguage()
{
    setWindowTitle(tr("Emissão de Avisos de Pagamento s/Adiantamentos"));
}

} // namespace rz::treasury::advances
