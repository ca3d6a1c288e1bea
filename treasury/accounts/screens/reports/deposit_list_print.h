#pragma once
// TGTSFPR047 "Relação de Depósitos Bancários" (the slips of a period by bank with each bank's
// total and the grand total) and TGTSFPR047A "Emissão de Depósitos" (the slips as taken to the
// bank, with the bank's account number and the documents).
#include <memory>

#include "treasury/accounts/rules/reports/deposit_lists.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

std::unique_ptr<rz::report::Report> depositListReport(const DepositSelection &s, const DepositList &list);
std::unique_ptr<rz::report::Report> depositSlipsReport(const QVector<DepositSlip> &slips);

} // namespace rz::treasury::accounts
