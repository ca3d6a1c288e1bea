/*
 * Runs the two dialogs that come before the menu: one identifies a supervisor, the other creates
 * the first one. In the sign-in, attempt() passes the typed code and password to
 * checkSupervisor(), keeps the result in last_, and on success stores the code in
 * session::UtilActual. Failures are counted in the throttle the caller passes in, not in the
 * dialog, and that count decides when the dialog gives up. The other dialog leaves all rules to
 * createFirstSupervisor() and only maps its result to a message and a focus. Both take their texts
 * in setLanguage(), not in the constructor.
 */
#include "signin.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/rules/password.h"
#include "platform/ui/uppercase.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace rz::users {

using rz::ui::Messages;

namespace {
// Qt reads the number as a Unicode code point: 163 is the pound sign, shown in place of each typed
// character.
const char *const PasswordStyle = "QLineEdit { lineedit-password-character: 163; }";

QLineEdit *codeBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(15);
    rz::ui::typeUpperCase(e);
    return e;
}

// The box is masked, limited in length and upper-cased as it is typed, so the same password typed
// with or without Caps Lock gives the same text.
QLineEdit *passwordBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QString::fromLatin1(PasswordStyle));
    // The main program's login takes no longer password.
    e->setMaxLength(rz::shell::password::MaxLength);
    rz::ui::typeUpperCase(e);
    return e;
}

// Every box of a dialog wide enough to show what it takes (a name of 30 characters).
void widenBoxes(std::initializer_list<QLineEdit *> boxes)
{
    // The width is measured in each box's own font, so it follows the font size; 32 average
    // characters leave a little room beyond 30.
    for (QLineEdit *e : boxes)
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 32);
}

QHBoxLayout *buttonRow(QPushButton *ok, QPushButton *cancel)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    // Without this, Enter in a box could press one of the buttons, as QDialog does with
    // auto-default buttons.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    return row;
}
} // namespace

// ---- Sign-in -----------------------------------------------------------------------------------

