/*
 * Runs pieces of work on threads that each open their own clone of the club connection, and
 * gathers what they took and what went wrong. atOnce and Beside both send their threads through
 * runStation, which opens, uses and removes the connection, and join them with finishThread before
 * handing out results. The functions after them watch or end other sessions through PostgreSQL's
 * views, with a shorter way on SQLite.
 */
#include "workstations.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QThread>
#include <algorithm>
#include <vector>

namespace rz::test {

namespace {

// What every workstation's thread does: its own connection, the work, what went wrong, and the
// connection gone again.
void runStation(Workstation &w, const std::function<void(Workstation &)> &work)
{
    // Cloned on the thread itself, since a Qt SQL connection belongs to the thread that created
    // it.
    w.conn = QSqlDatabase::cloneDatabase(db::Club, w.name);
    if (!w.conn.open()) {
        w.errors << w.conn.lastError().text();
    } else {
        try {
            work(w);
        } catch (const db::DbError &e) {
            w.errors << e.message;
        } catch (const std::exception &e) {
            w.errors << QString::fromUtf8(e.what());
        }
    }
    w.conn.close();
    // removeDatabase wants no handle left on the connection, so the station's own is emptied
    // first.
    w.conn = QSqlDatabase();
    QSqlDatabase::removeDatabase(w.name);
}

// Waits for `t` a minute at most; one that takes longer is waited for still, and said.
void finishThread(QThread *t, const QString &name, QStringList &errors)
{
    if (!t->wait(QDeadlineTimer(60000))) {
        errors << QStringLiteral("%1 did not finish within a minute").arg(name);
        t->wait();
    }
}

} // namespace

AtOnce atOnce(int count, const QString &name, const std::function<void(Workstation &)> &work)
{
    // Sized once and never grown: the threads hold references to its elements.
    std::vector<Workstation> stations(count);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int n = 1; n <= count; ++n) {
        Workstation &w = stations[n - 1];
        w.n = n;
        w.name = name + QString::number(n);
        threads.emplace_back(QThread::create([&w, &work] { runStation(w, work); }));
    }
    for (auto &t : threads)
        t->start();
    AtOnce out;
    for (int n = 1; n <= count; ++n)
        finishThread(threads[n - 1].get(), stations[n - 1].name, out.errors);
    for (const Workstation &w : stations) {
        out.taken << w.taken;
        out.errors << w.errors;
    }
    // Threads end in any order: 3, 1, 2 becomes 1, 2, 3, which compares with consecutive(1, 3).
    std::sort(out.taken.begin(), out.taken.end());
    return out;
}

Beside::Beside(const QString &name, std::function<void(Workstation &)> work) : work_(std::move(work))
{
    station_.n = 1;
    station_.name = name;
    thread_.reset(QThread::create([this] { runStation(station_, work_); }));
    thread_->start();
}

Beside::~Beside() { finish(); }

QStringList Beside::finish()
{
    // A second call, such as the destructor's after the test's own, finds no thread and gives the
    // same errors again.
    if (thread_) {
        finishThread(thread_.get(), station_.name, station_.errors);
        thread_.reset();
    }
    return station_.errors;
}

void untilAnotherWaits(const QSqlDatabase &conn)
{
    if (db::isSqlite(conn)) {
        QThread::msleep(200);
        return;
    }
    QElapsedTimer t;
    t.start();
    // Counts sessions stuck on a lock this one holds; after ten seconds it returns all the same,
    // without telling the caller.
    while (t.elapsed() < 10000
           && db::scalar(conn, QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND pg_backend_pid() = ANY(pg_blocking_pids(pid))"))
                      .toInt()
                  == 0)
        QThread::msleep(10);
}

int endOtherSessions(const QSqlDatabase &conn)
{
    if (db::isSqlite(conn))
        return 0;
    // Shared by both queries so that they mean the same sessions; one idle inside a transaction
    // has another state and is left alone.
    const QString others = QStringLiteral("FROM pg_stat_activity WHERE datname = current_database() AND backend_type = 'client backend' "
                                                   "AND state = 'idle' AND pid <> pg_backend_pid()");
    const int ended = db::scalar(conn, QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_terminate_backend(pid) ") + others
                                           + QStringLiteral(") AS E"))
                          .toInt();
    QElapsedTimer t;
    t.start();
    // pg_terminate_backend only signals a session, which may stay in the view a little longer.
    while (t.elapsed() < 10000 && db::scalar(conn, QStringLiteral("SELECT COUNT(*) ") + others).toInt() > 0)
        QThread::msleep(10);
    return ended;
}

OtherConnection::OtherConnection(const QString &name) : name_(name)
{
    QSqlDatabase c = QSqlDatabase::cloneDatabase(db::Club, name_);
    if (!c.open())
        qFatal("%s", qPrintable(c.lastError().text()));
}

OtherConnection::~OtherConnection()
{
    // The false keeps the lookup from opening the connection again, and the temporary handle is
    // gone before the removal.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

QList<int> consecutive(int first, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << first + i;
    return out;
}

} // namespace rz::test
