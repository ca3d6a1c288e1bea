// Deactivation of members whose account is in arrears.
#include "members/records/rules/jobs/arrears_job.h"
#include "platform/core/db.h"
#include "yearend_job_screen.h"

namespace rz::members {

namespace {
// A free function, because its result is needed as a constructor argument before the screen
// exists. The "Processa ?" column is not listed, as the base class appends it to these columns.
YearEndJobScreen::Spec spec()
{
    YearEndJobScreen::Spec s;
    s.caption = ArrearsDeactivationScreen::tr("Desactivação de Sócios ");
    s.columns = {{QStringLiteral("SOCIONRO"), ArrearsDeactivationScreen::tr("Sócio Nr."), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), ArrearsDeactivationScreen::tr("Nome de Sócio")},
                 {QStringLiteral("NRDIAS"), ArrearsDeactivationScreen::tr("NºDias"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("VALOR_ATRASO"), ArrearsDeactivationScreen::tr("Valor"), Qt::AlignRight | Qt::AlignVCenter, 2}};
    s.question = ArrearsDeactivationScreen::tr("Confirma a desactivação dos sócios seleccionados ?");
    return s;
}
} // namespace

// The base class takes ownership of the job, which works on the club database with the context of
// the current session.
ArrearsDeactivationScreen::ArrearsDeactivationScreen(QWidget *parent)
    : YearEndJobScreen(parent, QString::fromLatin1(formCode), std::make_unique<ArrearsJob>(db::club(), JobContext::fromSession()), spec())
{
}

QString ArrearsDeactivationScreen::observation() const
{
    // The cast holds because the constructor hands the base class an ArrearsJob. The days shown
    // come from the job itself, so the text follows the limit it uses.
    return tr("Desactivação de sócios com c/corrente em atraso há mais de %1 dias").arg(static_cast<ArrearsJob *>(job())->maxDays());
}

} // namespace rz::members
