#pragma once
// Password change dialog of the signed-in user: the present password, then the new one twice.
// The result is left in the session: FlagCancela 0 (confirmed, NovaPassword holds the new
// password in upper case), 1 (cancelled) or 9 (closed otherwise).
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::shell {

class PasswordChangeScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::passwordChange;
    explicit PasswordChangeScreen(QWidget *parent = nullptr);

    void BitTerminarClick();
    void BotCancelarClick();
    // The field checks as leaving the field runs them; true when the value is good.
    bool Edit_Pass1Exit();
    bool Edit_Pass2Exit();

    QLineEdit *Edit_PassActual = nullptr;
    QLineEdit *Edit_Pass1 = nullptr;
    QLineEdit *Edit_Pass2 = nullptr;
    QPushButton *BitTerminar = nullptr;
    QPushButton *BotCancelar = nullptr;
    QLabel *Label1 = nullptr;

protected:
    void setLanguage() override;
    void enableEvents() override;
    void disableEvents() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void fail(QLineEdit *focus, const QString &message);
    QLabel *Label100 = nullptr, *Label101 = nullptr, *Label102 = nullptr;
    bool events_ = false;
    bool inCheck_ = false;
    int erro_ = 0;
};

// The menu's password command: runs the dialog and, when confirmed, stores the new password's
// hash for UtilActual. True when a new password was stored.
bool AlterarPassword(QWidget *parent);

} // namespace rz::shell
