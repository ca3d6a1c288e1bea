/*
 * Asks for a user code and password and lets only a supervisor through. The OK button and Enter in
 * the password box both lead to attempt(), which lets the throttle hold the try back, runs the
 * check, and then accepts, rejects or leaves the dialog open for another try. The code is
 * normalised in one place, code(), so that the check, the throttle's counts and the session all
 * use the same spelling.
 */
#include "supervisor_signin.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/uppercase.h"
#include "shell/rules/password.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::shell {

using rz::ui::Messages;
using supervisor::SignIn;

namespace {
void widen(QLineEdit *e)
{
    // A name of 30 characters shows whole.
    e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 32);
}
} // namespace

QLineEdit *userCodeBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(15);
    rz::ui::typeUpperCase(e);
    widen(e);
    return e;
}

QLineEdit *userPasswordBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 163; }"));
    // The main program's login takes no longer password.
    e->setMaxLength(password::MaxLength);
    rz::ui::typeUpperCase(e);
    widen(e);
    return e;
}

// The throttle must be non-null and outlive the dialog: attempt() uses it unchecked, and it is not
// deleted here. Captions stay empty until setLanguage() runs.
SupervisorSignIn::SupervisorSignIn(PasswordThrottle *throttle, QWidget *parent) : Screen(parent), throttle_(throttle)
{
    setObjectName(QStringLiteral("SignInDialog"));
    code_ = userCodeBox(this, "Edit_Utilizador");
    password_ = userPasswordBox(this, "Edit_Password");
    codeCaption_ = new QLabel(this);
    passwordCaption_ = new QLabel(this);
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("BotOk"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("BotCancelar"));
    // Otherwise QDialog would let Enter press a button from either box; keyPressEvent accepts it
    // only in the password.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    auto *form = new QFormLayout;
    form->addRow(codeCaption_, code_);
    form->addRow(passwordCaption_, password_);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok_);
    row->addWidget(cancel_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(row);
    connect(ok_, &QPushButton::clicked, this, [this] { attempt(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void SupervisorSignIn::setLanguage()
{
    setWindowTitle(tr("Identificação do Super Utilizador"));
    codeCaption_->setText(tr("Utilizador :"));
    passwordCaption_->setText(tr("Palavra Passe :"));
    ok_->setText(tr("Confirmar"));
    cancel_->setText(tr("Cancelar"));
}

void SupervisorSignIn::keyPressEvent(QKeyEvent *e)
{
    // OK is disabled while the throttle holds a try back, and testing it here keeps Enter from
    // starting a second one meanwhile.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && QApplication::focusWidget() == password_ && ok_->isEnabled()) {
        e->accept();
        attempt();
        return;
    }
    Screen::keyPressEvent(e);
}

QString SupervisorSignIn::code() const
{
    return code_->text().trimmed().toUpper();
}

SignIn SupervisorSignIn::attempt()
{
    const QString code = this->code();
    ok_->setEnabled(false);
    throttle_->beforeAttempt(code);
    ok_->setEnabled(true);
    try {
        last_ = check_ ? check_(code, password_->text()) : supervisor::check(code, password_->text());
    } catch (const db::DbError &e) {
        // A database error is no verdict on the user: neither failure count moves, the password
        // stays typed and the dialog stays open, although the result returned is UnknownUser.
        Messages::error(this, e.message);
        return last_ = SignIn::UnknownUser;
    }
    password_->clear();
    switch (last_) {
    case SignIn::Ok:
        throttle_->succeeded(code);
        // Set before accept() ends the dialog, so that the caller finds the user in place.
        session::UtilActual = code;
        accept();
        break;
    case SignIn::NotSupervisor:
        Messages::error(this, tr("Utilizador sem acesso a este programa (não é Super Utilizador) ..."));
        reject();
        break;
    case SignIn::UnknownUser:
    case SignIn::WrongPassword:
        throttle_->failed(code);
        Messages::fieldError(this, last_ == SignIn::UnknownUser ? tr("Utilizador inexistente ...")
                                                                : tr("Palavra passe inválida ..."));
        // Two counts can end the sign-in. Three different codes, each wrong once, reach the limit
        // through failed_; a code that already failed twice in a row reaches it through the
        // throttle at its first failure here, which is why failed() is called before.
        if (++failed_ >= MaxAttempts || throttle_->failures(code) >= MaxAttempts)
            reject();
        else
            (last_ == SignIn::UnknownUser ? code_ : password_)->setFocus();
        break;
    }
    return last_;
}

} // namespace rz::shell
