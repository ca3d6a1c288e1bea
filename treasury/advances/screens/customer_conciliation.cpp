#include "treasury/advances/screens/customer_conciliation.h"

#include "platform/core/db.h"
#include "platform/core/session.h"

namespace rz::treasury::advances {

TGTSF027::TGTSF027(QWidget *parent)
    : ConciliationForm(accounts::Side::Customer, std::make_unique<CustomerConciliation>(db::club(), session::DataTrabalho), parent)
{
    setObjectName(QStringLiteral("TGTSF027"));
}

QString TGTSF027::grantChapter() const
{
    return QStringLiteral("RerAre C/C - Cli.adiantamentos");
}

} // namespace rz::treasury::advances
