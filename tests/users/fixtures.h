#pragma once
// Users and grants for the users-program tests.
#include <QDateTime>
#include <QString>

#include "platform/core/db.h"
#include "platform/core/passwords.h"

namespace rz::test {

// A user row as the users screen writes it; `storedPassword` goes in as it is (a hash, or an
// old clear value).
inline void addUserRow(const QString &code, const QString &storedPassword, const QString &sup,
                       const QString &name = QStringLiteral("Nome"))
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO UTILIZADORES (NRO, PASSWOR, NOM, SUPUTIL, DATABERT, LOGGERAL, CONSULTALOG, "
                            "QUADROTOTAIS, ACTIVELANGUAGE, SERIEFAC, SERIEGRM, SERIEFRN, SERIEGUI, ARMZ_FAC, ARMZ_GRM) "
                            "VALUES (:N, :P, :NOM, :S, :D, 'S', 'N', 'N', 0, 1, 1, 1, 1, 1, 1)"),
             {{":N", code}, {":P", storedPassword}, {":NOM", name}, {":S", sup}, {":D", QDateTime::currentDateTime()}});
}

inline void addUser(const QString &code, const QString &password, bool supervisor,
                    const QString &name = QStringLiteral("Nome"))
{
    addUserRow(code, passwords::hash(password), supervisor ? QStringLiteral("S") : QStringLiteral("N"), name);
}

inline int countOf(const QString &sql, const db::Params &p = {})
{
    return db::scalar(db::general(), sql, p).toInt();
}

inline void clearUsersAndGrants()
{
    db::execScript(db::general(), {QStringLiteral("DELETE FROM APLICACAODET"), QStringLiteral("DELETE FROM UTILIZADORES")});
    db::exec(db::club(), QStringLiteral("DELETE FROM UTIL_ARMAZEM"));
}

} // namespace rz::test
