#pragma once
// "Diário de Facturação": the member documents issued in a period for a member range (joining
// fees, dues, penalties and discount documents, each amount in its column), with its print
// (summary of gross, discounts and net) and spreadsheet export.
#include "journal_screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

class BillingJournalScreen : public JournalScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::billingJournal;
    explicit BillingJournalScreen(QWidget *parent = nullptr);
    std::unique_ptr<report::Report> makeReport() override;

protected:
    void setLanguage() override;
    QString exportTitle() const override;
};

} // namespace rz::members::accounts
