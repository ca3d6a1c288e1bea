/*
 * Joins the tables of all areas into one list, built at the first call and shared afterwards, so
 * the pointers findTable returns stay valid while the program runs.
 */
#include "catalog.h"

#include <QByteArray>

namespace rz::schema {

const std::vector<Table> &allTables()
{
    static const std::vector<Table> all =
        joined<Table>({tablesShell(), tablesMemberTables(), tablesMemberRecords(), tablesTreasuryBanks(), tablesMemberAccounts(),
                       tablesCommercial(), tablesCurrentAccounts(), tablesSales(), tablesAdvances()});
    return all;
}

const Table *findTable(const char *name)
{
    for (const Table &t : allTables())
        if (qstricmp(t.name, name) == 0)
            return &t;
    return nullptr;
}

} // namespace rz::schema
