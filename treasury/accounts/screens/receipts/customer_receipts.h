#pragma once
// "Recebimentos" (TGTSF012): a customer's payment. The date, the receipt number (reserved as soon
// as it is accepted), the customer, the settlement document, the value received and the bank or
// deposit slip; then the value allocated to the customer's open documents one by one, with
// discounts. The lines are kept in memory and the whole receipt (lines, documents, ageing,
// advance, receipt row and bank side) is written when the value is fully allocated. "Cancelar"
// goes back one level, "Anular Recebimento" drops the receipt and gives its number back.
#include <QHash>
#include <QList>
#include <functional>
#include <optional>

#include "platform/ui/screen.h"
#include "treasury/accounts/rules/receipts/receipts.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace rz::accounts {
class PainelIdades;
}

namespace rz::treasury::accounts {

class TGTSF012 : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TGTSF012(QWidget *parent = nullptr);

    enum class State { Idle, Header, Paying };
    State state() const { return state_; }
    const CustomerReceipt &receipt() const { return receipt_; }
    const Liquidacao &settlement() const { return settlement_; }
    int proposedNumber() const { return proposed_; }
    bool banksInUse() const { return banks_; }
    rz::accounts::PainelIdades *panel() const { return panel_; }

    void payCurrent();       // Insert on the grid, "Efectuar Pagamento"
    void cancelLevel();      // "Cancelar"
    void annulReceipt();     // "Anular Recebimento"

    // Tests answer the lookups here: given the lookup's title, the chosen row's first column.
    static inline std::function<std::optional<QString>(const QString &title)> lookupAnswer;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void build();
    void addCaptioned(QGridLayout *g, int row, int col, const QString &caption, QWidget *field, QWidget *extra = nullptr);
    void setHeaderInputs(bool on);
    void clearFields();
    void nextReceipt();               // a new receipt: after a close, an annulment or Cancelar
    void startNew();                  // entering the date
    void releaseNumber();
    void loadDocuments();
    void showDocuments();
    void showRemainder();
    void showPanel();
    void applyLine();
    void endOfLine();
    void closeReceipt(bool advance);
    void insertLookup(QWidget *field);
    std::optional<QString> chooseRow(const QString &title, const QString &sql, const QStringList &captions);

    QString checkDate();
    QString checkNumber();
    QString checkCustomer();
    QString checkType();
    QString checkDocLiq();
    QString checkDatDocLiq();
    QString checkDatVencLiq();
    QString checkValue();
    QString checkBank();
    QString checkDepNro();
    QString checkDatDeposito();
    QString checkPayment();
    QString checkDiscount();

    bool banks_ = false;
    bool closeNow_ = false;
    bool terminating_ = false;
    bool valueEntered_ = false;
    State state_ = State::Idle;
    int proposed_ = 0;
    int paying_ = -1;                 // index into docs_ of the document being paid
    double payment_ = 0;              // the line in progress
    CustomerReceipt receipt_;
    Liquidacao settlement_{SettlementPolicy::customer()};
    QList<OpenDocument> docs_;        // as read when the customer was accepted
    QList<int> shown_;                // grid row -> index into docs_

    QLineEdit *datRec_, *recNro_, *cliente_, *tipDoc_, *docLiq_, *datDocLiq_, *datVencLiq_, *valLiq_, *banco_, *depNro_, *datDep_,
        *valDoc_, *valDesc_;
    QLabel *sigla_, *tipDocDesc_, *nomeBanco_, *porLiquidar_;
    QTableWidget *grid_;
    rz::accounts::PainelIdades *panel_;
    QPushButton *terminar_, *cancelar_, *anular_, *liquidacao_;
    QHash<QWidget *, QLabel *> captions_;
};

} // namespace rz::treasury::accounts
