/*
 * Turns the two typed texts of a settlement line into cent amounts and decides whether the line
 * applies, is refused with a message or goes back to the discount field. It touches no settlement
 * state. The result starts as BackToValue, so a refusal only has to set the message.
 */
#include "treasury/accounts/rules/settlement/line_entry.h"

#include "platform/core/amounts.h"

namespace rz::treasury::accounts {

std::optional<Money4> LineEntries::amount(const QString &text)
{
    const std::optional<Money8> v = parseMoney(text);
    if (!v || !valorInRange(*v))
        return std::nullopt;   // out of range: refused as not an amount
    return toMoney4(*v, Rounding::cents());
}

QString LineEntries::notAnAmountMessage()
{
    return tr("O valor digitado não é válido ...");
}

LineEntry LineEntries::read(Side side, const QString &valDoc, const QString &valDesc, const Money4 &allowed,
                            const std::function<bool()> &confirmDiscount)
{
    LineEntry e;
    const auto pay = amount(valDoc);
    const auto disc = amount(valDesc);
    if (!pay || !disc) {
        e.message = notAnAmountMessage();
        return e;
    }
    e.payment = *pay;
    e.discount = *disc;
    if (e.discount > allowed) {
        if (!confirmDiscount()) {
            e.result = LineEntry::BackToDiscount;
            return e;
        }
        // Typed 100.00 with a discount of 5.00 and 0 allowed becomes 95.00; typed 5.00 becomes 0,
        // which the zero test below must still catch.
        e.payment = (e.payment - e.discount).rounded(Rounding::cents());
    }
    if (e.payment.isZero()) {
        e.message = side == Side::Customer ? tr("O Valor do Pagamento não pode ser =(0) ...") : tr("O Valor do Pagamento não pode ser = 0 ");
        return e;
    }
    e.result = LineEntry::Apply;
    return e;
}

} // namespace rz::treasury::accounts
