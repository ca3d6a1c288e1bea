#pragma once
// The decimal reference the money tests compare with: plain integers (cents, or units of a stated
// power of ten) rounded half away from zero, and amounts spread over every order of magnitude.
#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

namespace rz::test {

inline constexpr qint64 kMaxCents = 99999999999;   // kMaxValor in cents

// num / den rounded half away from zero.
inline qint64 divRound(qint64 num, qint64 den)
{
    const bool neg = (num < 0) != (den < 0);
    const qint64 a = num < 0 ? -num : num, b = den < 0 ? -den : den;
    const qint64 q = a / b + ((a % b) * 2 >= b ? 1 : 0);
    return neg ? -q : q;
}

// units x 10^-decimals as the double the program keeps: the decimal text read back.
inline double decimalOf(qint64 units, int decimals)
{
    const bool neg = units < 0;
    QString digits = QString::number(neg ? -units : units).rightJustified(decimals + 1, QLatin1Char('0'));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return (neg ? QStringLiteral("-") + digits : digits).toDouble();
}

// A whole number from 0 to `max` whose count of digits is drawn first, so that every order of
// magnitude is as likely as the largest.
inline qint64 spread(QRandomGenerator &g, qint64 max)
{
    const int digits = 1 + int(g.bounded(int(QString::number(max).size())));
    qint64 top = 1;
    for (int i = 0; i < digits; ++i)
        top *= 10;
    return qint64(g.bounded(quint64(qMin(top, max + 1))));
}

} // namespace rz::test
