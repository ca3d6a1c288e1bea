#pragma once
// Printing of benchmark figures: one line per figure with its goal, the raw baseline on the
// same backend where there is one and the ratio figure / baseline, then "ok" or "MISSED".
// A benchmark ends with bench::finish(), which exits 1 when a goal was missed.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>
#include <unistd.h>

#include "platform/core/db.h"
#include "tests/support/test_db.h"

namespace bench {

inline int missed = 0;

// A figure with the decimals it needs: 1234, 56.7, 0.31, 0.012.
inline QString num(double v)
{
    const double a = v < 0 ? -v : v;
    if (a >= 1 && v == double(qint64(v)))
        return QString::number(qint64(v));
    if (a > 0 && a < 0.01)
        return QString::number(v, 'g', 2);
    return QString::number(v, 'f', a >= 100 ? 0 : a >= 10 ? 1 : a >= 1 ? 2 : 3);
}

// `figure` must stay at or below `goal`. `raw` (> 0) is the same work done plainly, or the
// comparison named by `rawWhat`; the ratio figure / raw is printed beside it.
inline void atMost(const QString &what, double figure, const char *unit, double goal, double raw = -1,
                   const QString &rawWhat = {})
{
    const bool ok = figure <= goal;
    if (!ok)
        ++missed;
    QString beside;
    if (raw > 0)
        beside = QStringLiteral("  %1 %2 %3, ratio %4").arg(rawWhat.isEmpty() ? QStringLiteral("raw") : rawWhat, num(raw),
                                                           QString::fromLatin1(unit), num(figure / raw));
    std::printf("%-58s %8s %-2s goal <= %-6s%s  %s\n", qPrintable(what), qPrintable(num(figure)), unit, qPrintable(num(goal)),
                qPrintable(beside), ok ? "ok" : "MISSED");
    std::fflush(stdout);
}

// The ratio figure / raw must stay at or below `goal`.
inline void ratioAtMost(const QString &what, double figure, double raw, const char *unit, double goal,
                        const QString &rawWhat = {})
{
    const double ratio = raw > 0 ? figure / raw : 0;
    const bool ok = raw > 0 && ratio <= goal;
    if (!ok)
        ++missed;
    const QString base = rawWhat.isEmpty() ? QStringLiteral("raw") : rawWhat;
    std::printf("%-58s %8s %-2s %s %s %s, ratio %s goal <= %sx %s  %s\n", qPrintable(what), qPrintable(num(figure)), unit,
                qPrintable(base), qPrintable(num(raw)), unit, qPrintable(num(ratio)), qPrintable(num(goal)), qPrintable(base),
                ok ? "ok" : "MISSED");
    std::fflush(stdout);
}

// Best of `runs` timings of `f`, in milliseconds.
inline double bestMs(int runs, const std::function<void()> &f)
{
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        const double ms = t.nsecsElapsed() / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

// Memory. The resident size of a process counts the pages of the files it maps, and SQLite maps
// its database file (mmap_size): on a large club that shows as gigabytes the program never
// allocated. The figure to watch is the memory the program allocates (its anonymous resident
// pages: heap, stacks, anonymous mappings); the file pages it maps are named apart. A thread
// samples /proc/self/statm every 5 ms from the first use on and keeps both peaks.
class MemoryWatch {
public:
    MemoryWatch() : thread_([this] { run(); }) {}
    ~MemoryWatch()
    {
        stop_ = true;
        thread_.join();
    }
    // The peaks from now on, counted from the memory the program holds now: heap memory freed by
    // earlier work (a baseline loop run before the figure's own) that the allocator kept is given
    // back first, else the next peak starts from it.
    void reset()
    {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        sample(true);
    }
    // What the program holds at this moment (anonymous pages), in MB.
    double allocatedNowMb()
    {
        long size = 0, resident = 0, shared = 0;
        statm(&size, &resident, &shared);
        return (resident - shared) * pageMb();
    }
    double allocatedPeakMb()
    {
        sample(false);
        return anonPeak_ * pageMb();
    }
    double mappedPeakMb()
    {
        sample(false);
        return filePeak_ * pageMb();
    }

private:
    static double pageMb() { return double(sysconf(_SC_PAGESIZE)) / 1048576.0; }
    static void statm(long *size, long *resident, long *shared)
    {
        if (FILE *f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld %ld %ld", size, resident, shared) != 3)
                *resident = *shared = 0;
            std::fclose(f);
        }
    }
    void sample(bool restart)
    {
        long size = 0, resident = 0, shared = 0;
        statm(&size, &resident, &shared);
        const long anon = resident - shared;
        if (restart) {
            anonPeak_ = anon;
            filePeak_ = shared;
            return;
        }
        long a = anonPeak_.load();
        while (anon > a && !anonPeak_.compare_exchange_weak(a, anon)) {
        }
        long m = filePeak_.load();
        while (shared > m && !filePeak_.compare_exchange_weak(m, shared)) {
        }
    }
    void run()
    {
        while (!stop_) {
            sample(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::atomic<long> anonPeak_{0}, filePeak_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The program's watch, sampling from its first use: call it early (printBackend does).
inline MemoryWatch &memory()
{
    static MemoryWatch w;
    return w;
}

// "peak memory allocated 47 MB (files mapped, not allocated: 1700 MB)": on SQLite the mapped pages
// are mostly the database file.
inline QString memoryText()
{
    return QStringLiteral("peak memory allocated %1 MB (files mapped, not allocated: %2 MB)")
        .arg(num(memory().allocatedPeakMb()), num(memory().mappedPeakMb()));
}

inline void printMemory()
{
    std::printf("%s\n", qPrintable(memoryText()));
    std::fflush(stdout);
}

// "backend: pgsql (fsync on, synchronous_commit on, full_page_writes on)": whether the PostgreSQL
// figures were taken with the server's default durability.
inline void printBackend(const QSqlDatabase &db)
{
    memory();
    QString extra;
    if (!rz::db::isSqlite(db)) {
        QStringList s;
        for (const char *name : {"fsync", "synchronous_commit", "full_page_writes"})
            s << QStringLiteral("%1 %2").arg(QString::fromLatin1(name),
                                             rz::db::scalar(db, QStringLiteral("SELECT current_setting(:N)"),
                                                            {{QStringLiteral(":N"), QString::fromLatin1(name)}}).toString());
        extra = QStringLiteral(" (%1)").arg(s.join(QStringLiteral(", ")));
    }
    // Figures taken on a busy machine are slower than the program is: say how busy it was.
    QFile load(QStringLiteral("/proc/loadavg"));
    const QByteArray avg = load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').value(0) : QByteArray("?");
    std::printf("backend: %s%s; load average %s on %d CPUs\n", qPrintable(rz::test::backendName()), qPrintable(extra),
                avg.constData(), QThread::idealThreadCount());
    std::fflush(stdout);
}

// RZ_BENCH_KEEP / RZ_BENCH_REUSE: a generated club database kept for later runs (and for looking
// at queries by hand), and the club database replaced by such a copy instead of being built again.
// SQLite: a file path; PostgreSQL: a database on the same server.
inline void keepClub(rz::test::TestDatabases &dbs, const QString &name)
{
    if (dbs.isPostgres()) {
        dbs.keepClubAs(name);
        return;
    }
    QFile::remove(name);
    rz::db::exec(rz::db::club(), QStringLiteral("VACUUM INTO :F"), {{QStringLiteral(":F"), name}});
}

inline void reuseClub(rz::test::TestDatabases &dbs, const QString &name)
{
    if (dbs.isPostgres()) {
        dbs.replaceClubWith(name);
        return;
    }
    const QString path = rz::db::club().databaseName();
    rz::db::Connections::closeAll();
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    if (!QFile::copy(name, path)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(name));
        std::exit(2);
    }
}

inline void dropKeptClub(rz::test::TestDatabases &dbs, const QString &name)
{
    if (dbs.isPostgres())
        dbs.dropKept(name);
    else
        QFile::remove(name);
}

inline int finish()
{
    std::printf("%s\n", missed ? "some goals MISSED" : "every goal met");
    return missed ? 1 : 0;
}

} // namespace bench
