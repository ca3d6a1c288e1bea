#include <QRandomGenerator>
#include <QTest>

#include "platform/core/money.h"
#include "tests/support/decimal_reference.h"

using namespace rz;

using namespace rz::test;

class TstMoney : public QObject {
    Q_OBJECT
private slots:
    void roundValor_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("3 x 1.115") << 3 * 1.115 << 3.35;
        QTest::newRow("1.005") << 1.005 << 1.01;
        QTest::newRow("2.675") << 2.675 << 2.68;
        QTest::newRow("negative half") << -1.005 << -1.01;
        QTest::newRow("already two") << 12.34 << 12.34;
        QTest::newRow("below half") << 0.004999 << 0.0;
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << 0.3;
        QTest::newRow("large") << 1234567.895 << 1234567.9;
        QTest::newRow("eight digits") << 69056800.725 << 69056800.73;
        QTest::newRow("nine digits") << 987654321.005 << 987654321.01;
        QTest::newRow("largest accepted") << 999999999.99 << 999999999.99;
        QTest::newRow("largest half") << -999999999.985 << -999999999.99;
        QTest::newRow("no negative zero") << -0.001 << 0.0;
    }
    void roundValor()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(RoundValor(in), out);
    }
    // RoundValor and roundDecimals against the decimal rule on amounts typed with one more
    // decimal than kept, half of them halves, over every order of magnitude up to kMaxValor.
    void roundingMatchesDecimalRule()
    {
        QRandomGenerator g(4401);
        for (int decimals : {2, 3, 4}) {
            qint64 scale = 1;
            for (int i = 0; i < decimals; ++i)
                scale *= 10;
            const qint64 max = decimals == 2 ? kMaxCents : 999999999 * scale;
            for (int i = 0; i < 4000; ++i) {
                const qint64 kept = spread(g, max);
                const qint64 next = g.bounded(2) ? 5 : qint64(g.bounded(10));
                const qint64 sign = g.bounded(2) ? -1 : 1;
                const double typed = decimalOf(sign * (kept * 10 + next), decimals + 1);
                const double expected = decimalOf(sign * (kept + (next >= 5 ? 1 : 0)), decimals);
                const double got = decimals == 2 ? RoundValor(typed) : roundDecimals(typed, decimals);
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
        QCOMPARE(percentOf(Money8::fromDouble(3.35), 10, Rounding::cents()).toDouble(), 0.34);
        QCOMPARE(percentOf(Money8::fromDouble(3.345), 10, Rounding::toDecimals(3)).toDouble(), 0.335);
        QCOMPARE(percentOf(Money8::fromDouble(3.01), 23, Rounding::unrounded()).toDouble(), 0.6923);
        QCOMPARE(percentOf(Money8::fromDouble(33.33), 3, Rounding::fourDecimals()).toDouble(), 0.9999);
        QCOMPARE(percentOf(Money8::fromDouble(33.33), 3, Rounding::cents()).toDouble(), 1.0);
        QCOMPARE(percentOf(Money8::fromDouble(0.15), 3.3333, Rounding::fourThenCents()).toDouble(), 0.01);
        QCOMPARE(percentOf(Money8::fromDouble(0.15), 3.3333, Rounding::cents()).toDouble(), 0.0);
        QCOMPARE(withoutVat(Money8::fromDouble(123), 23, Rounding::cents()).toDouble(), 100.0);
        QCOMPARE(withoutVat(Money8::fromDouble(100), 23, Rounding::unrounded()).toDouble(), 81.30081301);
        QCOMPARE(withoutVat(Money8::fromDouble(50), 0, Rounding::cents()).toDouble(), 50.0);
        QCOMPARE(Money4::fromDouble(-2.5).rounded(0).toDouble(), -3.0);
        QCOMPARE(Money8(Money4::fromDouble(1.2345)).to<4>(), Money4::fromDouble(1.2345));
        QCOMPARE(Money8::fromDouble(1.23455).to<4>().toDouble(), 1.2346);
    }

    // The percentage of an amount and the amount without VAT against integer arithmetic, with
    // each rounding asked, on amounts up to kMaxValor.
    void percentagesMatchDecimalRule()
    {
        QRandomGenerator g(4402);
        for (int i = 0; i < 4000; ++i) {
            const qint64 cents = spread(g, kMaxCents) * (g.bounded(4) == 0 ? -1 : 1);
            const qint64 per1000 = g.bounded(2) ? qint64(g.bounded(101)) * 1000 : qint64(g.bounded(100001));   // 0-100, three decimals
            const Money8 amount = Money8::fromDouble(decimalOf(cents, 2));
            const double percent = decimalOf(per1000, 3);
            // cents x per1000 is the percentage in units of 10^-7.
            const qint64 exact = cents * per1000;
            QCOMPARE(percentOf(amount, percent, Rounding::cents()).toDouble(), decimalOf(divRound(exact, 100000), 2));
            const qint64 four = divRound(exact, 1000);
            QCOMPARE(percentOf(amount, percent, Rounding::fourDecimals()).toDouble(), decimalOf(four, 4));
            QCOMPARE(percentOf(amount, percent, Rounding::fourThenCents()).toDouble(), decimalOf(divRound(four, 100), 2));
            const qint64 rate100 = g.bounded(2) ? qint64(g.bounded(4)) * 600 + 600 : qint64(g.bounded(10001));   // 0-100, two decimals
            const double rate = decimalOf(rate100, 2);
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
        QCOMPARE(sum.units(), 10000);
        QCOMPARE(sum.toString(), QStringLiteral("1.00"));
        QCOMPARE(Money4::fromDouble(1.23456).units(), 12346);
        QVERIFY((Money4::fromDouble(5) - Money4::fromDouble(5)).isZero());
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
            QCOMPARE(sum, amount);
            QCOMPARE(shares.first().toDouble(), decimalOf(divRound(cents, parts), 2));
            // Whole cents and whole multiples are exact.
            QCOMPARE(Money4::fromDouble(decimalOf(cents, 2)).cents(), cents);
            QCOMPARE(amount.times(parts).toDouble(), decimalOf(cents * parts, 2));
        }
        QCOMPARE(sharedInto(Money8::fromDouble(100), 3, Rounding::cents()),
                 (QList<Money8>{Money8::fromDouble(33.33), Money8::fromDouble(33.33), Money8::fromDouble(33.34)}));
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

QTEST_GUILESS_MAIN(TstMoney)
#include "tst_money.moc"
