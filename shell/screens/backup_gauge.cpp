/*
 * Runs a backup or restore inside a gauge batch and turns its ending into a RunEnd. The work gets
 * callbacks for progress, event turns and the last step. What it throws is caught here as text,
 * and the batch is destroyed before that text is shown.
 */
#include "shell/screens/backup_gauge.h"

#include <optional>

#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/rules/backup.h"

namespace rz::shell {

RunEnd runUnderGauge(QWidget *parent, const QString &name, const std::function<void(const backup::Work &)> &work)
{
    db::ErrorText error;
    {
        std::optional<ui::Batch> batch;
        batch.emplace(parent, name);
        if (!batch->started())
            return RunEnd::Failed;
        batch->allowStop();
        // The callbacks reach the batch of the moment: past the last stop it is another one,
        // without "Parar".
        backup::Work calls;
        calls.gauge = [&batch](const QString &label) -> Progress {
            // The batch is read at each report, not when the gauge is made, so a Progress kept
            // across lastStep still moves the gauge then on screen.
            return [&batch, label](int done, int total) { batch->gauge(label)(done, total); };
        };
        calls.tick = [&batch] { return batch->tick()(); };
        calls.lastStep = [&](const QString &label) {
            batch.reset();
            batch.emplace(parent, name);
            batch->status(label);
        };
        try {
            work(calls);
        } catch (const Stopped &) {
            return RunEnd::Stopped;
        } catch (const backup::BackupError &e) {
            error = e.message;
        } catch (const db::DbError &e) {
            error = e.message;
        }
    }
    if (error.isEmpty())
        return RunEnd::Done;
    ui::Messages::error(parent, error);
    return RunEnd::Failed;
}

} // namespace rz::shell
