#pragma once
// The login form, rudezo's main form: company, language, user, password and working date.
// Closing it ends the program.
#include "platform/core/dataset.h"
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

#include <functional>

class QKeyEvent;
class QTimer;
class QVBoxLayout;
class QWidget;

namespace rz::shell {

class LoginScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::login;
    explicit LoginScreen(QWidget *parent = nullptr);
    ~LoginScreen() override;

    // Runs at every activation of the form (start-up, return from the company form or the
    // main menu): connection, first-activation steps, company, marquee, date, focus.
    void FormActivate();
    void ShowEmpresa();
    void BotOkClick();
    void BotAlterarEmpresaClick();
    void BotPtClick();
    void BotUkClick();
    void BotEsClick();
    void Timer1Timer();

    Dataset *empresas() const { return EMPRESAS; }
    // True once the first activation ended the program (workstation file, database).
    bool ended() const { return ended_; }
    // The main menu run after a good login; replaced by tests.
    std::function<void()> menuRunner;

    QLineEdit *Edit_Utilizador = nullptr;
    QLineEdit *Edit_Password = nullptr;
    rz::ui::DateField *Edit_Data = nullptr;
    QPushButton *BotOk = nullptr;
    QPushButton *BitTerminar = nullptr;
    QPushButton *BotAlterarEmpresa = nullptr;
    QPushButton *BotPt = nullptr;
    QPushButton *BotUk = nullptr;
    QPushButton *BotEs = nullptr;
    QLabel *Label_Aplica = nullptr;
    QLabel *Label_EmpNome = nullptr;
    QLabel *Label_EmpMorada1 = nullptr;
    QLabel *Label_EmpMorada2 = nullptr;
    QLabel *Label_CodPostal = nullptr;
    QLabel *Label_Localidade = nullptr;
    QLabel *Label_Pais = nullptr;
    QLabel *ImageEmpr = nullptr;
    QLabel *Label_SemUtilizadores = nullptr;

protected:
    void setLanguage() override;
    void openDatasets() override;
    void closeDatasets() override;
    void changeEvent(QEvent *e) override;
    // Escape does not end the program: only "&Terminar" (or closing the window) does.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildLoginPanel(QWidget *body, QVBoxLayout *root);
    void buildCompanyPanel(QWidget *body, QVBoxLayout *root);
    bool firstActivation();
    void endProgram(const QString &message, bool isError);
    void retranslate();
    void pressLanguageButton();
    void setLingua(int lingua);
    void updateUsersNotice();
    void takeWorkingDate();
    void runMenu();

    Dataset *EMPRESAS = nullptr;
    QTimer *Timer1 = nullptr;
    QWidget *titleBand_ = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label15 = nullptr;
    QLabel *makerLabel_ = nullptr;
    int contador_ = 0;
    int posicao_ = 17;
    bool ended_ = false;
};

// Waits the given time while the window keeps painting (the login slow-down).
void waitWithEvents(qint64 ms);

} // namespace rz::shell
