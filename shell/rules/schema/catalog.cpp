#include "catalog.h"

#include <QByteArray>

namespace rz::schema {

const std::vector<Table> &allTables()
{
    static const std::vector<Table> all = [] {
        std::vector<Table> v;
        for (auto part : {tablesShell(), tablesMemberTables(), tablesMemberRecords(), tablesTreasuryBanks(),
                          tablesMemberAccounts(), tablesCommercial(), tablesCurrentAccounts(), tablesSales(),
                          tablesAdvances()})
            v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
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
