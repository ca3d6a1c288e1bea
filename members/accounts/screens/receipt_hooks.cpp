/*
 * Holds two replaceable callbacks, a penalty check and a receipt print, in function-local statics
 * built at first use; both start empty, so callers test them before calling.
 */
#include "receipt_hooks.h"

namespace rz::members::accounts {

namespace {
PenaltyCheck &penalty()
{
    static PenaltyCheck f;
    return f;
}
ReceiptPrint &print()
{
    static ReceiptPrint f;
    return f;
}
} // namespace

void setPenaltyCheck(PenaltyCheck check) { penalty() = std::move(check); }
const PenaltyCheck &penaltyCheck() { return penalty(); }
void setReceiptPrint(ReceiptPrint p) { print() = std::move(p); }
const ReceiptPrint &receiptPrint() { return print(); }

} // namespace rz::members::accounts
