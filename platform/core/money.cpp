#include "money.h"
#include "amounts.h"

#include "dates.h"
#include "formats.h"

#include <QCoreApplication>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// Every program and test that shows an amount links this file: the program's formats are in force
// from the moment its application object exists, before any widget or validator is made, and
// the time zone is read once from then on.
void startWithProgramFormats()
{
    rz::readTimeZoneOnce();
    rz::useProgramFormats();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(startWithProgramFormats)

namespace rz {

namespace money_detail {
namespace {
constexpr int kDigits = 15;   // significant digits of the decimal a double stands for

// |value| = mantissa x 10^exponent, the mantissa at most 15 digits with no trailing zero.
struct Decimal {
    std::int64_t mantissa = 0;
    int exponent = 0;
    bool negative = false;
};

Wide pow10(int n)
{
    static const auto table = [] {
        struct T { Wide p[39]; } t{};
        t.p[0] = 1;
        for (int i = 1; i < 39; ++i)
            t.p[i] = t.p[i - 1] * 10;
        return t;
    }();
    return table.p[n < 0 ? 0 : n > 38 ? 38 : n];
}

Decimal decimalOf(double value)
{
    Decimal d;
    if (!std::isfinite(value) || value == 0)
        return d;
    d.negative = value < 0;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, kDigits - 1);
    const char *p = buf;
    std::int64_t m = *p++ - '0';
    if (*p == '.')
        ++p;
    while (p < res.ptr && *p != 'e')
        m = m * 10 + (*p++ - '0');
    int exp = 0;
    if (p < res.ptr && *p == 'e') {
        ++p;
        const bool neg = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        while (p < res.ptr)
            exp = exp * 10 + (*p++ - '0');
        if (neg)
            exp = -exp;
    }
    exp -= kDigits - 1;
    while (m != 0 && m % 10 == 0) {
        m /= 10;
        ++exp;
    }
    d.mantissa = m;
    d.exponent = exp;
    return d;
}

// round(mantissa x 10^exponent) half away from zero (mantissa signed).
Wide roundScaled(Wide mantissa, int exponent)
{
    if (exponent >= 0)
        return exponent > 38 ? (mantissa < 0 ? -pow10(38) : pow10(38)) : mantissa * pow10(exponent);
    if (exponent < -38)
        return 0;
    const Wide div = pow10(-exponent);
    const bool neg = mantissa < 0;
    const Wide a = neg ? -mantissa : mantissa;
    Wide q = a / div;
    if ((a % div) * 2 >= div)
        ++q;
    return neg ? -q : q;
}

// num / den rounded half away from zero (den > 0).
Wide divideRounded(Wide num, Wide den)
{
    const bool neg = num < 0;
    const Wide a = neg ? -num : num;
    Wide q = a / den;
    if ((a % den) * 2 >= den)
        ++q;
    return neg ? -q : q;
}

Wide applyRounding(Wide units, int from, Rounding r)
{
    Wide v = roundUnits(units, from, r.decimals);
    if (r.then >= 0)
        v = roundUnits(v, from, r.then);
    return v;
}
} // namespace

Wide scaledUnitsByDecimal(double value, int decimals)
{
    const Decimal d = decimalOf(value);
    const Wide m = d.negative ? -Wide(d.mantissa) : Wide(d.mantissa);
    return roundScaled(m, d.exponent + decimals);
}

Wide scaledUnits(double value, int decimals)
{
    // Shortcut for a value with at most `decimals` decimals (every stored amount): r, the nearest
    // whole number to value x 10^d, is the answer when X = r x 10^-d has at most 15 significant
    // digits and its nearest double is `value`. A decimal of at most 15 significant digits comes
    // back unchanged from its nearest double written with 15 significant digits, so X is the
    // decimal `value` stands for, and X needs no rounding to d decimals. r below 2^53 is exact, and
    // r / 10^d is one correctly rounded division of exact doubles. Anything else (more decimals,
    // large, tiny, not finite) goes through the decimal.
    static constexpr double kPow[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals >= 0 && decimals <= 22) {
        const double scaled = value * kPow[decimals];
        if (scaled > -9e15 && scaled < 9e15) {   // also false for NaN
            const double r = std::nearbyint(scaled);
            if (r / kPow[decimals] == value) {
                std::int64_t units = std::int64_t(r);
                std::int64_t digits = units < 0 ? -units : units;
                while (digits >= 1000000000000000 && digits % 10 == 0)
                    digits /= 10;
                if (digits < 1000000000000000)
                    return units;
            }
        }
    }
    return scaledUnitsByDecimal(value, decimals);
}

double unitsToDouble(Wide units, int decimals)
{
    constexpr Wide kExact = Wide(1) << 53;
    if (units > -kExact && units < kExact && decimals <= 22) {
        // Both operands are exact doubles: one division, correctly rounded.
        static constexpr double kPow[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const double r = double(std::int64_t(units)) / kPow[decimals];
        return r == 0 ? 0.0 : r;
    }
    return std::strtod(unitsToString(units, decimals, decimals).toLatin1().constData(), nullptr);
}

Wide roundUnits(Wide units, int from, int to)
{
    if (to >= from)
        return units;
    return roundScaled(units, to - from) * pow10(from - to);
}

QString unitsToString(Wide units, int from, int decimals)
{
    Wide v = roundUnits(units, from, decimals);
    if (decimals < from)
        v /= pow10(from - decimals);
    else
        v *= pow10(decimals - from);
    const bool neg = v < 0;
    if (neg)
        v = -v;
    char digits[48];
    int n = 0;
    do {
        digits[n++] = char('0' + int(v % 10));
        v /= 10;
    } while (v != 0 || n <= decimals);
    QString s;
    s.reserve(n + 2);
    if (neg)
        s += QLatin1Char('-');
    for (int i = n - 1; i >= 0; --i) {
        s += QLatin1Char(digits[i]);
        if (i == decimals && decimals > 0)
            s += QLatin1Char('.');
    }
    return s;
}
} // namespace money_detail

using money_detail::Wide;

double roundDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;
    const money_detail::Decimal d = money_detail::decimalOf(value);
    if (d.mantissa == 0)
        return 0;
    double r;
    if (d.exponent >= -decimals) {
        // Already within `decimals`: the decimal itself.
        r = d.exponent >= 0 ? (d.exponent > 22 ? double(d.mantissa) * std::pow(10.0, d.exponent)
                                                : double(d.mantissa) * double(money_detail::pow10(d.exponent)))
            : d.exponent < -22 ? double(d.mantissa) / std::pow(10.0, -d.exponent)
                               : double(d.mantissa) / double(money_detail::pow10(-d.exponent));
    } else {
        const Wide q = money_detail::roundScaled(d.mantissa, d.exponent + decimals);
        if (q == 0)
            return 0;
        r = money_detail::unitsToDouble(q, decimals);
    }
    return d.negative ? -r : r;
}

Money8 productOf(double quantity, double amount, Rounding rounding)
{
    const money_detail::Decimal a = money_detail::decimalOf(quantity), b = money_detail::decimalOf(amount);
    Wide m = Wide(a.mantissa) * Wide(b.mantissa);
    if (a.negative != b.negative)
        m = -m;
    const Wide units = money_detail::roundScaled(m, a.exponent + b.exponent + 8);
    return Money8::fromUnits(money_detail::applyRounding(units, 8, rounding));
}

Money8 productOf(double quantity, Money8 amount, Rounding rounding)
{
    const money_detail::Decimal q = money_detail::decimalOf(quantity);
    Wide m = amount.units() * Wide(q.mantissa);
    if (q.negative)
        m = -m;
    // amount.units x 10^-8 x mantissa x 10^exponent, in units of 10^-8.
    const Wide units = money_detail::roundScaled(m, q.exponent);
    return Money8::fromUnits(money_detail::applyRounding(units, 8, rounding));
}

Money8 quotientOf(Money8 amount, long long divisor, Rounding rounding)
{
    if (divisor <= 0)
        return Money8();
    const int to = rounding.decimals < 8 ? (rounding.decimals < 0 ? 0 : rounding.decimals) : 8;
    const Wide scale = Money8::pow10(8 - to);
    const Wide den = Wide(divisor) * scale;
    const Wide num = amount.units();
    const Wide mag = ((num < 0 ? -num : num) * 2 + den) / (2 * den);   // half away from zero
    Wide units = (num < 0 ? -mag : mag) * scale;
    if (rounding.then >= 0)
        units = money_detail::roundUnits(units, 8, rounding.then);
    return Money8::fromUnits(units);
}

QList<Money8> sharedInto(Money8 amount, int parts, Rounding rounding)
{
    QList<Money8> out;
    if (parts <= 0)
        return out;
    const Money8 each = quotientOf(amount, parts, rounding);
    Money8 given;
    for (int i = 1; i < parts; ++i) {
        out.append(each);
        given += each;
    }
    out.append(amount - given);
    return out;
}

Money8 percentOf(Money8 amount, double percent, Rounding rounding)
{
    const money_detail::Decimal p = money_detail::decimalOf(percent);
    Wide m = amount.units() * Wide(p.mantissa);
    if (p.negative)
        m = -m;
    // amount.units x 10^-8 x mantissa x 10^exponent / 100, in units of 10^-8.
    const Wide units = money_detail::roundScaled(m, p.exponent - 2);
    return Money8::fromUnits(money_detail::applyRounding(units, 8, rounding));
}

Money8 withoutVat(Money8 withVat, double rate, Rounding rounding)
{
    const money_detail::Decimal r = money_detail::decimalOf(rate);
    // 100 + rate = den x 10^e, den an integer.
    const int e = r.exponent < 0 ? r.exponent : 0;
    Wide den = 100 * money_detail::pow10(-e) + (r.negative ? -1 : 1) * Wide(r.mantissa) * money_detail::pow10(r.exponent - e);
    if (den <= 0)
        return Money8();
    // withVat.units x 100 / (den x 10^e) = withVat.units x 100 x 10^-e / den, in units of 10^-8.
    Wide num = withVat.units() * 100;
    if (e < 0)
        num *= money_detail::pow10(-e);
    const Wide units = money_detail::divideRounded(num, den);
    return Money8::fromUnits(money_detail::applyRounding(units, 8, rounding));
}

bool valorInRange(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxValor;
}

bool valorInRange(Money8 value)
{
    static const Money8 kMax = Money8::fromDouble(kMaxValor);
    return value <= kMax && value >= -kMax;
}

Money4 toMoney4(Money8 value, Rounding rounding)
{
    return value.rounded(rounding).to<4>();
}

bool percentInRange(double percent)
{
    return std::isfinite(percent) && percent >= 0 && percent <= 100;
}

QString valorRangeMessage()
{
    return QCoreApplication::translate("rz::money", "O valor não pode ser superior a %1 ... <Enter>")
        .arg(formatValor(kMaxValor));
}

namespace {

// Whole digits grouped by dots in thousands: "1.234", "12.345.678" (the first group 1 to 3
// digits, not a lone 0).
bool groupedThousands(const QString &whole)
{
    const QStringList groups = whole.split(QLatin1Char('.'));
    if (groups.size() < 2 || groups.first().isEmpty() || groups.first().size() > 3
        || (groups.first().size() > 1 && groups.first().startsWith(QLatin1Char('0'))) || groups.first() == QLatin1String("0"))
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups.at(i).size() != 3)
            return false;
    return true;
}

} // namespace

