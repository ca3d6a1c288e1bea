// Deactivation of occasional members at their limit date.
#include "members/records/rules/jobs/occasional_job.h"
#include "platform/core/db.h"
#include "yearend_job_screen.h"

namespace rz::members {

namespace {
YearEndJobScreen::Spec spec()
{
    YearEndJobScreen::Spec s;
    s.caption = TFACF1077::tr("Desactivação de Sócios  Eventuais");
    s.columns = {{QStringLiteral("SOCIONRO"), TFACF1077::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), TFACF1077::tr("Nome de Sócio")},
                 {QStringLiteral("DT_LIMITE"), TFACF1077::tr("Data Limite")}};
    s.anomalyText = TFACF1077::tr("Sócios Eventuais sem Data Limite definida");
    s.anomalyColumns = {{QStringLiteral("CODIGO"), TFACF1077::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                        {QStringLiteral("NOMESOCIO"), TFACF1077::tr("Nome de Sócio")}};
    s.excelTitle2 = TFACF1077::tr("Anomalias em Sócios Eventuais");
    s.excelTitle3 = TFACF1077::tr("- sem data limite definida");
    s.question = TFACF1077::tr("Confirma a desactivação dos sócios seleccionados ?");
    return s;
}
} // namespace

TFACF1077::TFACF1077(QWidget *parent)
    : YearEndJobScreen(parent, QStringLiteral("TFACF1077"), std::make_unique<OccasionalJob>(db::club(), JobContext::fromSession()), spec())
{
}

QString TFACF1077::observation() const
{
    return tr("Desactivação de Sócios Eventuais");
}

} // namespace rz::members
