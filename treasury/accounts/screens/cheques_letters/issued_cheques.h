#pragma once
// IssuedChequesScreen "Relação de Cheques": the cheques issued to suppliers by supplier range, name pattern
// and advice dates, printed full (TGTSFPR058) or short (TGTSFPR058A).
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/cheques_letters/cheques.h"
#include "shell/rules/form_codes.h"

namespace rz::report {
class Report;
}

namespace rz::treasury::accounts {

class IssuedChequesScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::issuedCheques;
    explicit IssuedChequesScreen(QWidget *parent = nullptr);

    QLineEdit *Edit_FrnNro1 = nullptr, *Edit_FrnNro2 = nullptr, *Edit_FrnNome = nullptr;
    ui::DateField *Edit_DatEmi1 = nullptr, *Edit_DatEmi2 = nullptr;
    QRadioButton *RadCompleta = nullptr, *RadSimples = nullptr;
    QPushButton *BotPrint = nullptr, *BotTerminar = nullptr;
    QTableView *grid = nullptr;
    Dataset *list() const { return list_; }

    IssuedChequeSelection selection() const { return sel_; }
    void openList();
    void print();

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    QString checkFrom();
    QString checkTo();
    QString checkDates(bool second);
    QString checkName();
    void addNameSearches();
    Dataset *list_ = nullptr;
    QLineEdit *searchTarget_ = nullptr;   // the supplier number entered last: the searches' target
    IssuedChequeSelection sel_;
};

// Tests take the print form here instead of the modal preview.
inline std::function<void(rz::report::Report &)> issuedChequesPreviewAnswer;

} // namespace rz::treasury::accounts
