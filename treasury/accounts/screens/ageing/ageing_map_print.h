#pragma once
// TGTSFPR045 / TGTSFPR075 "Mapa de Saldos por Idades": one line per party with its responsibility
// and its eight amounts, the column totals at the end. For the spreadsheet only the column
// header and the lines are laid out.
#include <memory>

#include "treasury/accounts/rules/ageing/ageing_maps.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

std::unique_ptr<rz::report::Report> ageingMapReport(const AgeingMapSelection &s, const AgeingMapData &data, bool withoutResponsibility,
                                                     bool spreadsheet);

} // namespace rz::treasury::accounts
