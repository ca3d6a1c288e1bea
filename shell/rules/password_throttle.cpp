/*
 * Counts failed password checks per user code and makes the next attempt wait out a delay that
 * grows with the count. A caller runs beforeAttempt, does its check, then reports the outcome with
 * failed or succeeded; without that report the count does not move. Codes are upper-cased on every
 * way in, so "ana" and "ANA" share one count.
 */
#include "password_throttle.h"

#include "platform/core/owner_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

namespace rz::shell {

// The default clock counts from the epoch, so times kept in the state file still compare correctly
// after a restart.
PasswordThrottle::PasswordThrottle(Sleeper sleeper)
    : clock_([] { return QDateTime::currentMSecsSinceEpoch(); }),
      sleeper_(sleeper ? std::move(sleeper) : Sleeper([](qint64 ms) {
          // Waits without freezing the windows (they keep painting); the caller disables its
          // buttons meanwhile.
          if (QCoreApplication::instance()) {
              QEventLoop loop;
              QTimer::singleShot(ms, &loop, &QEventLoop::quit);
              loop.exec(QEventLoop::ExcludeUserInputEvents);
          } else {
              QThread::msleep(static_cast<unsigned long>(ms));
          }
      }))
{
}

qint64 PasswordThrottle::delayFor(int failures)
{
    if (failures < 2)
        return 0;
    // The cap on the shift keeps the product far from overflow. Two failures give 1000 ms, three
    // 2000, six 16000; seven would give 32000 and are held at MaxDelayMs.
    const int steps = qMin(failures - 2, 16);
    return qMin<qint64>(qint64(1000) << steps, MaxDelayMs);
}

qint64 PasswordThrottle::beforeAttempt(const QString &util)
{
    const auto it = entries_.constFind(util.toUpper());
    if (it == entries_.constEnd())
        return 0;
    // With three failures, the last 500 ms ago, 2000 - 500 = 1500 ms are still owed.
    const qint64 owed = delayFor(it->failures) - (clock_() - it->last);
    if (owed <= 0)
        return 0;
    sleeper_(owed);
    return owed;
}

void PasswordThrottle::failed(const QString &util)
{
    const qint64 now = clock_();
    // Pruning comes before the entry is looked up, because erasing could invalidate the reference
    // taken below. Entries of the last hour stay, even if the table remains above 1000.
    if (entries_.size() > 1000) {
        // Codes typed long ago are forgotten so that the table stays small.
        for (auto it = entries_.begin(); it != entries_.end();)
            it = now - it->last > 3600 * 1000 ? entries_.erase(it) : std::next(it);
    }
    Entry &e = entries_[util.toUpper()];
    ++e.failures;
    e.last = now;
    save();
}

void PasswordThrottle::succeeded(const QString &util)
{
    // The file is rewritten only when there was a count to remove.
    if (entries_.remove(util.toUpper()))
        save();
}

void PasswordThrottle::clear()
{
    entries_.clear();
    save();
}

void PasswordThrottle::setStateFile(const QString &path)
{
    file_ = path;
    // Counts held in memory are dropped, not merged with those of the new file.
    entries_.clear();
    if (file_.isEmpty())
        return;
    QFile f(file_);
    // A small file of our own: anything else (too big, not a file, not ours) is passed over.
    const QFileInfo info(file_);
    if (!info.isFile() || info.size() > 256 * 1024 || !f.open(QIODevice::ReadOnly))
        return;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QJsonArray a = it.value().toArray();
        // Each member has the form "ANA": [3, 1700000000000], failures then time of the last one.
        // A value that is not an array converts to an empty one and is skipped here.
        if (a.size() != 2)
            continue;
        Entry e;
        e.failures = a.at(0).toInt();
        e.last = qint64(a.at(1).toDouble());
        if (e.failures > 0)
            entries_.insert(it.key().toUpper(), e);
    }
}

void PasswordThrottle::save() const
{
    if (file_.isEmpty())
        return;
    QJsonObject o;
    for (auto it = entries_.constBegin(); it != entries_.constEnd(); ++it)
        o.insert(it.key(), QJsonArray{it->failures, double(it->last)});
    QDir().mkpath(QFileInfo(file_).absolutePath());
    // QSaveFile puts the new content in place only at commit, so a save that breaks off leaves the
    // earlier file whole.
    QSaveFile f(file_);
    if (!files::openOwnerOnly(f))
        return;
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    f.commit();
}

int PasswordThrottle::failures(const QString &util) const
{
    return entries_.value(util.toUpper()).failures;
}

PasswordThrottle &PasswordThrottle::instance()
{
    static PasswordThrottle t;
    return t;
}

} // namespace rz::shell
