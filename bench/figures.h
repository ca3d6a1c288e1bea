#pragma once
// Printing of benchmark figures: one line per figure with its goal, the raw baseline on the
// same backend where there is one and the ratio figure / baseline, then "ok" or "MISSED".
// A benchmark ends with bench::finish(), which exits 1 when a goal was missed.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

#include "platform/core/db.h"
#include "tests/support/testdb.h"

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
    std::printf("%-58s %8s %-2s %s %s %s, ratio %s goal <= %s  %s\n", qPrintable(what), qPrintable(num(figure)), unit,
                rawWhat.isEmpty() ? "raw" : qPrintable(rawWhat), qPrintable(num(raw)), unit, qPrintable(num(ratio)),
                qPrintable(num(goal)), ok ? "ok" : "MISSED");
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

inline double peakMb()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss / 1024.0;
}

// "backend: pgsql (fsync on, synchronous_commit on, full_page_writes on)": whether the PostgreSQL
// figures were taken with the server's default durability.
inline void printBackend(const QSqlDatabase &db)
{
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

inline int finish()
{
    std::printf("%s\n", missed ? "some goals MISSED" : "every goal met");
    return missed ? 1 : 0;
}

} // namespace bench
