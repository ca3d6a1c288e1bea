#pragma once
// The screens of the member code tables and the current-account document types. Each function
// creates its screen (not shown); the menu opens it modally. They are reference-table screens
// (common/tables/screens), whose names the member screens use as their own.
#include "common/tables/screens/reference_table_forms.h"
#include "members/tables/rules/table_rules.h"

namespace rz::members {

using namespace rz::tables;

RefTableScreen *createTFACF1001(QWidget *parent);   // categories
RefTableScreen *createTFACF1002(QWidget *parent);   // admission modes
RefTableScreen *createTFACF1003(QWidget *parent);   // situations
RefTableScreen *createTFACF1004(QWidget *parent);   // countries
RefTableScreen *createTFACF1005(QWidget *parent);   // areas / zones
RefTableScreen *createTFACF1006(QWidget *parent);   // districts / provinces / states
RefTableScreen *createTFACF1007(QWidget *parent);   // postal codes
RefTableScreen *createTFACF1008(QWidget *parent);   // governing bodies
RefTableScreen *createTFACF1014(QWidget *parent);   // current-account document types

} // namespace rz::members
