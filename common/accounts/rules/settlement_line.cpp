/*
 * Works out, in cents, what a payment leaves open on a document and what remains of a sum spread
 * over several payments.
 */
#include "common/accounts/rules/settlement_line.h"

namespace rz::accounts {

Money4 rounded(Money4 v)
{
    return v.rounded(Rounding::cents());
}

ChainedLine chainLine(Money4 openBefore, Money4 allowedBefore, Money4 paid, Money4 discount)
{
    ChainedLine l;
    l.apagar = rounded(openBefore - rounded(paid + discount));
    l.adescontar = rounded(allowedBefore - discount);
    // Open 100.00 with 90.00 paid and 15.00 discount gives -5.00, so both amounts become 0,
    // whatever discount was still allowed.
    if (l.apagar < Money4()) {
        l.apagar = Money4();
        l.adescontar = Money4();
    }
    return l;
}

Money4 inCents(Money4 amount)
{
    return amount.rounded(Rounding::cents());
}

Money4 spreadOf(const QList<Money4> &payments)
{
    Money4 s;
    for (Money4 p : payments)
        s += inCents(p);
    return s;
}

Money4 leftToSpread(Money4 value, const QList<Money4> &payments)
{
    return inCents(value) - spreadOf(payments);
}

Money4 openAfter(Money4 open, const QList<Money4> &paidOnIt)
{
    return open - spreadOf(paidOnIt);
}

} // namespace rz::accounts
