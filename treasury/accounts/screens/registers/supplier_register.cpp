// TGTSF050: the supplier current-account register.
#include <QWidget>

#include "treasury/accounts/screens/registers/register_form.h"

namespace rz::treasury::accounts {

TGTSF050::TGTSF050(QWidget *parent) : RegisterForm(Side::Supplier, parent)
{
    setObjectName(QStringLiteral("TGTSF050"));
    build();
}

void TGTSF050::setLanguage()
{
    setWindowTitle(tr("Registo de C/Corrente"));
}

QString TGTSF050::partyCaption() const { return tr("Forn. Nrº : "); }
QString TGTSF050::newPartyCaption() const { return tr("Novo Fornecedor"); }
QString TGTSF050::partyMissingMessage() const { return tr("Fornecedor Inexistente ..."); }
QString TGTSF050::grantChapter() const { return QStringLiteral("RerAre C/C - Fornecedores"); }

QStringList TGTSF050::gridCaptions() const
{
    return {tr("Docum."), tr("Número"), tr("Dat.Emi."), tr("Data Venc."), tr("Valor (Nac)")};
}

void TGTSF050::addTableButtons(QWidget *row)
{
    tableButton(row, tr("Documentos C/Corrente"), tr("Documentos C/Corrente"), QStringLiteral("TGTSF004"),
                QStringLiteral("RerAre - Tabelas|Tipos de Documentos C/C"));
    tableButton(row, tr("Cond.Pagamento"), tr("Condições de Pagamento"), QStringLiteral("TFACF003A"),
                QStringLiteral("RerAre - Tabelas|Condicoes de Pagamento"));
    tableButton(row, tr("Fornecedores"), tr("Fornecedores"), QStringLiteral("TFACF033"), QStringLiteral("RerAre - Tabelas|Fornecedores"));
}

} // namespace rz::treasury::accounts
