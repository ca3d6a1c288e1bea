#pragma once
#include <QString>
#include <cstdint>

namespace rz {

// Rounds an amount to two decimals as a decimal number (half away from zero): the binary
// representation is first brought back to the decimal it stands for, so 3 x 1.115 gives 3.35.
double RoundValor(double value);
// Rounds to any number of decimals the same way (invoice lines use the invoicing parameter's decimals).
double roundDecimals(double value, int decimals);

// Fixed point with four decimals for sums and open amounts.
class Money4 {
public:
    constexpr Money4() = default;
    static Money4 fromDouble(double v);
    static constexpr Money4 fromUnits(std::int64_t u) { Money4 m; m.units_ = u; return m; }
    double toDouble() const { return double(units_) / 10000.0; }
    std::int64_t units() const { return units_; }
    Money4 operator+(Money4 o) const { return fromUnits(units_ + o.units_); }
    Money4 operator-(Money4 o) const { return fromUnits(units_ - o.units_); }
    Money4 &operator+=(Money4 o) { units_ += o.units_; return *this; }
    Money4 &operator-=(Money4 o) { units_ -= o.units_; return *this; }
    Money4 operator-() const { return fromUnits(-units_); }
    auto operator<=>(const Money4 &) const = default;
    bool isZero() const { return units_ == 0; }
    QString toString(int decimals = 2) const;   // "1234.50"
private:
    std::int64_t units_ = 0;
};

// The largest amount any entry accepts (documents, receipts, treasury movements): far above
// what a club handles, and far below where four-decimal sums could overflow.
inline constexpr double kMaxValor = 999999999.99;
// True when |value| is a finite amount no larger than kMaxValor.
bool valorInRange(double value);
// "O valor não pode ser superior a 999.999.999,99 ... <Enter>", in the session language.
QString valorRangeMessage();

// Amount as shown on screens and print forms: "1.234,50" (Portuguese grouping and decimals).
QString formatValor(double value, int decimals = 2);
// An amount as typed: "1.234,56", "1234,56", "1234.56" or "1 234,56"; empty reads as 0. `ok` is
// false for anything else.
double parseValor(const QString &typed, bool *ok);

} // namespace rz
