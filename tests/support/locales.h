#pragma once
// The machine locale a test program runs under (rz_test LOCALES: LANG=C.UTF-8, en_US.UTF-8). A run
// that stands for a locale first makes sure Qt reads that locale from the machine, so that what the
// test shows about the program's own formats is shown under it.
#include <QLocale>
#include <QTest>

namespace rz::test {

// In initTestCase: the locale the run stands for is the system locale Qt sees, and the program's
// formats (decimal comma) are in force all the same.
inline void verifyMachineLocale()
{
    const QString wanted = QString::fromLocal8Bit(qgetenv("RZ_TEST_LOCALE"));
    if (!wanted.isEmpty()) {
        const QString name = wanted.section(QLatin1Char('.'), 0, 0);
        QCOMPARE(QLocale::system().name(), name == QLatin1String("C") ? QStringLiteral("C") : name);
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
    }
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

} // namespace rz::test
