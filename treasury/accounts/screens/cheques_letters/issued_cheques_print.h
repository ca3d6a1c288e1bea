#pragma once
// TGTSFPR058 (full) and TGTSFPR058A (short): the issued-cheques list as the screen shows it, with
// the selection in the page header and the total of the cheques.
#include <memory>

#include "treasury/accounts/rules/cheques_letters/cheques.h"

namespace rz {
class Dataset;
}
namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

// shortList: only the date, cheque number and amount, nearer the middle of the page.
std::unique_ptr<rz::report::Report> issuedChequesForm(Dataset &list, const IssuedChequeSelection &sel, bool shortList);

} // namespace rz::treasury::accounts
