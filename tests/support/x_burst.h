#pragma once
// A burst typed through the X server in parts split at {Wait} (tests/support/x_keys.h): each part
// goes once the program has taken the keys of those before it and waits for the user. A timer
// types the parts, so they go also while a box or screen the keys opened runs its own event loop
// (the caller's wait is then stuck under that loop until the window closes).
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace rz::test {

class XBurst : public QObject {
public:
    // `busy`, when given, names what else keeps the program from waiting for the user (a gauge
    // running); `quietMs` is how long it must wait for the user before the next part goes.
    explicit XBurst(const QString &keys, std::function<bool()> busy = {}, int quietMs = 300);

    // Runs before each part after the first is typed.
    std::function<void()> beforePart;
    // Set when the program was not quiet once in `giveUpMs` (before a part, or after the last):
    // why; the parts left go untyped (allTyped() is true then, so that a walk under a window's own
    // loop can end).
    QString stalled;
    int giveUpMs = 90000;

    // Types the first part now and each next one once the program is quiet.
    void start();
    // Starts and returns once every part was typed; false when that did not come within
    // `timeoutMs`.
    bool typeAll(int timeoutMs = 60000);
    bool allTyped() const { return next_ >= parts_.size(); }
    // How long the program has been waiting for the user: every key typed taken, none held, no
    // window opening, nothing busy, no key received.
    qint64 quietFor() const;

private:
    void look();

    QStringList parts_;
    int next_ = 0;
    std::function<bool()> busy_;
    int quietMs_;
    QTimer tick_;
    QElapsedTimer quiet_;
    QElapsedTimer busySince_;   // since the program was last quiet
};

} // namespace rz::test
