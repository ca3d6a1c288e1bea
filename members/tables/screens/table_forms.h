#pragma once
// The screens of the member code tables and the current-account document types. Each function
// creates its screen (not shown); the menu opens it modally. They are reference-table screens
// (common/tables/screens), whose names the member screens use as their own.
#include "common/tables/screens/reference_table_forms.h"
#include "members/tables/rules/table_rules.h"

namespace rz::members {

using namespace rz::tables;

RefTableScreen *createCategoriesScreen(QWidget *parent);
RefTableScreen *createAdmissionModesScreen(QWidget *parent);
RefTableScreen *createSituationsScreen(QWidget *parent);
RefTableScreen *createCountriesScreen(QWidget *parent);
RefTableScreen *createGeographicAreasScreen(QWidget *parent);
RefTableScreen *createDistrictsScreen(QWidget *parent);
RefTableScreen *createPostalCodesScreen(QWidget *parent);
RefTableScreen *createGoverningBodiesScreen(QWidget *parent);
RefTableScreen *createDocumentTypesScreen(QWidget *parent);

} // namespace rz::members
