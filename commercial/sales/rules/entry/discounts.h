#pragma once
// Discounts of sales lines: the combined percentage of a merchandise discount code (its four
// cascaded percentages) and the text shown for a line's discount.
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace rz::commercial::sales {

// Combined percentage of DESC01..DESC04, rounded to three decimals: 0 when the first is not
// above 0, the first alone when the second is 0, else the cascade (10 and 5 give 14.5).
double combinedDiscountOf(double d1, double d2, double d3, double d4);

struct DiscountCode {
    int codigo = 0;
    double percent = 0;   // combined, three decimals
    QString descri;
};
// The code's combined percentage and text; nothing when the code does not exist.
std::optional<DiscountCode> readDiscountCode(const QSqlDatabase &db, int codigo);

// PRCDESCRI of a typed percentage: "5%"; empty for 0.
QString percentText(double percent);

} // namespace rz::commercial::sales
