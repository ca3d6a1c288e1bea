#include "tests/support/x_burst.h"

#include <QElapsedTimer>
#include <QTest>

#include "tests/support/x_keys.h"

namespace rz::test {

XBurst::XBurst(const QString &keys, std::function<bool()> busy, int quietMs)
    : parts_(keys.split(QStringLiteral("{Wait}"))), busy_(std::move(busy)), quietMs_(quietMs)
{
    tick_.setInterval(20);
    connect(&tick_, &QTimer::timeout, this, [this] { look(); });
}

void XBurst::start()
{
    quiet_.start();
    busySince_.start();
    tick_.start();
    xType(parts_.at(next_++));
}

bool XBurst::typeAll(int timeoutMs)
{
    start();
    QElapsedTimer total;
    total.start();
    // The timer types on inside the windows' own loops; this one only waits for the last part.
    giveUpMs = timeoutMs;
    while (!allTyped() && total.elapsed() < timeoutMs)
        QTest::qWait(20);
    tick_.stop();
    return allTyped() && stalled.isEmpty();
}

qint64 XBurst::quietFor() const
{
    return qMin(quiet_.elapsed(), xSinceLastKey());
}

void XBurst::look()
{
    if (xBusy() || (busy_ && busy_()))
        quiet_.restart();
    if (!stalled.isEmpty())
        return;
    if (quietFor() >= quietMs_)
        busySince_.restart();
    else if (busySince_.elapsed() >= giveUpMs) {
        // Never quiet again: a key that never reached the program, or a window that never came in
        // front. The parts left go untyped and the caller hears why.
        stalled = QStringLiteral("the program was not quiet for %1 s %2: %3")
                      .arg(giveUpMs / 1000)
                      .arg(allTyped() ? QStringLiteral("after the last part") : QStringLiteral("before part %1 of %2").arg(next_ + 1).arg(parts_.size()))
                      .arg(xBusyWhy() + (busy_ && busy_() ? QStringLiteral(", busy") : QString()));
        qWarning("%s", qPrintable(stalled));
        next_ = int(parts_.size());
        return;
    }
    if (allTyped() || quietFor() < quietMs_)
        return;
    if (beforePart)
        beforePart();
    xType(parts_.at(next_++));
    quiet_.restart();
}

} // namespace rz::test
