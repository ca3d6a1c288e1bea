/*
 * Decides whether an advance may be saved and splits its amount into net and VAT. The field checks
 * handle text as it is typed, and saveRefusal tests the finished values again just before a save,
 * sharing its messages and range limits with them. A check that returns text gives the message to
 * show, or an empty string when the input passes. The database is only read here, to look up VAT
 * codes, document types and the commercial parameters.
 */
#include "treasury/advances/rules/advance_checks.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/typed_text.h"
#include "treasury/accounts/rules/receipts/receipts.h"

namespace rz::treasury::advances {

VatSplit advanceVatSplit(Money8 value, int codiva, double rate)
{
    return codiva != 0 ? splitVat(value, rate) : VatSplit{value, {}};
}

VatSplit splitVat(Money8 value, double rate)
{
    // The net comes first and the VAT is taken from it, both unrounded: 106.50 at 6.5 % gives a
    // net of 100 and a VAT of 6.50.
    VatSplit s;
    s.net = withoutVat(value, rate, Rounding::unrounded());
    s.vat = percentOf(s.net, rate, Rounding::unrounded());
    return s;
}

QString advanceVatRefusal(const QSqlDatabase &db, int codiva, double rate)
{
    if (codiva == 0)
        return {};
    // The rate is tested first, so a rate out of range is refused without a query.
    if (!percentInRange(rate)
        || !db::scalar(db, QStringLiteral("SELECT 1 FROM IVA WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), codiva}}).isValid())
        return AdvanceChecks::tr("Código de Iva Inexistente ...");
    return {};
}

QString AdvanceChecks::checkValue(const QString &text, Money4 *value)
{
    // Blank, unreadable and zero input share one message, and *value is written only once every
    // test has passed.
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
    // Text that is not a number is looked up as -1, but !ok refuses it whatever the query finds.
    // Both outputs were set to 0 beforehand, so a refusal leaves no VAT behind.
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

QString AdvanceChecks::saveRefusal(const QSqlDatabase &db, const Money8 &value, int codiva, double rate, const QString &observ1,
                                   const QString &observ2)
{
    if (!observationFits(observ1) || !observationFits(observ2))
        return tr("As Observações têm no máximo 80 caracteres ...");
    // Negative values get their own message here, which leaves only zero for the next test.
    if (value < Money8())
        return negativeValueMessage();
    if (value <= Money8())
        return tr("Indique o Valor do Adiantamento ...");
    if (!valorInRange(value))
        return valorRangeMessage();
    if (const QString m = advanceVatRefusal(db, codiva, rate); !m.isEmpty())
        return m;
    if (text::hasControlCharacter(observ1) || text::hasControlCharacter(observ2))
        return text::controlCharacterMessage();
    return {};
}

bool AdvanceChecks::advanceTypeUsable(const QSqlDatabase &db, const QString &ano, int advanceType, accounts::Side side,
                                      const QString &noCommercialParameters, bool *banks, QString *refusal)
{
    const QString sql = side == accounts::Side::Customer ? QStringLiteral("SELECT 1 FROM CCDOCPARAM WHERE CODIGO = :WCODIGO")
                                                      : QStringLiteral("SELECT 1 FROM FCDOCPARAM WHERE CODIGO = :WCODIGO");
    if (advanceType == 0 || !db::scalar(db, sql, {{QStringLiteral(":WCODIGO"), advanceType}}).isValid()) {
        *refusal = tr("Parametrização de Adiantamentos Inexistente !!!");
        return false;
    }
    // An empty result means the year has no commercial parameters, and *banks is then left
    // untouched.
    const auto inUse = accounts::CustomerReceipts::banksInUse(db, ano);
    if (!inUse) {
        *refusal = noCommercialParameters;
        return false;
    }
    *banks = *inUse;
    return true;
}

} // namespace rz::treasury::advances
