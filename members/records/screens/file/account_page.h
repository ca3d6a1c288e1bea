#pragma once
// The member file's account page ("C/Corrente"): the member's documents of a due-date period with
// their days overdue and running balance (worked out for the screen, never written), the payment
// lines of the current document, the ageing amounts and the statement print.
#include <QDate>
#include <QList>
#include <QWidget>

#include "members/records/rules/file/account_page.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace rz::members::accounts {
class MemberAgeingPanel;
}

namespace rz::members {

class MemberAccountPage : public QWidget {
    Q_OBJECT
public:
    explicit MemberAccountPage(QWidget *parent = nullptr);

    // The page is opened for a member: the period proposed around the working date.
    void open(int codigo);
    void consult();              // BotBegin
    void printStatement();       // BotPrint
    int member() const { return codigo_; }
    AccountPage::Period period() const { return period_; }
    QTableWidget *documents() const { return docs_; }
    QTableWidget *payments() const { return pays_; }
    QLineEdit *firstDate() const { return date1_; }
    QLineEdit *lastDate() const { return date2_; }
    QCheckBox *history() const { return hist_; }

private:
    void showPayments();
    void showAgeing();
    int codigo_ = 0;
    AccountPage::Period period_;
    QList<AccountPage::Line> lines_;
    QLineEdit *date1_ = nullptr, *date2_ = nullptr;
    QCheckBox *hist_ = nullptr;
    QLineEdit *nome_ = nullptr, *telefone_ = nullptr, *telemovel_ = nullptr, *fax_ = nullptr, *email_ = nullptr;
    QTableWidget *docs_ = nullptr, *pays_ = nullptr;
    accounts::MemberAgeingPanel *ageing_ = nullptr;
};

} // namespace rz::members
