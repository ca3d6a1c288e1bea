#include "common/accounts/rules/yearly_numbering.h"

#include <QVariant>
#include <algorithm>

namespace rz::accounts {

int firstDocumentNumber(int year)
{
    return year * 100000 + 1;
}

int firstReceiptNumber(int year)
{
    return year * 10000 + 1;
}

int highestInRange(const QSqlDatabase &db, const QString &sql, db::Params params, int first, int nextFirst)
{
    params.push_back({QStringLiteral(":WFIRST"), first});
    params.push_back({QStringLiteral(":WNEXTFIRST"), nextFirst});
    const QVariant v = db::scalar(db, sql, params);
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

int nextInRange(int highest, int first)
{
    return std::max(highest + 1, first);
}

} // namespace rz::accounts
