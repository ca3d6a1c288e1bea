#pragma once
// TFACF1079 "Actualização de  Saldos Idades": rebuilds every member's ageing balances and his
// documents' open amounts, paid flags and days as of the working date, on request.
#include "platform/ui/screen.h"

class QPushButton;

namespace rz::members::accounts {

class TFACF1079 : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TFACF1079(QWidget *parent = nullptr);
    bool start();   // "&Iniciar"; false when the database refused (the message is shown)
    QPushButton *beginButton() const { return begin_; }

protected:
    void setLanguage() override;
    void readGrants() override;

private:
    QPushButton *begin_ = nullptr;
};

} // namespace rz::members::accounts
