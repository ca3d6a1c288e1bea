#include "money.h"

#include <QCoreApplication>

#include <cmath>

namespace rz {

namespace {
// The decimal that a double stands for, scaled by 10^decimals and rounded half away from zero.
// 15 significant digits recover the decimal the user typed or the arithmetic meant.
long double scaledRounded(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;
    const QString text = QString::number(value, 'g', 15);
    const long double exact = text.toDouble();
    long double scaled = exact;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    // Remove the representation error left after scaling before rounding.
    const long double nearest = std::roundl(scaled * 1e6L) / 1e6L;
    return nearest < 0 ? -std::floor(-nearest + 0.5L) : std::floor(nearest + 0.5L);
}
} // namespace

double roundDecimals(double value, int decimals)
{
    long double r = scaledRounded(value, decimals);
    for (int i = 0; i < decimals; ++i)
        r /= 10;
    double out = double(r);
    if (out == 0)
        out = 0;   // no negative zero
    return QString::number(out, 'f', decimals).toDouble();
}

double RoundValor(double value)
{
    return roundDecimals(value, 2);
}

Money4 Money4::fromDouble(double v)
{
    return fromUnits(std::int64_t(scaledRounded(v, 4)));
}

QString Money4::toString(int decimals) const
{
    return QString::number(roundDecimals(toDouble(), decimals), 'f', decimals);
}

bool valorInRange(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxValor;
}

QString valorRangeMessage()
{
    return QCoreApplication::translate("rz::money", "O valor não pode ser superior a %1 ... <Enter>")
        .arg(formatValor(kMaxValor));
}

double parseValor(const QString &typed, bool *ok)
{
    QString t = typed.trimmed();
    t.remove(QLatin1Char(' '));
    if (t.isEmpty()) {
        *ok = true;
        return 0;
    }
    if (t.contains(QLatin1Char(',')))
        t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

QString formatValor(double value, int decimals)
{
    // "1.234,50": thousands with dots, decimals after a comma.
    QString s = QString::number(roundDecimals(value, decimals), 'f', decimals);
    const bool neg = s.startsWith(QLatin1Char('-'));
    if (neg)
        s.remove(0, 1);
    const int dot = s.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? s : s.left(dot);
    const QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    return (neg ? QStringLiteral("-") : QString()) + whole + (frac.isEmpty() ? QString() : QLatin1Char(',') + frac);
}

} // namespace rz
