#pragma once
// The bank screens: treasury parameters (TGTSF300), bank movement register (TGTSF303) and its
// series editor (TGTSF303CAT), account statement (TGTSF304) with the deposit-slip view
// (TGTSF304DEP), reconciliation (TGTSF305), held movements (TGTSF306) and bank position (TGTSF309).
#include <QWidget>

namespace rz::treasury {

// Registers the screens with the menu.
void registerTreasuryBanksCommands();

QWidget *createTGTSF300(QWidget *parent);
QWidget *createTGTSF303(QWidget *parent);
QWidget *createTGTSF303CAT(QWidget *parent, int series, bool deleteMode);
QWidget *createTGTSF304(QWidget *parent);
QWidget *createTGTSF304DEP(QWidget *parent, int banco, const QDate &datdep, int depnro);
QWidget *createTGTSF305(QWidget *parent);
QWidget *createTGTSF306(QWidget *parent);
QWidget *createTGTSF309(QWidget *parent);

} // namespace rz::treasury
