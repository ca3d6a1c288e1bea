#pragma once
// PartyAgeingUpdateScreen "Act. Saldos Idades": rebuilds, on request, every customer's and supplier's ageing row
// and the open amounts, payment counts and days overdue of their documents as of the working date,
// under a gauge with "Parar" (a stop leaves every row as it was).
#include "common/accounts/screens/ageing_update_screen.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class PartyAgeingUpdateScreen : public rz::accounts::AgeingUpdateScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::partyAgeingUpdate;
    explicit PartyAgeingUpdateScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    void rebuild(const QDate &date) override;
    void rebuildWatched(const QDate &date, const Progress &progress, const StopAsked &stop) override;
};

} // namespace rz::treasury::accounts
