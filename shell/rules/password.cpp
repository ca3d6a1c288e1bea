/*
 * Checks and stores a user's replacement password. The present one is checked by the login rules
 * through verifyCurrent, while store applies checkText itself and so does not rely on the caller
 * having done it.
 */
#include "password.h"

#include "platform/core/db.h"
#include "platform/core/passwords.h"
#include "shell/rules/login.h"

namespace rz::shell::password {

TextCheck checkText(const QString &typed)
{
    if (typed.isEmpty())
        return TextCheck::Empty;
    if (typed.size() > MaxLength)
        return TextCheck::TooLong;
    return TextCheck::Ok;
}

bool verifyCurrent(const QString &util, const QString &typed)
{
    return login::ReadUtilizadores(util, typed) == login::Result::Ok;
}

bool store(const QString &util, const QString &newPassword)
{
    const QString upper = newPassword.toUpper();
    // The upper-case text is checked because upper-casing can lengthen it: 15 characters with one
    // "ß" become 16 and are refused.
    if (checkText(upper) != TextCheck::Ok)
        return false;
    const QString hashed = passwords::hash(upper);
    QSqlDatabase g = db::general();
    db::Transaction tx(g);
    QSqlQuery q = db::exec(g, QStringLiteral("UPDATE UTILIZADORES SET PASSWOR = :WHASH WHERE NRO = :WNRO"),
                           {{QStringLiteral(":WHASH"), hashed}, {QStringLiteral(":WNRO"), util}});
    const bool found = q.numRowsAffected() > 0;
    tx.commit();
    return found;
}

} // namespace rz::shell::password
