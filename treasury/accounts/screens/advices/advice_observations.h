#pragma once
// AdviceObservationsScreen "Registo de Observações": two observation lines of the advice being closed, at most
// 50 characters each, with a counter of the characters typed.
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/advices/irs.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class AdviceObservationsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::adviceObservations;
    static constexpr int kMaxChars = 50;
    explicit AdviceObservationsScreen(const SupplierInfo &supplier, QWidget *parent = nullptr);
    QPushButton *closeButton() const { return close_; }
    QString observ1() const;
    QString observ2() const;

protected:
    void setLanguage() override;

private:
    void typed(QLineEdit *e, QLabel *counter);
    QLineEdit *obs1_ = nullptr, *obs2_ = nullptr;
    QLabel *tam1_ = nullptr, *tam2_ = nullptr;
    QPushButton *close_ = nullptr;
};

} // namespace rz::treasury::accounts
