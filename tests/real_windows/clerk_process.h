#pragma once
// A second clerk's program beside the test (second_clerk.cpp): its screen in a window of its own on
// the test's X display, on its own connections to the test's databases, as another workstation.
// Its keys are typed through the X server by the program itself (xType, which counts what it typed
// and waits for that), into its window made the active one.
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
    // The clerk puts his window in front and types `keys` (keys.h notation) as one burst; returns
    // once his program has taken every one, with the boxes it showed meanwhile.
    bool type(const QString &keys, QStringList *boxes = nullptr) { return typeAhead(keys) && taken(boxes); }
    // The same in two steps: returns once the keys are typed (his program still works through
    // them, `waiting` of their press and release events not handed out yet: the test may go on to
    // another window meanwhile), ...
    bool typeAhead(const QString &keys, int *waiting = nullptr);
    // ... and once his program has taken every one of them.
    bool taken(QStringList *boxes = nullptr);
    // The clerk puts his window in front again (another window took the keyboard while his keys
    // typed ahead waited: they wait until then).
    bool comesBack();

private:
    QString ask(const QByteArray &word, const QByteArray &answer);

    QProcess process_;
    QString error_;
    QString lastLine_;   // the last answer read
};

} // namespace rz::test
