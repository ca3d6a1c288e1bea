#include "supervisor.h"

#include "shell/rules/backup_steps.h"
#include "shell/rules/login.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rz::shell::supervisor {

namespace {
SignIn asSignIn(login::SupervisorCheck c)
{
    switch (c) {
    case login::SupervisorCheck::Ok:
        return SignIn::Ok;
    case login::SupervisorCheck::NoUser:
        return SignIn::UnknownUser;
    case login::SupervisorCheck::BadPassword:
        return SignIn::WrongPassword;
    case login::SupervisorCheck::NotSupervisor:
        return SignIn::NotSupervisor;
    }
    return SignIn::UnknownUser;
}
} // namespace

SignIn check(const QString &code, const QString &password)
{
    // The main program's check of a supervisor: one rule for every program.
    return asSignIn(login::checkSupervisor(code, password));
}

SignIn checkApart(const db::Target &users, const QString &code, const QString &password)
{
    const bool sqlite = users.backend == db::Backend::SQLite;
    if (sqlite && !QFileInfo(users.sqliteFile).isFile())
        throw db::DbError(db::DbError::Connection, QCoreApplication::translate("rz::db", "A base de dados %1 não existe: %2")
                                                       .arg(db::General, QDir::toNativeSeparators(users.sqliteFile)));
    // A turn that never stops the check: the sign-in waits for its answer.
    const backup::Work work{{}, [] { return false; }, {}};
    const backup::Steps steps(work);
    login::SupervisorCheck answer = login::SupervisorCheck::NoUser;
    steps.runToEnd([&] {
        // The waits the program's own connections keep: a locked file or row is waited for a
        // while, then refused with a message.
        const backup::OwnConnection own(users, {}, sqlite ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000") : QString());
        if (!own.isOpen())
            throw db::DbError(db::DbError::Connection,
                              QCoreApplication::translate("rz::db", "Não foi possível abrir a base de dados %1.").arg(db::General), {},
                              own.error());
        if (!sqlite)
            db::execScript(own.db(), {QStringLiteral("SET lock_timeout = '10s'")});
        answer = login::checkSupervisor(own.db(), code, password);
    });
    return asSignIn(answer);
}

QString stateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/velmorad/supervisor_signin_failures");
}

} // namespace rz::shell::supervisor
