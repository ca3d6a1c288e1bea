/*
 * Draws access codes, turns them into digests and stores those digests for a run of members. issue
 * builds on the other methods: it prepares a code and digest for each member with an address,
 * checks the digests against one another and against the table, then replaces the stored rows. The
 * clear codes stay in memory and reach the caller only after the commit. matches computes the same
 * digest again to compare a code with a stored value.
 */
#include "access_codes.h"

#include "platform/core/db.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <sodium.h>

namespace rz::members {

namespace {
// The digest is salted per installation kind, not per row, so that a code's digest can be looked
// up (codes are unique); the code's own randomness (about 46 bits) and argon2id's cost keep it
// out of reach of guessing.
const unsigned char kSalt[crypto_pwhash_SALTBYTES] = {'R', 'u', 'd', 'e', 'z', 'o', '.', 'C', 'o', 'd', 'A', 'c', 'e', 's', 's', 'o'};
// Both costs and the salt are inputs of the digest, so changing one stops the digests already
// stored from matching. kMem is 4 x 1,048,576 = 4,194,304 bytes.
constexpr unsigned long long kOps = 3;
constexpr size_t kMem = 4u << 20;

bool sodiumReady()
{
    // sodium_init returns 1 when the library was already initialised, so only a negative value is
    // a failure. The static keeps the first answer.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

QString AccessCodes::alphabet()
{
    return QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
}

QString AccessCodes::draw()
{
    if (!sodiumReady())
        return {};
    const QString chars = alphabet();
    QString code;
    // randombytes_uniform gives each of the 57 characters the same chance, which a plain remainder
    // would not.
    for (int i = 0; i < Length; ++i)
        code += chars.at(int(randombytes_uniform(uint32_t(chars.size()))));
    return code;
}

QString AccessCodes::digest(const QString &code)
{
    if (!sodiumReady())
        return {};
    const QByteArray in = code.toUtf8();
    // crypto_pwhash gives no fewer than 16 bytes, so one more is requested than is kept.
    unsigned char out[16];
    if (crypto_pwhash(out, sizeof out, in.constData(), quint64(in.size()), kSalt, kOps, kMem, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    // 15 bytes in base64: the 20 characters the column holds.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), 15).toBase64());
}

bool AccessCodes::matches(const QString &stored, const QString &code)
{
    const QString d = digest(code);
    // A failed digest is empty and would equal an empty stored value, hence the first test.
    return !d.isEmpty() && stored.trimmed() == d;
}

AccessCodes::Result AccessCodes::issue(const QSqlDatabase &db, const QVector<Member> &members, int maxDraws)
{
    Result res;
    // The slow part (the digests) is done before the transaction opens.
    struct Pending {
        Member m;
        QString code, digest;
    };
    QVector<Pending> pending;
    QSet<QString> inRun;
    // A failed draw or digest uses up a try just as a repeated one does, so the loop ends even
    // when libsodium cannot start.
    const auto drawFree = [&](Pending &p, const QSet<QString> &taken) {
        for (int n = 0; n < maxDraws; ++n) {
            p.code = draw();
            p.digest = digest(p.code);
            if (!p.code.isEmpty() && !p.digest.isEmpty() && !taken.contains(p.digest) && !inRun.contains(p.digest))
                return true;
        }
        return false;
    };
    for (const Member &m : members) {
        // These members are passed over without an error; they are simply absent from issued.
        if (m.email.trimmed().isEmpty() || m.socio <= 0)
            continue;
        Pending p{m, {}, {}};
        if (!drawFree(p, {})) {
            res.ok = false;
            res.message = tr("Erro de atribuição de palavra-passe a sócio nº %1").arg(m.socio);
            return res;
        }
        inRun.insert(p.digest);
        pending.push_back(p);
    }
    if (pending.isEmpty())
        return res;
    try {
        db::Transaction t(db);
        for (Pending &p : pending) {
            const QSet<QString> none;
            // A digest already stored for another member (all but impossible): draw again.
            int tries = 0;
            // The member's own row is left out of the count because it is deleted just below. A
            // replacement digest goes through the same test again.
            while (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSPASSWORD WHERE COD_ACESSO = :D AND SOCIONRO <> :S"),
                              {{QStringLiteral(":D"), p.digest}, {QStringLiteral(":S"), p.m.socio}})
                       .toInt()
                   > 0) {
                inRun.remove(p.digest);
                if (++tries >= maxDraws || !drawFree(p, none)) {
                    res.ok = false;
                    res.message = tr("Erro de atribuição de palavra-passe a sócio nº %1").arg(p.m.socio);
                    return res;
                }
                inRun.insert(p.digest);
            }
            db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOSPASSWORD WHERE SOCIONRO = :S"), {{QStringLiteral(":S"), p.m.socio}});
            db::exec(db, QStringLiteral("INSERT INTO CLB_SOCIOSPASSWORD (SOCIONRO, EMAIL, COD_ACESSO) VALUES (:S, :E, :D)"),
                     {{QStringLiteral(":S"), p.m.socio}, {QStringLiteral(":E"), p.m.email.trimmed().left(70)}, {QStringLiteral(":D"), p.digest}});
        }
        t.commit();
    } catch (const db::DbError &e) {
        res.ok = false;
        res.message = e.message;
        return res;
    }
    // Filled after the commit, so a failed run hands out no code that the table did not take.
    for (const Pending &p : pending)
        res.issued.push_back({p.m.socio, p.m.email.trimmed(), p.code});
    return res;
}

} // namespace rz::members
