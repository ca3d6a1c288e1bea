#pragma once
#include <QString>

namespace rz::i18n {

// Switches every text of the program to a language: 0 Portuguese (the source texts),
// 1 English, 2 Spanish. Loads the compiled texts of every area and Qt's own.
void setLanguage(int lingua);
// Folder of the compiled texts: next to the program ("../i18n" or "i18n"), else the build's.
QString folder();

// Picks one of three texts by the session language (messages the screens build at run time).
QString pick(int lingua, const QString &pt, const QString &en, const QString &es);

} // namespace rz::i18n
