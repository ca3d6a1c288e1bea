#pragma once
// The two dialogs before the menu: the supervisor sign-in and, while no user exists, the
// creation of the first supervisor.
#include "platform/ui/screen.h"
#include "tools/users/rules/users.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rz::users {

// Sign-in of a supervisor. Unknown user and wrong password may be tried again (each failure
// waits longer) up to three times; a user who is not a supervisor ends the sign-in.
class SignInDialog : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit SignInDialog(SignInThrottle *throttle, QWidget *parent = nullptr);
    static constexpr int MaxAttempts = 3;

    // Checks what was typed (as the OK button does); the dialog ends on success or on a final refusal.
    SignIn attempt();
    SignIn lastResult() const { return last_; }

protected:
    void setLanguage() override;

private:
    SignInThrottle *throttle_;
    QLineEdit *code_, *password_;
    QLabel *codeCaption_, *passwordCaption_;
    QPushButton *ok_, *cancel_;
    SignIn last_ = SignIn::UnknownUser;
};

// First supervisor: code, name and the password typed twice.
class FirstSupervisorDialog : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit FirstSupervisorDialog(QWidget *parent = nullptr);
    // Creates the user from what was typed (as the OK button does); true when created.
    bool create();

protected:
    void setLanguage() override;

private:
    QLineEdit *code_, *name_, *pw1_, *pw2_;
    QLabel *intro_, *codeCaption_, *nameCaption_, *pw1Caption_, *pw2Caption_;
    QPushButton *ok_, *cancel_;
};

} // namespace rz::users
