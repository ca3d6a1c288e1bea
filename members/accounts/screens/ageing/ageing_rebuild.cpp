#include "ageing_rebuild.h"

#include "members/accounts/rules/ageing/rebuild.h"
#include "platform/core/db.h"

namespace rz::members::accounts {

TFACF1079::TFACF1079(QWidget *parent)
    : AgeingUpdateScreen({QStringLiteral("TFACF1079"), tr("Actualização de Saldos por Idades"), tr("Iniciar Consulta"),
                          QStringLiteral("C/Correntes"), QStringLiteral("Actualizacao Saldos por Idades"), true},
                         parent)
{
}

void TFACF1079::setLanguage()
{
    setWindowTitle(tr("Actualização de  Saldos Idades"));
}

void TFACF1079::rebuild(const QDate &date)
{
    rebuildAllAgeing(db::club(), date);
}

void TFACF1079::rebuildWatched(const QDate &date, const Progress &progress, const StopAsked &stop)
{
    rebuildAllAgeing(db::club(), date, progress, stop);
}

} // namespace rz::members::accounts
