/*
 * Runs a PostgreSQL client program and collects its exit code and output. runPgTool prepares the
 * environment, starts the process, then either blocks until it ends or hands it to waitTurning,
 * which keeps an event loop going and polls the tick. Both ways meet again where the result is
 * filled in.
 */
#include "pg_tool.h"

#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include "statement_watch.h"

namespace rz::db {

namespace {

// Waits for `p` with the event loop turning (user input only at the tick's turns), calling
// `tick` every StatementWatch::kTickMs; true when a tick asked to stop (the program is ended).
bool waitTurning(QProcess &p, const std::function<bool()> &tick)
{
    QEventLoop loop;
    bool stopped = false, ticking = false;
    // errorOccurred can also fire while the program is still running, so the loop quits only once
    // the process has really ended.
    const auto ended = [&] {
        if (p.state() == QProcess::NotRunning)
            loop.quit();
    };
    QObject::connect(&p, &QProcess::finished, &loop, ended);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, ended);
    QTimer timer;
    timer.setInterval(StatementWatch::kTickMs);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // A tick may turn the event loop itself and let the timer fire again inside it; the flag
        // stops a second tick from starting within the first.
        if (ticking || stopped)
            return;
        ticking = true;
        const bool stop = tick();
        ticking = false;
        if (!stop)
            return;
        stopped = true;
        p.terminate();
        // A program that does not end when asked is killed.
        QTimer::singleShot(500, &p, [&p] { p.kill(); });
    });
    timer.start();
    // If the program has already ended or failed to start, its signal may have come before the
    // connections, and the loop would never quit.
    if (p.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return stopped;
}

} // namespace

QStringList pgConnectionArgs(const Target &t)
{
    // The program must fail rather than wait for a password that nobody can type.
    QStringList args{QStringLiteral("--no-password")};
    if (!t.host.isEmpty())
        args << QStringLiteral("--host") << t.host;
    if (t.port > 0)
        args << QStringLiteral("--port") << QString::number(t.port);
    if (!t.user.isEmpty())
        args << QStringLiteral("--username") << t.user;
    return args;
}

PgToolResult runPgTool(const QString &program, const QStringList &args, const Target &t,
                       const QList<QPair<QString, QString>> &extraEnv, const std::function<bool()> &tick)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), t.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("15"));
    // Inserted last, so an extra variable replaces an inherited one or one set above under the
    // same name.
    for (const auto &[name, value] : extraEnv)
        env.insert(name, value);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    PgToolResult r;
    if (tick) {
        r.stopped = waitTurning(p, tick);
        if (p.error() == QProcess::FailedToStart) {
            r.startError = p.errorString();
            return r;
        }
    } else {
        if (!p.waitForStarted(30000)) {
            r.startError = p.errorString();
            return r;
        }
        // The tool runs to its end; nothing else runs meanwhile.
        p.waitForFinished(-1);
    }
    r.started = true;
    // The exit code means nothing after a crash, so -1 stands in and ok() is false.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (r.err.isEmpty() && r.exitCode != 0)
        r.err = p.errorString();
    return r;
}

} // namespace rz::db
