#pragma once
// TGTSFPR041A / TGTSFPR071A, the accounting statement: per party its previous balance, its
// documents and settlements as debits and credits with the running balance, and the totals.
#include <memory>

#include "treasury/accounts/rules/reports/statements.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

std::unique_ptr<rz::report::Report> accountingStatementReport(const StatementSelection &s, const QVector<AccountingStatement> &data);

} // namespace rz::treasury::accounts
