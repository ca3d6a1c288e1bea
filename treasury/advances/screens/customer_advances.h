#pragma once
// "Registo de Adiantamentos" (TGTSF024): money a customer pays before any document exists. The
// date, the receipt number (reserved as soon as it is accepted, in the receipts' series), the
// customer, the settlement document, the value with its VAT split, the bank or deposit slip and
// two observation lines; leaving the second line asks whether to save, and the save writes the
// whole advance at once. "Cancelar" drops the advance in progress and gives its number back.
#include <QHash>

#include "platform/ui/screen.h"
#include "treasury/advances/rules/customer_advances.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rz::treasury::advances {

class TGTSF024 : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TGTSF024(QWidget *parent = nullptr);

    bool open() const { return advance_.receipt.recibo != 0; }
    const CustomerAdvance &advance() const { return advance_; }
    bool banksInUse() const { return params_.banks; }
    void cancel();   // "Cancelar"

protected:
    void setLanguage() override;
    void openDatasets() override;
    void enableEvents() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void build();
    void next();          // cleared for the next advance
    void release();       // gives an unsaved number back
    void save();
    void lookup(QWidget *field);
    void showVat();

    QString checkDate();
    QString checkNumber();
    QString checkCustomer();
    QString checkType();
    QString checkValue();
    QString checkVat();
    QString checkBank();
    QString checkDepNro();
    QString checkDatDeposito();
    QString checkObservation(QLineEdit *e);

    AdvanceParameters params_;
    bool closeNow_ = false;
    bool cancelling_ = false;
    int proposed_ = 0;
    CustomerAdvance advance_;

    QLineEdit *datRec_, *recNro_, *cliente_, *tipDoc_, *docLiq_, *datDocLiq_, *datVencLiq_, *valLiq_, *codIva_, *banco_, *depNro_,
        *datDep_, *obs1_, *obs2_;
    QLabel *nome_, *tipDocDesc_, *iva_, *nomeBanco_, *count1_, *count2_;
    QPushButton *cancelar_, *terminar_;
    QHash<QWidget *, QLabel *> captions_;
};

} // namespace rz::treasury::advances
