#pragma once
// "Recebimentos" (MemberReceiptsScreen): a member's payment taken at the office. The date, the member (his
// penalties first), the receipt number, how he paid, the total and the bank or deposit slip;
// then the total spread over his open documents one by one. The number is reserved as soon as
// it is accepted; the payments are written, with the receipt and its bank side, when the whole
// total is spread. "Cancelar" goes back one level, "Eliminar" drops the receipt.
#include <QList>

#include "common/accounts/screens/receipt_screen.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "shell/rules/form_codes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rz::members::accounts {

class MemberAgeingPanel;

class MemberReceiptsScreen : public rz::accounts::ReceiptScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberReceipts;
    explicit MemberReceiptsScreen(QWidget *parent = nullptr);

    enum class Mode { None, Started, Paying };
    Mode mode() const { return Mode(int(stage_)); }
    const Receipt &receipt() const { return receipt_; }
    Money4 remainder() const { return receipt_.remainder(); }
    MemberAgeingPanel *panel() const { return panel_; }

    // The grid's document at `row` takes a payment (Insert on the grid, "Efectuar Pagamento").
    void payCurrent() override;
    void cancelLevel() override;   // "Cancelar"
    void dropReceipt();            // "Eliminar"

protected:
    QString text(Text t) const override;
    void addChecks() override;
    void nextReceipt() override { readyNext(); }
    void startingNew() override { receipt_ = Receipt(); }
    int nextNumber() const override;
    void clearPartyFields() override;
    Money4 left() const override { return receipt_.remainder(); }
    void closeReceipt(bool advance) override;
    void annul() override { dropReceipt(); }
    void focusEntered(QObject *o) override;
    QWidget *partyField() const override;
    void setDeposit(int depnro) override { receipt_.nrodeposito = depnro; }

    void readGrants() override;
    void openDatasets() override;
    bool canClose() override;

private:
    void build();
    void readyNext();                 // after a close, Cancelar or Eliminar
    void loadDocuments();
    void showDocuments();
    void acceptPayment(Money4 valpag);

    QString checkDate();
    QString checkMember();
    QString checkNumber();
    QString checkType();
    QString checkDocLiq();
    QString checkDatDocLiq();
    QString checkDatVencLiq();
    QString checkTotal();
    QString checkBank();
    QString checkDatDeposito();
    QString checkAmount();

    bool cancelling_ = false;
    bool penaltyArmed_ = true;
    Receipt receipt_;
    db::EntryClaim claim_;            // the receipt being entered, while it is
    QList<OpenDocument> docs_;        // as read; the grid shows them less the pending payments

    QLineEdit *socio_;
    QLabel *nomeSocio_;
    MemberAgeingPanel *panel_;
    QPushButton *maisInfo_;
};

} // namespace rz::members::accounts
