// Field texts the fees screen's parts share.
#pragma once

#include "members/tables/rules/history.h"
#include "platform/core/money.h"

#include <QString>
#include <QVariant>

namespace rz::members::feeparts {

inline QString numberText(const QVariant &v)
{
    return ChangeHistory::valueText(v, HistoryField::Float);
}
// An amount in its field: two decimals after a comma ("25,00"), as it is typed.
inline QString amountText(const QVariant &v)
{
    const QString t = numberText(v);
    bool ok = false;
    const double d = v.toDouble(&ok);
    return t.isEmpty() || !ok ? t : formatValor(d);
}
inline QString wholeText(const QVariant &v)
{
    return ChangeHistory::valueText(v, HistoryField::Whole);
}
inline bool isZeroOrEmpty(const QString &t)
{
    const QString s = t.trimmed();
    return s.isEmpty() || s == QLatin1String("0");
}

} // namespace rz::members::feeparts
