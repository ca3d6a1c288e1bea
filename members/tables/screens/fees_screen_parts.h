// Field texts the fees screen's parts share.
#pragma once

#include "members/tables/rules/history.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"

#include <QRegularExpressionValidator>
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
// An amount typed: empty (0) or 0 or more, read exactly as its text says.
inline bool notNegative(const QString &typed)
{
    const std::optional<Money8> v = parseMoney(typed);
    return v && *v >= Money8();
}
// What a field takes at typing: digits, and a decimal separator where the field has decimals.
inline QValidator *typingValidator(const QString &pattern, QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

} // namespace rz::members::feeparts
