#pragma once
// MemberAgeingRebuildScreen "Actualização de  Saldos Idades": rebuilds every member's ageing balances and his
// documents' open amounts, paid flags and days as of the working date, on request.
#include "common/accounts/screens/ageing_update_screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

class MemberAgeingRebuildScreen : public rz::accounts::AgeingUpdateScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberAgeingRebuild;
    explicit MemberAgeingRebuildScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    void rebuild(const QDate &date) override;
    void rebuildWatched(const QDate &date, const Progress &progress, const StopAsked &stop) override;
};

} // namespace rz::members::accounts
