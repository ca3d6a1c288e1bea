/*
 * Reduces the up to four percentages of a stored discount code to one figure and turns a
 * percentage into the text shown for it.
 */
#include "discounts.h"

#include "commercial/tables/rules/articles.h"
#include "commercial/sales/rules/documents/documents.h"
#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::commercial::sales {

double combinedDiscountOf(double d1, double d2, double d3, double d4)
{
    // The first percentage decides whether there is a discount: 0, 5, 0, 0 gives 0.
    if (d1 <= 0)
        return 0;
    // A second of 0 ends the cascade, so 10, 0, 5, 0 gives 10 and the third is ignored.
    if (d2 == 0)
        return roundDecimals(d1, 3);
    return roundDecimals(rz::commercial::combinedDiscount(d1, d2, d3, d4), 3);
}

std::optional<DiscountCode> readDiscountCode(const QSqlDatabase &db, int codigo)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DESC01, DESC02, DESC03, DESC04, DESCRI FROM DESCMERC WHERE CODIGO = :WCOD"),
                           {{QStringLiteral(":WCOD"), codigo}});
    if (!q.next())
        return std::nullopt;
    DiscountCode d;
    d.codigo = codigo;
    d.percent = combinedDiscountOf(q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble());
    d.descri = q.value(4).toString();
    return d;
}

QString percentText(double percent)
{
    if (percent == 0)
        return {};
    return shortNumber(roundDecimals(percent, 3)) + QLatin1Char('%');
}

} // namespace rz::commercial::sales
