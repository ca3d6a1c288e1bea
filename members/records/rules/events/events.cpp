#include "events.h"

namespace rz::members {

bool blankDate(const QString &text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return false;
    return true;
}

QDate typedDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (d.isValid() && d.year() < 1900)
        return {};
    return d;
}

} // namespace rz::members
