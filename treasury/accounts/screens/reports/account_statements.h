#pragma once
// CustomerStatementsScreen "Extractos C/Corrente Clientes" and SupplierStatementsScreen "Extractos C/Corrente Fornecedores": the
// party range, the issue and due date ranges, the kind of statement and the history flag; the
// parties the statement will hold; the statement in the preview.
#include "platform/ui/fields.h"
#include "treasury/accounts/rules/reports/statements.h"
#include "treasury/accounts/screens/party_list_screen.h"
#include "shell/rules/form_codes.h"

class QCheckBox;
class QRadioButton;

namespace rz::treasury::accounts {

class StatementScreen : public PartyListScreen {
    Q_OBJECT
public:
    StatementScreen(Side side, QWidget *parent);
    // "Imprimir": the dates checked, then the chosen statement; false when refused.
    bool print();

    QCheckBox *historyBox() const { return history_; }
    StatementSelection selection() const { return sel_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    bool readDates();
    void rebuild();
    QString checkFirst();
    QString checkLast();

    StatementSelection sel_;
    ui::DateField *emi1_, *emi2_, *venc1_, *venc2_;
    QRadioButton *normal_, *accounting_;
    QCheckBox *history_;
};

class CustomerStatementsScreen : public StatementScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerStatements;
    explicit CustomerStatementsScreen(QWidget *parent = nullptr) : StatementScreen(Side::Customer, parent) {}
};

class SupplierStatementsScreen : public StatementScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierStatements;
    explicit SupplierStatementsScreen(QWidget *parent = nullptr) : StatementScreen(Side::Supplier, parent) {}
};

} // namespace rz::treasury::accounts
