#pragma once
// Banks and their accounts (BanksScreen): a bank grid, the bank's identification, and its accounts,
// one per account kind (page A BankIdentificationPage, page B BankAccountsPage); account "0" (demand deposits) exists for every
// bank shown.
#include "platform/core/dataset.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "treasury/banks/screens/bank_tables.h"
#include "shell/rules/form_codes.h"

#include <QList>

class QGridLayout;
class QVBoxLayout;
class QToolButton;

namespace rz::ui {
class Binder;
class DatasetModel;
}

namespace rz::treasury {

class BankAccountsPage;
class BankIdentificationPage;

class BanksScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::banks;
    explicit BanksScreen(QWidget *parent = nullptr);

    enum Mode { Browsing = 0, Inserting = 1, Changing = 2 };
    Mode mode() const { return mode_; }
    QTableView *grid() const { return grid_; }
    QLineEdit *edit(const QString &name) const;

    void inserir();
    void cancelar();
    void eliminar();
    void eliminarConta();
    void selectAccount(int kind);   // account button N
    bool save();                    // entering the bank grid

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildUi();
    void buildButtons(QVBoxLayout *outer);
    void buildKeys();
    void buildAccountButtons();
    void showBank();
    void gridLeft(Qt::FocusReason reason);
    void gridEntered();
    void startChange();            // the current bank is changed from here on (mode 2)
    // The controls of the mode: the list's commands while browsing, the fields while editing.
    void showMode();
    void markEdited();             // something typed into the bank or account being edited
    void finishBank();             // Enter on the bank's last field
    void finishAccount();          // Enter on an account's last field
    void updateAccountButtons();   // usable while there is a bank whose accounts can be opened

    Dataset *bancos_ = nullptr;
    Dataset *contas_ = nullptr;
    rz::ui::Binder *bankBinder_ = nullptr;
    rz::ui::Binder *accountBinder_ = nullptr;
    QTableView *grid_ = nullptr;
    QTableView *gridContas_ = nullptr;
    QTabWidget *tb_ = nullptr;
    QLineEdit *editCodigo_ = nullptr;
    BankIdentificationPage *identification_ = nullptr;
    BankAccountsPage *accounts_ = nullptr;
    QToolButton *botInserir_ = nullptr, *botCancelar_ = nullptr, *botDelete_ = nullptr, *botPrint_ = nullptr;
    QList<QToolButton *> nav_;
    QPushButton *bitTerminar_ = nullptr;
    Mode mode_ = Browsing;
    bool cancel_ = false;
    bool codeAccepted_ = false;
    bool failedNow_ = false;
    bool saving_ = false;
    bool edited_ = false;          // typed into the row being changed, not yet saved
    QVariant currentBank_;
    rights::Grant grant_;
};

} // namespace rz::treasury
