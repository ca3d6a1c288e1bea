#include "shell/rules/schema/catalog.h"

namespace rz::schema {

// Advances live in the customer and supplier current-account tables and print through
// the receipt and payment-advice queues; they own no table of their own.
std::vector<Table> tablesAdvances()
{
    return {};
}

} // namespace rz::schema
