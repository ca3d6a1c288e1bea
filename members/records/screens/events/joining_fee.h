#pragma once
// Joining-fee processing (JoiningFeeScreen "Processamento de Joia"): after a member's admission, the
// joining fee of his category becomes 'Joia' documents of his account, one per instalment,
// written when the emission date is confirmed.
#include <optional>

#include "members/records/rules/events/joining_fee.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

class JoiningFeeScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberJoiningFee;
    explicit JoiningFeeScreen(int codigo, QWidget *parent = nullptr);
    ~JoiningFeeScreen() override;

    void confirmDate();   // leaving Edit_DatEmi
    void confirmFee();    // BotOk
    void cancelFee();     // BotCancelar
    Dataset *documents() const { return docs_; }

protected:
    void setLanguage() override;
    void openDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void reopen();
    void closeLater();
    int codigo_;
    std::optional<JoiningFee::Terms> terms_;
    bool cancelling_ = false;
    bool closing_ = false;
    bool confirmed_ = false;   // the date confirmed and the fee charged in this run
    Dataset *docs_ = nullptr;
    QLineEdit *datEmi_ = nullptr;
    QLabel *codigo_l = nullptr, *apelido_ = nullptr, *nome_ = nullptr, *perc_ = nullptr, *reduz_ = nullptr;
    QPushButton *ok_ = nullptr, *cancel_ = nullptr;
    QTableView *grid_ = nullptr;
};

} // namespace rz::members
