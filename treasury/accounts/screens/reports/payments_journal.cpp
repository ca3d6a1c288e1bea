/*
 * Fixes the shared journal screen to the payments kind and gives it its object name, its window
 * title and the three title lines that exportSheet passes on.
 */
#include "treasury/accounts/screens/reports/payments_journal.h"

#include "platform/core/session.h"

namespace rz::treasury::accounts {

PaymentsJournalScreen::PaymentsJournalScreen(QWidget *parent) : CurrentAccountJournal(JournalKind::Payments, parent)
{
    setObjectName(QLatin1String(formCode));
}

void PaymentsJournalScreen::setLanguage()
{
    setWindowTitle(tr("Diário de Pagamentos"));
}

QStringList PaymentsJournalScreen::sheetTitles() const
{
    return {session::NomeEmpresa, QStringLiteral("BDE Alias: Rudezo "), tr("Diário de Pagamentos")};
}

} // namespace rz::treasury::accounts
