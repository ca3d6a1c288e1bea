#pragma once
#include <QString>

namespace rz::treasury::accounts {

// The built-in body of collection letter n (1..10) in small HTML; empty outside the range.
QString builtInLetterBody(int n);

} // namespace rz::treasury::accounts
