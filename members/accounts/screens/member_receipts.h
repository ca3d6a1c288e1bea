#pragma once
// "Recebimentos" (TFACF1062): a member's payment taken at the office. The date, the member (his
// penalties first), the receipt number, how he paid, the total and the bank or deposit slip;
// then the total spread over his open documents one by one. The number is reserved as soon as
// it is accepted; the payments are written, with the receipt and its bank side, when the whole
// total is spread. "Cancelar" goes back one level, "Eliminar" drops the receipt.
#include <QList>
#include <functional>
#include <optional>

#include "members/accounts/rules/receipts.h"
#include "platform/ui/screen.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace rz::members::accounts {

class PainelIdades;

class TFACF1062 : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TFACF1062(QWidget *parent = nullptr);

    enum class Mode { None, Started, Paying };
    Mode mode() const { return mode_; }
    const Receipt &receipt() const { return receipt_; }
    double remainder() const { return receipt_.remainder().toDouble(); }
    int proposedNumber() const { return proposed_; }
    bool banksInUse() const { return banks_; }
    PainelIdades *panel() const { return panel_; }

    // The grid's document at `row` takes a payment (Insert on the grid, "Efectuar Pagamento").
    void payCurrent();
    void cancelLevel();      // "Cancelar"
    void dropReceipt();      // "Eliminar"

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
    void setInputs(bool on);
    void clearFields();
    void startNew();                  // entering the date: a new receipt
    void readyNext();                 // after a close, Cancelar or Eliminar
    void loadDocuments();
    void showDocuments();
    void showRemainder();
    void acceptPayment(double valpag);
    void closeReceipt();
    void insertLookup(QWidget *field);
    std::optional<QString> chooseRow(const QString &title, const QString &sql, const QStringList &captions);

    QString checkDate();
    QString checkMember();
    QString checkNumber();
    QString checkType();
    QString checkDocLiq();
    QString checkDatDocLiq();
    QString checkDatVencLiq();
    QString checkTotal();
    QString checkBank();
    QString checkDepNro();
    QString checkDatDeposito();
    QString checkAmount();

    bool banks_ = false;
    bool closeNow_ = false;
    bool cancelling_ = false;
    bool penaltyArmed_ = true;
    Mode mode_ = Mode::None;
    int proposed_ = 0;
    int paying_ = -1;                 // index into docs_ of the document being paid
    Receipt receipt_;
    QList<OpenDocument> docs_;        // as read; the grid shows them less the pending payments
    QList<int> shown_;                // grid row -> index into docs_

    QLineEdit *datRec_, *socio_, *recNro_, *tipDoc_, *docLiq_, *datDocLiq_, *datVencLiq_, *valLiq_, *banco_, *depNro_,
        *datDep_, *valDoc_;
    QLabel *nomeSocio_, *tipDocDesc_, *nomeBanco_, *porLiquidar_;
    QTableWidget *grid_;
    PainelIdades *panel_;
    QPushButton *terminar_, *cancelar_, *eliminar_, *maisInfo_;
    QHash<QWidget *, QLabel *> captions_;
};

} // namespace rz::members::accounts
