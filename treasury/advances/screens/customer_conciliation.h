#pragma once
// "Conciliação de Adiantamentos" of customers (CustomerConciliationScreen): a customer's advance receipt settles
// the customer's open documents.
#include "treasury/advances/screens/conciliation_form.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

class CustomerConciliationScreen : public ConciliationForm {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerConciliation;
    explicit CustomerConciliationScreen(QWidget *parent = nullptr);

protected:
    QString grantChapter() const override;
};

} // namespace rz::treasury::advances
