#pragma once
// The start every program shares, before its first window.
#include <QString>

namespace rz::ui {

// The program's formats (decimal comma, dd/mm/yyyy) whatever the machine's locale, its names,
// then the installation's settings and databases (useInstallation: a missing database file is an
// error, only a new installation creates the files). False, once the user was told why, when the
// settings must not be used.
bool startProgram(const QString &name, const QString &displayName);

} // namespace rz::ui
