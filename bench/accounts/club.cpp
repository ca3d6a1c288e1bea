#include "club.h"

namespace bench::accounts {

Club buildClub(int members, int years)
{
    Club c;
    c.members = members;
    c.years = years;
    c.today = QDate(2026, 12, 14);
    return c;
}

} // namespace bench::accounts
