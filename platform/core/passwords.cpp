/*
 * Hashes passwords and checks typed ones against stored values through libsodium. Both hash and
 * verify start the library first and fold the password to upper case; the two foldings must stay
 * alike, or stored hashes stop matching. The cost setting and the count of checks are atomics
 * shared by the whole process.
 */
#include "passwords.h"

#include <QAtomicInt>
#include <sodium.h>
#include <stdexcept>

namespace rz::passwords {

namespace {
void init()
{
    // The static runs sodium_init once, even with several threads; a result of 1 means it was
    // already started, hence the >= 0.
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        throw std::runtime_error("libsodium could not start");
}
QAtomicInt &leastCost()
{
    static QAtomicInt least;
    return least;
}
QAtomicInt &hashChecksRun()
{
    static QAtomicInt n;
    return n;
}
} // namespace

void setHashCost(HashCost cost)
{
    leastCost().storeRelaxed(cost == HashCost::Least ? 1 : 0);
}

int hashChecks()
{
    return hashChecksRun().loadRelaxed();
}

bool isHash(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

QString hash(const QString &password)
{
    init();
    const QByteArray pw = password.toUpper().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool least = leastCost().loadRelaxed() != 0;
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()),
                          least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool verify(const QString &stored, const QString &typed)
{
    init();
    const QByteArray pw = typed.toUpper().toUtf8();
    const QString s = stored.trimmed();
    if (isHash(s)) {
        // Counted before the check runs, so refused passwords count too.
        hashChecksRun().fetchAndAddRelaxed(1);
        const QByteArray h = s.toLatin1();
        return crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
    }
    // Old plain value: constant-time comparison of the upper-case texts.
    const QByteArray a = s.toUpper().toUtf8();
    // sodium_memcmp needs equal lengths, and an empty stored value matches nothing, not even an
    // empty password.
    if (a.size() != pw.size() || a.isEmpty())
        return false;
    return sodium_memcmp(a.constData(), pw.constData(), size_t(a.size())) == 0;
}

} // namespace rz::passwords