namespace {

// Splits a typed number into its sign, whole digits and decimal digits (the rules are readNumber's).
// False when it is no number yet; `r` then says why (empty, sign only, partial, or none of them).
bool splitTyped(const QString &typed, TypedNumber &r, QString &whole, QString &frac)
{
    QString t = typed.trimmed();
    // Groups of thousands may also be written with spaces ("1 234,56").
    t.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    if (t.isEmpty()) {
        r.empty = true;
        return false;
    }
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        r.negative = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
        r.signOnly = t.isEmpty();
    }
    for (const QChar c : t)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(','))
            return false;   // letters, an exponent, a second sign: never a number
    for (const QChar c : t)
        if (c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;   // digits of other scripts
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        if (t.indexOf(QLatin1Char(','), comma + 1) >= 0)
            return false;
        whole = t.left(comma);
        frac = t.mid(comma + 1);
        if (frac.contains(QLatin1Char('.')))
            return false;
        r.commaDecimals = true;
        if (whole.contains(QLatin1Char('.'))) {
            if (!groupedThousands(whole)) {
                r.partial = true;
                return false;
            }
            whole.remove(QLatin1Char('.'));
        }
    } else if (t.contains(QLatin1Char('.'))) {
        if (groupedThousands(t)) {
            whole = t;
            whole.remove(QLatin1Char('.'));
        } else if (t.count(QLatin1Char('.')) == 1) {
            // One point that cannot be thousands: the decimal point of a numeric keypad ("12.5").
            const qsizetype dot = t.indexOf(QLatin1Char('.'));
            whole = t.left(dot);
            frac = t.mid(dot + 1);
        } else {
            r.partial = true;   // "1.23" on its way to "1.234.567"
            return false;
        }
    } else {
        whole = t;
    }
    if (whole.isEmpty() && frac.isEmpty()) {
        r.partial = true;   // "," or "-,"
        return false;
    }
    r.decimals = int(frac.size());
    return true;
}

} // namespace

