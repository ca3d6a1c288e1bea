#pragma once
// "Eliminação de Pagamentos" of the supplier advances (TGTSF063): the advance payment advices
// never conciliated, the last one current; "Eliminar Recibo" deletes the current one with its
// advance document and payment movement and rebuilds the supplier's ageing row, all at once or
// not at all.
#include "treasury/accounts/screens/advices/advice_deletion.h"

namespace rz::treasury::advances {

class TGTSF063 : public accounts::TGTSF052 {
    Q_OBJECT
public:
    explicit TGTSF063(QWidget *parent = nullptr) : accounts::TGTSF052(parent, true) {}
};

} // namespace rz::treasury::advances
