// Reactivation of suspended members.
#include "members/records/rules/jobs/reactivation_job.h"
#include "platform/core/db.h"
#include "yearend_job_screen.h"

namespace rz::members {

namespace {
// Describes the reactivation list and its anomalies for the base class. The columns must name
// fields that the job's statements return, since the grid reads its values by field name.
YearEndJobScreen::Spec reactivationSpec()
{
    YearEndJobScreen::Spec s;
    s.caption = ReactivationScreen::tr("Reactivação de Sócios Suspensos");
    // The limit date and the amount in arrears stand beside each member, so the user can weigh
    // them before ticking the row.
    s.columns = {{QStringLiteral("SOCIONRO"), ReactivationScreen::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), ReactivationScreen::tr("Nome de Sócio")},
                 {QStringLiteral("DT_LIMITE"), ReactivationScreen::tr("Data Limite")},
                 {QStringLiteral("VALOR_ATRASO"), ReactivationScreen::tr("Valor em Atraso"), Qt::AlignRight | Qt::AlignVCenter, 2}};
    s.anomalyText = ReactivationScreen::tr("Datas de Situação ou Datas Limite não definidas correctamente no agregado familiar");
    // An anomaly can concern any person of the household, so TIPO and DETAIL accompany the member
    // number. The situation and its two dates are listed because they are what has to be compared
    // and corrected.
    s.anomalyColumns = {{QStringLiteral("CODIGO"), ReactivationScreen::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                        {QStringLiteral("NOME"), ReactivationScreen::tr("Nome")},
                        {QStringLiteral("TIPO"), ReactivationScreen::tr("Tipo")},
                        {QStringLiteral("DETAIL"), ReactivationScreen::tr("Nº"), Qt::AlignRight | Qt::AlignVCenter},
                        {QStringLiteral("SITUACAO"), ReactivationScreen::tr("Situação")},
                        {QStringLiteral("DATASIT"), ReactivationScreen::tr("Data Situação")},
                        {QStringLiteral("SIT_DTLIMITE"), ReactivationScreen::tr("Data Limite")}};
    s.excelTitle2 = ReactivationScreen::tr("Anomalias Sócios Suspensos");
    s.excelTitle3 = ReactivationScreen::tr("Datas de situação/limite não definidas ou diferentes no agregado familiar");
    // The base class asks this once at least one row is ticked, with No as the answer to Enter.
    s.question = ReactivationScreen::tr("Confirma o termo de suspensão para os sócios seleccionados ?");
    return s;
}
} // namespace

// The job is handed over to the base class together with the session's context, which carries the
// user and the working date.
ReactivationScreen::ReactivationScreen(QWidget *parent)
    : YearEndJobScreen(parent, QString::fromLatin1(formCode), std::make_unique<ReactivationJob>(db::club(), JobContext::fromSession()), reactivationSpec())
{
}

QString ReactivationScreen::observation() const
{
    // The base class fetches this text from start(), not from its constructor, so the override is
    // in place by then.
    return tr("Reactivação de Sócios Suspensos");
}

} // namespace rz::members
