#pragma once
#include <QDate>
#include <QString>

namespace rz {

// The working year as four characters ("2026").
QString anoDe(const QDate &d);
// Dates as the screens show and type them: "dd/MM/yyyy".
QString formatData(const QDate &d);
QDate parseData(const QString &text);   // invalid when the text is not a date

// Dates any entry accepts: 01/01/1900 to 31/12/2099. Outside that range a typed date is a
// slip of the keyboard (year 0202, 20226), refused with dateRangeMessage().
bool dateInRange(const QDate &d);
QString dateRangeMessage();

// Has the C library read the machine's time zone once and keep it. With TZ unset it looks at
// /etc/localtime again (a file system call) for every local date and time it converts, and a
// PostgreSQL read of a busy month converts one a row; naming that same file in TZ makes it read
// it once. A zone the user set (TZ, empty included) stays as it is. Runs by itself when the
// application object is created, with the program's formats.
void readTimeZoneOnce();

} // namespace rz
