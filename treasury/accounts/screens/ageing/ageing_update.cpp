/*
 * Supplies the titles, the rights keys and the actual work for the shared ageing update screen,
 * whose two rebuild hooks both end in updateAgeingBalances().
 */
#include "ageing_update.h"

#include "platform/core/db.h"
#include "treasury/accounts/rules/ageing/ageing.h"

namespace rz::treasury::accounts {

PartyAgeingUpdateScreen::PartyAgeingUpdateScreen(QWidget *parent)
    : AgeingUpdateScreen({QLatin1String(formCode), tr("Reactualização de Saldos  p/ Idades"), tr("Iniciar Processamento"),
                          QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Actualizacao Saldos p/ Idades"), true},
                         parent)
{
}

void PartyAgeingUpdateScreen::setLanguage()
{
    setWindowTitle(tr("Act. Saldos Idades"));
}

// Runs to the end without reporting progress or offering a stop.
void PartyAgeingUpdateScreen::rebuild(const QDate &date)
{
    updateAgeingBalances(db::club(), date);
}

// Does the same work as rebuild(), but hands over the callbacks through which the update reports
// its progress and asks whether to stop.
void PartyAgeingUpdateScreen::rebuildWatched(const QDate &date, const Progress &progress, const StopAsked &stop)
{
    updateAgeingBalances(db::club(), date, progress, stop);
}

} // namespace rz::treasury::accounts
