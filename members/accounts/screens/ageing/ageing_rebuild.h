#pragma once
// TFACF1079 "Actualização de  Saldos Idades": rebuilds every member's ageing balances and his
// documents' open amounts, paid flags and days as of the working date, on request.
#include "common/accounts/screens/ageing_update_screen.h"

namespace rz::members::accounts {

class TFACF1079 : public rz::accounts::AgeingUpdateScreen {
    Q_OBJECT
public:
    explicit TFACF1079(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    void rebuild(const QDate &date) override;
    void rebuildWatched(const QDate &date, const Progress &progress, const StopAsked &stop) override;
};

} // namespace rz::members::accounts
