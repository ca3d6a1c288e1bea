#pragma once
// The bank screens: treasury parameters, bank movement register and its series editor, account
// statement with the deposit-slip view, reconciliation, held movements and bank position. Each
// function creates its screen (not shown); the menu opens it modally.
#include <QWidget>

namespace rz::treasury {

// Registers the screens with the menu.
void registerTreasuryBanksCommands();

QWidget *createTreasuryParametersScreen(QWidget *parent);
QWidget *createBankMovementsScreen(QWidget *parent);
QWidget *createHeldSeriesScreen(QWidget *parent, int series, bool deleteMode);
QWidget *createAccountStatementScreen(QWidget *parent);
QWidget *createDepositSlipScreen(QWidget *parent, int banco, const QDate &datdep, int depnro);
QWidget *createReconciliationScreen(QWidget *parent);
QWidget *createHeldMovementsScreen(QWidget *parent);
QWidget *createBankPositionScreen(QWidget *parent);

} // namespace rz::treasury
