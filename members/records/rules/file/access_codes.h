#pragma once
// Member access codes (CLB_SOCIOSPASSWORD): eight letters and digits drawn from a
// cryptographically secure source, for use outside this program. A code is shown once, on the
// letter printed when it is issued; the table keeps only a one-way digest of it (argon2id), so a
// reprint issues a new code, which replaces the member's former one. Digests are unique.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace rz::members {

class AccessCodes {
    Q_DECLARE_TR_FUNCTIONS(AccessCodes)
public:
    static constexpr int Length = 8;
    // Letters and digits without the ones read alike (0/O, 1/I/l).
    static QString alphabet();

    // A new code from the cryptographic random source.
    static QString draw();
    // The stored form of a code: argon2id of the code, 20 characters.
    static QString digest(const QString &code);
    // True when the stored value is the digest of `code`.
    static bool matches(const QString &stored, const QString &code);

    struct Member {
        int socio = 0;
        QString email;
    };
    struct Issued {
        int socio = 0;
        QString email;
        QString code;   // in clear, for the letter only
    };
    struct Result {
        bool ok = true;
        QString message;
        QVector<Issued> issued;
    };
    // Issues a new code to every member given with an e-mail address, in one transaction: each
    // member's former code is replaced. No code's digest repeats a stored one.
    static Result issue(const QSqlDatabase &db, const QVector<Member> &members, int maxDraws = 10);
};

} // namespace rz::members
