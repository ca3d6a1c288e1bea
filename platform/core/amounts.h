#pragma once
// Exact amounts at their edges: a typed amount read from its text, an amount checked against the
// largest one any entry accepts, and an amount brought to four decimals with its rounding named.
#include <QString>
#include <optional>
#include "money.h"

namespace rz {

// An amount as typed, read exactly as its text says, in the same format and with the same
// refusals as rz::readNumber; empty reads as 0, anything else that is no number as nullopt. Decimals
// past the eighth round half away from zero ("0,123456785" is 0,12345679). An amount beyond what
// the type holds (more than 29 whole digits) reads as 10^29 with its sign: far past kMaxValor, so
// the range check refuses it as it refuses every other amount too large.
std::optional<Money8> parseMoney(const QString &typed);

// True when |value| is no larger than kMaxValor, to the last decimal.
bool valorInRange(Money8 value);

// The amount in four decimals, rounded as the place asks: `Rounding::cents()` keeps whole cents,
// `fourDecimals()` rounds at the fourth, `fourThenCents()` at the fourth and then to cents.
Money4 toMoney4(Money8 value, Rounding rounding);

} // namespace rz
