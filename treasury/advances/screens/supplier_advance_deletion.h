#pragma once
// "Eliminação de Pagamentos" of the supplier advances (SupplierAdvanceDeletionScreen): the advance payment advices
// never conciliated, the last one current; "Eliminar Recibo" deletes the current one with its
// advance document and payment movement and rebuilds the supplier's ageing row, all at once or
// not at all.
#include "treasury/accounts/screens/advices/advice_deletion.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

class SupplierAdvanceDeletionScreen : public accounts::AdviceDeletionScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierAdvanceDeletion;
    explicit SupplierAdvanceDeletionScreen(QWidget *parent = nullptr) : accounts::AdviceDeletionScreen(parent, true)
    {
        setObjectName(QLatin1String(formCode));
    }
};

} // namespace rz::treasury::advances
