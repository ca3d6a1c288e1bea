/*
 * Builds the one-line hints that tell the user in which program and menu to create missing set-up
 * rows, each a fixed Portuguese text looked up in the translations at the moment of the call.
 */
#include "setup_paths.h"

#include <QCoreApplication>

namespace rz::shell::setup {

namespace {
QString t(const char *s)
{
    return QCoreApplication::translate("SetupPaths", s);
}
} // namespace

QString commercialParameters(const QString &year)
{
    // The year goes in after the lookup, so the text to translate is the same for every year.
    return t("Crie os parâmetros do ano %1 em Gest.Comercial: Tabelas > Parâmetros Gerais.").arg(year);
}

QString treasuryParameters()
{
    return t("Crie os parâmetros de tesouraria em Gest.Comercial: Bancos > Parâmetros Gerais.");
}

QString joiningFeeParameters()
{
    return t("Crie a parametrização em Gestão de Sócios: Tabelas > Jóias.");
}

QString duesParameters()
{
    return t("Crie a parametrização em Gestão de Sócios: Tabelas > Quotas.");
}

QString bankAccounts()
{
    return t("Abra a conta do banco em Gestão de Sócios: Tabelas > Bancos.");
}

QString settlementTypes()
{
    return t("Veja os tipos em Gestão de Sócios: Tabelas > Tipos de Recebimentos.");
}

} // namespace rz::shell::setup
