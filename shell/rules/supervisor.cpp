#include "supervisor.h"

#include "shell/rules/backup_steps.h"
#include "shell/rules/login.h"

#include "platform/core/owner_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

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

Throttle::Throttle(Sleep sleep, int baseMs, int maxMs)
    : sleep_(sleep ? std::move(sleep) : Sleep([](int ms) {
          // Waits without freezing the windows (they keep painting); the caller disables its
          // buttons meanwhile.
          if (QCoreApplication::instance()) {
              QEventLoop loop;
              QTimer::singleShot(ms, &loop, &QEventLoop::quit);
              loop.exec(QEventLoop::ExcludeUserInputEvents);
          } else {
              QThread::msleep(ulong(ms));
          }
      })),
      base_(baseMs), max_(maxMs)
{
}

int Throttle::nextDelay() const
{
    qint64 d = base_;
    for (int i = 0; i < failures_ && d < max_; ++i)
        d *= 2;
    return int(qMin<qint64>(d, max_));
}

void Throttle::failed()
{
    const int d = nextDelay();
    ++failures_;
    save();
    sleep_(d);
}

void Throttle::succeeded()
{
    failures_ = 0;
    save();
}

void Throttle::setStateFile(const QString &path)
{
    file_ = path;
    failures_ = 0;
    const QFileInfo info(path);
    QFile f(path);
    // A small file of our own: anything else (too big, not a file) is passed over.
    if (path.isEmpty() || !info.isFile() || info.size() > 64 || !f.open(QIODevice::ReadOnly))
        return;
    bool ok = false;
    const int n = QString::fromLatin1(f.readAll()).trimmed().toInt(&ok);
    if (ok && n > 0)
        failures_ = qMin(n, 64);
}

void Throttle::save() const
{
    if (file_.isEmpty())
        return;
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSaveFile f(file_);
    if (!files::openOwnerOnly(f))
        return;
    f.write(QByteArray::number(failures_));
    f.commit();
}

QString stateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/velmorad/supervisor_signin_failures");
}

} // namespace rz::shell::supervisor
