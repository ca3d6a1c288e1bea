#include "treasury/advances/rules/advance_checks.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/typed_text.h"

namespace rz::treasury::advances {

VatSplit splitVat(Money8 value, double rate)
{
    VatSplit s;
    s.net = withoutVat(value, rate, Rounding::unrounded());
    s.vat = percentOf(s.net, rate, Rounding::unrounded());
    return s;
}

QString advanceVatRefusal(const QSqlDatabase &db, int codiva, double rate)
{
    if (codiva == 0)
        return {};
    if (!percentInRange(rate)
        || !db::scalar(db, QStringLiteral("SELECT 1 FROM IVA WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), codiva}}).isValid())
        return AdvanceChecks::tr("Código de Iva Inexistente ...");
    return {};
}

QString AdvanceChecks::checkValue(const QString &text, Money4 *value)
{
    const QString t = text.trimmed();
    const std::optional<Money8> v = parseMoney(t);
    if (t.isEmpty() || !v || v->isZero())
        return tr("Indique o Valor do Adiantamento ...");
    if (*v < Money8())
        return negativeValueMessage();
    if (!valorInRange(*v))
        return valorRangeMessage();
    *value = toMoney4(*v, Rounding::cents());
    return {};
}

QString AdvanceChecks::negativeValueMessage()
{
    return tr("O valor não pode ser negativo ... <Enter>");
}

QString AdvanceChecks::checkVat(const QSqlDatabase &db, const QString &text, int *codiva, double *rate)
{
    *codiva = 0;
    *rate = 0;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int code = t.toInt(&ok);
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT PRCIVA FROM IVA WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), ok ? code : -1}});
    if (!ok || !q.next())
        return tr("Código de Iva Inexistente ...");
    *codiva = code;
    *rate = q.value(0).toDouble();
    db::drain(q);
    return {};
}

bool AdvanceChecks::observationFits(const QString &text)
{
    return text.size() <= 80;
}

} // namespace rz::treasury::advances
