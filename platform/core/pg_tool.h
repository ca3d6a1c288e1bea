#pragma once
// Runs a PostgreSQL client program (pg_dump, pg_restore) against one database target: started
// with an argument list (never through a shell), the password in PGPASSWORD (never on the
// command line), a connect timeout, and waits for the end.
#include <QString>
#include <QStringList>

#include "db.h"

namespace rz::db {

struct PgToolResult {
    bool started = false;
    QString startError;   // why the program could not start
    int exitCode = -1;    // -1 when it crashed
    QString out;
    QString err;          // its error output, or the process error when it printed none
    bool ok() const { return started && exitCode == 0; }
};

// The connection arguments of a target (--host, --port, --username, --no-password).
QStringList pgConnectionArgs(const Target &t);
// `extraEnv`: more environment variables ("PGOPTIONS" ...).
PgToolResult runPgTool(const QString &program, const QStringList &args, const Target &t,
                       const QList<QPair<QString, QString>> &extraEnv = {});

} // namespace rz::db
