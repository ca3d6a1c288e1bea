#pragma once
// The amount of a cheque in words: one line of upper-case Portuguese words, the integer part by
// groups of three digits, the currency word and the cents, closed by a run of equals signs that
// blocks the rest of the line when the text is short enough to leave room for it.
#include <QString>

#include "platform/core/money.h"

namespace rz::treasury::accounts {

// Amounts from 0 to 9 999 999 999.99, in whole cents (half a cent away from zero). Outside that
// range the text is empty: the cheque's boxes hold eight integer digits, so callers never ask.
QString ExtensoRout(Money8 valor);

// Widest text that still gets the closing equals signs.
inline constexpr int kExtensoFillLimit = 118;

} // namespace rz::treasury::accounts
