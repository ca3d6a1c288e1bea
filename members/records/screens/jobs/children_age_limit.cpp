// Deactivation of members' children past the age limit.
#include "members/records/rules/jobs/children_job.h"
#include "platform/core/db.h"
#include "yearend_job_screen.h"

namespace rz::members {

namespace {
YearEndJobScreen::Spec spec()
{
    YearEndJobScreen::Spec s;
    s.caption = TFACF1076::tr("Desactivação de filhos de sócios em idade limite");
    s.size = {776, 545};
    s.showDate = false;
    s.columns = {{QStringLiteral("SOCIONRO"), TFACF1076::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), TFACF1076::tr("Nome de Filho")},
                 {QStringLiteral("DATANASC"), TFACF1076::tr("Data Nasc.")},
                 {QStringLiteral("IDADE"), TFACF1076::tr("Idade"), Qt::AlignRight | Qt::AlignVCenter}};
    s.anomalyText = TFACF1076::tr("Filhos de Sócios sem Data de Nascimento Definida");
    s.anomalyColumns = {{QStringLiteral("CODIGO"), TFACF1076::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                        {QStringLiteral("NOME"), TFACF1076::tr("Nome")},
                        {QStringLiteral("TIPO"), TFACF1076::tr("Tipo")},
                        {QStringLiteral("DETAIL"), TFACF1076::tr("Nº"), Qt::AlignRight | Qt::AlignVCenter}};
    s.excelTitle2 = TFACF1076::tr("Anomalias em filhos de Sócios");
    s.excelTitle3 = TFACF1076::tr("- sem data de nascimento definida");
    s.question = TFACF1076::tr("Confirma a desactivação dos filhos de sócios seleccionados ?");
    return s;
}
} // namespace

TFACF1076::TFACF1076(QWidget *parent)
    : YearEndJobScreen(parent, QStringLiteral("TFACF1076"), std::make_unique<ChildrenJob>(db::club(), JobContext::fromSession()), spec())
{
}

QString TFACF1076::observation() const
{
    return tr("Desactivação de filhos de sócios com idade superior a  %1 Anos").arg(static_cast<ChildrenJob *>(job())->ageLimit());
}

} // namespace rz::members
