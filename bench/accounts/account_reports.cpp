#include "club.h"

namespace bench::accounts {

void benchAccountReports(const Club &)
{
}

} // namespace bench::accounts
