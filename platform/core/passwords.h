#pragma once
#include <QString>

namespace rz::passwords {

// Salted one-way hash (argon2id) of the upper-case password, as stored in UTILIZADORES.PASSWOR.
QString hash(const QString &password);
// True when the typed password matches the stored value. A stored value that is not a hash
// (an old plain password) is compared as upper-case text; the caller then stores hash() instead.
bool verify(const QString &stored, const QString &typed);
bool isHash(const QString &stored);

} // namespace rz::passwords
