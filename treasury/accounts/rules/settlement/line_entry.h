#pragma once
// The payment and discount of one settlement line as the user typed them on the receipt and the
// payment-advice screens. Both fields read empty as 0 (an emptied value field pays nothing, it
// does not fall back to the proposal); a discount above the one the document allows is applied
// only when the user confirms it, and is then taken out of the typed value (the value was typed
// as payment plus discount); a payment of 0 is refused.
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

#include "platform/core/money.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::accounts {

struct LineEntry {
    enum Result {
        Apply,          // payment and discount may be applied
        BackToValue,    // refused: message to show, focus to the value field
        BackToDiscount  // the user kept the discount field (answered No): nothing to show
    };
    Result result = BackToValue;
    Money4 payment;    // rounded to cents
    Money4 discount;   // rounded to cents
    QString message;
};

class LineEntries {
    Q_DECLARE_TR_FUNCTIONS(LineEntries)
public:
    // `confirmDiscount` asks "Desconto Inválido !! Deseja Continuar ?" and returns the answer.
    static LineEntry read(Side side, const QString &valDoc, const QString &valDesc, const Money4 &allowed,
                          const std::function<bool()> &confirmDiscount);
    // A typed value rounded to cents: empty reads as 0; nullopt when it is not an amount within range.
    static std::optional<Money4> amount(const QString &text);
    static QString notAnAmountMessage();
};

} // namespace rz::treasury::accounts
