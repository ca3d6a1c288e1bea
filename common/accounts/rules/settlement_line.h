#pragma once
// The arithmetic of one settlement line, the same for every current account (member documents,
// customer receipts, supplier payment advices): what a line leaves open on its document and how
// much discount the document may still receive after it.
//
// The open amount after a line is the open amount before it less the payment and the discount;
// the discount still allowed is the one allowed before less the discount taken. Both are rounded
// to two decimals; a line that pays more than was open leaves the document at 0 with no discount
// left. Sums are kept in four-decimal fixed point (Money4), each step rounded to cents.
#include <QList>

#include "platform/core/money.h"

namespace rz::accounts {

// An amount rounded to two decimals, kept in fixed point.
Money4 rounded(Money4 v);

struct ChainedLine {
    Money4 apagar;       // open after the line, never below 0
    Money4 adescontar;   // discount still allowed after the line
};

// The line after `openBefore` / `allowedBefore` (the document's, or the previous line's APAGAR and
// ADESCONTAR) for a payment and a discount.
ChainedLine chainLine(Money4 openBefore, Money4 allowedBefore, Money4 paid, Money4 discount);

// A value received up front and spread over documents one payment at a time. Every amount is
// taken in cents (rounded half away from zero).
Money4 inCents(Money4 amount);
// The sum of the payments spread.
Money4 spreadOf(const QList<Money4> &payments);
// What is left of the value once the payments are spread: below 0 when they exceed it.
Money4 leftToSpread(Money4 value, const QList<Money4> &payments);
// What a document still has open after the payments this settlement put on it.
Money4 openAfter(Money4 open, const QList<Money4> &paidOnIt);

} // namespace rz::accounts
