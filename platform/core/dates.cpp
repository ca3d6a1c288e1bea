/*
 * Converts dates to and from screen text, and fixes the process's time zone; parsing does not
 * apply the accepted range, so a caller checks that separately with dateInRange.
 */
#include "dates.h"

#include <QCoreApplication>
#include <QStringList>
#include <ctime>

namespace rz {

QString anoDe(const QDate &d)
{
    // Padding keeps four characters: year 202 gives "0202".
    return d.isValid() ? QString::number(d.year()).rightJustified(4, QLatin1Char('0')) : QString();
}

QString formatData(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate parseData(const QString &text)
{
    const QString t = text.trimmed();
    // The first format that fits wins; day precedes month except in the ISO form, so "5/3/2026" is
    // 5 March.
    for (const char *fmt : {"dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "yyyy-MM-dd", "ddMMyyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(fmt));
        if (d.isValid())
            return d;
    }
    return {};
}

bool dateInRange(const QDate &d)
{
    return d.isValid() && d >= QDate(1900, 1, 1) && d <= QDate(2099, 12, 31);
}

QString dateRangeMessage()
{
    return QCoreApplication::translate("rz::dates", "A data tem de estar entre 01/01/1900 e 31/12/2099 ... <Enter>");
}

void readTimeZoneOnce()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");   // what glibc reads with TZ unset: the same zone
    // Makes the C library take up the new TZ now.
    tzset();
}

} // namespace rz
