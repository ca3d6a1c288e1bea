#include "supervisor.h"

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

SignIn check(const QString &code, const QString &password)
{
    // The main program's check of a supervisor: one rule for every program.
    switch (login::checkSupervisor(code, password)) {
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
