#pragma once
// Opening the member-account screens in the benchmark as the user opens them: the benchmark's
// user with every right on the screens' programs, the screen shown until its data is on it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

namespace bench::accounts {

// The benchmark's user ("BENCH") with every right on the programs of the member-account screens.
void allowScreens();

// Milliseconds from building the screen to its first activation done (datasets open, grid filled)
// and the events it queued handled; the screen is handed to `after` (if any) and then closed.
template <typename S>
double openScreenMs(const std::function<void(S &)> &after = {})
{
    QElapsedTimer t;
    t.start();
    auto s = std::make_unique<S>();
    s->show();
    (void)QTest::qWaitForWindowExposed(s.get());
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    if (after)
        after(*s);
    s->close();
    return ms;
}

} // namespace bench::accounts
