#pragma once
// The issue screens of the advances, the ordinary issue screen over advance documents only:
// "Emissão de Recibos S/Adiantamentos" (CustomerAdvanceIssueScreen, customer advance receipts) and "Emissão de
// Avisos de Pagamento s/Adiantamentos" (SupplierAdvanceIssueScreen, supplier advance payment advices). The copies
// ticked go to the preview; the documents are marked printed once its pages went to a printer
// or a PDF file.
#include "treasury/accounts/screens/receipts/receipt_issue.h"
#include "treasury/advances/rules/advance_print.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::advances {

class AdvanceIssueScreen : public accounts::IssueScreen {
    Q_OBJECT
public:
    AdvanceIssueScreen(IssueKind kind, const Texts &t, QWidget *parent);

protected:
    void openDatasets() override;
    QString listSql(const IssueSelection &sel) const override;
    db::Params listParams(const IssueSelection &sel) const override;
    bool printRun(const IssueSelection &sel, const QStringList &vias, int ticked) override;
    bool untickReprintOnOpen() const override { return true; }
};

class CustomerAdvanceIssueScreen : public AdvanceIssueScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerAdvanceIssue;
    explicit CustomerAdvanceIssueScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
};

class SupplierAdvanceIssueScreen : public AdvanceIssueScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierAdvanceIssue;
    explicit SupplierAdvanceIssueScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
};

} // namespace rz::treasury::advances
