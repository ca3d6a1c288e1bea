#include "platform/ui/program_start.h"

#include "platform/core/formats.h"
#include "platform/core/installation.h"
#include "platform/core/settings.h"
#include "platform/ui/alt_keys.h"
#include "platform/ui/key_style.h"
#include "platform/ui/messages.h"
#include "platform/ui/x11_keys.h"

#include <QApplication>

namespace rz::ui {

bool startProgram(const QString &name, const QString &displayName)
{
    useProgramFormats();
    installAltKeys();   // first: the last to see a typed key
    useKeyStyle();
    installX11Keys();
    QApplication::setApplicationName(name);
    QApplication::setApplicationDisplayName(displayName);
    if (!useInstallation()) {
        Messages::error(nullptr, settings().problem);
        return false;
    }
    return true;
}

} // namespace rz::ui
