// Reading stored amounts into the exact type: Money4::fromDouble over amounts as the database
// gives them (up to four decimals), against the same reading always through the 15-significant-
// digit decimal. A member's receipt screen reads some 600 of them on every refresh.
#include <QCoreApplication>
#include <QRandomGenerator>

#include "figures.h"
#include "platform/core/money.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QRandomGenerator g(7301);
    QList<double> amounts;
    for (int i = 0; i < 600; ++i) {
        const qint64 units = qint64(g.bounded(quint64(100000000000))) / (g.bounded(2) ? 100 : 1);   // up to 10^7, 2 or 4 decimals
        amounts << (g.bounded(5) == 0 ? -1 : 1) * double(units) / 10000;
    }
    constexpr int kRounds = 1000;   // 600,000 readings a run
    volatile qint64 sink = 0;
    const double fast = bench::bestMs(7, [&] {
        qint64 s = 0;
        for (int r = 0; r < kRounds; ++r)
            for (const double a : std::as_const(amounts))
                s += rz::Money4::fromDouble(a).units();
        sink = sink + s;
    });
    const double decimal = bench::bestMs(7, [&] {
        qint64 s = 0;
        for (int r = 0; r < kRounds; ++r)
            for (const double a : std::as_const(amounts))
                s += qint64(rz::money_detail::scaledUnitsByDecimal(a, 4));
        sink = sink + s;
    });
    const double perFast = fast * 1e6 / (kRounds * amounts.size()), perDecimal = decimal * 1e6 / (kRounds * amounts.size());
    bench::ratioAtMost(QStringLiteral("Money4::fromDouble of a stored amount (ns)"), perFast, perDecimal, "ns", 0.5,
                       QStringLiteral("through the decimal"));
    return bench::finish();
}
