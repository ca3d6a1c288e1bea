/*
 * Builds the dialog that creates the first supervisor and turns the outcome into a message, a
 * focus move or the end of the dialog. The constructor lays out labels and buttons without text;
 * setLanguage() gives them their captions. A click on OK runs create(), which hands the four typed
 * texts to createFirstSupervisor() and acts on the result. The dialog is accepted when the user
 * was created and rejected when users already exist; a database error or a refused field keeps it
 * open for another try.
 */
#include "sign_in.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "shell/rules/password.h"
#include "platform/ui/uppercase.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::users {

using rz::ui::Messages;

namespace {
using shell::userCodeBox;
using shell::userPasswordBox;

QHBoxLayout *buttonRow(QPushButton *ok, QPushButton *cancel)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    // With auto-default off, Enter in an edit box presses neither button, so a half-filled form is
    // not sent by accident.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    return row;
}
} // namespace

// ---- First supervisor ----------------------------------------------------------------------------

FirstSupervisorDialog::FirstSupervisorDialog(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("FirstSupervisorDialog"));
    intro_ = new QLabel(this);
    intro_->setWordWrap(true);
    code_ = userCodeBox(this, "Edit_UtilNro");
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit_Nome"));
    name_->setMaxLength(30);
    pw1_ = userPasswordBox(this, "Edit_Password");
    pw2_ = userPasswordBox(this, "Edit_Password2");
    codeCaption_ = new QLabel(this);
    nameCaption_ = new QLabel(this);
    pw1Caption_ = new QLabel(this);
    pw2Caption_ = new QLabel(this);
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("BotOk"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("BotCancelar"));
    // The name takes up to 30 characters; 32 average character widths leave room to see it whole.
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 32);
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

bool FirstSupervisorDialog::create()
{
    FirstSupervisor r;
    try {
        r = createFirstSupervisor(code_->text(), name_->text(), pw1_->text(), pw2_->text());
    } catch (const db::DbError &e) {
        // No box is cleared here, so OK can be pressed again with the same texts once the database
        // answers.
        Messages::error(this, e.message);
        return false;
    }
    switch (r) {
    case FirstSupervisor::Created:
        accept();
        return true;
    case FirstSupervisor::UsersExist:
        Messages::error(this, tr("Já existem utilizadores: entre com um Super Utilizador ..."));
        // Typing something else would not change this result, so the dialog ends instead of asking
        // again.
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
        // Both boxes are emptied because masked text does not show which of the two was mistyped;
        // the code and the name stay.
        pw1_->clear();
        pw2_->clear();
        Messages::fieldError(this, tr("As palavras passe não coincidem ... <Enter>"));
        pw1_->setFocus();
        return false;
    }
    // Reached only by a value outside the cases above, which counts as not created.
    return false;
}

} // namespace rz::users
