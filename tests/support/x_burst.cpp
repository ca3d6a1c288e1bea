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
    tick_.start();
    xType(parts_.at(next_++));
}

bool XBurst::typeAll(int timeoutMs)
{
    start();
    QElapsedTimer total;
    total.start();
    // The timer types on inside the windows' own loops; this one only waits for the last part.
    while (!allTyped() && total.elapsed() < timeoutMs)
        QTest::qWait(20);
    tick_.stop();
    return allTyped();
}

qint64 XBurst::quietFor() const
{
    return qMin(quiet_.elapsed(), xSinceLastKey());
}

void XBurst::look()
{
    if (xBusy() || (busy_ && busy_()))
        quiet_.restart();
    if (allTyped() || quietFor() < quietMs_)
        return;
    if (beforePart)
        beforePart();
    xType(parts_.at(next_++));
    quiet_.restart();
}

} // namespace rz::test
