// Deactivation of members' children past the age limit.
#include "members/records/rules/jobs/children_job.h"
#include "platform/core/db.h"
#include "yearend_job_screen.h"

namespace rz::members {

namespace {
// Describes the window, the work grid and the anomaly grid for the base class, which appends the
// tick column itself.
YearEndJobScreen::Spec childrenAgeLimitSpec()
{
    YearEndJobScreen::Spec s;
    s.caption = ChildrenAgeLimitScreen::tr("Desactivação de filhos de sócios em idade limite");
    // The base class fixes the window to this size, so the user cannot resize it.
    s.size = {776, 545};
    // The date label is still created and filled by the base class, but stays hidden.
    s.showDate = false;
    s.columns = {{QStringLiteral("SOCIONRO"), ChildrenAgeLimitScreen::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), ChildrenAgeLimitScreen::tr("Nome de Filho")},
                 {QStringLiteral("DATANASC"), ChildrenAgeLimitScreen::tr("Data Nasc.")},
                 {QStringLiteral("IDADE"), ChildrenAgeLimitScreen::tr("Idade"), Qt::AlignRight | Qt::AlignVCenter}};
    // The anomaly texts and columns take effect only when the job supplies an anomaly statement.
    // While it reports anomalies, the base class shows these rows and does not build the work
    // list.
    s.anomalyText = ChildrenAgeLimitScreen::tr("Filhos de Sócios sem Data de Nascimento Definida");
    s.anomalyColumns = {{QStringLiteral("CODIGO"), ChildrenAgeLimitScreen::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                        {QStringLiteral("NOME"), ChildrenAgeLimitScreen::tr("Nome")},
                        {QStringLiteral("TIPO"), ChildrenAgeLimitScreen::tr("Tipo")},
                        {QStringLiteral("DETAIL"), ChildrenAgeLimitScreen::tr("Nº"), Qt::AlignRight | Qt::AlignVCenter}};
    s.excelTitle2 = ChildrenAgeLimitScreen::tr("Anomalias em filhos de Sócios");
    s.excelTitle3 = ChildrenAgeLimitScreen::tr("- sem data de nascimento definida");
    s.question = ChildrenAgeLimitScreen::tr("Confirma a desactivação dos filhos de sócios seleccionados ?");
    return s;
}
} // namespace

// The job is created here and owned by the base class from then on.
ChildrenAgeLimitScreen::ChildrenAgeLimitScreen(QWidget *parent)
    : YearEndJobScreen(parent, QString::fromLatin1(formCode), std::make_unique<ChildrenJob>(db::club(), JobContext::fromSession()), childrenAgeLimitSpec())
{
}

QString ChildrenAgeLimitScreen::observation() const
{
    // The constructor passes a ChildrenJob, so this cast is valid. %1 receives the age limit held
    // by the job.
    return tr("Desactivação de filhos de sócios com idade superior a  %1 Anos").arg(static_cast<ChildrenJob *>(job())->ageLimit());
}

} // namespace rz::members
