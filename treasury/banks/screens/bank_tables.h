#pragma once
// The screens of the treasury's tables: banks and their accounts (TFACF1011), the account kinds
// (TFACF1011A), the settlement document types of customers (TFACF1012) and suppliers
// (TFACF1012A), and the movement types (TFACF1013). Each function creates its screen (not shown);
// the menu opens it modally. Apart from the banks they are reference-table screens
// (common/tables/screens).
#include "common/tables/screens/reference_table_forms.h"

namespace rz::treasury {

rz::ui::Screen *createTFACF1011(QWidget *parent);          // banks and their accounts
tables::RefTableScreen *createTFACF1011A(QWidget *parent);  // account kinds
tables::RefTableScreen *createTFACF1012(QWidget *parent);   // settlement types, customers
tables::RefTableScreen *createTFACF1012A(QWidget *parent);  // settlement types, suppliers
tables::RefTableScreen *createTFACF1013(QWidget *parent);   // treasury movement types

} // namespace rz::treasury
