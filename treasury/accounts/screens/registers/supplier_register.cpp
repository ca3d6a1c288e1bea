// SupplierRegisterScreen: the supplier current-account register.
#include <QWidget>

#include "treasury/accounts/screens/parameters/parameter_commands.h"
#include "treasury/accounts/screens/registers/register_form.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

// build() is called here and not in RegisterForm's own constructor because, while the base is
// being constructed, virtual calls cannot reach this class's captions and table buttons.
SupplierRegisterScreen::SupplierRegisterScreen(QWidget *parent) : RegisterForm(Side::Supplier, parent)
{
    setObjectName(QLatin1String(formCode));
    build();
}

void SupplierRegisterScreen::setLanguage()
{
    setWindowTitle(tr("Registo de C/Corrente"));
}

QString SupplierRegisterScreen::partyCaption() const { return tr("Forn. Nrº : "); }
QString SupplierRegisterScreen::newPartyCaption() const { return tr("Novo Fornecedor"); }
QString SupplierRegisterScreen::partyMissingMessage() const { return tr("Fornecedor Inexistente ..."); }
// A key for looking up grants, not a caption, so it stays outside tr() and must not change with
// the interface language.
QString SupplierRegisterScreen::grantChapter() const { return QStringLiteral("RerAre C/C - Fornecedores"); }

QStringList SupplierRegisterScreen::gridCaptions() const
{
    return {tr("Docum."), tr("Número"), tr("Dat.Emi."), tr("Data Venc."), tr("Valor (Nac)")};
}

void SupplierRegisterScreen::addTableButtons(QWidget *row)
{
    // The last argument joins chapter and program with "|", the form tableButtons_ keeps for each
    // button's grant. The program part is spelt independently of the caption: "Condicoes de
    // Pagamento" has no accents although the hint shows them.
    tableButton(row, tr("Documentos C/Corrente"), tr("Documentos C/Corrente"), QLatin1String(forms::supplierDocumentTypes),
                QStringLiteral("RerAre - Tabelas|Tipos de Documentos C/C"));
    tableButton(row, tr("Cond.Pagamento"), tr("Condições de Pagamento"), QLatin1String(forms::paymentConditions),
                QStringLiteral("RerAre - Tabelas|Condicoes de Pagamento"));
    tableButton(row, tr("Fornecedores"), tr("Fornecedores"), QLatin1String(forms::suppliers), QStringLiteral("RerAre - Tabelas|Fornecedores"));
}

} // namespace rz::treasury::accounts
