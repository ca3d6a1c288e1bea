#pragma once
// ChequeIssueScreen "Emissão de Cheques ": the supplier advices paid by cheque whose cheques are still to
// print (or every one, for a reprint), numbered from the next cheque number typed and printed
// three to a sheet from the start position, shifted by the margins.
#include <QDate>

#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/cheques_letters/cheques.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class ChequeIssueScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::chequeIssue;
    explicit ChequeIssueScreen(QWidget *parent = nullptr);

    QLineEdit *Edit_FrnNro = nullptr, *Edit_AvisoPag1 = nullptr, *Edit_AvisoPag2 = nullptr;
    ui::DateField *Edit_Data1 = nullptr, *Edit_Data2 = nullptr;
    QLineEdit *Edit_Cheque = nullptr, *Edit_SeqImpr = nullptr, *Edit_Left = nullptr, *Edit_Top = nullptr;
    QCheckBox *ChkImpress = nullptr;
    QLabel *Label_FrnNome = nullptr;
    QPushButton *BotPrint = nullptr, *BotGravar = nullptr, *BotTerminar = nullptr;
    QTableView *grid = nullptr;
    Dataset *list() const { return list_; }

    // "Imprimir": false when a field refused its value or nothing was printed.
    bool print();
    // "Gravar novo Parâmetro".
    bool saveMargins();
    void openList();
    ChequeSelection selection() const;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    QString checkSupplier();
    QString checkAdviceTo();
    QString checkDates(ui::DateField *field);
    Dataset *list_ = nullptr;
};

} // namespace rz::treasury::accounts
