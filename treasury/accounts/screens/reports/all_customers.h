#pragma once
// AllCustomersScreen "Consulta de C/ Correntes ( CLIENTES )": every customer with open documents, his open
// and overdue amounts and average payment delays, in six orders with the company totals; the
// account of the customer chosen in the list.
#include <QVector>
#include <optional>

#include "platform/ui/screen.h"
#include "treasury/accounts/rules/ageing/ageing_analysis.h"
#include "treasury/accounts/rules/reports/all_customers.h"
#include "shell/rules/form_codes.h"

class QAbstractItemModel;

namespace rz::treasury::accounts {

class AccountDetail;

class AllCustomersScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::allCustomers;
    explicit AllCustomersScreen(QWidget *parent = nullptr);
    void setOrder(OverviewOrder order);
    void showDetails();   // "&Iniciar": the account of the list's current customer

    const QVector<CustomerOverview> &rows() const { return rows_; }
    QCheckBox *historyBox() const { return history_; }
    QPushButton *beginButton() const { return begin_; }
    AccountDetail *detail() const { return detail_; }
    int currentCustomer() const;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    void fill();
    // The first customer's account read under the list's gauge (first_); `stop` breaks it off.
    void readFirstAccount(const StopAsked &stop);
    void realTimeChanged();

    QVector<CustomerOverview> rows_;
    // The first customer's account, read with the list under its gauge, until the details show it.
    struct FirstAccount {
        int cliente = 0;
        bool history = false;
        PartyAccount account;
    };
    std::optional<FirstAccount> first_;
    OverviewOrder order_ = OverviewOrder::ValAtraso;
    class ListModel;
    ListModel *model_;
    QTableView *grid_;
    QLabel *total_, *overdue_;
    QCheckBox *realTime_, *history_;
    QPushButton *begin_;
    QList<QRadioButton *> orders_;
    AccountDetail *detail_;
};

} // namespace rz::treasury::accounts
