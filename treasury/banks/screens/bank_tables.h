#pragma once
// The screens of the treasury's tables: banks and their accounts (BanksScreen), the account kinds,
// the settlement document types of customers and suppliers, and the movement types. Each function
// creates its screen (not shown);
// the menu opens it modally. Apart from the banks they are reference-table screens
// (common/tables/screens).
#include "common/tables/screens/reference_table_forms.h"

namespace rz::treasury {

rz::ui::Screen *createBanksScreen(QWidget *parent);          // banks and their accounts
tables::RefTableScreen *createAccountKindsScreen(QWidget *parent);  // account kinds
tables::RefTableScreen *createCustomerSettlementTypesScreen(QWidget *parent);   // settlement types, customers
tables::RefTableScreen *createSupplierSettlementTypesScreen(QWidget *parent);  // settlement types, suppliers
tables::RefTableScreen *createMovementTypesScreen(QWidget *parent);   // treasury movement types

} // namespace rz::treasury
