/*
 * Finds the float columns that the catalogue keeps at fixed decimals and brings stored values to
 * that scale. roundStoredAmounts runs one UPDATE for each column listed by scaledColumns, while
 * offScale tests a single double in memory.
 */
#include "amount_scales.h"

#include "platform/core/db.h"

namespace rz::schema {

std::vector<ScaledColumn> scaledColumns(Db which)
{
    std::vector<ScaledColumn> out;
    for (const Table &t : allTables()) {
        if (t.db != which)
            continue;
        for (const Column &c : t.columns)
            if (c.type == ColType::Float && c.scale > 0)
                out.push_back({t.name, c.name, c.scale});
    }
    return out;
}

bool offScale(double value, int scale)
{
    // "d.dddddddddddddde±x": the 15 significant digits and the power of ten of the first one.
    const QString e = QString::number(value, 'e', 14);
    const qsizetype at = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(at).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits == QLatin1String("0"))
        return false;
    const int exponent = e.mid(at + 1).toInt();
    // 12.345 prints as 1.23450000000000e+01: digits 12345, exponent 1, so 5 - 1 - 1 = 3 decimals,
    // too many for scale 2. 1500 has digits 15 and exponent 3, giving -2, which is never above a
    // scale of 0 or more.
    return int(digits.size()) - 1 - exponent > scale;
}

void roundStoredAmounts(const QSqlDatabase &db, Db which)
{
    for (const ScaledColumn &c : scaledColumns(which)) {
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        const QString rounded = db::dialect::roundedTo(db, column, c.scale);
        db::exec(db, QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NOT NULL AND %2 <> %3").arg(table, column, rounded));
    }
}

} // namespace rz::schema
