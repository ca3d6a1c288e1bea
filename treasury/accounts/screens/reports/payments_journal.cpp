#include "treasury/accounts/screens/reports/payments_journal.h"

#include "platform/core/session.h"

namespace rz::treasury::accounts {

TGTSF057::TGTSF057(QWidget *parent) : CurrentAccountJournal(JournalKind::Payments, parent)
{
    setObjectName(QStringLiteral("TGTSF057"));
}

void TGTSF057::setLanguage()
{
    setWindowTitle(tr("Diário de Pagamentos"));
}

QStringList TGTSF057::sheetTitles() const
{
    return {session::NomeEmpresa, QStringLiteral("BDE Alias: Rudezo "), tr("Diário de Pagamentos")};
}

} // namespace rz::treasury::accounts
