#include "club.h"

namespace bench::accounts {

void benchLaunch(const Club &)
{
}

} // namespace bench::accounts
