/*
 * Sets up the shared conciliation form for customers, giving it the customer rule on the club
 * database at the working date and the chapter its grants are read under.
 */
#include "treasury/advances/screens/customer_conciliation.h"

#include "platform/core/db.h"
#include "platform/core/session.h"

namespace rz::treasury::advances {

CustomerConciliationScreen::CustomerConciliationScreen(QWidget *parent)
    : ConciliationForm(accounts::Side::Customer, std::make_unique<CustomerConciliation>(db::club(), session::DataTrabalho), parent)
{
    setObjectName(QLatin1String(formCode));
}

QString CustomerConciliationScreen::grantChapter() const
{
    return QStringLiteral("RerAre C/C - Cli.adiantamentos");
}

} // namespace rz::treasury::advances
