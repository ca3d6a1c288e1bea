#pragma once
// Schema version of the two databases and the upgrade ladder that raises it.
#include <QDate>
#include <QString>

namespace rz::schema {

// Version this program needs.
inline const QString VersaoPrograma = QStringLiteral("01.032");

// Brings empty (new) databases to the program's version: every table, stamped "01.032".
void createFresh(const QDate &workingDate);

} // namespace rz::schema
