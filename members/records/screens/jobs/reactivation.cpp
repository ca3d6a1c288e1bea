// Reactivation of suspended members.
#include "members/records/rules/jobs/reactivation_job.h"
#include "platform/core/db.h"
#include "yearend_job_screen.h"

namespace rz::members {

namespace {
YearEndJobScreen::Spec spec()
{
    YearEndJobScreen::Spec s;
    s.caption = TFACF1078::tr("Reactivação de Sócios Suspensos");
    s.columns = {{QStringLiteral("SOCIONRO"), TFACF1078::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), TFACF1078::tr("Nome de Sócio")},
                 {QStringLiteral("DT_LIMITE"), TFACF1078::tr("Data Limite")},
                 {QStringLiteral("VALOR_ATRASO"), TFACF1078::tr("Valor em Atraso"), Qt::AlignRight | Qt::AlignVCenter, 2}};
    s.anomalyText = TFACF1078::tr("Datas de Situação ou Datas Limite não definidas correctamente no agregado familiar");
    s.anomalyColumns = {{QStringLiteral("CODIGO"), TFACF1078::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                        {QStringLiteral("NOME"), TFACF1078::tr("Nome")},
                        {QStringLiteral("TIPO"), TFACF1078::tr("Tipo")},
                        {QStringLiteral("DETAIL"), TFACF1078::tr("Nº"), Qt::AlignRight | Qt::AlignVCenter},
                        {QStringLiteral("SITUACAO"), TFACF1078::tr("Situação")},
                        {QStringLiteral("DATASIT"), TFACF1078::tr("Data Situação")},
                        {QStringLiteral("SIT_DTLIMITE"), TFACF1078::tr("Data Limite")}};
    s.excelTitle2 = TFACF1078::tr("Anomalias Sócios Suspensos");
    s.excelTitle3 = TFACF1078::tr("Datas de situação/limite não definidas ou diferentes no agregado familiar");
    s.question = TFACF1078::tr("Confirma o termo de suspensão para os sócios seleccionados ?");
    return s;
}
} // namespace

TFACF1078::TFACF1078(QWidget *parent)
    : YearEndJobScreen(parent, QStringLiteral("TFACF1078"), std::make_unique<ReactivationJob>(db::club(), JobContext::fromSession()), spec())
{
}

QString TFACF1078::observation() const
{
    return tr("Reactivação de Sócios Suspensos");
}

} // namespace rz::members
