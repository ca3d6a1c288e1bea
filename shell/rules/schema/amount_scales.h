#pragma once
// The columns of the catalogue kept at a fixed number of decimals (amounts at two, stock values
// and quantities at their own), the test of a stored value against its scale, and the rounding of
// what a database already holds to the scale of each of its columns.
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "catalog.h"

namespace rz::schema {

struct ScaledColumn {
    const char *table;
    const char *column;
    int scale;
};

// Every float column of the catalogue with a scale, of one database, in catalogue order.
std::vector<ScaledColumn> scaledColumns(Db which);

// Whether the decimal a double stands for (its 15 significant digits) has more decimals than
// `scale`: binary dust such as 2.27e-13 left by a sum, or a fraction of a cent in an amount.
bool offScale(double value, int scale);

// Rounds every value of every scaled column of the database (`which`) to its column's scale, half
// away from zero; rows already at their scale are left alone. Runs in the caller's transaction.
void roundStoredAmounts(const QSqlDatabase &db, Db which);

} // namespace rz::schema
