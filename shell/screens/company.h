#pragma once
// The company form: identification and logo of company 1, edited on the login form's EMPRESAS query.
#include "platform/core/dataset.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QSpinBox;
class QTimer;

namespace rz::shell {

class CompanyScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::company;
    CompanyScreen(Dataset *empresas, QWidget *parent = nullptr);

    void BotGravarClick();
    void BitPrintClick();
    void BitLocalizarClick();
    // The logo file chosen with "Localizar Logotipo": its full path goes into the field and the
    // current row (not saved), and the logo shows. False, with a message, when the path does
    // not fit the column.
    bool takeLogo(const QString &file);
    void ShowLogotipo();
    void Timer1Timer();
    Dataset *empresas() const { return EMPRESAS; }

    QLineEdit *Edit_Nome = nullptr, *Edit_Morada1 = nullptr, *Edit_Morada2 = nullptr, *Edit_NomeSocial = nullptr,
              *Edit_CodPostal = nullptr, *Edit_Localidade = nullptr, *Edit_Pais = nullptr, *Edit_Nif = nullptr,
              *Edit_Telefone = nullptr, *Edit_Fax = nullptr, *Edit_EMail = nullptr, *Edit_WebPage = nullptr,
              *Edit_PathFotosLogo = nullptr;
    QSpinBox *Edit_LogoComprim = nullptr, *Edit_LogoLargura = nullptr;
    QLabel *ImageEmpr = nullptr;
    QLabel *Label_Aplica = nullptr;
    QTabWidget *NBOrcam = nullptr;
    QPushButton *BotGravar = nullptr, *BitPrint = nullptr, *BitTerminar = nullptr, *BitLocalizar = nullptr;

protected:
    void setLanguage() override;
    void openDatasets() override;
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
    void loadControls();
    QVariantMap controlValues() const;
    void resizeLogo();

    Dataset *EMPRESAS;
    QTimer *Timer1 = nullptr;
    QWidget *titleBand_ = nullptr;
    int posicao_ = 5;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
};

} // namespace rz::shell
