#pragma once
// What the receipts screen calls at two moments, supplied by the screens that own the work:
// the late-payment penalties when a member is entered, and the printing of a receipt once it
// has closed. Each is empty until its owner sets it from its registration function.
#include <functional>

class QWidget;

namespace rz::members::accounts {

// Works out the member's late-payment penalties and lets the user charge them; runs with no
// transaction open, before the member's open documents are read.
using PenaltyCheck = std::function<void(QWidget *parent, int socio)>;
void setPenaltyCheck(PenaltyCheck check);
const PenaltyCheck &penaltyCheck();

// Prints (or queues the copies of) a receipt that has just closed.
using ReceiptPrintHook = std::function<void(QWidget *parent, int recibo)>;
void setReceiptPrint(ReceiptPrintHook print);
const ReceiptPrintHook &receiptPrint();

} // namespace rz::members::accounts
