/*
 * Registers an advance paid to a supplier: the constructor describes the supplier side to the base
 * form, and the overrides check the fields and keep the accepted values in advance_. The type
 * comes before the bank, whose check depends on the payment kind of the type. Checks return an
 * empty text to accept or a message to refuse. writeAdvance adds the document, its dates and the
 * observations, then saves through SupplierAdvances, and saved() confirms it to the user.
 */
#include "treasury/advances/screens/supplier_advances.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/tables/rules/reference_tables.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

using accounts::NumberRefusal;
using accounts::SettlementError;
using ui::Messages;

SupplierAdvancesScreen::SupplierAdvancesScreen(QWidget *parent) : AdvanceScreen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(tr("Registo de Adiantamentos"));
    // Made before build(side), which receives it as the button beside the settlement type.
    liquidacao_ = new QPushButton(QStringLiteral("..."), this);
    liquidacao_->setObjectName(QStringLiteral("BotLiquidacao"));
    liquidacao_->setToolTip(tr("Documentos Liquidação"));
    liquidacao_->setAutoDefault(false);
    // The button takes focus by click only, so Tab passes from field to field, and moving to it
    // does not set off the check of the field being left: the types' table can be opened while the
    // type typed is still wrong.
    liquidacao_->setFocusPolicy(Qt::ClickFocus);
    skipChecksOnFocus(liquidacao_);
    connect(liquidacao_, &QPushButton::clicked, this, [this] { shell::openScreen(QLatin1String(forms::supplierSettlementTypes), this); });
    AdvanceScreenSide side;
    side.series = accounts::NumberSeries::Advices;
    side.dateName = "Edit_DatAviso";
    side.numberName = "Edit_AvisoPag";
    side.partyName = "Edit_FrnNro";
    side.partyLabelName = "Label_Fornecedor";
    side.numberCaption = tr("Aviso Pagamento Nº : ");
    side.partyCaption = tr("Fornecedor Nrº : ");
    side.partyKind = commercial::PartyKind::Supplier;
    side.settlementTypes = tables::reftables::settlementTypeLookupSql(true);
    side.typeButton = liquidacao_;
    side.size = QSize(760, 480);
    build(side);
}

// The types' button follows the user's right to the payment types' table.
void SupplierAdvancesScreen::readGrants()
{
    liquidacao_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Tipos de Pagamentos")).acederNotN);
    rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Frn.adiantamentos"), QStringLiteral("Registo de Adiantamentos"));
}

// A whole new record, so nothing of the previous advance remains; only the date is proposed.
void SupplierAdvancesScreen::resetAdvance()
{
    advance_ = SupplierAdvance();
    advance_.datemi = session::DataTrabalho;
}

std::optional<AdvanceParameters> SupplierAdvancesScreen::readParameters(QString *refusal) const
{
    return SupplierAdvances::parameters(db::club(), session::AnoTrabalho, refusal);
}

void SupplierAdvancesScreen::checkingDate()
{
    terminar_->setEnabled(false);
}

// A blank date gets the same message as one out of range.
QString SupplierAdvancesScreen::blankDateMessage() const
{
    return dateRangeMessage();
}

QString SupplierAdvancesScreen::numberRefusal(NumberRefusal kind, const QString &typed) const
{
    if (kind == NumberRefusal::Exists)
        return tr("O Aviso de Pagamento nº %1 Já existe !!!").arg(typed);
    return tr("Nº de Aviso de Pagamento inválido !!!");
}

QString SupplierAdvancesScreen::checkParty()
{
    nome_->clear();
    QString nome;
    const QString refused =
        SupplierAdvances(db::club(), session::DataTrabalho, params_.banks).checkSupplier(party_->text(), &advance_.fornecedor, &nome);
    if (!refused.isEmpty())
        return refused;
    nome_->setText(nome);
    return {};
}

// Unlike the customer screen, a new type proposes no bank here.
QString SupplierAdvancesScreen::checkType()
{
    tipDocDesc_->clear();
    const QString refused = SupplierAdvances(db::club(), session::DataTrabalho, params_.banks).checkSettlementType(tipDoc_->text(), &advance_.tipo);
    if (!refused.isEmpty())
        return refused;
    tipDocDesc_->setText(advance_.tipo.descricao);
    return {};
}

// Needs the type accepted before, as its tipopag is passed to the rule. The bank is set to 0
// first, ahead of the rule call that fills it.
QString SupplierAdvancesScreen::checkBank()
{
    advance_.banco = 0;
    nomeBanco_->clear();
    QString nome;
    const QString refused =
        SupplierAdvances(db::club(), session::DataTrabalho, params_.banks).checkBank(advance_.tipo.tipopag, banco_->text(), &advance_.banco, &nome);
    if (!refused.isEmpty())
        return refused;
    nomeBanco_->setText(nome);
    return {};
}

// Only a SettlementError is turned into a refusal text; other exceptions pass through to the
// caller.
QString SupplierAdvancesScreen::writeAdvance()
{
    advance_.nrochq = docLiq_->text().trimmed();
    advance_.liqdocdat = parseData(datDocLiq_->text());
    advance_.datvencliq = parseData(datVencLiq_->text());
    advance_.observ1 = obs1_->text();
    advance_.observ2 = obs2_->text();
    try {
        SupplierAdvances(db::club(), session::DataTrabalho, params_.banks).save(advance_);
    } catch (const SettlementError &e) {
        return e.message;
    }
    return {};
}

void SupplierAdvancesScreen::saved()
{
    Messages::info(this, tr("Liquidação Efectuada !!"));
}

} // namespace rz::treasury::advances
