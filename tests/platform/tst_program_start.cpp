// The platform a program starts on: on X wherever an X display is there (a Wayland desktop's
// XWayland included), unless the user names one.
#include <QTest>

#include "platform/ui/program_start.h"
#include "tests/support/test_classes.h"

// Passes the platform variable, the display and the arguments to platformToStartOn as plain
// values, so no row depends on the session the test runs in; the answer is "xcb", or empty when no
// platform is to be imposed.
class TstProgramStart : public QObject {
    Q_OBJECT
private slots:
    void startsOnXUnlessAPlatformIsNamed_data()
    {
        // Each row must stream its values in this order and with these types, and QFETCH finds
        // them by these names.
        QTest::addColumn<QByteArray>("named");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("X desktop") << QByteArray() << QByteArray(":0") << QByteArrayList{} << QByteArray("xcb");
        // An argument that names no platform must not count as a choice.
        QTest::newRow("Wayland desktop, XWayland")
            << QByteArray() << QByteArray(":1") << QByteArrayList{"--startup-time"} << QByteArray("xcb");
        // The display is set, so only the named value can empty the answer.
        QTest::newRow("QT_QPA_PLATFORM named") << QByteArray("wayland") << QByteArray(":1") << QByteArrayList{} << QByteArray();
        QTest::newRow("-platform named") << QByteArray() << QByteArray(":1") << QByteArrayList{"-platform", "wayland"} << QByteArray();
        // Option and value in one argument: matching "-platform" exactly would miss it.
        QTest::newRow("-platform= named") << QByteArray() << QByteArray(":1") << QByteArrayList{"-platform=offscreen"} << QByteArray();
        QTest::newRow("no X display") << QByteArray() << QByteArray() << QByteArrayList{} << QByteArray();
    }
    void startsOnXUnlessAPlatformIsNamed()
    {
        QFETCH(QByteArray, named);
        QFETCH(QByteArray, display);
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, platform);
        QCOMPARE(rz::ui::platformToStartOn(named, display, arguments), platform);
    }
};

RZ_TEST_GUILESS_MAIN(tst_program_start, TstProgramStart)
#include "tst_program_start.moc"
