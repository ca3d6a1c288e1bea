#pragma once
// "Eliminação de Recibos (Adiantamentos)" (CustomerAdvanceDeletionScreen): the customer advance receipts never
// conciliated, the last one current; "Eliminar Recibo" deletes the current one with its advance
// document and bank side and rebuilds the customer's ageing row, all at once or not at all.
#include "treasury/accounts/screens/receipts/receipt_deletion.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

class CustomerAdvanceDeletionScreen : public accounts::ReceiptDeletionScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerAdvanceDeletion;
    explicit CustomerAdvanceDeletionScreen(QWidget *parent = nullptr) : accounts::ReceiptDeletionScreen(parent, true)
    {
        setObjectName(QLatin1String(formCode));
    }
};

} // namespace rz::treasury::advances
