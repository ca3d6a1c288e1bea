#pragma once
// TGTSFPR041 / TGTSFPR071 "Extracto de C/Corrente": per party a page or more with its header, its
// documents with days past due and the running balance, in the history statement their
// settlement lines, and its ageing row.
#include <memory>

#include "treasury/accounts/rules/reports/statements.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

std::unique_ptr<rz::report::Report> documentStatementReport(const StatementSelection &s, const QVector<DocumentStatement> &data);

// The page header both statements carry: the title and the two date ranges.
void addStatementPageHeader(rz::report::Report &r, const StatementSelection &s);

} // namespace rz::treasury::accounts
