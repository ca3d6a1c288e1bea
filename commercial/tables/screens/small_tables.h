#pragma once
// The small commercial tables on the reference-table screen: VAT codes, payment conditions,
// shipping methods and the three classification tables, each with its print form. Deleting a
// row that other records still use is refused, naming what uses it.
#include "commercial/tables/rules/smalltables.h"
#include "commercial/tables/rules/usage.h"
#include "members/tables/screens/reftablescreen.h"

#include <functional>
#include <memory>

namespace rz::report {
class Report;
}

namespace rz::commercial {

using rz::members::RefTableScreen;

RefTableScreen *createTFACF003(QWidget *parent);    // VAT
RefTableScreen *createTFACF003A(QWidget *parent);   // payment conditions
RefTableScreen *createTFACF017(QWidget *parent);    // shipping methods
RefTableScreen *createClassification(ClassTable table, QWidget *parent);   // TFACF013, TFACF014, TFACF015

// The print form of a small table's screen in a print order.
std::unique_ptr<rz::report::Report> smallTableReport(RefTableScreen &screen, int order);
// Tests take the print form here instead of the modal preview.
inline std::function<void(rz::report::Report &)> smallTablePreviewAnswer;

} // namespace rz::commercial
