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

namespace {

// The variables startsOnX set, taken back once the application is made.
QByteArrayList &setForThisProgram()
{
    static QByteArrayList names;
    return names;
}

void setForThisProgram(const char *name, const QByteArray &value)
{
    qputenv(name, value);
    setForThisProgram() << QByteArray(name);
}

} // namespace

QByteArray platformToStartOn(const QByteArray &named, const QByteArray &display, const QByteArrayList &arguments)
{
    if (!named.isEmpty() || display.isEmpty())
        return {};
    for (const QByteArray &a : arguments)
        if (a == "-platform" || a == "--platform" || a.startsWith("-platform=") || a.startsWith("--platform="))
            return {};
    return "xcb";
}

void startsOnX(int argc, char **argv)
{
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const QByteArray platform = platformToStartOn(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), arguments);
    if (!platform.isEmpty())
        setForThisProgram("QT_QPA_PLATFORM", platform);
    // ibus answers about a key at once, not later by itself: the next key is handed out only once
    // the input method has had the one before.
    if (!qEnvironmentVariableIsSet("IBUS_ENABLE_SYNC_MODE"))
        setForThisProgram("IBUS_ENABLE_SYNC_MODE", "1");
}

bool startProgram(const QString &name, const QString &displayName)
{
    // The programs this one starts (the desktop's handler of a document) choose for themselves.
    for (const QByteArray &v : std::as_const(setForThisProgram()))
        qunsetenv(v.constData());
    setForThisProgram().clear();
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
