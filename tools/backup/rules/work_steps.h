#pragma once
// How this program's backups and restores show their steps and hear "Parar" (no widgets: the
// screen gives the callbacks). A backup is stopped at any point before its files take the place
// of the earlier ones; a restore up to the moment the live database starts being replaced
// (`lastStep`): from there on it goes to its end and the screen offers no "Parar".
#include <QString>
#include <atomic>
#include <functional>

#include "platform/core/progress.h"
#include "shell/rules/backup.h"

namespace rz::tenbrisk {

// The backup's callbacks (gauge, tick), and `lastStep`: called with what the restore does when
// it can no longer be stopped (the screen shows it without "Parar"). Any member may be empty.
struct Work : shell::backup::Work {
    std::function<void(const QString &label)> lastStep;
};

// A run's steps as the rules see them.
class Steps {
public:
    explicit Steps(const Work &work) : work_(work) {}
    Steps(const Steps &) = delete;
    Steps &operator=(const Steps &) = delete;

    // The gauge of a named step (reports nothing when the work shows none).
    Progress gauge(const QString &label) const;
    // The event loop's turn and the stop question, for a statement watch or a program waited for;
    // empty when the work has no tick. Past final() it turns and never answers "stop".
    std::function<bool()> tick() const;
    // Throws rz::Stopped when the user asked to stop (never past final()).
    void throwIfStopped() const;
    // From here on the run is not stopped: the screen is told what it does now.
    void final(const QString &label);
    // Waits `ms` with the event loop turning (its screen painted, input left for later).
    void pause(int ms) const;
    // Runs `job` on a thread of its own while the event loop turns (inline when there is no
    // tick); `stop` turns true when the user asks to stop, and the job then ends early and
    // rz::Stopped is thrown once it has. The job touches no widget and no connection of this
    // thread. What the job throws is thrown here.
    // `turn`, when given, is called at the turns in place of tick().
    void runApart(const std::function<void(const std::atomic_bool &stop)> &job, const std::function<bool()> &turn = {}) const;

private:
    const Work &work_;
    bool final_ = false;
};

} // namespace rz::tenbrisk
