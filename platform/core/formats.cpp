#include "formats.h"

#include "money.h"

namespace rz {

QLocale programLocale()
{
    // Portuguese as written in Brazil has exactly the program's figures: "1.234,50" and
    // "31/01/2026" (Portugal's data groups thousands with spaces and writes two-digit years).
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

void useProgramFormats()
{
    QLocale::setDefault(programLocale());
}

double parseNumber(const QString &typed, bool *ok)
{
    const TypedNumber n = readNumber(typed);
    if (ok)
        *ok = n.empty || n.ok;
    return n.ok ? n.value : 0.0;
}

} // namespace rz
