#pragma once
// CollectionLettersScreen "Emissão de Cartas de Cobrança": letters to one customer or all for the open documents
// in the ticked ranges of days overdue, with the letter number and date chosen.
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/cheques_letters/collection_letters.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class CollectionLettersScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerCollectionLetters;
    explicit CollectionLettersScreen(QWidget *parent = nullptr);

    QLineEdit *Edit_CliNro = nullptr, *Edit_Carta = nullptr;
    ui::DateField *Edit_DatEmi = nullptr;
    QCheckBox *Chk30 = nullptr, *Chk60 = nullptr, *Chk90 = nullptr, *Chk120 = nullptr, *Chk180 = nullptr, *Chk999 = nullptr,
              *ChkPrazo = nullptr;
    QLabel *Label_CliNome = nullptr;
    QPushButton *BotPrint = nullptr, *BotTerminar = nullptr;

    LetterRequest request() const;
    // "Imprimir": false when a field refused its value, nothing was chosen or nothing printed.
    bool print();

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    QString checkCustomer();
};

} // namespace rz::treasury::accounts
