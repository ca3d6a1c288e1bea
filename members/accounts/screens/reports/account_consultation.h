#pragma once
// MemberAccountConsultationScreen "Consulta de C/ Correntes, Sócios": one member's documents due in a window of dates,
// the open ones or the whole history, with days overdue and the running balance, the payment
// lines, contacts, photo and ageing balances; the member file opens from it and the documents
// export to a spreadsheet.
#include "members/accounts/rules/reports/consultation.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

class AccountView;

class MemberAccountConsultationScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberAccountConsultation;
    explicit MemberAccountConsultationScreen(QWidget *parent = nullptr);

    void consult();          // "&Consultar" (and ticking "Histórico ? ")
    void reset();            // a click in the member number
    void moreInformation();  // "Mais informações do Sócio"
    QString exportDocuments();

    int socio() const { return socio_; }
    AccountView *view() const { return view_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString checkMember();

    int socio_ = 0;
    QLineEdit *socioEdit_ = nullptr, *venc1_ = nullptr, *venc2_ = nullptr;
    QCheckBox *history_ = nullptr;
    QPushButton *begin_ = nullptr;
    AccountView *view_ = nullptr;
};

} // namespace rz::members::accounts
