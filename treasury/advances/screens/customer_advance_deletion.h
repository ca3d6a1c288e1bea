#pragma once
// "Eliminação de Recibos (Adiantamentos)" (TGTSF025): the customer advance receipts never
// conciliated, the last one current; "Eliminar Recibo" deletes the current one with its advance
// document and bank side and rebuilds the customer's ageing row, all at once or not at all.
#include "treasury/accounts/screens/receipts/receipt_deletion.h"

namespace rz::treasury::advances {

class TGTSF025 : public accounts::TGTSF013 {
    Q_OBJECT
public:
    explicit TGTSF025(QWidget *parent = nullptr) : accounts::TGTSF013(parent, true) {}
};

} // namespace rz::treasury::advances
