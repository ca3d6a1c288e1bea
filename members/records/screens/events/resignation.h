#pragma once
// A member's resignation: the member, his account by age, the resignation date, how it was
// communicated and the reason; "Gravar" records it (with a credit note settling the account when
// it still shows a balance) in one transaction. It changes the member's file: without the member
// file's grant to alter (ALTERAR) the screen only shows and "Gravar" is refused.
#include <QList>

#include "members/records/rules/events/resignation.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {
class MemberAgeingPanel;
}

namespace rz::members {

class ResignationScreen : public ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::resignation;
    ResignationScreen(QWidget *parent, int socio);

    QLineEdit *field(const QString &name) const;
    const Resignation::Balance &balance() const { return balance_; }
    void save();

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;

private:
    void load();
    QString checkDate();

    int socio_ = 0;
    rights::Grant grant_;
    Resignation::Balance balance_;
    QDate date_;
    QLabel *codigo_ = nullptr, *nome_ = nullptr, *codPostal_ = nullptr, *telefone_ = nullptr, *telemovel_ = nullptr,
           *email_ = nullptr, *photo_ = nullptr;
    accounts::MemberAgeingPanel *panel_ = nullptr;
    QLineEdit *dataPedido_ = nullptr, *forma_ = nullptr;
    QList<QLineEdit *> justif_;
    QPushButton *gravar_ = nullptr;
};

} // namespace rz::members
