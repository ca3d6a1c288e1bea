/*
 * Makes named line edits and reads back what is typed in them: as a number, as a percentage check
 * to run later, or as a payment condition's text looked up in the database.
 */
#include "sales_fields.h"

#include <QLineEdit>

#include "commercial/sales/rules/entry/entry_lookups.h"
#include "platform/core/db.h"
#include "platform/core/formats.h"

namespace rz::commercial::sales {

QLineEdit *SalesFields::edit(QWidget *page, const QString &name, int maxLength)
{
    auto *e = new QLineEdit(page);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

double SalesFields::number(const QLineEdit *e, bool *ok)
{
    return parseNumber(e->text(), ok);
}

std::function<QString()> SalesFields::percentCheck(QLineEdit *field)
{
    // The function reads the field each time it runs, so the field must outlive it.
    return [field]() -> QString {
        bool ok = false;
        const double v = number(field, &ok);
        return ok && v >= 0 && v <= 100 ? QString() : tr("Percentagem inválida ...");
    };
}

std::optional<QString> SalesFields::conditionOf(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    return conditionText(db::club(), typed.toInt());
}

} // namespace rz::commercial::sales
