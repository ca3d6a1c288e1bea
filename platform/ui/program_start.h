#pragma once
// The start every program shares, before its first window.
#include <QByteArrayList>
#include <QString>

namespace rz::ui {

// Before the application is made: unless the user names a platform (QT_QPA_PLATFORM, or a
// -platform argument), the program starts on X (Qt's xcb platform) wherever an X display is there,
// a Wayland desktop's XWayland included, since the keys typed ahead are delivered on X only
// (x11_keys.h); with the input method's answer about each key given before the next key goes
// (ibus). What it sets applies to this program only: startProgram takes it back from the
// environment the program's children get.
void startsOnX(int argc, char **argv);
// The platform startsOnX picks for the environment and arguments given: "xcb", or empty to leave
// the choice to Qt.
QByteArray platformToStartOn(const QByteArray &named, const QByteArray &display, const QByteArrayList &arguments);

// The program's formats (decimal comma, dd/mm/yyyy) whatever the machine's locale, its names,
// then the installation's settings and databases (useInstallation: a missing database file is an
// error, only a new installation creates the files). False, once the user was told why, when the
// settings must not be used.
bool startProgram(const QString &name, const QString &displayName);

} // namespace rz::ui
