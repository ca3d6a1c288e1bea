#include "ageing_update.h"

#include "platform/core/db.h"
#include "treasury/accounts/rules/ageing/ageing.h"

namespace rz::treasury::accounts {

TGTSF900::TGTSF900(QWidget *parent)
    : AgeingUpdateScreen({QStringLiteral("TGTSF900"), tr("Reactualização de Saldos  p/ Idades"), tr("Iniciar Processamento"),
                          QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Actualizacao Saldos p/ Idades")},
                         parent)
{
}

void TGTSF900::setLanguage()
{
    setWindowTitle(tr("Act. Saldos Idades"));
}

void TGTSF900::rebuild(const QDate &date)
{
    updateAgeingBalances(db::club(), date);
}

} // namespace rz::treasury::accounts
