#pragma once
#include <QString>

namespace rz::passwords {

// Salted one-way hash (argon2id) of the upper-case password, as stored in UTILIZADORES.PASSWOR.
QString hash(const QString &password);
// True when the typed password matches the stored value. A stored value that is not a hash
// (an old plain password) is compared as upper-case text; the caller then stores hash() instead.
bool verify(const QString &stored, const QString &typed);
bool isHash(const QString &stored);
// What hash() spends: the interactive limits of argon2id (the programs', always) or the least it
// allows, which the test programs choose so that the hundreds of accounts they make and sign in
// with do not cost minutes of processor time. A stored hash names its own cost; verify() reads it.
enum class HashCost { Interactive, Least };
void setHashCost(HashCost cost);
// Hash checks run by this process so far (a refusal that must cost what a real check costs runs
// one too; tests count them).
int hashChecks();

} // namespace rz::passwords
