#pragma once
// "Registo de Adiantamentos" (CustomerAdvancesScreen): money a customer pays before any document exists, the
// advance screen on the customer side: the receipt number in the receipts' series, the customer,
// and the bank or deposit slip.
#include "treasury/advances/rules/customer_advances.h"
#include "treasury/advances/screens/advance_screen.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

class CustomerAdvancesScreen : public AdvanceScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerAdvances;
    explicit CustomerAdvancesScreen(QWidget *parent = nullptr);

    const CustomerAdvance &advance() const { return advance_; }

protected:
    int number() const override { return advance_.receipt.recibo; }
    void setNumber(int n) override { advance_.receipt.recibo = n; }
    QDate date() const override { return advance_.receipt.datemi; }
    void setDate(const QDate &d) override { advance_.receipt.datemi = d; }
    Money8 value() const override { return advance_.receipt.valtot; }
    void setValue(Money4 v) override { advance_.receipt.valtot = v; }
    int &vatCode() override { return advance_.codiva; }
    double &vatRate() override { return advance_.rate; }
    void resetAdvance() override;

    std::optional<AdvanceParameters> readParameters(QString *refusal) const override;
    QString blankDateMessage() const override;
    QString numberRefusal(accounts::NumberRefusal kind, const QString &typed) const override;
    QString checkParty() override;
    QString checkType() override;
    QString checkBank() override;
    void addSideChecks() override;
    bool sideLookup(QWidget *field) override;
    void clearSide() override;
    bool readyToSave() override;
    QString writeAdvance() override;

private:
    QString checkDepNro();
    QString checkDatDeposito();

    CustomerAdvance advance_;
    QLineEdit *depNro_;
    ui::DateField *datDep_;
};

} // namespace rz::treasury::advances
