#pragma once
// "Conciliação de Adiantamentos" of customers (TGTSF027): a customer's advance receipt settles
// the customer's open documents.
#include "treasury/advances/screens/conciliation_form.h"

namespace rz::treasury::advances {

class TGTSF027 : public ConciliationForm {
    Q_OBJECT
public:
    explicit TGTSF027(QWidget *parent = nullptr);

protected:
    QString grantChapter() const override;
};

} // namespace rz::treasury::advances
