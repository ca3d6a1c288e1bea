#pragma once
// "Emissão de Avisos de Pagamento" (AdviceIssueScreen): supplier payment advices chosen by number range,
// issue dates and optionally one supplier, printed in the copies ticked among the year's copy
// names. With a copy ticked they go straight to the default printer (the print dialog where the
// workstation has none); with none, the preview. Marked printed once the pages went to a printer
// or a PDF file.
#include "treasury/accounts/rules/advices/advice_print.h"
#include "treasury/accounts/screens/receipts/receipt_issue.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class AdviceIssueScreen : public IssueScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::adviceIssue;
    explicit AdviceIssueScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    QString listSql(const IssueSelection &sel) const override { return AdviceIssue::listSql(sel); }
    db::Params listParams(const IssueSelection &sel) const override { return AdviceIssue::listParams(sel); }
    bool printRun(const IssueSelection &sel, const QStringList &vias, int ticked) override;
    bool untickReprintOnOpen() const override { return false; }
};

} // namespace rz::treasury::accounts
