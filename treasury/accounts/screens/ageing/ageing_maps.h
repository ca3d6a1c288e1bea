#pragma once
// TGTSF045 "Mapa de Saldos por Idades ( Clientes )" and TGTSF075 "... ( Fornecedores )": the
// range and the order, the parties the map will hold, whether parties without responsibility
// print, and the map to the preview or to a spreadsheet.
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/ageing/ageing_maps.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace rz {
class Dataset;
}

namespace rz::treasury::accounts {

class AgeingMapScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    AgeingMapScreen(Side side, QWidget *parent);
    void print();
    QString exportSheet();   // "&Excel": the file written, empty when none

    QLineEdit *firstField() const { return first_; }
    QLineEdit *lastField() const { return last_; }
    QRadioButton *alphabetic() const { return alfa_; }
    QCheckBox *withoutResponsibility() const { return resp_; }
    QPushButton *printButton() const { return print_; }
    Dataset *parties() const { return list_; }
    AgeingMapSelection selection() const { return sel_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void reactivated() override;
    void closeDatasets() override;

private:
    bool parametersExist();
    void rebuild();
    QString checkFirst();
    QString checkLast();

    Side side_;
    AgeingMapSelection sel_;
    QLineEdit *first_, *last_;
    QRadioButton *num_, *alfa_;
    QCheckBox *resp_;
    QPushButton *print_, *excel_;
    QTableView *grid_;
    Dataset *list_;
};

class TGTSF045 : public AgeingMapScreen {
    Q_OBJECT
public:
    explicit TGTSF045(QWidget *parent = nullptr) : AgeingMapScreen(Side::Customer, parent) {}
};

class TGTSF075 : public AgeingMapScreen {
    Q_OBJECT
public:
    explicit TGTSF075(QWidget *parent = nullptr) : AgeingMapScreen(Side::Supplier, parent) {}
};

} // namespace rz::treasury::accounts
