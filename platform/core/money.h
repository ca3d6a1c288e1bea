#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace rz {

// An amount is the decimal its double stands for: the value written with 15 significant digits,
// which gives back every amount typed or stored up to kMaxValor and what the arithmetic meant
// (3 x 1.115 stands for 3.345). Rounding works on those decimal digits, never on a scaled binary
// value, so it is exact for every amount the program accepts.

// Rounds a rate, a percentage or a quantity to `decimals` decimals, half away from zero: 3 x 1.115
// to two gives 3.35 (amounts round as Money4 / Money8, with their Rounding named).
double roundDecimals(double value, int decimals);

// The rounding asked where an amount is worked out: to a number of decimals, optionally followed
// by a second rounding (four then two). `unrounded` keeps the value exact (eight decimals).
struct Rounding {
    int decimals = 8;
    int then = -1;
    static constexpr Rounding cents() { return {2, -1}; }
    static constexpr Rounding fourDecimals() { return {4, -1}; }
    static constexpr Rounding fourThenCents() { return {4, 2}; }
    static constexpr Rounding toDecimals(int d) { return {d, -1}; }
    static constexpr Rounding unrounded() { return {8, -1}; }
};

namespace money_detail {
using Wide = __int128;
// round(value x 10^decimals) half away from zero, for the decimal the double stands for.
Wide scaledUnits(double value, int decimals);
// The same, always through the 15-significant-digit decimal (scaledUnits takes a shortcut when
// the value has at most `decimals` decimals; this is the rule it must agree with).
Wide scaledUnitsByDecimal(double value, int decimals);
// units x 10^-decimals as the nearest double.
double unitsToDouble(Wide units, int decimals);
// units x 10^-from rounded half away from zero to `to` decimals, expressed again in 10^-from.
Wide roundUnits(Wide units, int from, int to);
QString unitsToString(Wide units, int from, int decimals);
} // namespace money_detail

// Fixed point with D decimals: Money4 for sums and open amounts, Money8 for values the rules keep
// unrounded (a line's VAT, products before their rounding). Exact sums and differences; a Money4
// widens to a Money8 without loss.
template <int D>
class Fixed {
public:
    using Rep = std::conditional_t<(D > 4), money_detail::Wide, std::int64_t>;
    constexpr Fixed() = default;
    template <int E, typename = std::enable_if_t<(E < D)>>
    constexpr Fixed(Fixed<E> narrower) : units_(Rep(narrower.units()) * pow10(D - E)) {}   // NOLINT: widening is exact
    static Fixed fromDouble(double v)
    {
        const money_detail::Wide w = money_detail::scaledUnits(v, D);
        if constexpr (std::is_same_v<Rep, std::int64_t>) {
            constexpr Rep kMax = std::numeric_limits<Rep>::max();
            if (w > kMax || w < -kMax)
                return fromUnits(w < 0 ? -kMax : kMax);
        }
        return fromUnits(Rep(w));
    }
    static constexpr Fixed fromUnits(Rep u) { Fixed m; m.units_ = u; return m; }
    double toDouble() const { return money_detail::unitsToDouble(units_, D); }
    Rep units() const { return units_; }
    // Rounded to `decimals` (<= D), half away from zero.
    Fixed rounded(int decimals) const { return fromUnits(Rep(money_detail::roundUnits(units_, D, decimals))); }
    Fixed rounded(Rounding r) const
    {
        Fixed v = rounded(r.decimals < D ? r.decimals : D);
        return r.then >= 0 && r.then < D ? v.rounded(r.then) : v;
    }
    // To fewer decimals (rounded half away from zero) or more (exact).
    template <int E>
    Fixed<E> to() const
    {
        if constexpr (E >= D)
            return Fixed<E>::fromUnits(typename Fixed<E>::Rep(units_) * Fixed<E>::pow10(E - D));
        else
            return Fixed<E>::fromUnits(typename Fixed<E>::Rep(money_detail::roundUnits(units_, D, E) / pow10(D - E)));
    }
    Fixed operator+(Fixed o) const { return fromUnits(units_ + o.units_); }
    Fixed operator-(Fixed o) const { return fromUnits(units_ - o.units_); }
    Fixed &operator+=(Fixed o) { units_ += o.units_; return *this; }
    Fixed &operator-=(Fixed o) { units_ -= o.units_; return *this; }
    Fixed operator-() const { return fromUnits(-units_); }
    // A whole number of times the amount (exact).
    Fixed times(long long n) const { return fromUnits(units_ * Rep(n)); }
    // Whole cents, rounded half away from zero (cheque amounts, amounts in words).
    long long cents() const { return (long long)(money_detail::roundUnits(units_, D, 2) / pow10(D - 2)); }
    auto operator<=>(const Fixed &) const = default;
    bool isZero() const { return units_ == 0; }
    QString toString(int decimals = 2) const { return money_detail::unitsToString(units_, D, decimals); }   // "1234.50"
    static constexpr Rep pow10(int n)
    {
        Rep p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    }

private:
    Rep units_ = 0;
};
using Money4 = Fixed<4>;
using Money8 = Fixed<8>;

