/*
 * Checks money rounding, percentages, VAT removal, quotients, instalments and formatting against
 * decimal arithmetic, where a half goes away from zero. Named examples pin the known awkward
 * cases; the broader tests draw amounts as integers, work out the expected result in qint64 with
 * divRound, and turn both input and expectation into doubles with decimalOf, so the reference does
 * no rounding on a binary fraction. The generators have fixed seeds, so a failing amount comes
 * back on the next run. The tests share no state and can run in any order.
 */
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "tests/support/decimal_reference.h"
#include "tests/support/test_classes.h"

using namespace rz;

using namespace rz::test;

class TstMoney : public QObject {
    Q_OBJECT
private slots:
    void roundToCents_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("3 x 1.115") << 3 * 1.115 << 3.35;
        // The double nearest 1.005 lies just below it (1.00499999999999989...), so rounding its
        // exact binary value would give 1.00. The result must follow the decimal as typed; 2.675
        // is the same case.
        QTest::newRow("1.005") << 1.005 << 1.01;
        QTest::newRow("2.675") << 2.675 << 2.68;
        QTest::newRow("negative half") << -1.005 << -1.01;
        QTest::newRow("already two") << 12.34 << 12.34;
        QTest::newRow("below half") << 0.004999 << 0.0;
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << 0.3;
        QTest::newRow("large") << 1234567.895 << 1234567.9;
        QTest::newRow("eight digits") << 69056800.725 << 69056800.73;
        // Near 10^9 neighbouring doubles are about 1.2e-7 apart, so a fixed nudge such as 1e-9
        // added before rounding would vanish here, though it would serve for 1.005.
        QTest::newRow("nine digits") << 987654321.005 << 987654321.01;
        QTest::newRow("largest accepted") << 999999999.99 << 999999999.99;
        QTest::newRow("largest half") << -999999999.985 << -999999999.99;
        QTest::newRow("no negative zero") << -0.001 << 0.0;
    }
    void roundToCents()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(roundDecimals(in, 2), out);
    }
    // roundDecimals against the decimal rule on amounts typed with one more
    // decimal than kept, half of them halves, over every order of magnitude up to kMaxValor.
    void roundingMatchesDecimalRule()
    {
        QRandomGenerator g(4401);
        for (int decimals : {2, 3, 4}) {
            qint64 scale = 1;
            for (int i = 0; i < decimals; ++i)
                scale *= 10;
            // With three or four decimals the bound is 999999999 whole units. At four decimals the
            // typed amount, with its extra digit, is then under 10^14 units, well below 2^53, so
            // the integer converts to double exactly.
            const qint64 max = decimals == 2 ? kMaxCents : 999999999 * scale;
            for (int i = 0; i < 4000; ++i) {
                const qint64 kept = spread(g, max);
                const qint64 next = g.bounded(2) ? 5 : qint64(g.bounded(10));
                const qint64 sign = g.bounded(2) ? -1 : 1;
                // The extra digit is appended before the sign is applied, so halves go away from
                // zero on both sides: kept 100 and next 5 at two decimals type 1.005 and expect
                // 1.01, or -1.005 and -1.01.
                const double typed = decimalOf(sign * (kept * 10 + next), decimals + 1);
                const double expected = decimalOf(sign * (kept + (next >= 5 ? 1 : 0)), decimals);
                const double got = roundDecimals(typed, decimals);
                // Compared with == because QCOMPARE on doubles accepts a relative difference of
                // about 1e-12: near 10^9 a result wrong by 0.0001 would pass it.
                QVERIFY2(got == expected, qPrintable(QStringLiteral("%1 -> %2, expected %3")
                                                         .arg(typed, 0, 'f', decimals + 1).arg(got, 0, 'f', decimals + 2)
                                                         .arg(expected, 0, 'f', decimals)));
                QCOMPARE(Money4::fromDouble(expected).toDouble(), expected);
            }
        }
    }

    // The rounding examples of the sales documents, the cash discount and the VAT split.
    void roundingExamples()
    {
        QCOMPARE(productOf(3, 1.115, Rounding::cents()).toDouble(), 3.35);
        QCOMPARE(productOf(3, 1.115, Rounding::toDecimals(3)).toDouble(), 3.345);
        // The base decides the discount: 10% of 3.35 is 0.335, a half that goes up to 0.34, while
        // 10% of the three-decimal 3.345 is 0.3345, which goes to 0.335.
        QCOMPARE(percentOf(Money8::fromDouble(3.35), 10, Rounding::cents()).toDouble(), 0.34);
        QCOMPARE(percentOf(Money8::fromDouble(3.345), 10, Rounding::toDecimals(3)).toDouble(), 0.335);
        QCOMPARE(percentOf(Money8::fromDouble(3.01), 23, Rounding::unrounded()).toDouble(), 0.6923);
        QCOMPARE(percentOf(Money8::fromDouble(33.33), 3, Rounding::fourDecimals()).toDouble(), 0.9999);
        QCOMPARE(percentOf(Money8::fromDouble(33.33), 3, Rounding::cents()).toDouble(), 1.0);
        // Two roundings differ from one: 3.3333% of 0.15 is 0.00499995, which becomes 0.0050 at
        // four decimals and then 0.01, but rounded straight to cents it is 0.00.
        QCOMPARE(percentOf(Money8::fromDouble(0.15), 3.3333, Rounding::fourThenCents()).toDouble(), 0.01);
        QCOMPARE(percentOf(Money8::fromDouble(0.15), 3.3333, Rounding::cents()).toDouble(), 0.0);
        QCOMPARE(withoutVat(Money8::fromDouble(123), 23, Rounding::cents()).toDouble(), 100.0);
        // Unrounded still means the eight decimals of Money8: 100 / 1.23 is 81.300813008..., held
        // as 81.30081301.
        QCOMPARE(withoutVat(Money8::fromDouble(100), 23, Rounding::unrounded()).toDouble(), 81.30081301);
        QCOMPARE(withoutVat(Money8::fromDouble(50), 0, Rounding::cents()).toDouble(), 50.0);
        QCOMPARE(Money4::fromDouble(-2.5).rounded(0).toDouble(), -3.0);
        QCOMPARE(Money8(Money4::fromDouble(1.2345)).to<4>(), Money4::fromDouble(1.2345));
        QCOMPARE(Money8::fromDouble(1.23455).to<4>().toDouble(), 1.2346);
        // A narrowing that names its rounding: four decimals, or whole cents kept in four.
        QCOMPARE(toMoney4(Money8::fromDouble(1.23455), Rounding::fourDecimals()).toDouble(), 1.2346);
        QCOMPARE(toMoney4(Money8::fromDouble(1.23455), Rounding::cents()).toDouble(), 1.23);
        QCOMPARE(toMoney4(Money8::fromDouble(-0.005), Rounding::cents()).toDouble(), -0.01);
        QCOMPARE(toMoney4(Money8::fromDouble(0.00004999), Rounding::fourThenCents()).toDouble(), 0.0);
        // 0.00495 first becomes 0.0050 and only then 0.01; the row above stops at 0.0000 in the
        // first step, so nothing is left to round up.
        QCOMPARE(toMoney4(Money8::fromDouble(0.00495), Rounding::fourThenCents()).toDouble(), 0.01);
    }

    // The percentage of an amount and the amount without VAT against integer arithmetic, with
    // each rounding asked, on amounts up to kMaxValor.
    void percentagesMatchDecimalRule()
    {
        QRandomGenerator g(4402);
        for (int i = 0; i < 4000; ++i) {
            const qint64 cents = spread(g, kMaxCents) * (g.bounded(4) == 0 ? -1 : 1);
            // Half the draws are whole percentages, the other half any thousandth of a percent.
            const qint64 per1000 = g.bounded(2) ? qint64(g.bounded(101)) * 1000 : qint64(g.bounded(100001));   // 0-100, three decimals
            const Money8 amount = Money8::fromDouble(decimalOf(cents, 2));
            const double percent = decimalOf(per1000, 3);
            // cents x per1000 is the percentage in units of 10^-7.
            const qint64 exact = cents * per1000;
            // Cents are 10^-2, the rate 10^-3 and the percent sign another 10^-2, hence 10^-7.
            // Dividing by 100000 leaves cents and by 1000 four decimals. The product stays near
            // 10^16 at most, inside qint64.
            QCOMPARE(percentOf(amount, percent, Rounding::cents()).toDouble(), decimalOf(divRound(exact, 100000), 2));
            const qint64 four = divRound(exact, 1000);
            QCOMPARE(percentOf(amount, percent, Rounding::fourDecimals()).toDouble(), decimalOf(four, 4));
            // Starts from the value already rounded to four decimals, not from the exact product,
            // to repeat the double rounding.
            QCOMPARE(percentOf(amount, percent, Rounding::fourThenCents()).toDouble(), decimalOf(divRound(four, 100), 2));
            const qint64 rate100 = g.bounded(2) ? qint64(g.bounded(4)) * 600 + 600 : qint64(g.bounded(10001));   // 0-100, two decimals
            const double rate = decimalOf(rate100, 2);
            // Removing VAT divides by 1 + rate/100, here with both sides scaled by 10000: 12300
            // cents at 23% give 12300 * 10000 / 12300 = 10000 cents, or 100.00.
            QCOMPARE(withoutVat(amount, rate, Rounding::cents()).toDouble(), decimalOf(divRound(cents * 10000, 10000 + rate100), 2));
            QCOMPARE(withoutVat(amount, rate, Rounding::fourDecimals()).toDouble(),
                     decimalOf(divRound(cents * 1000000, 10000 + rate100), 4));
        }
    }

    void money4Sums()
    {
        Money4 sum;
        for (int i = 0; i < 10; ++i)
            sum += Money4::fromDouble(0.1);
        // Ten additions of 0.1 in double end at 0.9999999999999999; the integer units of 10^-4
        // give exactly 10000.
        QCOMPARE(sum.units(), 10000);
        QCOMPARE(sum.toString(), QStringLiteral("1.00"));
        QCOMPARE(Money4::fromDouble(1.23456).units(), 12346);
        QVERIFY((Money4::fromDouble(5) - Money4::fromDouble(5)).isZero());
    }
    // The shortcut of scaledUnits (values with no more decimals than kept) gives exactly what the
    // 15-significant-digit decimal gives: amounts typed with 0 to 8 decimals up to kMaxValor, either
    // sign, halves, sums and products with binary noise, and the awkward values by name.
    void scaledUnitsShortcutMatchesDecimal()
    {
        using money_detail::scaledUnits;
        using money_detail::scaledUnitsByDecimal;
        // Besides halves, the list has values around 2^53 (9007199254740992), beyond which doubles
        // skip integers, the smallest subnormal, infinities and NaN. For these the test asks only
        // that both routes agree.
        QList<double> values{0.0, -0.0, 1.005, -1.005, 2.675, 0.1 + 0.2, 1e-9, -1e-9, 5e-9, 4.9999999e-9, 0.5, -0.5,
                             0.00005, 0.000049999, 1.15, 3 * 1.115, 0.1 * 3, 1.1 * 1.1, kMaxValor, -kMaxValor,
                             999999999.985, 999999999.9999, 999999999.99999999, 9007199254.740993, 12345678.12345678,
                             1e15, 9e15, 9.1e15, 1e300, 1e-300, 5e-324, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
        QRandomGenerator g(6620);
        for (int i = 0; i < 60000; ++i) {
            const int decimals = int(g.bounded(9));
            qint64 max = 99999999999000000;   // kMaxValor in units of 10^-8
            // Brings the bound to units of the drawn decimals: at two decimals six divisions leave
            // 99999999999, which is 999999999.99 in cents.
            for (int k = decimals; k < 8; ++k)
                max /= 10;
            const qint64 units = spread(g, max) * (g.bounded(2) ? -1 : 1);
            const double v = decimalOf(units, decimals);
            values << v;
            switch (g.bounded(4)) {
            case 0: values << v + decimalOf(spread(g, 99999999), 8); break;
            case 1: values << v * 3; break;
            case 2: values << v / 7; break;
            // One representable step off a typed amount: 1.15 gives the doubles just below and
            // just above it, which the shortcut must treat as the decimal route does.
            default: values << std::nextafter(v, 0.0) << std::nextafter(v, 2 * v + 1); break;
            }
            // A half at the next decimal: the rounding boundary of `decimals` decimals.
            if (decimals < 8)
                values << decimalOf(units * 10 + (units < 0 ? -5 : 5), decimals + 1);
        }
        int shortcut = 0;
        for (const double v : std::as_const(values))
            for (const int d : {0, 2, 4, 8}) {
                const money_detail::Wide fast = scaledUnits(v, d), slow = scaledUnitsByDecimal(v, d);
                QVERIFY2(fast == slow, qPrintable(QStringLiteral("%1 to %2 decimals: %3, by the decimal %4")
                                                      .arg(v, 0, 'g', 17).arg(d).arg(qint64(fast)).arg(qint64(slow))));
                // Counts values that survive scaling to d decimals and back unchanged: 1.15 does
                // at 2, 4 and 8 decimals, but at 0 it comes back as 1.
                if (std::isfinite(v) && std::fabs(v) < 1e9 && std::nearbyint(v * std::pow(10.0, d)) / std::pow(10.0, d) == v)
                    ++shortcut;
            }
        QVERIFY(shortcut > int(values.size()));   // the shortcut is taken, not only the fallback
        QCOMPARE(Money4::fromDouble(99999999999999.0).units(), Q_INT64_C(999999999999990000));
        // An amount too large for the units stops at the qint64 maximum instead of wrapping round.
        QCOMPARE(Money4::fromDouble(1e300).units(), std::numeric_limits<qint64>::max());
    }
    // Quotients and instalments against the decimal rule; instalments always add up to the amount.
    void quotientsAndInstalmentsMatchDecimalRule()
    {
        QRandomGenerator g(5510);
        for (int i = 0; i < 4000; ++i) {
            const qint64 cents = spread(g, kMaxCents) * (g.bounded(4) == 0 ? -1 : 1);
            const int parts = 1 + g.bounded(14);
            const Money8 amount = Money8::fromDouble(decimalOf(cents, 2));
            QCOMPARE(quotientOf(amount, parts, Rounding::cents()).toDouble(), decimalOf(divRound(cents, parts), 2));
            QCOMPARE(quotientOf(amount, parts, Rounding::fourThenCents()).toDouble(),
                     decimalOf(divRound(divRound(cents * 100, parts), 100), 2));
            const QList<Money8> shares = sharedInto(amount, parts, Rounding::cents());
            QCOMPARE(shares.size(), parts);
            Money8 sum;
            for (const Money8 &s : shares)
                sum += s;
            // Shares are each in whole cents, so rounding leaves a difference that one of them
            // must absorb; a plain rounded quotient repeated would lose it.
            QCOMPARE(sum, amount);
            QCOMPARE(shares.first().toDouble(), decimalOf(divRound(cents, parts), 2));
            // Whole cents and whole multiples are exact.
            QCOMPARE(Money4::fromDouble(decimalOf(cents, 2)).cents(), cents);
            QCOMPARE(amount.times(parts).toDouble(), decimalOf(cents * parts, 2));
        }
        // 100 / 3 rounds to 33.33, three of which make 99.99; the missing cent goes to the last
        // instalment.
        QCOMPARE(sharedInto(Money8::fromDouble(100), 3, Rounding::cents()),
                 (QList<Money8>{Money8::fromDouble(33.33), Money8::fromDouble(33.33), Money8::fromDouble(33.34)}));
        // Zero parts give a zero amount, not a division by zero.
        QVERIFY(quotientOf(Money8::fromDouble(1), 0, Rounding::cents()).isZero());
        QCOMPARE(Money4::fromDouble(12.345).cents(), 1235);
        QCOMPARE(Money4::fromDouble(-12.345).cents(), -1235);
        // A quantity times an exact price, as the double form gives it.
        QCOMPARE(productOf(3, Money8::fromDouble(1.115), Rounding::cents()), productOf(3, 1.115, Rounding::cents()));
        QCOMPARE(productOf(0.5, Money8::fromDouble(2.01), Rounding::fourDecimals()).toDouble(), 1.005);
    }

    void formatting()
    {
        QCOMPARE(formatValor(1234.5), QStringLiteral("1.234,50"));
    }
};

RZ_TEST_GUILESS_MAIN(tst_money, TstMoney)
#include "tst_money.moc"
