#pragma once
#include <QDate>
#include <QString>

namespace rz {

// Portuguese month name, 1 = "Janeiro".
QString nomeMes(int month);
// The working year as four characters ("2026").
QString anoDe(const QDate &d);
// Dates as the screens show and type them: "dd/MM/yyyy".
QString formatData(const QDate &d);
QDate parseData(const QString &text);   // invalid when the text is not a date

// Dates any entry accepts: 01/01/1900 to 31/12/2099. Outside that range a typed date is a
// slip of the keyboard (year 0202, 20226), refused with dateRangeMessage().
bool dateInRange(const QDate &d);
QString dateRangeMessage();

} // namespace rz
