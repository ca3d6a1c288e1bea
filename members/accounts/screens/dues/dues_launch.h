#pragma once
// DuesLaunchScreen "Lançamento Automático de Quotas": the members' dues instalments fallen due become
// dues documents of their accounts. The processing date is found when the screen opens (nothing
// pending: a beep and the screen closes); leaving the date field lists the members to charge, asks
// for confirmation and launches.
#include <QDate>

#include "members/accounts/rules/dues/launch.h"

#include "platform/core/dataset.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

class DuesLaunchScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::duesLaunch;
    explicit DuesLaunchScreen(QWidget *parent = nullptr);
    // The list of the members to charge (read in pages as the grid shows them).
    Dataset *list() const { return list_; }

protected:
    void setLanguage() override;
    void openDatasets() override;
    void enableEvents() override;

private:
    QString leaveDate();
    void fillGrid();
    QLineEdit *date_ = nullptr;
    QTableView *grid_ = nullptr;
    Dataset *list_ = nullptr;
    QPushButton *terminar_ = nullptr;
    QDate d_;
};

} // namespace rz::members::accounts
