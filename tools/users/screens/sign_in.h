#pragma once
// The two dialogs before the menu: the supervisor sign-in and, while no user exists, the
// creation of the first supervisor.
#include "platform/ui/screen.h"
#include "shell/screens/supervisor_signin.h"
#include "tools/users/rules/users.h"

namespace rz::users {

// The supervisor sign-in, shared with the backup program.
using SignInDialog = shell::SupervisorSignIn;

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
