/*
 * Shows and edits the accounts of one bank, one account at a time, over a dataset and a binder
 * that the owning screen passes in. A kind button only emits a signal; the screen answers by
 * calling open() or ensure(), which load the accounts and move to the one wanted. Typed values
 * pass through the binder into the dataset, where ready() checks the amounts before write()
 * applies them. Database errors are shown here, and the two saving methods report failure by
 * returning false.
 */
#include "bank_accounts_page.h"

#include "banks_parts.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/ui/messages.h"
#include "shell/screens/mail_link.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/screens/bank_tables.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <memory>

namespace rz::treasury {

using namespace rz::tables;

// contas and binder are shared with the screen, so the page keeps plain pointers and both must
// outlive it. The screen is also the parent of the messages and of the dialog opened from here.
BankAccountsPage::BankAccountsPage(QWidget *screen, Dataset *contas, rz::ui::Binder *binder, QWidget *parent)
    : QWidget(parent), screen_(screen), contas_(contas), binder_(binder)
{
    auto *gb = new QGridLayout(this);
    auto *contasBox = new QGroupBox(QStringLiteral("C o n t a s"), this);
    auto *cl = new QHBoxLayout(contasBox);
    // All ten buttons are created hidden, in order, so the index in accountButtons_ equals the
    // account kind. showKinds() and buttonUsable() rely on that.
    for (int k = 0; k <= 9; ++k) {
        auto *b = new QToolButton(contasBox);
        b->setObjectName(QStringLiteral("BotSaldo%1").arg(k));
        b->setText(QStringLiteral("&%1").arg(k));
        b->setFocusPolicy(Qt::NoFocus);
        b->setVisible(false);
        connect(b, &QToolButton::clicked, this, [this, k] { emit accountChosen(k); });
        cl->addWidget(b);
        accountButtons_ << b;
    }
    botSaldosBanc_ = new QToolButton(contasBox);
    botSaldosBanc_->setObjectName(QStringLiteral("BotSaldosBanc"));
    botSaldosBanc_->setText(QStringLiteral("..."));
    botSaldosBanc_->setToolTip(QStringLiteral("Abertura de Tipos de Conta"));
    botSaldosBanc_->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(botSaldosBanc_);
    connect(botSaldosBanc_, &QToolButton::clicked, this, [this] {
        // The dialog is modal and destroyed on closing. The signal is sent whether or not anything
        // was changed, so the receiver should read the kinds again.
        std::unique_ptr<RefTableScreen> kinds(createAccountKindsScreen(screen_));
        kinds->exec();
        emit kindsEdited();
    });
    gb->addWidget(contasBox, 0, 0, 1, 2);
    int r = 1;
    QLineEdit *classif = addBankField(this, gb, r++, QStringLiteral("Conta : "), QStringLiteral("Edit_Classif"), QStringLiteral("CLASSIF"),
                                      binder_, 1);
    QLineEdit *descri = addBankField(this, gb, r++, QString(), QStringLiteral("Edit_Saldo_Descri"), QStringLiteral("SALDO_DESCRI"),
                                     binder_, 15);
    QLineEdit *datAbe = addBankField(this, gb, r++, QStringLiteral("Abertura : "), QStringLiteral("Edit_DatAbe"), QStringLiteral("DATABE"),
                                     binder_, 10);
    // Kind, description and opening date identify the account and are shown only. They stay out of
    // accountEdits_, so setFieldsEnabled() does not touch them.
    for (QLineEdit *e : {classif, descri, datAbe})
        e->setReadOnly(true);
    // The order matters beyond the layout: the mail link below takes EMAIL at index 3, and ready()
    // puts the focus on the last entry, SALDO_INICIAL.
    const QList<std::tuple<QString, QString, QString, int>> accountFields = {
        {QStringLiteral("Gestor Conta : "), QStringLiteral("Edit_GesConta"), QStringLiteral("GESTORCONTA"), 30},
        {QStringLiteral("Cargo : "), QStringLiteral("Edit_Cargo"), QStringLiteral("CARGO"), 20},
        {QStringLiteral("Telemovel : "), QStringLiteral("Edit_Telemovel"), QStringLiteral("TELEMOVEL"), 15},
        {QStringLiteral("EMail : "), QStringLiteral("Edit_Email"), QStringLiteral("EMAIL"), 30},
        {QStringLiteral("N.I.B. : "), QStringLiteral("Edit_Nib"), QStringLiteral("NIB"), 25},
        {QStringLiteral("Swift :"), QStringLiteral("Edit_Swift"), QStringLiteral("SWIFT"), 15},
        {QStringLiteral("Saldo Inicial"), QStringLiteral("Edit_SaldoIni"), QStringLiteral("SALDO_INICIAL"), 20}};
    for (const auto &[cap, name, field, len] : accountFields)
        accountEdits_ << addBankField(this, gb, r++, cap, name, field, binder_, len);
    // The manager's address as a mail link.
    auto *mail = new rz::shell::TMailit(this);
    mail->setObjectName(QStringLiteral("Mailit"));
    mail->setMailHint(QStringLiteral("Enviar Email"));
    mail->setMailCursor(true);
    QLineEdit *email = accountEdits_.at(3);
    int er = 0, ec = 0, ers = 0, ecs = 0;
    // The grid row of the address is looked up rather than counted, so the link stays beside it if
    // fields are added above.
    gb->getItemPosition(gb->indexOf(email), &er, &ec, &ers, &ecs);
    gb->addWidget(mail, er, 2);
    connect(email, &QLineEdit::editingFinished, mail, [mail, email] { mail->setMailTo(email->text().trimmed()); });
    // Follows the current account, with an empty address when there is none. Both a change of row
    // and a reset of the dataset must trigger it, as reopening replaces the rows.
    auto showMail = [this, mail] {
        mail->setMailTo(contas_->current() >= 0 ? contas_->value(QStringLiteral("EMAIL")).toString().trimmed() : QString());
    };
    connect(contas_, &Dataset::currentChanged, mail, showMail);
    connect(contas_, &Dataset::reset, mail, showMail);
    // Balances kept by the treasury postings: shown, not edited.
    for (const auto &[cap, name, field] : {std::tuple{QStringLiteral("Plafond"), QStringLiteral("Edit_SaldoPlafond"), QStringLiteral("SALDO_PLAFOND")},
                                           std::tuple{QStringLiteral("Saldo Actual"), QStringLiteral("Edit_SaldoActual"), QStringLiteral("SALDO_ACTUAL")}})
        addBankField(this, gb, r++, cap, name, field, binder_, 20)->setReadOnly(true);
}

void BankAccountsPage::showKinds()
{
    // Everything is hidden first, so a kind deleted since the last call loses its button.
    for (QToolButton *b : accountButtons_)
        b->setVisible(false);
    try {
        for (const auto &[k, descri] : banktables::accountKinds()) {
            bool ok = false;
            const int n = k.toInt(&ok);
            // Kinds are text in the table. "3" shows button 3, while "A" or "12" has no button and
            // is skipped, which also keeps the index inside the list.
            if (ok && n >= 0 && n <= 9) {
                accountButtons_[n]->setVisible(true);
                accountButtons_[n]->setToolTip(descri);
            }
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(screen_, e.message);
    }
}

void BankAccountsPage::setButtonsEnabled(bool on)
{
    for (QToolButton *b : accountButtons_)
        b->setEnabled(on);
}

bool BankAccountsPage::buttonUsable(int kind) const
{
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false
    // whenever the page is not on screen, for instance behind another tab.
    return !accountButtons_[kind]->isHidden() && accountButtons_[kind]->isEnabled();
}

void BankAccountsPage::setFieldsEnabled(bool on)
{
    // Only over an account of the bank: a new bank has none before its first save.
    on = on && contas_->isOpen() && contas_->current() >= 0;
    for (QLineEdit *e : accountEdits_)
        e->setEnabled(on);
}

// Loads the accounts of the bank and moves to the given kind, or to the first row when the bank
// has no such account.
void BankAccountsPage::open(const QVariant &bank, const QString &kind)
{
    contas_->close();
    // Without a valid bank the query runs for code 0.
    contas_->setParam(QStringLiteral("WCODIGO"), bank.isValid() ? bank.toInt() : 0);
    try {
        contas_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(screen_, e.message);
        return;
    }
    if (!contas_->locate({QStringLiteral("CLASSIF")}, {kind}) && contas_->rowCount() > 0)
        contas_->setCurrent(0);
    currentKind_ = kind;
}

// Used when an account of that kind should exist: it is created if missing, then shown. A bank
// that is invalid or 0 is left alone, because an account needs a saved bank.
void BankAccountsPage::ensure(const QVariant &bank, const QString &kind)
{
    if (!bank.isValid() || bank.toInt() == 0)
        return;
    try {
        if (banktables::ensureAccount(bank.toInt(), kind, QDateTime::currentDateTime()) == banktables::AccountResult::NoKind) {
            rz::ui::Messages::beep();
            // For kind "9" a missing entry in the table of kinds gives the beep only; other kinds
            // also get the message.
            if (kind != QLatin1String("9"))
                rz::ui::Messages::error(screen_, QStringLiteral("Código Inválido, Tabela de Saldos - < %1 >").arg(kind));
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(screen_, e.message);
    }
    // Runs after a refusal or an error too, so the page shows what the database really holds.
    open(bank, kind);
}

bool BankAccountsPage::ready()
{
    // Moves the text still in the fields into the dataset; without it the pending test below would
    // miss the latest typing.
    binder_->store();
    if (!contas_->isOpen() || !contas_->updatesPending())
        return true;
    for (int r = 0; r < contas_->rowCount(); ++r) {
        // Unchanged rows keep the amount as it was read; only edited ones are parsed and
        // rewritten.
        if (contas_->rowState(r) == Dataset::RowState::Unchanged)
            continue;
        const std::optional<Money8> v = parseMoney(contas_->value(r, QStringLiteral("SALDO_INICIAL")).toString());
        if (!v) {
            rz::ui::Messages::fieldError(screen_, QStringLiteral("Valor Inválido ... <Enter>"));
            accountEdits_.last()->setFocus();
            return false;
        }
        // Replaces the typed text with the parsed amount in database form, so applyUpdates() does
        // not send raw text.
        contas_->setValue(r, QStringLiteral("SALDO_INICIAL"), db::param(*v));
    }
    return true;
}

bool BankAccountsPage::write()
{
    // Checks again here, so callers need not call ready() first. True also covers the case of
    // nothing to write.
    if (!ready())
        return false;
    if (!contas_->isOpen() || !contas_->updatesPending())
        return true;
    try {
        contas_->applyUpdates();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(screen_, e.message);
        return false;
    }
    return true;
}

void BankAccountsPage::deleteCurrent(const QVariant &bank)
{
    // The fields are locked before anything else, even if the user then answers no.
    setFieldsEnabled(false);
    if (contas_->current() < 0 || !bank.isValid())
        return;
    if (rz::ui::Messages::ask(screen_, bankDeleteQuestion())) {
        const QString kind = contas_->value(QStringLiteral("CLASSIF")).toString().trimmed();
        if (kind == QLatin1String("0")) {
            rz::ui::Messages::fieldError(screen_, QStringLiteral("Não pode eliminar a Conta de Depósitos à Ordem"));
        } else {
            try {
                banktables::deleteAccount(bank.toInt(), kind);
            } catch (const db::DbError &e) {
                rz::ui::Messages::error(screen_, e.message);
            }
            // Reopens on the demand-deposit account, which cannot be deleted here, whether or not
            // the deletion succeeded.
            open(bank, QStringLiteral("0"));
        }
    }
}

} // namespace rz::treasury
