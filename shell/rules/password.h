#pragma once
// Password change of the signed-in user.
#include <QString>

namespace rz::shell::password {

inline constexpr int MaxLength = 15;

enum class TextCheck { Ok, Empty, TooLong };
// A new password as typed: 1 to 15 characters.
TextCheck checkText(const QString &typed);

// True when `typed` is the user's present password (a plain stored value is rehashed).
bool verifyCurrent(const QString &util, const QString &typed);

// Stores the hash of the new password (upper case) for the user in one transaction; false when
// the user does not exist or the text is not a valid password.
bool store(const QString &util, const QString &newPassword);

} // namespace rz::shell::password
