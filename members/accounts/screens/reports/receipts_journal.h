#pragma once
// "Diário de Recebimentos": the member receipts of a period and member range, each split by what
// it paid (joining fees, dues, their penalties), with its print and spreadsheet export.
#include "journal_screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

class MemberReceiptsJournalScreen : public JournalScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberReceiptsJournal;
    explicit MemberReceiptsJournalScreen(QWidget *parent = nullptr);
    Dataset *receipts() const { return list_; }
    std::unique_ptr<report::Report> makeReport() override;

protected:
    void setLanguage() override;
    QString exportTitle() const override;

private:
    Dataset *list_;
};

} // namespace rz::members::accounts
