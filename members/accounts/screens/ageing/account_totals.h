#pragma once
// MemberAccountTotalsScreen "Consulta de C/ Correntes , com totais por Sócio": every member with an open balance,
// its overdue part, an arrears mark and the mean payment delays, in one of six orders; the
// member under the cursor shown with his account as in the account consultation.
#include "members/accounts/rules/ageing/totals.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

class AccountView;

class MemberAccountTotalsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberAccountTotals;
    explicit MemberAccountTotalsScreen(QWidget *parent = nullptr);

    void reorder();            // the order radio buttons
    void showCurrentMember();  // the list's current row changed
    void moreInformation();
    QString exportDocuments();

    Dataset *list() const { return list_; }
    AccountView *view() const { return view_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void closeDatasets() override;

private:
    bool aceder_ = false;
    bool reordering_ = false;
    Dataset *list_ = nullptr;
    QTableView *grid_ = nullptr;
    QRadioButton *order_[6] = {};
    QCheckBox *history_ = nullptr;
    QLabel *totals_[2] = {};
    AccountView *view_ = nullptr;
};

} // namespace rz::members::accounts
