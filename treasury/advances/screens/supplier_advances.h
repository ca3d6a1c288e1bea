#pragma once
// "Registo de Adiantamentos" of suppliers (TGTSF060): money paid to a supplier before any
// document exists. The date, the advice number (reserved as soon as it is accepted, in the
// advices' series), the supplier, the payment document, the value with its VAT split, the bank
// and two observation lines; leaving the second line asks whether to save, and the save writes
// the whole advance at once. "Cancelar" drops the advance in progress and gives its number back.
#include "platform/ui/screen.h"
#include "treasury/advances/rules/supplier_advances.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rz::treasury::advances {

class TGTSF060 : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TGTSF060(QWidget *parent = nullptr);

    bool open() const { return advance_.avisopag != 0; }
    void cancel();   // "Cancelar"

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void build();
    void next();
    void release();
    void save();
    void lookup(QWidget *field);
    void showVat();

    QString checkDate();
    QString checkNumber();
    QString checkSupplier();
    QString checkType();
    QString checkValue();
    QString checkVat();
    QString checkBank();
    QString checkObservation(QLineEdit *e);

    AdvanceParameters params_;
    bool closeNow_ = false;
    bool cancelling_ = false;
    int proposed_ = 0;
    SupplierAdvance advance_;

    QLineEdit *datAviso_, *avisoPag_, *fornecedor_, *tipDoc_, *docLiq_, *datDocLiq_, *datVencLiq_, *valLiq_, *codIva_, *banco_, *obs1_, *obs2_;
    QLabel *nome_, *tipDocDesc_, *iva_, *nomeBanco_, *count1_, *count2_;
    QPushButton *liquidacao_, *cancelar_, *terminar_;
};

} // namespace rz::treasury::advances