SignInDialog::SignInDialog(SignInThrottle *throttle, QWidget *parent) : Screen(parent), throttle_(throttle)
{
    setObjectName(QStringLiteral("SignInDialog"));
    code_ = codeBox(this, "Edit_Utilizador");
    password_ = passwordBox(this, "Edit_Password");
    codeCaption_ = new QLabel(this);
    passwordCaption_ = new QLabel(this);
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("BotOk"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("BotCancelar"));
    widenBoxes({code_, password_});
    auto *form = new QFormLayout;
    form->addRow(codeCaption_, code_);
    form->addRow(passwordCaption_, password_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttonRow(ok_, cancel_));
    connect(ok_, &QPushButton::clicked, this, [this] { attempt(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void SignInDialog::setLanguage()
{
    setWindowTitle(tr("Identificação do Super Utilizador"));
    codeCaption_->setText(tr("Utilizador :"));
    passwordCaption_->setText(tr("Palavra Passe :"));
    ok_->setText(tr("Confirmar"));
    cancel_->setText(tr("Cancelar"));
}

// Only Ok and NotSupervisor end the dialog at the first try. An unknown user or a wrong password
// goes through the throttle and ends it once the failures reach MaxAttempts. The result is both
// returned and kept for lastResult(), so a caller can still read it after the dialog has closed.
SignIn SignInDialog::attempt()
{
    // The code is brought to one form before it is checked, and the same form goes into the
    // session: " ana " becomes "ANA" in both places.
    const QString code = code_->text().trimmed().toUpper();
    try {
        last_ = checkSupervisor(code, password_->text());
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        // A database error is reported as UnknownUser, but it does not touch the throttle: the
        // dialog stays open, the password stays typed and no attempt is used up.
        return last_ = SignIn::UnknownUser;
    }
    // Once checked, the password leaves the screen whatever the result, so a retry always starts
    // from an empty box.
    password_->clear();
    switch (last_) {
    case SignIn::Ok:
        throttle_->succeeded();
        // Set before accept(), so that whatever reacts to the end of the dialog already finds the
        // current user.
        session::UtilActual = code;
        accept();
        break;
    case SignIn::NotSupervisor:
        Messages::error(this, tr("Utilizador sem acesso a este programa (não é Super Utilizador) ..."));
        reject();
        break;
    case SignIn::UnknownUser:
    case SignIn::WrongPassword:
        // OK is disabled while failed() runs, so a click handled during that time cannot start a
        // second attempt inside this one.
        ok_->setEnabled(false);
        throttle_->failed();
        ok_->setEnabled(true);
        Messages::fieldError(this, last_ == SignIn::UnknownUser ? tr("Utilizador inexistente ...")
                                                                : tr("Palavra passe inválida ..."));
        // With MaxAttempts at 3, a failure count of 1 or 2 puts the focus back on the box to
        // correct, and 3 closes the dialog after its message.
        if (throttle_->failures() >= MaxAttempts)
            reject();
        else
            (last_ == SignIn::UnknownUser ? code_ : password_)->setFocus();
        break;
    }
    return last_;
}

// ---- First supervisor ----------------------------------------------------------------------------

FirstSupervisorDialog::FirstSupervisorDialog(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("FirstSupervisorDialog"));
    intro_ = new QLabel(this);
    intro_->setWordWrap(true);
    code_ = codeBox(this, "Edit_UtilNro");
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit_Nome"));
    name_->setMaxLength(30);
    pw1_ = passwordBox(this, "Edit_Password");
    pw2_ = passwordBox(this, "Edit_Password2");
    codeCaption_ = new QLabel(this);
    nameCaption_ = new QLabel(this);
    pw1Caption_ = new QLabel(this);
    pw2Caption_ = new QLabel(this);
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("BotOk"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("BotCancelar"));
    widenBoxes({code_, name_, pw1_, pw2_});
    auto *form = new QFormLayout;
    form->addRow(codeCaption_, code_);
    form->addRow(nameCaption_, name_);
    form->addRow(pw1Caption_, pw1_);
    form->addRow(pw2Caption_, pw2_);
    auto *main = new QVBoxLayout(this);
    main->addWidget(intro_);
    main->addLayout(form);
    main->addLayout(buttonRow(ok_, cancel_));
    connect(ok_, &QPushButton::clicked, this, [this] { create(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FirstSupervisorDialog::setLanguage()
{
    setWindowTitle(tr("Primeiro Super Utilizador"));
    intro_->setText(tr("Ainda não existe nenhum utilizador. Indique o código, o nome e a palavra passe do "
                       "primeiro Super Utilizador."));
    codeCaption_->setText(tr("Utilizador :"));
    nameCaption_->setText(tr("Nome :"));
    pw1Caption_->setText(tr("Palavra Passe :"));
    pw2Caption_->setText(tr("Confirmar Palavra Passe :"));
    ok_->setText(tr("Confirmar"));
    cancel_->setText(tr("Cancelar"));
}

// True only for Created. Of the false results, UsersExist alone closes the dialog; the others
// leave it open with the focus on the box at fault, or with only a message after a database error.
bool FirstSupervisorDialog::create()
{
    FirstSupervisor r;
    try {
        r = createFirstSupervisor(code_->text(), name_->text(), pw1_->text(), pw2_->text());
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return false;
    }
    switch (r) {
    case FirstSupervisor::Created:
        accept();
        return true;
    case FirstSupervisor::UsersExist:
        Messages::error(this, tr("Já existem utilizadores: entre com um Super Utilizador ..."));
        reject();
        return false;
    case FirstSupervisor::EmptyCode:
    case FirstSupervisor::CodeTooLong:
        Messages::fieldError(this, tr("Codigo Inválido ... <Enter>"));
        code_->setFocus();
        return false;
    case FirstSupervisor::EmptyName:
        Messages::fieldError(this, tr("Indique o nome do utilizador ... <Enter>"));
        name_->setFocus();
        return false;
    case FirstSupervisor::EmptyPassword:
        Messages::fieldError(this, tr("Indique a palavra passe ... <Enter>"));
        pw1_->setFocus();
        return false;
    case FirstSupervisor::PasswordTooLong:
        Messages::fieldError(this, tr("A palavra passe tem no máximo %1 caracteres ... <Enter>")
                                       .arg(rz::shell::password::MaxLength));
        pw1_->setFocus();
        return false;
    case FirstSupervisor::PasswordsDiffer:
        // The check compares two masked texts, so neither can be taken as the right one and both
        // are typed again.
        pw1_->clear();
        pw2_->clear();
        Messages::fieldError(this, tr("As palavras passe não coincidem ... <Enter>"));
        pw1_->setFocus();
        return false;
    }
    return false;
}

} // namespace rz::users
