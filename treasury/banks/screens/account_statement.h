/*
 * Declares a screen with two independent lists for the account chosen in its bank panel: the
 * statement over a period and the held movements up to a limit date. The public slots act on what
 * the panel and filters currently hold.
 */
#pragma once
// AccountStatementScreen "Extracto de Conta" and the deposit-slip view DepositSlipScreen.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "common.h"
#include "screens.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury {

class AccountStatementScreen : public ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::accountStatement;
    explicit AccountStatementScreen(QWidget *parent = nullptr);
    Dataset *held() const { return held_; }
    BankPanel *panel() const { return panel_; }
public slots:
    void openDeposit();
    void printStatement();
    void exportStatement();

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;

private:
    void reload();   // the statement and the held movements
    void openStatement();
    void openHeld();
    BankPanel *panel_;
    // data1_ and data2_ bound the statement; limite_ applies to the held movements alone.
    ui::DateField *data1_, *data2_, *limite_;
    QLineEdit *tipo_;
    QCheckBox *cativos_;
    Dataset *movs_, *held_;
    QTableView *grid_, *heldGrid_;
    QLabel *count_, *heldCount_, *saldoCativo_, *saldoFinal_;
    QPushButton *print_, *excel_;
};

} // namespace rz::treasury
