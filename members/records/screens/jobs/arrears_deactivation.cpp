// Deactivation of members whose account is in arrears.
#include "members/records/rules/jobs/arrears_job.h"
#include "platform/core/db.h"
#include "yearend_job_screen.h"

namespace rz::members {

namespace {
YearEndJobScreen::Spec spec()
{
    YearEndJobScreen::Spec s;
    s.caption = TFACF1069::tr("Desactivação de Sócios ");
    s.columns = {{QStringLiteral("SOCIONRO"), TFACF1069::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), TFACF1069::tr("Nome de Sócio")},
                 {QStringLiteral("NRDIAS"), TFACF1069::tr("NºDias"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("VALOR_ATRASO"), TFACF1069::tr("Valor"), Qt::AlignRight | Qt::AlignVCenter, 2}};
    s.question = TFACF1069::tr("Confirma a desactivação dos sócios seleccionados ?");
    return s;
}
} // namespace

TFACF1069::TFACF1069(QWidget *parent)
    : YearEndJobScreen(parent, QStringLiteral("TFACF1069"), std::make_unique<ArrearsJob>(db::club(), JobContext::fromSession()), spec())
{
}

QString TFACF1069::observation() const
{
    return tr("Desactivação de sócios com c/corrente em atraso há mais de %1 dias").arg(static_cast<ArrearsJob *>(job())->maxDays());
}

} // namespace rz::members
