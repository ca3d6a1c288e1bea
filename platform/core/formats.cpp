#include "formats.h"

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

} // namespace rz
