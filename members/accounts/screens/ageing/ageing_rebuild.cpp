/*
 * Supplies the members' side of the shared ageing update screen: the texts and rights names it
 * works with, and the rebuild it runs for a date.
 */
#include "ageing_rebuild.h"

#include "members/accounts/rules/ageing/rebuild.h"
#include "platform/core/db.h"

namespace rz::members::accounts {

MemberAgeingRebuildScreen::MemberAgeingRebuildScreen(QWidget *parent)
    : AgeingUpdateScreen({QString::fromLatin1(formCode), tr("Actualização de Saldos por Idades"), tr("Iniciar Consulta"),
                          QStringLiteral("C/Correntes"), QStringLiteral("Actualizacao Saldos por Idades"), true},
                         parent)
{
}

void MemberAgeingRebuildScreen::setLanguage()
{
    setWindowTitle(tr("Actualização de  Saldos Idades"));
}

void MemberAgeingRebuildScreen::rebuild(const QDate &date)
{
    rebuildAllAgeing(db::club(), date);
}

// Runs the same rebuild as the plain form, but passes on the progress report and the stop
// question.
void MemberAgeingRebuildScreen::rebuildWatched(const QDate &date, const Progress &progress, const StopAsked &stop)
{
    rebuildAllAgeing(db::club(), date, progress, stop);
}

} // namespace rz::members::accounts
