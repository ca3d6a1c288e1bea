#pragma once
// AdviceIrsScreen "Retenção de Irs": the IRS amount withheld on the advice being closed, between 0 and
// the advice total.
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/advices/irs.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class AdviceIrsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::adviceIrs;
    AdviceIrsScreen(const SupplierInfo &supplier, Money4 adviceTotal, QWidget *parent = nullptr);
    QLineEdit *amountField() const { return irs_; }
    QPushButton *closeButton() const { return close_; }
    Money4 amount() const { return amount_; }
    // "Terminar": the amount checked; false (the dialog stays open) when refused.
    bool finish();

protected:
    void setLanguage() override;
    bool canClose() override;

private:
    Money4 total_;
    Money4 amount_;
    bool accepted_ = false;
    QLineEdit *irs_ = nullptr;
    QPushButton *close_ = nullptr;
};

} // namespace rz::treasury::accounts
