#include "treasury/advances/rules/advance_vat.h"

#include <QCoreApplication>
#include <QVariant>

#include "platform/core/db.h"

namespace rz::treasury::advances {

VatSplit splitVat(double value, double rate)
{
    VatSplit s;
    s.net = withoutVat(Money8::fromDouble(value), rate, Rounding::unrounded());
    s.vat = percentOf(s.net, rate, Rounding::unrounded());
    return s;
}

QString advanceVatRefusal(const QSqlDatabase &db, int codiva, double rate)
{
    if (codiva == 0)
        return {};
    if (!percentInRange(rate)
        || !db::scalar(db, QStringLiteral("SELECT 1 FROM IVA WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), codiva}}).isValid())
        return QCoreApplication::translate("AdvanceVat", "Código de Iva Inexistente ...");
    return {};
}

} // namespace rz::treasury::advances
