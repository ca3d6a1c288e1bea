#include "banks.h"

#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "treasury/banks/rules/bank_tables.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/binder.h"
#include "platform/ui/grid_focus.h"
#include "platform/ui/messages.h"
#include "treasury/banks/screens/bank_tables.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/type_ahead.h"

#include <QScopeGuard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace rz::treasury {

using namespace rz::tables;

namespace {
// An amount as typed, in the program's format ("1.234,50", "1234,50"; empty is 0), exactly as its
// text says; nothing when it is no amount.
std::optional<Money8> amount(const QString &text)
{
    return parseMoney(text);
}

QString deleteQuestion()
{
    return QCoreApplication::translate("RefTable", "Eliminação !!! Confirma ?");
}

// The screen speaks Portuguese but for the deletion question.
QString saveQuestion()
{
    return QStringLiteral("Gravação !!! Confirma ?");
}
} // namespace

BanksScreen::BanksScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(QStringLiteral("Ficheiro de Bancos"));
    // The balances belong to the treasury postings: the screen writes only what it edits.
    bancos_ = banktables::banksDataset(this);
    contas_ = banktables::editableAccountsDataset(this);
    buildUi();
}

QLineEdit *BanksScreen::edit(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

void BanksScreen::readGrants()
{
    grant_ = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Bancos"));
    rights::DisableAcessosBotoes(grant_, botInserir_, botCancelar_, botDelete_, botPrint_);
    botCodPostal_->setVisible(refMayOpen(QStringLiteral("Codigos Postais")));
}

void BanksScreen::buildAccountButtons()
{
    for (QToolButton *b : accountButtons_)
        b->setVisible(false);
    try {
        for (const auto &[k, descri] : banktables::accountKinds()) {
            bool ok = false;
            const int n = k.toInt(&ok);
            if (ok && n >= 0 && n <= 9) {
                accountButtons_[n]->setVisible(true);
                accountButtons_[n]->setToolTip(descri);
            }
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    updateAccountButtons();
}

void BanksScreen::updateAccountButtons()
{
    // A bank shown or changed, or a new one whose code is accepted (its first save comes first).
    const bool on = mode_ == Inserting ? codeAccepted_ : bancos_->isOpen() && bancos_->current() >= 0;
    for (QToolButton *b : accountButtons_)
        b->setEnabled(on);
}

void BanksScreen::openDatasets()
{
    mode_ = Browsing;
    cancel_ = false;
    try {
        bancos_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    buildAccountButtons();
    showBank();
    grid_->setFocus();
}

void BanksScreen::enableEvents()
{
    auto required = [this](const char *name) {
        QLineEdit *e = edit(QString::fromLatin1(name));
        addFieldCheck(e, [this, e] {
            if (mode_ == Browsing || cancel_ || failedNow_ || !e->text().trimmed().isEmpty())
                return QString();
            rz::ui::Messages::beep();
            failedNow_ = true;
            rz::ui::afterCurrentEvent(this, [this, e] {
                failedNow_ = false;
                e->setFocus();
            });
            return QString();
        });
    };
    required("Edit_Nome");
    required("Edit_Sigla");
    addFieldCheck(editCodigo_, [this]() -> QString {
        if (mode_ != Inserting || cancel_ || failedNow_)
            return {};
        int code = 0;
        const QString t = editCodigo_->text().trimmed();
        switch (reftables::parseCode(t, 1, 99999, &code)) {
        case reftables::CodeStatus::Empty:
            rz::ui::Messages::beep();
            rz::ui::afterCurrentEvent(editCodigo_, [this] { editCodigo_->setFocus(); });
            return {};
        case reftables::CodeStatus::NotNumber:
            return QStringLiteral("\"%1\" não é um número inteiro válido ... <Enter>").arg(t);
        case reftables::CodeStatus::OutOfRange:
            return QStringLiteral("Digite DE [1...99999]");
        case reftables::CodeStatus::Ok:
            break;
        }
        if (reftables::keyExists(QStringLiteral("BANCOS"), QStringLiteral("CODIGO"), code)) {
            rz::ui::Messages::fieldError(this, QStringLiteral("Banco já foi aberto ... <ENTER>"));
            failedNow_ = true;
            QTimer::singleShot(0, this, [this] { failedNow_ = false; });
            cancelar();
            return {};
        }
        bancos_->setValue(QStringLiteral("CODIGO"), code);
        currentBank_ = code;
        codeAccepted_ = true;
        updateAccountButtons();
        rz::ui::afterCurrentEvent(this, [this] {
            if (mode_ == Inserting)
                edit(QStringLiteral("Edit_Nome"))->setFocus();
        });
        return {};
    });
    QLineEdit *cp = edit(QStringLiteral("Edit_CodPostal"));
    addFieldCheck(cp, [this, cp]() -> QString {
        if (mode_ == Browsing || cancel_ || failedNow_)
            return {};
        const QString code = cp->text().trimmed().left(8);
        if (code.isEmpty()) {
            showPostalCode(QString());
            return {};
        }
        if (!banktables::postalCodeExists(code)) {
            showPostalCode(QString());
            return rz::i18n::pick(rz::session::LinguaActiva, QStringLiteral("Código Postal Inexistente ... <Enter>"),
                                  QStringLiteral("Inexistent Postal code ... <Enter>"),
                                  QStringLiteral("Código Postal Inexistente ... <Enter>"));
        }
        showPostalCode(code);
        return {};
    });
    for (const char *n : {"Edit_SaldoRecon", "Edit_SaldoIni"}) {
        QLineEdit *e = edit(QString::fromLatin1(n));
        addFieldCheck(e, [this, e]() -> QString {
            if (mode_ == Browsing || cancel_ || failedNow_)
                return {};
            if (!amount(e->text()))
                return QStringLiteral("Valor Inválido ... <Enter>");
            return {};
        });
    }
    rz::ui::Screen::enableEvents();
}

bool BanksScreen::canClose()
{
    // Closing writes the pending bank: it is checked first as entering the grid checks it, so
    // that an incomplete or refused bank keeps the screen open on its field instead of being
    // dropped without a word. A new bank without its code has nothing to write.
    if (mode_ == Browsing || (mode_ == Inserting && !codeAccepted_))
        return true;
    return save();
}

void BanksScreen::closeDatasets()
{
    // Pending bank changes are written when the row is complete; account details with them.
    if (mode_ != Browsing) {
        bankBinder_->store();
        accountBinder_->store();
        const bool complete = bancos_->current() >= 0 && !bancos_->value(QStringLiteral("CODIGO")).isNull()
            && !bancos_->value(QStringLiteral("NOME")).toString().trimmed().isEmpty()
            && !bancos_->value(QStringLiteral("SIGLA")).toString().trimmed().isEmpty();
        if (complete) {
            if (const std::optional<Money8> v = amount(bancos_->value(QStringLiteral("SALDO_RECON")).toString()))
                bancos_->setValue(QStringLiteral("SALDO_RECON"), db::param(*v));
            if (accountsReady()) {
                try {
                    if (bancos_->updatesPending())
                        banktables::saveBank(*bancos_, *contas_, QDateTime::currentDateTime());
                    else
                        writeAccounts();
                } catch (const db::DbError &e) {
                    rz::ui::Messages::error(this, e.message);
                }
            }
        }
    }
    bancos_->cancelUpdates();
    contas_->cancelUpdates();
    bancos_->close();
    contas_->close();
    mode_ = Browsing;
}

void BanksScreen::setAccountFieldsEnabled(bool on)
{
    // Only over an account of the bank: a new bank has none before its first save.
    on = on && contas_->isOpen() && contas_->current() >= 0;
    for (QLineEdit *e : accountEdits_)
        e->setEnabled(on);
}

void BanksScreen::openAccounts(const QString &kind)
{
    contas_->close();
    contas_->setParam(QStringLiteral("WCODIGO"), currentBank_.isValid() ? currentBank_.toInt() : 0);
    try {
        contas_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return;
    }
    if (!contas_->locate({QStringLiteral("CLASSIF")}, {kind}) && contas_->rowCount() > 0)
        contas_->setCurrent(0);
    currentKind_ = kind;
}

void BanksScreen::ensureAccount(const QString &kind)
{
    if (!currentBank_.isValid() || currentBank_.toInt() == 0)
        return;
    try {
        if (banktables::ensureAccount(currentBank_.toInt(), kind, QDateTime::currentDateTime()) == banktables::AccountResult::NoKind) {
            rz::ui::Messages::beep();
            if (kind != QLatin1String("9"))
                rz::ui::Messages::error(this, QStringLiteral("Código Inválido, Tabela de Saldos - < %1 >").arg(kind));
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    openAccounts(kind);
}

void BanksScreen::showBank()
{
    const int r = bancos_->current();
    currentBank_ = r >= 0 ? bancos_->value(r, QStringLiteral("CODIGO")) : QVariant();
    editCodigo_->setText(r >= 0 ? currentBank_.toString() : QString());
    showPostalCode(r >= 0 ? bancos_->value(r, QStringLiteral("CODPOSTAL")).toString().trimmed() : QString());
    updateAccountButtons();
    if (r < 0) {
        contas_->close();
        return;
    }
    ensureAccount(QStringLiteral("0"));
}

void BanksScreen::showPostalCode(const QString &code)
{
    QStringList texts = {QString(), QString(), QString(), QString()};
    if (!code.trimmed().isEmpty()) {
        try {
            const QStringList place = banktables::postalCodePlace(code);
            if (!place.isEmpty())
                texts = place;
        } catch (const db::DbError &) {
        }
    }
    for (int i = 0; i < postalLabels_.size(); ++i)
        postalLabels_.at(i)->setText(texts.value(i));
}

void BanksScreen::selectAccount(int kind)
{
    // A new bank is saved first (with its account "0"), then its accounts open like those of a
    // bank being changed; a bank shown in the list starts being changed.
    if (mode_ == Inserting && (!codeAccepted_ || !save()))
        return;
    if (mode_ == Browsing) {
        if (bancos_->current() < 0)
            return;
        startChange();
    }
    if (!currentBank_.isValid())
        return;
    // Details typed for the account shown are kept before another account is read.
    if (!writeAccounts())
        return;
    ensureAccount(QString::number(kind));
    showMode();
    tb_->setCurrentIndex(1);
    edit(QStringLiteral("Edit_GesConta"))->setFocus();
}

void BanksScreen::finishBank()
{
    if (mode_ == Browsing || (mode_ == Inserting && !codeAccepted_))
        return;
    if (!rz::ui::Messages::ask(this, saveQuestion(), rz::ui::Messages::Enter::Yes))
        return;   // the bank stays as typed, on its last field
    // Saved with its account "0", which opens next for its details.
    if (save())
        selectAccount(0);
}

void BanksScreen::finishAccount()
{
    if (mode_ == Browsing || !rz::ui::Messages::ask(this, saveQuestion(), rz::ui::Messages::Enter::Yes))
        return;
    if (save())
        grid_->setFocus();
}

void BanksScreen::markEdited()
{
    if (mode_ == Browsing || edited_)
        return;
    edited_ = true;
    showMode();
}

void BanksScreen::showMode()
{
    // Browsing: the list's commands. A bank inserted or changed: its fields, and "Terminar" only
    // while nothing typed waits for its save (closing then writes nothing).
    const bool browsing = mode_ == Browsing;
    for (QToolButton *b : nav_)
        b->setEnabled(browsing);
    botInserir_->setEnabled(browsing);
    botDelete_->setEnabled(browsing);
    bitTerminar_->setEnabled(browsing || (mode_ == Changing && !edited_));
    editCodigo_->setEnabled(mode_ == Inserting);
    setAccountFieldsEnabled(!browsing);
    updateAccountButtons();
}

bool BanksScreen::accountsReady()
{
    accountBinder_->store();
    if (!contas_->isOpen() || !contas_->updatesPending())
        return true;
    for (int r = 0; r < contas_->rowCount(); ++r) {
        if (contas_->rowState(r) == Dataset::RowState::Unchanged)
            continue;
        const std::optional<Money8> v = amount(contas_->value(r, QStringLiteral("SALDO_INICIAL")).toString());
        if (!v) {
            rz::ui::Messages::fieldError(this, QStringLiteral("Valor Inválido ... <Enter>"));
            edit(QStringLiteral("Edit_SaldoIni"))->setFocus();
            return false;
        }
        contas_->setValue(r, QStringLiteral("SALDO_INICIAL"), db::param(*v));
    }
    return true;
}

bool BanksScreen::writeAccounts()
{
    if (!accountsReady())
        return false;
    if (!contas_->isOpen() || !contas_->updatesPending())
        return true;
    try {
        contas_->applyUpdates();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return false;
    }
    return true;
}

void BanksScreen::inserir()
{
    if (mode_ != Browsing || !bancos_->isOpen())
        return;
    mode_ = Inserting;
    cancel_ = false;
    codeAccepted_ = false;
    edited_ = false;
    currentBank_ = QVariant();
    bancos_->append();
    contas_->close();
    showMode();
    editCodigo_->clear();
    tb_->setCurrentIndex(0);
    editCodigo_->setFocus();
}

void BanksScreen::cancelar()
{
    cancel_ = true;
    mode_ = Browsing;
    codeAccepted_ = false;
    edited_ = false;
    bancos_->cancelUpdates();
    contas_->cancelUpdates();
    showBank();
    showMode();
    grid_->setFocus();
    rz::ui::afterCurrentEvent(this, [this] {
        if (isVisible() && mode_ == Browsing)
            grid_->setFocus();
    });
}

void BanksScreen::eliminar()
{
    if (mode_ != Browsing || bancos_->current() < 0)
        return;
    if (!rz::ui::Messages::ask(this, deleteQuestion(), rz::ui::Messages::Enter::No))
        return;
    const int code = bancos_->value(QStringLiteral("CODIGO")).toInt();
    try {
        banktables::deleteBank(code);
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    const int row = bancos_->current();
    bancos_->close();
    bancos_->open();
    bancos_->setCurrent(qMin(row, bancos_->rowCount() - 1));
    showBank();
}

void BanksScreen::eliminarConta()
{
    setAccountFieldsEnabled(false);
    if (contas_->current() < 0 || !currentBank_.isValid())
        return;
    if (rz::ui::Messages::ask(this, deleteQuestion(), rz::ui::Messages::Enter::No)) {
        const QString kind = contas_->value(QStringLiteral("CLASSIF")).toString().trimmed();
        if (kind == QLatin1String("0")) {
            rz::ui::Messages::fieldError(this, QStringLiteral("Não pode eliminar a Conta de Depósitos à Ordem"));
        } else {
            try {
                banktables::deleteAccount(currentBank_.toInt(), kind);
            } catch (const db::DbError &e) {
                rz::ui::Messages::error(this, e.message);
            }
            openAccounts(QStringLiteral("0"));
        }
    }
    grid_->setFocus();
}

void BanksScreen::gridLeft(Qt::FocusReason reason)
{
    if (mode_ != Browsing || bancos_->current() < 0)
        return;
    startChange();
    // Moving on by keys: the bank's fields in their order, its identification first.
    if (reason != Qt::MouseFocusReason)
        tb_->setCurrentIndex(0);
    editFrom(edit(QStringLiteral("Edit_Nome")), reason);
}

void BanksScreen::startChange()
{
    currentBank_ = bancos_->value(QStringLiteral("CODIGO"));
    mode_ = Changing;
    cancel_ = false;
    edited_ = false;
    showMode();
}

void BanksScreen::gridEntered()
{
    if (mode_ == Browsing) {
        cancel_ = false;
        showMode();
        return;
    }
    if (!failedNow_)
        save();
}

bool BanksScreen::save()
{
    if (mode_ == Browsing)
        return true;
    saving_ = true;
    const auto saved = qScopeGuard([this] { saving_ = false; });
    bankBinder_->store();
    // What the field checks would have refused, when the grid was clicked past them.
    for (QWidget *w : {static_cast<QWidget *>(editCodigo_), static_cast<QWidget *>(edit(QStringLiteral("Edit_Nome"))),
                       static_cast<QWidget *>(edit(QStringLiteral("Edit_Sigla"))), static_cast<QWidget *>(edit(QStringLiteral("Edit_SaldoRecon")))}) {
        if (mode_ == Browsing)
            return false;
        if (!checkField(w) || (mode_ == Inserting && !codeAccepted_) || failedNow_
            || (w != editCodigo_ && qobject_cast<QLineEdit *>(w)->text().trimmed().isEmpty() && w != edit(QStringLiteral("Edit_SaldoRecon")))) {
            if (mode_ != Browsing)
                w->setFocus();
            return false;
        }
    }
    const std::optional<Money8> recon = amount(bancos_->value(QStringLiteral("SALDO_RECON")).toString());
    bancos_->setValue(QStringLiteral("SALDO_RECON"), db::param(recon.value_or(Money8())));   // empty is 0
    const QVariant keep = currentBank_;
    // The bank and its accounts in one transaction: the account details edited on page B, and a
    // new bank's demand-deposit account, are written inside the bank's own write.
    if (!accountsReady())
        return false;
    if (bancos_->updatesPending()) {
        try {
            banktables::saveBank(*bancos_, *contas_, QDateTime::currentDateTime());
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(this, e.message);
            return false;
        }
        contas_->cancelUpdates();   // written with the bank
    } else if (!writeAccounts()) {
        return false;
    }
    mode_ = Browsing;
    cancel_ = false;
    codeAccepted_ = false;
    edited_ = false;
    bancos_->close();
    bancos_->open();
    bancos_->locate({QStringLiteral("CODIGO")}, {keep});
    showBank();
    showMode();
    return true;
}

bool BanksScreen::eventFilter(QObject *o, QEvent *e)
{
    if (o == grid_ && fieldChecksEnabled())
        ui::onGridFocusMove(e, [this] { gridEntered(); }, [this](Qt::FocusReason reason) { gridLeft(reason); });
    if (e->type() == QEvent::KeyPress && o == gridContas_ && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        eliminarConta();
        return true;
    }
    // Alt+N opens account N from any field of the bank or its accounts, as its button "&N" does.
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        const int kind = ke->key() - Qt::Key_0;
        if (ke->modifiers() == Qt::AltModifier && kind >= 0 && kind <= 9 && qobject_cast<QLineEdit *>(o)) {
            ke->accept();
            if (e->type() == QEvent::KeyPress && !accountButtons_[kind]->isHidden() && accountButtons_[kind]->isEnabled())
                selectAccount(kind);
            return true;
        }
    }
    // Insert on the bank list starts a new bank, as "Inserir" does.
    if (e->type() == QEvent::KeyPress && o == grid_ && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert) {
        if (botInserir_->isVisible() && botInserir_->isEnabled())
            inserir();
        return true;
    }
    return rz::ui::Screen::eventFilter(o, e);
}

rz::ui::Screen *createBanksScreen(QWidget *parent)
{
    return new BanksScreen(parent);
}

} // namespace rz::treasury
