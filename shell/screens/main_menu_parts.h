// What the main menu's files share.
#pragma once

#include <QString>

namespace rz::shell::mainmenu {

inline QString u(const char *s) { return QString::fromUtf8(s); }

} // namespace rz::shell::mainmenu
