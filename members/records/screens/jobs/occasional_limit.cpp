// Deactivation of occasional members at their limit date.
#include "members/records/rules/jobs/occasional_job.h"
#include "platform/core/db.h"
#include "yearend_job_screen.h"

namespace rz::members {

namespace {
// Describes the columns, anomaly texts and question for the base class. Size and date display are
// not set here and keep the defaults of Spec.
YearEndJobScreen::Spec occasionalLimitSpec()
{
    YearEndJobScreen::Spec s;
    s.caption = OccasionalLimitScreen::tr("Desactivação de Sócios  Eventuais");
    // NOME is the first field whose name starts with "NOME", so that column takes the width the
    // others leave.
    s.columns = {{QStringLiteral("SOCIONRO"), OccasionalLimitScreen::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), OccasionalLimitScreen::tr("Nome de Sócio")},
                 {QStringLiteral("DT_LIMITE"), OccasionalLimitScreen::tr("Data Limite")}};
    s.anomalyText = OccasionalLimitScreen::tr("Sócios Eventuais sem Data Limite definida");
    // NOMESOCIO starts with the same four letters, so here too the name column is the one that
    // stretches.
    s.anomalyColumns = {{QStringLiteral("CODIGO"), OccasionalLimitScreen::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                        {QStringLiteral("NOMESOCIO"), OccasionalLimitScreen::tr("Nome de Sócio")}};
    // Both titles go to the spreadsheet export of the anomaly grid and are not shown in the
    // window.
    s.excelTitle2 = OccasionalLimitScreen::tr("Anomalias em Sócios Eventuais");
    s.excelTitle3 = OccasionalLimitScreen::tr("- sem data limite definida");
    s.question = OccasionalLimitScreen::tr("Confirma a desactivação dos sócios seleccionados ?");
    return s;
}
} // namespace

// The base class owns the OccasionalJob and runs each of its steps.
OccasionalLimitScreen::OccasionalLimitScreen(QWidget *parent)
    : YearEndJobScreen(parent, QString::fromLatin1(formCode), std::make_unique<OccasionalJob>(db::club(), JobContext::fromSession()), occasionalLimitSpec())
{
}

QString OccasionalLimitScreen::observation() const
{
    // Unlike a text with a limit in it, this one needs nothing from the job.
    return tr("Desactivação de Sócios Eventuais");
}

} // namespace rz::members
