#pragma once
// "Diário de Pagamentos" (PaymentsJournalScreen): the supplier payment advices of a date range, supplier range
// and advice-number range, with IRS withholding, in a grid with a print form and a spreadsheet
// export.
#include "treasury/accounts/screens/reports/receipts_journal.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class PaymentsJournalScreen : public CurrentAccountJournal {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::paymentsJournal;
    explicit PaymentsJournalScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    QString chapter() const override { return QStringLiteral("RerAre C/C - Fornecedores"); }
    QString program() const override { return QStringLiteral("Diario de Pagamentos"); }
    QStringList sheetTitles() const override;
};

} // namespace rz::treasury::accounts
