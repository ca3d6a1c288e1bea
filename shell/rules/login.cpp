#include "login.h"

#include "platform/core/db.h"
#include "platform/core/passwords.h"
#include "platform/core/session.h"
#include "shell/rules/data_modules.h"

#include <QFile>

namespace rz::shell::login {

namespace {
struct UserRow {
    bool found = false;
    QString password;
    QString supervisor;
};

UserRow readUser(const QSqlDatabase &db, const QString &util)
{
    UserRow u;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT NRO, PASSWOR, SUPUTIL FROM UTILIZADORES WHERE NRO = :WNRO"),
                           {{QStringLiteral(":WNRO"), util}});
    while (q.next()) {
        // Exact match: a database that compares without regard to case must not let "ana" in as "ANA".
        if (q.value(0).toString().trimmed() != util)
            continue;
        u.found = true;
        u.password = q.value(1).toString();
        u.supervisor = q.value(2).toString().trimmed();
        break;
    }
    return u;
}

bool checkPassword(const QSqlDatabase &db, const QString &util, const UserRow &u, const QString &typed)
{
    // An empty password is checked too, so that its refusal takes the time of any other.
    const bool match = passwords::verify(u.password, typed.isEmpty() ? QStringLiteral("-") : typed);
    if (typed.isEmpty() || !match)
        return false;
    if (!passwords::isHash(u.password)) {
        // An old plain password: store its hash, keyed on the value just checked.
        db::Transaction tx(db);
        db::exec(db,
                 QStringLiteral("UPDATE UTILIZADORES SET PASSWOR = :WHASH WHERE NRO = :WNRO AND PASSWOR = :WOLD"),
                 {{QStringLiteral(":WHASH"), passwords::hash(typed)},
                  {QStringLiteral(":WNRO"), util},
                  {QStringLiteral(":WOLD"), u.password}});
        tx.commit();
    }
    return true;
}
} // namespace

// A hash of nothing anyone types: checking against it costs what checking a real one does.
const QString &decoyHash()
{
    static const QString h = passwords::hash(QStringLiteral("\x01RZ-DECOY\x01"));
    return h;
}

Result ReadUtilizadores(const QString &util, const QString &password)
{
    const QSqlDatabase db = db::general();
    const UserRow u = readUser(db, util);
    if (!u.found) {
        // An unknown code takes as long to refuse as a wrong password, so that the time of the
        // answer does not tell which codes exist.
        passwords::verify(decoyHash(), password.isEmpty() ? QStringLiteral("-") : password);
        return Result::NoUser;
    }
    return checkPassword(db, util, u, password) ? Result::Ok : Result::BadPassword;
}

bool usersEmpty()
{
    return !db::scalar(db::general(), QStringLiteral("SELECT 1 FROM UTILIZADORES LIMIT 1")).isValid();
}

SupervisorCheck checkSupervisor(const QString &util, const QString &password)
{
    return checkSupervisor(db::general(), util, password);
}

SupervisorCheck checkSupervisor(const QSqlDatabase &db, const QString &util, const QString &password)
{
    const UserRow u = readUser(db, util);
    if (!u.found) {
        passwords::verify(decoyHash(), password.isEmpty() ? QStringLiteral("-") : password);
        return SupervisorCheck::NoUser;
    }
    if (!checkPassword(db, util, u, password))
        return SupervisorCheck::BadPassword;
    return u.supervisor == QLatin1String("S") ? SupervisorCheck::Ok : SupervisorCheck::NotSupervisor;
}

void CreateParamTmp(Dataset &p)
{
    using namespace rz::session;
    const QStringList key{QStringLiteral("UTIL"), QStringLiteral("APLICACAO")};
    // Read afresh: the row of an earlier session of this run was deleted when its menu closed,
    // and a copy of it kept here would be written as a change of a row that no longer exists.
    p.close();
    p.open();
    if (!p.locate(key, {UtilActual, CodAplicacao})) {
        p.append();
        p.setValue(QStringLiteral("UTIL"), UtilActual);
    }
    p.setValue(QStringLiteral("APLICACAO"), CodAplicacao);
    p.setValue(QStringLiteral("EMPNRO"), 1);
    p.setValue(QStringLiteral("EMPNOM"), NomeEmpresa.left(40));
    p.setValue(QStringLiteral("DATA"), DataTrabalho);
    try {
        p.applyUpdates();
    } catch (...) {
        p.cancelUpdates();
        throw;
    }
    p.close();
    p.open();
    // The row stays current while the main menu runs: the menu's company field and the footer
    // of every print form show its company name.
    EmpNomSessao = p.locate(key, {UtilActual, CodAplicacao}) ? p.value(QStringLiteral("EMPNOM")).toString()
                                                             : NomeEmpresa.left(40);
}

void CreateParamTmp()
{
    Dataset *p = usersData ? usersData->dataset(QStringLiteral("PARAMTMP")) : nullptr;
    if (!p)
        throw db::DbError(db::DbError::Other, QStringLiteral("PARAMTMP"));
    CreateParamTmp(*p);
}

} // namespace rz::shell::login