// `amount` x `quantity`, rounded as asked (quantity x price of a line: to the line's decimals).
Money8 productOf(double quantity, double amount, Rounding rounding);
// `percent` % of `amount`, rounded as asked: the one way every rule takes a percentage of an
// amount (discounts, VAT, IRS, cash discounts).
Money8 percentOf(Money8 amount, double percent, Rounding rounding);
// The amount without VAT inside `withVat` at `rate` %: withVat x 100 / (100 + rate), rounded as asked.
Money8 withoutVat(Money8 withVat, double rate, Rounding rounding);

// The same for an exact amount (a price kept with its own decimals).
Money8 productOf(double quantity, Money8 amount, Rounding rounding);
// `amount` / `divisor` (> 0), rounded as asked.
Money8 quotientOf(Money8 amount, long long divisor, Rounding rounding);
// `amount` shared into `parts` (> 0) instalments: each the quotient rounded as asked, the last one
// what is left, so that they add up to `amount` exactly.
QList<Money8> sharedInto(Money8 amount, int parts, Rounding rounding);

// The largest amount any entry accepts (documents, receipts, treasury movements): far above
// what a club handles, and far below where four-decimal sums could overflow.
inline constexpr double kMaxValor = 999999999.99;
// True when |value| is a finite amount no larger than kMaxValor.
bool valorInRange(double value);
// "O valor não pode ser superior a 999.999.999,99 ... <Enter>", in the session language.
QString valorRangeMessage();
// True when `percent` is a finite percentage from 0 to 100 (discounts, VAT and IRS rates).
bool percentInRange(double percent);

// Amount as shown on screens and print forms: "1.234,50" (Portuguese grouping and decimals).
QString formatValor(double value, int decimals = 2);
// The same for an exact amount.
inline QString formatValor(Money8 value, int decimals = 2) { return formatValor(value.toDouble(), decimals); }

// The program's own number format, whatever the machine's locale: a decimal comma with an
// optional '.' (or space) grouping of thousands, "1.234,56", "1234,56", "0,5", "-3". A single point that
// cannot be a grouping of thousands is a decimal point typed on a numeric keypad ("1234.56");
// "1.234" is one thousand two hundred and thirty-four. Never an exponent, "inf" or "nan".
struct TypedNumber {
    bool ok = false;          // a number (value)
    bool empty = false;       // nothing typed
    bool signOnly = false;    // "-" alone
    bool partial = false;     // may still become a number ("1.23" on the way to "1.234,5")
    bool negative = false;
    bool commaDecimals = false;
    int decimals = 0;         // digits after the decimal separator
    double value = 0;
};
TypedNumber readNumber(const QString &typed);
// A number as its field shows it for typing again: decimal comma, no grouping, no trailing zeros,
// never an exponent ("0,5", "1000", "1234,5678").
QString formatNumber(double value, int maxDecimals = 8);

} // namespace rz
