#pragma once
// The sign-in of a supervisor, asked by the users program before its menu and by the backup
// program before a restore: user code and password, upper case.
#include "platform/ui/screen.h"
#include "shell/rules/password_throttle.h"
#include "shell/rules/supervisor.h"

#include <functional>

namespace rz::shell {

// Unknown user and wrong password may be tried again (repeated failures wait first, longer each
// time) up to three times, and no more once the code has failed three times in a row, in this
// run or an earlier one; a user who is not a supervisor ends the sign-in.
class SupervisorSignIn : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit SupervisorSignIn(PasswordThrottle *throttle, QWidget *parent = nullptr);
    static constexpr int MaxAttempts = 3;
    // How a code and password are checked (by default supervisor::check on the program's
    // connection); it may throw db::DbError, shown as the sign-in's error.
    using Check = std::function<supervisor::SignIn(const QString &code, const QString &password)>;
    void setCheck(Check check) { check_ = std::move(check); }

    // Checks what was typed (as the OK button does); the dialog ends on success or on a final refusal.
    supervisor::SignIn attempt();
    // The code of the supervisor signed in (after success).
    QString code() const;

protected:
    void setLanguage() override;
    void keyPressEvent(QKeyEvent *e) override;   // Enter in the password signs in

private:
    PasswordThrottle *throttle_;
    Check check_;
    QLineEdit *code_, *password_;
    QLabel *codeCaption_, *passwordCaption_;
    QPushButton *ok_, *cancel_;
    supervisor::SignIn last_ = supervisor::SignIn::UnknownUser;
    int failed_ = 0;   // the failures of this sign-in
};

// Boxes of the sign-in dialogs: a user code (15 characters) and a password (the login's length),
// both typed in upper case, wide enough to show what they take.
QLineEdit *userCodeBox(QWidget *parent, const char *name);
QLineEdit *userPasswordBox(QWidget *parent, const char *name);

} // namespace rz::shell
