/*
 * Keeps the two hooks in function-local statics, each built empty on first use, so registration
 * functions may set them in any order; a later setting replaces the earlier.
 */
#include "receipt_hooks.h"

namespace rz::members::accounts {

namespace {
PenaltyCheck &penalty()
{
    static PenaltyCheck f;
    return f;
}
ReceiptPrintHook &print()
{
    static ReceiptPrintHook f;
    return f;
}
} // namespace

void setPenaltyCheck(PenaltyCheck check) { penalty() = std::move(check); }
const PenaltyCheck &penaltyCheck() { return penalty(); }
void setReceiptPrint(ReceiptPrintHook p) { print() = std::move(p); }
const ReceiptPrintHook &receiptPrint() { return print(); }

} // namespace rz::members::accounts
