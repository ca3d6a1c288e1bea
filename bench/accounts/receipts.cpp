#include "club.h"

namespace bench::accounts {

void benchReceipts(const Club &)
{
}

} // namespace bench::accounts
