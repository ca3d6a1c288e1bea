#include <QTest>

#include "platform/core/money.h"

using namespace rz;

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
    }
    void roundValor()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(RoundValor(in), out);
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
    void formatting()
    {
        QCOMPARE(formatValor(1234.5), QStringLiteral("1.234,50"));
    }
};

QTEST_GUILESS_MAIN(TstMoney)
#include "tst_money.moc"
