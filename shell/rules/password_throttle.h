#pragma once
// The slow-down of failed password checks, one policy for every place a password is asked: the
// main program's login, its company change and password change, and the supervisor sign-in of
// the users program, the backup program and the sales documents' alterations.
#include <QHash>
#include <QString>
#include <functional>

namespace rz::shell {

// Repeated failed password checks are slowed down per user code: after the second failure
// every further attempt waits first, the wait doubling up to a ceiling; time already gone by
// since the last failure counts against it. With a state file the failures are kept there
// (readable by its owner only), so that ending and starting the program again does not clear
// them. The clock and the wait can be replaced (tests); the wait keeps the windows painting
// and takes no input meanwhile.
class PasswordThrottle {
public:
    using Clock = std::function<qint64()>;          // milliseconds
    using Sleeper = std::function<void(qint64 ms)>;

    explicit PasswordThrottle(Sleeper sleeper = {});
    void setClock(Clock c) { clock_ = std::move(c); }
    void setSleeper(Sleeper s) { sleeper_ = std::move(s); }

    // Wait owed by the next attempt after `failures` failures in a row.
    static qint64 delayFor(int failures);
    static constexpr qint64 MaxDelayMs = 30000;

    // Called before a password check: waits what is still owed for that user code; returns it.
    qint64 beforeAttempt(const QString &util);
    void failed(const QString &util);
    void succeeded(const QString &util);
    int failures(const QString &util) const;
    void clear();
    // Reads the failures kept in the file and keeps them there from now on (empty: memory only).
    void setStateFile(const QString &path);
    QString stateFile() const { return file_; }

    // The main program's (its login, company change and password change).
    static PasswordThrottle &instance();

private:
    struct Entry {
        int failures = 0;
        qint64 last = 0;
    };
    Clock clock_;
    Sleeper sleeper_;
    void save() const;
    QHash<QString, Entry> entries_;
    QString file_;
};

} // namespace rz::shell