TypedNumber readNumber(const QString &typed)
{
    TypedNumber r;
    QString whole;
    QString frac;
    if (!splitTyped(typed, r, whole, frac))
        return r;
    bool good = false;
    const double v = (QString(whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.')
                      + (frac.isEmpty() ? QStringLiteral("0") : frac)).toDouble(&good);
    if (!good || !std::isfinite(v))
        return r;
    r.ok = true;
    r.value = r.negative ? -v : v;
    return r;
}

std::optional<Money8> parseMoney(const QString &typed)
{
    TypedNumber r;
    QString whole;
    QString frac;
    if (!splitTyped(typed, r, whole, frac))
        return r.empty ? std::optional<Money8>(Money8()) : std::nullopt;
    // Beyond any amount the type holds: the largest one, which every range check refuses.
    constexpr Wide kLargest = Money8::pow10(37);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    Wide units = 0;
    if (whole.size() > 29) {
        units = kLargest;
    } else {
        for (const QChar c : whole)
            units = units * 10 + (c.unicode() - '0');
        // Eight decimals kept; a ninth and later round half away from zero.
        for (int i = 0; i < 8; ++i)
            units = units * 10 + (i < frac.size() ? frac.at(i).unicode() - '0' : 0);
        if (frac.size() > 8 && frac.at(8) >= QLatin1Char('5'))
            ++units;
        if (units > kLargest)
            units = kLargest;
    }
    return Money8::fromUnits(r.negative ? -units : units);
}

QString formatNumber(double value, int maxDecimals)
{
    if (!std::isfinite(value))
        return {};
    QString s = QString::number(roundDecimals(value, maxDecimals), 'f', maxDecimals);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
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
