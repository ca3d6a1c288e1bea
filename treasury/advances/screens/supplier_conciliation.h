#pragma once
// "Conciliação de Adiantamentos" of suppliers (SupplierConciliationScreen): a supplier's advance advice settles the
// supplier's open documents; when it is used up or no document is left, the IRS withheld is asked
// for suppliers who are individuals ("Retenção de Irs") and the advice is closed.
#include "treasury/advances/screens/conciliation_form.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

class SupplierConciliation;

class SupplierConciliationScreen : public ConciliationForm {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierConciliation;
    explicit SupplierConciliationScreen(QWidget *parent = nullptr);

protected:
    QString grantChapter() const override;
    void finishAdvance() override;
};

} // namespace rz::treasury::advances
