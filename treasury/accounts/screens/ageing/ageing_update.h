#pragma once
// TGTSF900 "Act. Saldos Idades": rebuilds, on request, every customer's and supplier's ageing row
// and the open amounts, payment counts and days overdue of their documents as of the working date.
#include "platform/ui/screen.h"

class QPushButton;

namespace rz::treasury::accounts {

class TGTSF900 : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TGTSF900(QWidget *parent = nullptr);
    bool start();   // "&Iniciar"; false when the database refused (the message is shown)
    QPushButton *beginButton() const { return begin_; }

protected:
    void setLanguage() override;
    void readGrants() override;

private:
    QPushButton *begin_ = nullptr;
    QPushButton *close_ = nullptr;
};

} // namespace rz::treasury::accounts
