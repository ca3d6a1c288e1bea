#pragma once
// Runs a PostgreSQL client program (pg_dump, pg_restore) against one database target: started
// with an argument list (never through a shell), the password in PGPASSWORD (never on the
// command line), a connect timeout, and waits for the end.
//
// Given a `tick`, the wait lets the event loop turn: the tick is called every
// StatementWatch::kTickMs or so while the program works (a screen's gauge takes its turn and
// answers whether the user pressed "Parar"); a tick that returns true ends the program (asked to
// stop, then killed if it does not) and the result says `stopped`. Without one, the caller's
// thread waits for the program.
#include <QString>
#include <QStringList>
#include <functional>

#include "db.h"

namespace rz::db {

struct PgToolResult {
    bool started = false;
    QString startError;   // why the program could not start
    int exitCode = -1;    // -1 when it crashed
    QString out;
    QString err;          // its error output, or the process error when it printed none
    bool stopped = false; // a tick asked it to stop: it was ended, its work left unfinished
    bool ok() const { return started && !stopped && exitCode == 0; }
};

// The connection arguments of a target (--host, --port, --username, --no-password).
QStringList pgConnectionArgs(const Target &t);
// `extraEnv`: more environment variables ("PGOPTIONS" ...).
PgToolResult runPgTool(const QString &program, const QStringList &args, const Target &t,
                       const QList<QPair<QString, QString>> &extraEnv = {}, const std::function<bool()> &tick = {});

} // namespace rz::db
