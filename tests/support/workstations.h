#pragma once
// Workstations at once: one piece of work run on several threads at the same time, each with
// its own connection to the club database, as workstations sharing one database do; or one other
// workstation working beside the test's own connection.
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/core/db.h"

class QThread;

namespace rz::test {

// One of the workstations: its connection, named `name` (the prefix and its number n, from 1),
// the numbers of what it took (documents, receipts) and what went wrong.
struct Workstation {
    QSqlDatabase conn;
    QString name;
    int n = 0;
    QList<int> taken;
    QStringList errors;

    // Runs `step` and keeps the number it returns (0: nothing taken); a database error goes to
    // the errors.
    template <typename Step>
    void take(Step step)
    {
        try {
            if (const int number = step())
                taken << number;
        } catch (const db::DbError &e) {
            errors << e.message;
        }
    }

    // Runs `step`, one of several the workstation goes on with whatever happens to one of them:
    // what it throws goes to the errors. True when it went through.
    template <typename Step>
    bool attempt(Step step)
    {
        try {
            step();
            return true;
        } catch (const db::DbError &e) {
            errors << e.message;
        } catch (const std::exception &e) {
            errors << QString::fromUtf8(e.what());
        }
        return false;
    }
};

struct AtOnce {
    QList<int> taken;     // every workstation's, sorted
    QStringList errors;   // a connection that did not open and a thread that never finished included
};

// Runs `work` on `count` workstations at once, each on its own thread; returns once all of them
// have finished (a minute at most each). An exception `work` lets out counts as an error.
AtOnce atOnce(int count, const QString &name, const std::function<void(Workstation &)> &work);

// One other workstation named `name`, working while the test goes on with its own connection (it
// holds a transaction the other one waits for, or runs what the other one must cross): `work`
// starts at once on its own thread and connection. finish() waits for it (a minute at most) and
// gives what went wrong, as atOnce does; the destructor waits for it too.
class Beside {
public:
    Beside(const QString &name, std::function<void(Workstation &)> work);
    ~Beside();
    Beside(const Beside &) = delete;
    Beside &operator=(const Beside &) = delete;
    QStringList finish();

private:
    Workstation station_;
    std::function<void(Workstation &)> work_;
    std::unique_ptr<QThread> thread_;
};

// Called by a workstation inside its transaction: returns once another connection waits for a
// lock `conn` holds (the server shows it; ten seconds at most), or after a moment on SQLite (where
// the other one waits to begin).
void untilAnotherWaits(const QSqlDatabase &conn);

// A second connection to the club database for the test's own thread, named `name`: another
// workstation's, open while the object lives (a connection that does not open stops the test).
class OtherConnection {
public:
    explicit OtherConnection(const QString &name);
    ~OtherConnection();
    OtherConnection(const OtherConnection &) = delete;
    OtherConnection &operator=(const OtherConnection &) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    operator QSqlDatabase() const { return db(); }

private:
    QString name_;
};

// PostgreSQL: ends every other idle session of `conn`'s database on the server, as a restarted
// server, an idle timeout or an administrator does (the program's workers' connections sitting
// idle), and waits until the server has let them go; how many it ended. SQLite: none (0).
int endOtherSessions(const QSqlDatabase &conn);

// first, first + 1, ..., count numbers: what a series looks like with no number twice or missed.
QList<int> consecutive(int first, int count);

} // namespace rz::test
