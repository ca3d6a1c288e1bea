#pragma once
// A second clerk's program beside the test (second_clerk.cpp): its screen in a window of its own on
// the test's X display, on its own connections to the test's databases, as another workstation.
// The test types to it through the X server (xType) once it made it the active window.
#include <QProcess>
#include <QStringList>

namespace rz::test {

class TestDatabases;

class ClerkProcess {
public:
    // Starts the program on `screen` ("sales", "members") over the databases of `dbs`; ok() says
    // whether its screen showed (error() why not).
    ClerkProcess(const QString &screen, const TestDatabases &dbs);
    ~ClerkProcess();
    ClerkProcess(const ClerkProcess &) = delete;
    ClerkProcess &operator=(const ClerkProcess &) = delete;

    bool ok() const { return error_.isEmpty(); }
    // Why it did not start, or what went wrong with the last thing asked.
    QString error() const { return error_; }
    // Its screen made the active window: the keys typed next go to it.
    bool activate();
    // Returns once it has taken every key typed to it; the boxes it showed since the last time.
    bool settle(QStringList *boxes = nullptr);

private:
    QString ask(const QByteArray &word, const QByteArray &answer);

    QProcess process_;
    QString error_;
};

} // namespace rz::test
