// CustomerRegisterScreen: the customer current-account register.
#include <QWidget>

#include "treasury/accounts/screens/registers/register_form.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

// build() is called here and not by the base constructor, because it uses the captions and table
// buttons overridden below, which are not reachable while RegisterForm is still being constructed.
CustomerRegisterScreen::CustomerRegisterScreen(QWidget *parent) : RegisterForm(Side::Customer, parent)
{
    setObjectName(QLatin1String(formCode));
    build();
}

void CustomerRegisterScreen::setLanguage()
{
    setWindowTitle(tr("Registo de C/Corrente"));
}

QString CustomerRegisterScreen::partyCaption() const { return tr("Cliente Nrº : "); }
QString CustomerRegisterScreen::newPartyCaption() const { return tr("Novo Cliente"); }
QString CustomerRegisterScreen::partyMissingMessage() const { return tr("Cliente Inexistente ..."); }
QString CustomerRegisterScreen::grantChapter() const { return QStringLiteral("RerAre C/C - Clientes"); }

// The order must match the cells loadParty appends; the series cell is added for customers only.
QStringList CustomerRegisterScreen::gridCaptions() const
{
    return {tr("Documento"), tr("Série"), tr("Número"), tr("Dat.Emi."), tr("Data Venc."), tr("Valor (Nac)")};
}

// The last argument of each button is chapter and program joined by a bar, which readGrants splits
// to decide whether the button is enabled.
void CustomerRegisterScreen::addTableButtons(QWidget *row)
{
    tableButton(row, tr("Tipos de Documentos C/C"), tr("Tipos de Documentos C/C"), QLatin1String(forms::customerDocumentTypes),
                QStringLiteral("RerAre - Tabelas|Tipos de Documentos C/C"));
    tableButton(row, tr("Cond.Pagamento"), tr("Condições de Pagamento"), QLatin1String(forms::paymentConditions),
                QStringLiteral("RerAre - Tabelas|Condicoes de Pagamento"));
}

} // namespace rz::treasury::accounts
