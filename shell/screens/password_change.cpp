/*
 * Asks the signed-in user for the present password and a new one typed twice, and has the new one
 * stored. AlterarPassword runs the dialog and reads the outcome from session::FlagCancela, not
 * from the dialog's result code. The checks of the new password run when the focus leaves a field
 * and again on confirming. The first check leaves the upper-case text in session::NovaPassword,
 * which the second compares with and AlterarPassword stores, so the first has to run before the
 * second.
 */
#include "password_change.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/uppercase.h"
#include "shell/rules/login.h"
#include "shell/rules/password_throttle.h"
#include "shell/rules/password.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace rz::shell {

namespace {
// Must stay equal to the background in the constructor's style sheet: it is put back on a label
// when its field loses the focus.
const char *kPanel = "background: rgb(175, 202, 228);";   // the panel colour 14994095
const char *kEnter = "background: rgb(255, 255, 128);";
} // namespace

PasswordChangeScreen::PasswordChangeScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground, true);
    // A style sheet selector writes the :: of a namespace as --, and the styled-background
    // attribute above lets the widget paint this background. Password character 35 is the # sign.
    setStyleSheet(QStringLiteral("rz--shell--PasswordChangeScreen { background: rgb(175, 202, 228); border: 1px solid #44617f; }"
                                 "QLineEdit { lineedit-password-character: 35; }"
                                 "QLabel#Label1 { font-weight: bold; font-size: 14px; }"
                                 "QPushButton#BotCancelar { color: #b00000; font-weight: bold; }"));
    auto *root = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    root->addWidget(Label1);

    auto *g = new QGridLayout;
    Label100 = new QLabel(this);
    Label101 = new QLabel(this);
    Label102 = new QLabel(this);
    // Takes the member pointer by reference, so the call fills the field itself. The event filter
    // installed here is what starts the checks on leaving a field.
    auto edit = [this](QLineEdit *&e, const char *name) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEchoMode(QLineEdit::Password);
        e->setValidator(new rz::ui::UpperValidator(e));
        e->installEventFilter(this);
    };
    edit(Edit_PassActual, "Edit_PassActual");
    edit(Edit_Pass1, "Edit_Pass1");
    edit(Edit_Pass2, "Edit_Pass2");
    // Only the present password is limited while typing. The new ones can run over, so that
    // checkText reports an overlong entry instead of the field cutting it unnoticed.
    Edit_PassActual->setMaxLength(password::MaxLength);
    g->addWidget(Label100, 0, 0);
    g->addWidget(Edit_PassActual, 0, 1);
    g->addWidget(Label101, 1, 0);
    g->addWidget(Edit_Pass1, 1, 1);
    g->addWidget(Label102, 2, 0);
    g->addWidget(Edit_Pass2, 2, 1);
    root->addLayout(g);

    auto *b = new QHBoxLayout;
    BitTerminar = new QPushButton(this);
    BitTerminar->setObjectName(QStringLiteral("BitTerminar"));
    BotCancelar = new QPushButton(this);
    BotCancelar->setObjectName(QStringLiteral("BotCancelar"));
    BitTerminar->setAutoDefault(false);
    BotCancelar->setAutoDefault(false);
    b->addStretch();
    b->addWidget(BitTerminar);
    b->addWidget(BotCancelar);
    root->addLayout(b);
    skipChecksOnFocus(BotCancelar);

    connect(BitTerminar, &QPushButton::clicked, this, &PasswordChangeScreen::BitTerminarClick);
    connect(BotCancelar, &QPushButton::clicked, this, &PasswordChangeScreen::BotCancelarClick);
    resize(402, 150);
    // Comes last because it writes to every label and button made above.
    setLanguage();
}

void PasswordChangeScreen::setLanguage()
{
    setWindowTitle(tr("Alteração de Palavra Passe"));
    Label1->setText(tr("Alteração de Palavra Passe"));
    Label100->setText(tr("Palavra Passe Actual : "));
    Label101->setText(tr("Nova Palavra Passe : "));
    Label102->setText(tr("Confirme : "));
    BitTerminar->setText(tr("&Confirmar"));
    BitTerminar->setToolTip(tr("Confirmar Alteração"));
    BotCancelar->setText(tr("&Anular"));
    BotCancelar->setToolTip(tr("Cancelar Alteração"));
}

void PasswordChangeScreen::enableEvents()
{
    // The 9 stands until a button changes it, so closing the dialog any other way does not count
    // as confirmed. It also clears a 1 left by an earlier cancel, which would keep the event
    // filter from running the checks.
    session::FlagCancela = 9;
    events_ = true;
    Edit_PassActual->setFocus();
}

void PasswordChangeScreen::disableEvents()
{
    events_ = false;
}

// The messages of this dialog are Portuguese in every language.
void PasswordChangeScreen::fail(QLineEdit *focus, const QString &message)
{
    erro_ = 1;
    // Set before the message box as well, since opening it can take the focus from a field and
    // start a second check inside this one.
    inCheck_ = true;
    rz::ui::Messages::beep();
    rz::ui::Messages::error(this, message);
    // Moving the focus back must not run the check of the field it leaves.
    focus->setFocus();
    inCheck_ = false;
}

