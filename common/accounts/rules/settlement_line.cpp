#include "common/accounts/rules/settlement_line.h"

namespace rz::accounts {

Money4 rounded(Money4 v)
{
    return Money4::fromDouble(RoundValor(v.toDouble()));
}

ChainedLine chainLine(Money4 openBefore, Money4 allowedBefore, Money4 paid, Money4 discount)
{
    ChainedLine l;
    l.apagar = rounded(openBefore - rounded(paid + discount));
    l.adescontar = rounded(allowedBefore - discount);
    if (l.apagar < Money4()) {
        l.apagar = Money4();
        l.adescontar = Money4();
    }
    return l;
}

Money4 inCents(double amount)
{
    return Money4::fromDouble(RoundValor(amount));
}

Money4 spreadOf(const QList<double> &payments)
{
    Money4 s;
    for (double p : payments)
        s += inCents(p);
    return s;
}

Money4 leftToSpread(double value, const QList<double> &payments)
{
    return inCents(value) - spreadOf(payments);
}

Money4 openAfter(double open, const QList<double> &paidOnIt)
{
    return Money4::fromDouble(open) - spreadOf(paidOnIt);
}

} // namespace rz::accounts
