#pragma once
// The rows the advice's supplier dialogs share (IRS withheld AdviceIrsScreen, observations AdviceObservationsScreen):
// the supplier's number, name and tax number at the top, read-only and never focused, and
// "Terminar" at the bottom right.
#include "treasury/accounts/rules/advices/irs.h"

class QFormLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace rz::treasury::accounts {

void addSupplierRows(QWidget *parent, QFormLayout *form, const SupplierInfo &s);
// The button (BotTerminar, not a default button) in a row of its own at the end of `layout`.
QPushButton *addCloseButton(QWidget *parent, QVBoxLayout *layout);

} // namespace rz::treasury::accounts
