#pragma once
// CustomerAgeingMapScreen "Mapa de Saldos por Idades ( Clientes )" and SupplierAgeingMapScreen "... ( Fornecedores )": the
// range and the order, the parties the map will hold, whether parties without responsibility
// print, and the map to the preview or to a spreadsheet.
#include "treasury/accounts/rules/ageing/ageing_maps.h"
#include "treasury/accounts/screens/party_list_screen.h"
#include "shell/rules/form_codes.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace rz::treasury::accounts {

class AgeingMapScreen : public PartyListScreen {
    Q_OBJECT
public:
    AgeingMapScreen(Side side, QWidget *parent);
    void print();
    QString exportSheet();   // "&Excel": the file written, empty when none

    AgeingMapSelection selection() const { return sel_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void reactivated() override;

private:
    bool parametersExist();
    void rebuild();
    QString checkFirst();
    QString checkLast();

    AgeingMapSelection sel_;
    QRadioButton *num_, *alfa_;
    QCheckBox *resp_;
    QPushButton *excel_;
};

class CustomerAgeingMapScreen : public AgeingMapScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerAgeingMap;
    explicit CustomerAgeingMapScreen(QWidget *parent = nullptr) : AgeingMapScreen(Side::Customer, parent) {}
};

class SupplierAgeingMapScreen : public AgeingMapScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierAgeingMap;
    explicit SupplierAgeingMapScreen(QWidget *parent = nullptr) : AgeingMapScreen(Side::Supplier, parent) {}
};

} // namespace rz::treasury::accounts
