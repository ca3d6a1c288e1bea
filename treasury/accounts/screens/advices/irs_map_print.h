#pragma once
// TGTSFPR057A "Mapa Retenção de IRS": the advices of a selection that withheld IRS, with each
// supplier's name and tax number and the totals paid and withheld.
#include <QList>
#include <functional>
#include <memory>

#include "treasury/accounts/rules/advices/irs.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

std::unique_ptr<rz::report::Report> irsMapReport(const IrsMapSelection &s, const QList<IrsMapRow> &rows);

// Tests take the print form here instead of the modal preview.
inline std::function<void(rz::report::Report &)> irsMapPreviewAnswer;

} // namespace rz::treasury::accounts
