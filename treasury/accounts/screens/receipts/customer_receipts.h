#pragma once
// "Recebimentos" (CustomerReceiptsScreen): a customer's payment. The date, the receipt number (reserved as soon
// as it is accepted), the customer, the settlement document, the value received and the bank or
// deposit slip; then the value allocated to the customer's open documents one by one, with
// discounts. The lines are kept in memory and the whole receipt (lines, documents, ageing,
// advance, receipt row and bank side) is written when the value is fully allocated. "Cancelar"
// goes back one level, "Anular Recebimento" drops the receipt and gives its number back.
#include "common/accounts/screens/receipt_screen.h"
#include "treasury/accounts/rules/receipts/receipts.h"
#include "shell/rules/form_codes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rz::accounts {
class PainelIdades;
}

namespace rz::treasury::accounts {

class CustomerReceiptsScreen : public rz::accounts::ReceiptScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerReceipts;
    explicit CustomerReceiptsScreen(QWidget *parent = nullptr);

    enum class State { Idle, Header, Paying };
    State state() const { return State(int(stage_)); }
    rz::accounts::PainelIdades *panel() const { return panel_; }

    void payCurrent() override;     // Insert on the grid, "Efectuar Pagamento"
    void cancelLevel() override;    // "Cancelar"
    void annulReceipt();            // "Anular Recebimento"

protected:
    QString text(Text t) const override;
    void addChecks() override;
    void nextReceipt() override;      // a new receipt: after a close, an annulment or Cancelar
    void startingNew() override;      // entering the date
    int nextNumber() const override;
    void clearPartyFields() override;
    Money4 left() const override { return settlement_.remainder(); }
    void closeReceipt(bool advance) override;
    void annul() override { annulReceipt(); }
    void focusEntered(QObject *o) override;
    void enteringGrid() override { terminating_ = false; }
    QWidget *partyField() const override;
    bool headerChecksOff() const override { return terminating_ || receipt_.cliente == 0; }
    void setDeposit(int depnro) override;

    void readGrants() override;
    void openDatasets() override;
    bool canClose() override;

private:
    void build();
    void releaseNumber();
    void loadDocuments();
    void showDocuments();
    void showPanel();
    void applyLine();

    QString checkDate();
    QString checkNumber();
    QString checkCustomer();
    QString checkType();
    QString checkDocLiq();
    QString checkDatDocLiq();
    QString checkDatVencLiq();
    QString checkValue();
    QString checkBank();
    QString checkDatDeposito();
    QString checkPayment();
    QString checkDiscount();

    bool terminating_ = false;
    bool valueEntered_ = false;
    Money4 payment_;                  // the line in progress
    CustomerReceipt receipt_;
    Liquidacao settlement_{SettlementPolicy::customer()};
    QList<OpenDocument> docs_;        // as read when the customer was accepted

    QLineEdit *cliente_, *valDesc_;
    QLabel *sigla_;
    rz::accounts::PainelIdades *panel_;
    QPushButton *liquidacao_;
};

} // namespace rz::treasury::accounts
