#include "club.h"

namespace bench::accounts {

void benchAgeingReports(const Club &)
{
}

} // namespace bench::accounts
