// TGTSF010: the customer current-account register.
#include <QWidget>

#include "treasury/accounts/screens/registers/register_form.h"

namespace rz::treasury::accounts {

TGTSF010::TGTSF010(QWidget *parent) : RegisterForm(Side::Customer, parent)
{
    setObjectName(QStringLiteral("TGTSF010"));
    build();
}

void TGTSF010::setLanguage()
{
    setWindowTitle(tr("Registo de C/Corrente"));
}

QString TGTSF010::partyCaption() const { return tr("Cliente Nrº : "); }
QString TGTSF010::newPartyCaption() const { return tr("Novo Cliente"); }
QString TGTSF010::partyMissingMessage() const { return tr("Cliente Inexistente ..."); }
QString TGTSF010::grantChapter() const { return QStringLiteral("RerAre C/C - Clientes"); }

QStringList TGTSF010::gridCaptions() const
{
    return {tr("Documento"), tr("Série"), tr("Número"), tr("Dat.Emi."), tr("Data Venc."), tr("Valor (Nac)")};
}

void TGTSF010::addTableButtons(QWidget *row)
{
    tableButton(row, tr("Tipos de Documentos C/C"), tr("Tipos de Documentos C/C"), QStringLiteral("TFACF1014"),
                QStringLiteral("RerAre - Tabelas|Tipos de Documentos C/C"));
    tableButton(row, tr("Cond.Pagamento"), tr("Condições de Pagamento"), QStringLiteral("TFACF003A"),
                QStringLiteral("RerAre - Tabelas|Condicoes de Pagamento"));
}

} // namespace rz::treasury::accounts
