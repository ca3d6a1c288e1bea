/*
 * Runs the jobs of a backup or restore on one worker while the caller's callbacks keep the event
 * loop turning, and gives those jobs their database connections and a block-wise file copy. A stop
 * comes from the tick callback: it reaches a job as its flag, or the calling thread as
 * rz::Stopped. Once final() has been called, tick() and stopAsked() no longer report a stop.
 */
#include "shell/rules/backup_steps.h"

#include <QFile>
#include <QSqlError>
#include <QUuid>
#include <algorithm>
#include <limits>

#include "platform/core/statement_watch.h"

namespace rz::shell::backup {

// Only a reference is kept, so the Work must outlive these Steps.
Steps::Steps(const Work &work) : work_(work) {}

Steps::~Steps() = default;

Progress Steps::gauge(const QString &label) const
{
    return work_.gauge ? work_.gauge(label) : Progress();
}

std::function<bool()> Steps::tick() const
{
    if (!work_.tick)
        return {};
    // The callback still runs so that the loop turns; its answer is dropped.
    if (final_)
        return [tick = work_.tick] {
            tick();
            return false;
        };
    return work_.tick;
}

bool Steps::stopAsked() const
{
    return !final_ && work_.tick && work_.tick();
}

void Steps::throwIfStopped() const
{
    if (stopAsked())
        throw Stopped();
}

void Steps::final(const QString &label)
{
    final_ = true;
    if (work_.lastStep)
        work_.lastStep(label);
}

void Steps::runApart(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &given) const
{
    // Without a work tick, `given` is ignored and tick() returns an empty function, which makes
    // the job run inline.
    apart_.run(job, given && work_.tick ? given : tick());
}

void Steps::runLeavingOnStop(std::function<void(const std::atomic_bool &stop)> job, const std::function<bool()> &given) const
{
    apart_.runLeavingOnStop(std::move(job), given && work_.tick ? given : tick());
}

void Steps::runToEnd(const std::function<void()> &job) const
{
    const auto turn = [tick = work_.tick] {
        tick();
        return false;
    };
    runApart([&job](const std::atomic_bool &) { job(); }, work_.tick ? std::function<bool()>(turn) : std::function<bool()>());
}

OwnConnection::OwnConnection(const db::Target &t, const QString &database, const QString &options)
    : name_(QStringLiteral("backup_own_") + QUuid::createUuid().toString(QUuid::Id128))
{
    const bool sqlite = t.backend == db::Backend::SQLite;
    QSqlDatabase d = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name_);
    if (sqlite) {
        d.setDatabaseName(database.isEmpty() ? t.sqliteFile : database);
    } else {
        d.setHostName(t.host);
        d.setPort(t.port);
        d.setUserName(t.user);
        d.setPassword(t.password);
        d.setDatabaseName(database.isEmpty() ? t.database : database);
    }
    d.setConnectOptions(options);
    if (!d.open())
        error_ = d.lastError().text();
}

// Each temporary handle is gone by the end of its statement, since Qt wants no QSqlDatabase copy
// in use when a connection is removed. Handles taken from db() must be gone by then too.
OwnConnection::~OwnConnection()
{
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool OwnConnection::isOpen() const
{
    // `false` keeps the lookup from opening the connection again after a failed open.
    return QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase OwnConnection::db() const
{
    return QSqlDatabase::database(name_, false);
}

bool copyBlocks(const QString &from, QFileDevice &to, QString *error, const Progress &progress, const StopAsked &stop)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    // Kilobytes round down: 2,500,000 bytes give a total of 2441, reported as 1024, 2048, then
    // 2441.
    const int total = int(std::min<qint64>(in.size() / 1024, std::numeric_limits<int>::max()));
    reportProgress(progress, 0, total);
    while (!in.atEnd()) {
        if (rz::stopAsked(stop))
            throw Stopped();
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            if (error)
                *error = in.errorString();
            return false;
        }
        if (to.write(block) != block.size()) {
            if (error)
                *error = to.errorString();
            return false;
        }
        reportProgress(progress, int(std::min<qint64>(in.pos() / 1024, total)), total);
    }
    // Writes may still sit in the buffer, so a full disk can show only here.
    if (!to.flush()) {
        if (error)
            *error = to.errorString();
        return false;
    }
    return true;
}

} // namespace rz::shell::backup
