#pragma once
// "Registo de Adiantamentos" of suppliers (SupplierAdvancesScreen): money paid to a supplier before any
// document exists, the advance screen on the supplier side: the advice number in the advices'
// series, the supplier, the bank it is paid from, and the settlement types' table at hand.
#include "treasury/advances/rules/supplier_advances.h"
#include "treasury/advances/screens/advance_screen.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

class SupplierAdvancesScreen : public AdvanceScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierAdvances;
    explicit SupplierAdvancesScreen(QWidget *parent = nullptr);

protected:
    void readGrants() override;

    int number() const override { return advance_.avisopag; }
    void setNumber(int n) override { advance_.avisopag = n; }
    QDate date() const override { return advance_.datemi; }
    void setDate(const QDate &d) override { advance_.datemi = d; }
    Money8 value() const override { return advance_.valtot; }
    void setValue(Money4 v) override { advance_.valtot = v; }
    int &vatCode() override { return advance_.codiva; }
    double &vatRate() override { return advance_.rate; }
    void resetAdvance() override;

    std::optional<AdvanceParameters> readParameters(QString *refusal) const override;
    void checkingDate() override;
    QString blankDateMessage() const override;
    QString numberRefusal(accounts::NumberRefusal kind, const QString &typed) const override;
    QString checkParty() override;
    QString checkType() override;
    QString checkBank() override;
    QString writeAdvance() override;
    void saved() override;

private:
    SupplierAdvance advance_;
    QPushButton *liquidacao_;
};

} // namespace rz::treasury::advances
