#pragma once
// Suspension requests of one member (SuspensionsScreen "Pedidos de Suspensão de Sócios"), opened from
// the member file's "Suspensão" button on the member it shows (session::SocioConsulta): the
// member's account by age, the requests, and entering, changing, granting, deleting them, with
// the notice of each decision (an e-mail prepared for the desktop's mail program, or a letter).
#include "members/records/rules/events/suspensions.h"
#include "platform/core/money.h"
#include "platform/report/report.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

class SuspensionsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::suspensions;
    explicit SuspensionsScreen(QWidget *parent = nullptr, int socio = 0);
    ~SuspensionsScreen() override;

    SuspensionFlow::State state() const { return flow_.state(); }
    Money4 balance() const { return balance_; }
    QLineEdit *field(const QString &name) const;
    QPushButton *button(const QString &name) const;

    void insertRequest();    // BotInserirClick
    void alterRequest();     // BotAlterarClick
    void grantRequest();     // BotSuspensaoClick
    void saveRequest();      // BotGravarClick
    void cancelRequest();    // BotCancelarClick
    void deleteRequest();    // BotDeleteClick
    void issueNotice();      // BotPrintClick

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    void openRequests(int detail = 0);
    void showMember();
    void showRow();
    void applyState();
    void refuseAutomatically();
    void focusQuietly(QWidget *w);
    void notice(const QString &tipo, int anoInicio, int anoFim);
    bool readRequestFields(SuspensionRequest *r);
    QString checkRequestDate();
    QString checkDecisionDate();
    QString checkKind();

    int socio_ = 0;
    SuspensionFlow flow_;
    rights::Grant grant_;
    Money4 balance_;
    Dataset *requests_ = nullptr;
    QTableView *grid_ = nullptr;
    QLabel *member_[7] = {};
    QLabel *buckets_[8] = {};
    QLabel *photo_ = nullptr;
    QLineEdit *dataPedido_ = nullptr, *dataDefer_ = nullptr, *anoIni_ = nullptr, *anoFim_ = nullptr, *tipo_ = nullptr;
    QLineEdit *justif_[4] = {};
    QPushButton *botInserir_ = nullptr, *botAlterar_ = nullptr, *botDelete_ = nullptr, *botCancelar_ = nullptr,
                *botGravar_ = nullptr, *botSuspensao_ = nullptr, *botPrint_ = nullptr, *botTerminar_ = nullptr;
    int editDetail_ = 0;      // the row being changed
    int refusedDetail_ = 0;   // the refused row being granted
    bool refusing_ = false;
};

} // namespace rz::members
