#pragma once
// The rows the advice's supplier dialogs share (IRS withheld AdviceIrsScreen, observations AdviceObservationsScreen):
// the supplier's number, name and tax number at the top, read-only and never focused, and
// "Terminar" at the bottom right.
#include <QList>

#include "treasury/accounts/rules/advices/irs.h"

class QFormLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace rz::treasury::accounts {

void addSupplierRows(QWidget *parent, QFormLayout *form, const SupplierInfo &s);
// The button (BotTerminar, not a default button) in a row of its own at the end of `layout`; the
// pop-up menu of each of `fields` offers it too ("Terminar").
QPushButton *addCloseButton(QWidget *parent, QVBoxLayout *layout, const QList<QWidget *> &fields);

} // namespace rz::treasury::accounts