// NovaPassword is written before the check and cut to the maximum length, while the check sees the
// whole text, so an overlong entry is refused and not shortened. After a refusal the session still
// holds the refused text; it counts only once FlagCancela is 0.
bool PasswordChangeScreen::Edit_Pass1Exit()
{
    erro_ = 0;
    const QString typed = Edit_Pass1->text().toUpper();
    session::NovaPassword = typed.left(password::MaxLength);
    switch (password::checkText(typed)) {
    case password::TextCheck::Empty:
        fail(Edit_Pass1, QStringLiteral("Palavra passe inválida ..."));
        return false;
    case password::TextCheck::TooLong:
        fail(Edit_Pass1, QStringLiteral("Excedeu o Nº de caracteres = 15 ..."));
        return false;
    case password::TextCheck::Ok:
        break;
    }
    return true;
}

bool PasswordChangeScreen::Edit_Pass2Exit()
{
    erro_ = 0;
    const QString typed = Edit_Pass2->text().toUpper();
    switch (password::checkText(typed)) {
    case password::TextCheck::Empty:
        fail(Edit_Pass2, QStringLiteral("Palavra passe inválida ..."));
        return false;
    case password::TextCheck::TooLong:
        fail(Edit_Pass2, QStringLiteral("Excedeu o Nº de caracteres = 15 ..."));
        return false;
    case password::TextCheck::Ok:
        break;
    }
    // Both sides are in upper case, so "abc" and "ABC" agree. On a difference the focus goes back
    // to the first new-password field, not to the confirmation.
    if (typed != session::NovaPassword) {
        fail(Edit_Pass1, QStringLiteral("Confirmação <> da nova palavra passe, tente novamente ..."));
        return false;
    }
    return true;
}

// Colours the label beside the field that has the focus, and runs a new-password field's check
// when the focus leaves it. The event itself is passed on to the base class.
bool PasswordChangeScreen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        QLabel *l = o == Edit_PassActual ? Label100 : o == Edit_Pass1 ? Label101 : o == Edit_Pass2 ? Label102 : nullptr;
        if (l)
            l->setStyleSheet(QLatin1String(e->type() == QEvent::FocusIn ? kEnter : kPanel));
    }
    if (e->type() == QEvent::FocusOut && events_ && !inCheck_ && session::FlagCancela != 1
        && (o == Edit_Pass1 || o == Edit_Pass2)) {
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        // When Qt delivers FocusOut, focusWidget() already names the widget that receives the
        // focus.
        QWidget *next = QApplication::focusWidget();
        // The buttons run the checks themselves (Confirmar, when clicked) or none (Anular); going
        // back to the present password to correct it runs none either (Confirmar checks
        // everything). Walking on to Confirmar from the keyboard leaves the field as any move does.
        const bool unchecked = (next == BitTerminar && reason == Qt::MouseFocusReason) || next == BotCancelar
                               || next == Edit_PassActual;
        // A popup, such as the field's context menu, or a change of window is not leaving the
        // field: switching to another program with a half-typed password brings up no message.
        if (!unchecked && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (o == Edit_Pass1)
                Edit_Pass1Exit();
            else
                Edit_Pass2Exit();
        }
    }
    return rz::ui::Screen::eventFilter(o, e);
}

void PasswordChangeScreen::BitTerminarClick()
{
    // The present password first: a session left open must not let anyone else change it.
    const QString util = session::UtilActual;
    // Attempts are counted per user: beforeAttempt comes ahead of the comparison, then failed or
    // succeeded. A database error reports neither, as it says nothing about the password.
    auto &throttle = PasswordThrottle::instance();
    throttle.beforeAttempt(util);
    bool good = false;
    try {
        // An empty field is a failed attempt without asking verifyCurrent.
        good = !Edit_PassActual->text().isEmpty() && password::verifyCurrent(util, Edit_PassActual->text());
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return;
    }
    if (!good) {
        throttle.failed(util);
        fail(Edit_PassActual, QStringLiteral("Palavra passe actual inválida ..."));
        return;
    }
    throttle.succeeded(util);
    // Both checks run again because the fields may not have been checked on leaving: a mouse click
    // on BitTerminar skips the focus check. Each has already shown its message and moved the focus
    // when it returns false.
    if (!Edit_Pass1Exit())
        return;
    if (!Edit_Pass2Exit())
        return;
    // The only place that sets 0, reached after all three passwords have passed.
    session::FlagCancela = 0;
    accept();
}

void PasswordChangeScreen::BotCancelarClick()
{
    // Set before reject, so that focus changes while closing do not start a field check.
    session::FlagCancela = 1;
    reject();
}

bool AlterarPassword(QWidget *parent)
{
    {
        // The inner block destroys the dialog before the outcome is handled, so later messages
        // belong to parent.
        PasswordChangeScreen dlg(parent);
        dlg.exec();
    }
    // Both 1 and 9 end here, with nothing stored.
    if (session::FlagCancela != 0)
        return false;
    try {
        // False from store is handed on without a message, and a database error is shown and also
        // gives false; a caller cannot tell these from a cancelled dialog.
        const bool stored = password::store(session::UtilActual, session::NovaPassword);
        if (stored)
            rz::ui::Messages::info(parent, QCoreApplication::translate("rz::shell::PasswordChangeScreen", "A palavra passe foi alterada."));
        return stored;
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(parent, e.message);
        return false;
    }
}

} // namespace rz::shell
