#pragma once
// The current-account parameter screens: customer and supplier parameters of the working year,
// supplier document types (with their print form) and the new-year opening of the parameters.
// Each function creates its screen (not shown).
#include <QWidget>
#include <functional>
#include <memory>

namespace rz::report {
class Report;
}
namespace rz::ui {
class Screen;
}
namespace rz::tables {
class RefTableScreen;
}

namespace rz::treasury::accounts {

void registerCurrentAccountParameterCommands();

rz::ui::Screen *createCustomerParametersScreen(QWidget *parent);   // customer parameters
rz::ui::Screen *createSupplierParametersScreen(QWidget *parent);   // supplier parameters
rz::tables::RefTableScreen *createSupplierDocumentTypesScreen(QWidget *parent);   // supplier document types
rz::ui::Screen *createNewYearOpeningScreen(QWidget *parent);   // new-year opening

// The print form TGTSFPR004 over the screen's rows.
std::unique_ptr<rz::report::Report> supplierDocumentTypesReport(rz::tables::RefTableScreen &screen);
// Tests take the print form here instead of the modal preview.
inline std::function<void(rz::report::Report &)> supplierDocumentTypesPreviewAnswer;

} // namespace rz::treasury::accounts
