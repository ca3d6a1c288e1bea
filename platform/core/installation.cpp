/*
 * Replaces the shared settings, then sets up the database connections from them.
 */
#include "platform/core/installation.h"

#include "platform/core/db.h"
#include "platform/core/settings.h"

namespace rz {

bool useInstallation()
{
    settings() = InstallSettings::load();
    // Stopping here leaves the connections as they were, though settings() is already replaced.
    if (!settings().problem.isEmpty())
        return false;
    db::Connections::configureFromSettings(settings());
    db::Connections::setCreateMissing(false);
    return true;
}

} // namespace rz
