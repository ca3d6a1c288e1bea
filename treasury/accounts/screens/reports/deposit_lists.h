#pragma once
// DepositListsScreen "Relação de Depósitos": the deposit slips of a range of banks and dates with the
// documents of the current slip, the deposit list by bank and the slips as taken to the bank.
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/reports/deposit_lists.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class DepositListsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::depositLists;
    explicit DepositListsScreen(QWidget *parent = nullptr);
    void printList();    // "&Rel.Dep."
    void printSlips();   // "&Emis.Dep."

    DepositSelection selection() const { return sel_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    void refresh();
    QString checkBank(QLineEdit *field, QLabel *name, bool first);
    QString checkDate(bool first);
    void lookupBank(QLineEdit *field);
    bool selectionValid();

    DepositSelection sel_;
    QLineEdit *bank1_, *bank2_;
    ui::DateField *date1_, *date2_;
    QLabel *name1_, *name2_;
    QPushButton *list_, *slips_;
    QTableView *slipsGrid_, *docsGrid_;
    Dataset *slipsDs_, *docsDs_;
};

} // namespace rz::treasury::accounts
