#include "pg_tool.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace rz::db {

QStringList pgConnectionArgs(const Target &t)
{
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
                       const QList<QPair<QString, QString>> &extraEnv)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), t.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("15"));
    for (const auto &[name, value] : extraEnv)
        env.insert(name, value);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    PgToolResult r;
    if (!p.waitForStarted(30000)) {
        r.startError = p.errorString();
        return r;
    }
    r.started = true;
    // The tool runs to its end; nothing else runs meanwhile.
    p.waitForFinished(-1);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (r.err.isEmpty() && r.exitCode != 0)
        r.err = p.errorString();
    return r;
}

} // namespace rz::db
