#pragma once
// A backup or a restore run from a screen under the program's gauge (the main program's backup
// and the backup program's screens): the step named, the gauge moving (or busy where a tool tells
// nothing), "Parar" (Escape) until the run says it can no longer be stopped, after which the gauge
// names what it does and has no "Parar". A failure is shown over the screen once the gauge has
// gone.
#include <QString>
#include <functional>

#include "shell/rules/backup_steps.h"

class QWidget;

namespace rz::shell {

enum class RunEnd { Done, Stopped, Failed };

// Runs `work` as the batch `name` over `parent`. Failed also when the same batch runs already.
RunEnd runUnderGauge(QWidget *parent, const QString &name, const std::function<void(const backup::Work &)> &work);

} // namespace rz::shell
