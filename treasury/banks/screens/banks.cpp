// Banks and their accounts: the bank list, the bank's code, name and acronym, the buttons, the
// order Enter takes through the fields, and the modes (browsing, inserting, changing) with the save.
#include "banks.h"

#include "bank_accounts_page.h"
#include "bank_identification_page.h"
#include "banks_parts.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "treasury/banks/rules/bank_tables.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/binder.h"
#include "platform/ui/grid_focus.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "treasury/banks/screens/bank_tables.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/type_ahead.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/grids.h"
#include "shell/rules/form_codes.h"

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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace rz::treasury {

using namespace rz::tables;

namespace {
// An amount as typed, in the program's format ("1.234,50", "1234,50"; empty is 0), exactly as its
// text says; nothing when it is no amount.
std::optional<Money8> amount(const QString &text)
{
    return parseMoney(text);
}

QString saveQuestion()
{
    return QStringLiteral("Gravação !!! Confirma ?");
}
} // namespace

// The datasets must exist before buildUi, which hands them to the binders, the grid models and the
// accounts page. Nothing is read yet; openDatasets opens the bank list.
BanksScreen::BanksScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(QStringLiteral("Ficheiro de Bancos"));
    // The balances belong to the treasury postings: the screen writes only what it edits.
    bancos_ = banktables::banksDataset(this);
    contas_ = banktables::editableAccountsDataset(this);
    buildUi();
}

// Finds a field anywhere below the screen, the two pages included, by its object name. The result
// is null for an unknown name and the callers use it without a test, so renaming a field means
// changing its name here in the callers too.
QLineEdit *BanksScreen::edit(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

void BanksScreen::readGrants()
{
    grant_ = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Bancos"));
    // buildButtons leaves these four buttons hidden; what the user's grant allows is applied to
    // them here.
    rights::DisableAcessosBotoes(grant_, botInserir_, botCancelar_, botDelete_, botPrint_);
    identification_->setPostalCodesAllowed(refMayOpen(QStringLiteral("Codigos Postais")));
}

// Runs at opening and again whenever the accounts page reports that the kinds were edited, so the
// buttons must get their enabled state anew after showKinds.
void BanksScreen::buildAccountButtons()
{
    accounts_->showKinds();
    updateAccountButtons();
}

void BanksScreen::updateAccountButtons()
{
    // A bank shown or changed, or a new one whose code is accepted (its first save comes first).
    accounts_->setButtonsEnabled(mode_ == Inserting ? codeAccepted_ : bancos_->isOpen() && bancos_->current() >= 0);
}

// Starts in browsing with no cancellation pending. If the list cannot be opened the error is shown
// and the screen carries on, with showBank clearing the fields when no row is current.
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

// Registers the checks that run as a field is left. A check returns the message to show, or an
// empty string when the value is accepted or when it has dealt with the refusal itself. They all
// stay silent while browsing, after a cancel and while failedNow_ is up, so that one refusal does
// not set off others as the focus moves. The code check is narrower still and acts only on a new
// bank.
void BanksScreen::enableEvents()
{
    auto required = [this](const char *name) {
        QLineEdit *e = edit(QString::fromLatin1(name));
        // A missing name or acronym gives a beep and no message. The returned string is empty in
        // either case; the refusal lies in failedNow_ and in the focus that comes back.
        addFieldCheck(e, [this, e] {
            if (mode_ == Browsing || cancel_ || failedNow_ || !e->text().trimmed().isEmpty())
                return QString();
            rz::ui::Messages::beep();
            failedNow_ = true;
            // The focus is still moving while the check runs, so setting it now would be undone.
            // failedNow_ stays up until then, which also keeps gridEntered from saving the
            // incomplete bank.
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
        // The limits are inclusive: 1 and 99999 pass, while 0 and 100000 are out of range.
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
        // A code already in BANCOS ends the whole insertion through cancelar, not just this field.
        // save relies on this: it looks at mode_ again after running the check.
        if (reftables::keyExists(QStringLiteral("BANCOS"), QStringLiteral("CODIGO"), code)) {
            rz::ui::Messages::fieldError(this, QStringLiteral("Banco já foi aberto ... <ENTER>"));
            failedNow_ = true;
            QTimer::singleShot(0, this, [this] { failedNow_ = false; });
            cancelar();
            return {};
        }
        // The code enters the row only here, once accepted. codeAccepted_ then lets the new bank
        // be saved and its account buttons be used.
        bancos_->setValue(QStringLiteral("CODIGO"), code);
        currentBank_ = code;
        codeAccepted_ = true;
        updateAccountButtons();
        // Posted, because the focus is still on its way elsewhere. The mode is tested again since
        // the insertion may have been cancelled in the meantime.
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
        // Cut to 8 characters, the same length the look-up in buildKeys puts into the field. An
        // empty code is accepted and clears what is shown for the previous one.
        const QString code = cp->text().trimmed().left(8);
        if (code.isEmpty()) {
            identification_->showPostalCode(QString());
            return {};
        }
        if (!banktables::postalCodeExists(code)) {
            identification_->showPostalCode(QString());
            return rz::i18n::pick(rz::session::LinguaActiva, QStringLiteral("Código Postal Inexistente ... <Enter>"),
                                  QStringLiteral("Inexistent Postal code ... <Enter>"),
                                  QStringLiteral("Código Postal Inexistente ... <Enter>"));
        }
        identification_->showPostalCode(code);
        return {};
    });
    for (const char *n : {"Edit_SaldoRecon", "Edit_SaldoIni"}) {
        QLineEdit *e = edit(QString::fromLatin1(n));
        addFieldCheck(e, [this, e]() -> QString {
            if (mode_ == Browsing || cancel_ || failedNow_)
                return {};
            // An empty field passes, because amount reads it as 0.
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

// Normally canClose has already saved and mode_ is Browsing, so this only discards and closes.
// When an entry is still open, it gets a last attempt at being written, without questions and
// without a way to stop the closing.
void BanksScreen::closeDatasets()
{
    // Pending bank changes are written when the row is complete; account details with them.
    if (mode_ != Browsing) {
        // Moves the typed text into the rows first, so that the test for completeness sees it.
        bankBinder_->store();
        accountBinder_->store();
        // Complete means a code, a name and an acronym that are not blank. Anything less is
        // dropped by cancelUpdates below.
        const bool complete = bancos_->current() >= 0 && !bancos_->value(QStringLiteral("CODIGO")).isNull()
            && !bancos_->value(QStringLiteral("NOME")).toString().trimmed().isEmpty()
            && !bancos_->value(QStringLiteral("SIGLA")).toString().trimmed().isEmpty();
        if (complete) {
            // The row may hold the amount as typed text; it is replaced by the exact Money8 value.
            // Text that is no amount is left as it stands.
            if (const std::optional<Money8> v = amount(bancos_->value(QStringLiteral("SALDO_RECON")).toString()))
                bancos_->setValue(QStringLiteral("SALDO_RECON"), db::param(*v));
            // With bank changes pending, saveBank receives both datasets and writes the accounts
            // along; otherwise the account details are written alone.
            if (accounts_->ready()) {
                try {
                    if (bancos_->updatesPending())
                        banktables::saveBank(*bancos_, *contas_, QDateTime::currentDateTime());
                    else
                        accounts_->write();
                } catch (const db::DbError &e) {
                    rz::ui::Messages::error(this, e.message);
                }
            }
        }
    }
    // Drops what was not written, incomplete entries and failed writes included, before the
    // datasets close.
    bancos_->cancelUpdates();
    contas_->cancelUpdates();
    bancos_->close();
    contas_->close();
    mode_ = Browsing;
}

// Brings code, postal code, account buttons and accounts in line with the current row. With no row
// the fields are emptied and currentBank_ becomes an invalid QVariant, the sign for "no bank" that
// selectAccount and the account menu test.
void BanksScreen::showBank()
{
    const int r = bancos_->current();
    currentBank_ = r >= 0 ? bancos_->value(r, QStringLiteral("CODIGO")) : QVariant();
    editCodigo_->setText(r >= 0 ? currentBank_.toString() : QString());
    identification_->showPostalCode(r >= 0 ? bancos_->value(r, QStringLiteral("CODPOSTAL")).toString().trimmed() : QString());
    updateAccountButtons();
    if (r < 0) {
        contas_->close();
        return;
    }
    // A bank always shows its account "0" first; selectAccount moves on to another.
    accounts_->ensure(currentBank_, QStringLiteral("0"));
}

void BanksScreen::selectAccount(int kind)
{
    // A new bank is saved first (with its account "0"), then its accounts open like those of a
    // bank being changed; a bank shown in the list starts being changed.
    if (mode_ == Inserting && (!codeAccepted_ || !save()))
        return;
    // A new bank comes through here too: save has put mode_ back to Browsing with that bank
    // current, so it goes on as a bank being changed.
    if (mode_ == Browsing) {
        if (bancos_->current() < 0)
            return;
        startChange();
    }
    if (!currentBank_.isValid())
        return;
    // Details typed for the account shown are kept before another account is read.
    if (!accounts_->write())
        return;
    // The kind is the account's CLASSIF as text: button 3 asks for account "3".
    accounts_->ensure(currentBank_, QString::number(kind));
    showMode();
    // The accounts page is brought forward before the focus goes to its first field.
    tb_->setCurrentIndex(1);
    edit(QStringLiteral("Edit_GesConta"))->setFocus();
}

// Runs on Enter in the bank's last field. save ends the entry and leaves the bank current in the
// reread list, and selectAccount(0) then starts a change on that same bank, on the accounts page.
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

// Runs on Enter in the last account field. After a successful save the mode is Browsing, so
// entering the grid does not save a second time; after a refusal the focus stays where save put
// it.
void BanksScreen::finishAccount()
{
    if (mode_ == Browsing || !rz::ui::Messages::ask(this, saveQuestion(), rz::ui::Messages::Enter::Yes))
        return;
    if (save())
        grid_->setFocus();
}

// Called at each keystroke, but only the first one after an entry starts has an effect; the later
// ones return at once.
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
    // A new bank keeps "Terminar" off from the start. A changed bank keeps it on until the first
    // edit.
    bitTerminar_->setEnabled(browsing || (mode_ == Changing && !edited_));
    // The code is the bank's key, so it can be typed only for a new bank.
    editCodigo_->setEnabled(mode_ == Inserting);
    accounts_->setFieldsEnabled(!browsing);
    updateAccountButtons();
}

void BanksScreen::inserir()
{
    if (mode_ != Browsing || !bancos_->isOpen())
        return;
    // Set before append: the current row moves there, and the currentChanged handler would fill
    // the fields through showBank if the mode were still Browsing.
    mode_ = Inserting;
    cancel_ = false;
    codeAccepted_ = false;
    edited_ = false;
    currentBank_ = QVariant();
    bancos_->append();
    // Otherwise the list would go on showing the accounts of the bank that was current before.
    contas_->close();
    // Must precede setFocus below, since the code field is disabled while browsing and a disabled
    // field cannot take the focus.
    showMode();
    editCodigo_->clear();
    tb_->setCurrentIndex(0);
    editCodigo_->setFocus();
}

void BanksScreen::cancelar()
{
    // Raised first, so that the checks of the field being left stay silent while the focus moves
    // to the grid. gridEntered, inserir and startChange lower it again.
    cancel_ = true;
    mode_ = Browsing;
    codeAccepted_ = false;
    edited_ = false;
    bancos_->cancelUpdates();
    contas_->cancelUpdates();
    showBank();
    showMode();
    grid_->setFocus();
    // Asked for a second time once the current event is over, because that event may itself move
    // the focus, as when cancelar is called from the code check. By then the screen may be hidden
    // or a new entry begun, hence the test.
    rz::ui::afterCurrentEvent(this, [this] {
        if (isVisible() && mode_ == Browsing)
            grid_->setFocus();
    });
}

// Enter on the question means No, so a bank is not deleted by pressing on.
void BanksScreen::eliminar()
{
    if (mode_ != Browsing || bancos_->current() < 0)
        return;
    if (!rz::ui::Messages::ask(this, bankDeleteQuestion(), rz::ui::Messages::Enter::No))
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
    // Stays at the same place in the list, or on the new last row. Deleting row 4 of five leaves
    // four rows, so row 3 becomes current; deleting the only bank gives -1, and showBank clears
    // the fields.
    bancos_->setCurrent(qMin(row, bancos_->rowCount() - 1));
    showBank();
}

void BanksScreen::eliminarConta()
{
    accounts_->deleteCurrent(currentBank_);
    grid_->setFocus();
}

// Leaving the list for the fields is what starts a change; there is no button for it. With no
// current bank nothing starts.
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

// The counterpart of gridLeft: coming back to the list saves the open entry without asking. While
// browsing it only clears a past cancel and refreshes the buttons. With failedNow_ up a check has
// just refused a field and is about to take the focus back, so nothing is saved.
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

// Stores the fields, repeats their checks, writes bank and accounts, and rereads the list on the
// saved bank in Browsing mode. True means nothing is left to save, which includes being called
// while browsing. False leaves the entry open, except when the code check cancelled it, so callers
// must not move on.
bool BanksScreen::save()
{
    if (mode_ == Browsing)
        return true;
    saving_ = true;
    // The guard lowers saving_ on every way out, the early returns included.
    const auto saved = qScopeGuard([this] { saving_ = false; });
    // The row gets what is on the screen first, since the amount and the pending changes are read
    // from the row further down.
    bankBinder_->store();
    // What the field checks would have refused, when the grid was clicked past them.
    for (QWidget *w : {static_cast<QWidget *>(editCodigo_), static_cast<QWidget *>(edit(QStringLiteral("Edit_Nome"))),
                       static_cast<QWidget *>(edit(QStringLiteral("Edit_Sigla"))), static_cast<QWidget *>(edit(QStringLiteral("Edit_SaldoRecon")))}) {
        // The check run for the previous field may have cancelled the entry, as a duplicate code
        // does; there is then nothing left to save.
        if (mode_ == Browsing)
            return false;
        // Name and acronym must not be blank. The code is exempt from that test because its own
        // check and codeAccepted_ cover it, the balance because blank counts as 0. A refused field
        // gets the focus, unless its check has ended the entry.
        if (!checkField(w) || (mode_ == Inserting && !codeAccepted_) || failedNow_
            || (w != editCodigo_ && qobject_cast<QLineEdit *>(w)->text().trimmed().isEmpty() && w != edit(QStringLiteral("Edit_SaldoRecon")))) {
            if (mode_ != Browsing)
                w->setFocus();
            return false;
        }
    }
    const std::optional<Money8> recon = amount(bancos_->value(QStringLiteral("SALDO_RECON")).toString());
    bancos_->setValue(QStringLiteral("SALDO_RECON"), db::param(recon.value_or(Money8())));   // empty is 0
    // A copy is needed: showBank overwrites currentBank_, and once mode_ is Browsing it also runs
    // on row changes while the list is reread.
    const QVariant keep = currentBank_;
    // The bank and its accounts in one transaction: the account details edited on page B, and a
    // new bank's demand-deposit account, are written inside the bank's own write.
    if (!accounts_->ready())
        return false;
    // If only account details changed there is no bank row to write, and the accounts page writes
    // its own.
    if (bancos_->updatesPending()) {
        try {
            banktables::saveBank(*bancos_, *contas_, QDateTime::currentDateTime());
        } catch (const db::DbError &e) {
            // mode_ and the typed values are untouched at this point, so the user can correct them
            // and save again.
            rz::ui::Messages::error(this, e.message);
            return false;
        }
        contas_->cancelUpdates();   // written with the bank
    } else if (!accounts_->write()) {
        return false;
    }
    // The entry is over once both writes have succeeded, and the flags go down before the list is
    // reread.
    mode_ = Browsing;
    cancel_ = false;
    codeAccepted_ = false;
    edited_ = false;
    bancos_->close();
    bancos_->open();
    // Found by its code and not by row number, as the reread list may place the bank elsewhere.
    bancos_->locate({QStringLiteral("CODIGO")}, {keep});
    showBank();
    showMode();
    return true;
}

// Serves the two grids and the entry fields, on which it is installed in buildUi and buildKeys. It
// handles focus moves of the bank list, Alt with a digit in a field, and Insert on the bank list;
// other events go to the base class.
bool BanksScreen::eventFilter(QObject *o, QEvent *e)
{
    // Waits until the field checks are enabled, so that focus moves while the screen is opening do
    // not start a change.
    if (o == grid_ && fieldChecksEnabled())
        ui::onGridFocusMove(e, [this] { gridEntered(); }, [this](Qt::FocusReason reason) { gridLeft(reason); });
    // Alt+N opens account N from any field of the bank or its accounts, as its button "&N" does.
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        // The digit keys have consecutive codes, so Alt+3 gives 3, while Alt+A gives 17 and fails
        // the range test below.
        const int kind = ke->key() - Qt::Key_0;
        if (ke->modifiers() == Qt::AltModifier && kind >= 0 && kind <= 9 && qobject_cast<QLineEdit *>(o)) {
            // Accepting the ShortcutOverride makes Qt send the key on as a KeyPress instead of
            // firing a shortcut. The account opens only at that KeyPress, so one stroke acts once.
            // The key is consumed even when the button for that account is not usable.
            ke->accept();
            if (e->type() == QEvent::KeyPress && accounts_->buttonUsable(kind))
                selectAccount(kind);
            return true;
        }
    }
    // Insert on the bank list starts a new bank, as "Inserir" does.
    if (e->type() == QEvent::KeyPress && o == grid_ && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert) {
        // The key does no more than the button could: hidden or disabled, it blocks Insert as
        // well.
        if (botInserir_->isVisible() && botInserir_->isEnabled())
            inserir();
        return true;
    }
    return rz::ui::Screen::eventFilter(o, e);
}

// The order matters: binders before the pages that receive them, fields before buildKeys, which
// finds them by name, and each grid's model before the connection to its selection model, which
// setModel creates.
void BanksScreen::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    bankBinder_ = new rz::ui::Binder(bancos_, this);
    accountBinder_ = new rz::ui::Binder(contas_, this);

    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Cód. Banco : "), this));
    // Not bound to the dataset, unlike name and acronym. Its value reaches the row through the
    // code check, so a refused code is never stored.
    editCodigo_ = new QLineEdit(this);
    editCodigo_->setObjectName(QStringLiteral("Edit_Codigo"));
    editCodigo_->setMaximumWidth(90);
    editCodigo_->setEnabled(false);
    head->addWidget(editCodigo_);
    auto *nome = new QLineEdit(this);
    nome->setObjectName(QStringLiteral("Edit_Nome"));
    nome->setMaxLength(40);
    bankBinder_->bind(nome, QStringLiteral("NOME"));
    head->addWidget(nome, 2);
    auto *sigla = new QLineEdit(this);
    sigla->setObjectName(QStringLiteral("Edit_Sigla"));
    sigla->setMaxLength(12);
    bankBinder_->bind(sigla, QStringLiteral("SIGLA"));
    head->addWidget(sigla, 1);
    outer->addLayout(head);

    auto *middle = new QHBoxLayout;
    tb_ = new QTabWidget(this);
    tb_->setObjectName(QStringLiteral("TB"));
    identification_ = new BankIdentificationPage(this, bankBinder_);
    tb_->addTab(identification_, QStringLiteral("&A - Identificação "));
    accounts_ = new BankAccountsPage(this, contas_, accountBinder_);
    connect(accounts_, &BankAccountsPage::accountChosen, this, &BanksScreen::selectAccount);
    connect(accounts_, &BankAccountsPage::kindsEdited, this, &BanksScreen::buildAccountButtons);
    tb_->addTab(accounts_, QStringLiteral("&B -  Contas e Plafonds"));
    middle->addWidget(tb_, 3);

    auto *listBox = new QVBoxLayout;
    listBox->addWidget(new QLabel(QStringLiteral("Lista de Contas"), this));
    gridContas_ = new QTableView(this);
    gridContas_->setObjectName(QStringLiteral("DBGrid2"));
    auto *mc = new rz::ui::DatasetModel(contas_, this);
    mc->setColumns({{QStringLiteral("CLASSIF"), QStringLiteral("Código")}, {QStringLiteral("SALDO_DESCRI"), QStringLiteral("Tipo de Conta")}});
    gridContas_->setModel(mc);
    gridContas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridContas_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridContas_->setSelectionMode(QAbstractItemView::SingleSelection);
    rz::ui::fitColumns(gridContas_);
    gridContas_->installEventFilter(this);
    // Passes the selected row on to the dataset. The comparison ends the round trip when the
    // dataset was what moved the selection.
    connect(gridContas_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (i.isValid() && i.row() != contas_->current())
            contas_->setCurrent(i.row());
    });
    gridContas_->setMinimumWidth(240);
    gridContas_->verticalHeader()->setVisible(false);
    listBox->addWidget(gridContas_);
    middle->addLayout(listBox, 1);
    outer->addLayout(middle);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    enterLeaves(grid_);
    auto *mb = new rz::ui::DatasetModel(bancos_, this);
    mb->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Cód.Banco")},
                    {QStringLiteral("NOME"), QStringLiteral("Instituição Bancária")},
                    {QStringLiteral("TELEFONE1"), QStringLiteral("Telefone")},
                    {QStringLiteral("AGENCIA"), QStringLiteral("Agência")}});
    grid_->setModel(mb);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    rz::ui::fitColumns(grid_);
    grid_->setMinimumHeight(160);
    grid_->installEventFilter(this);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (i.isValid() && i.row() != bancos_->current())
            bancos_->setCurrent(i.row());
    });
    // The opposite direction, from dataset to grid, with the same comparison against going round
    // in circles. Fields are refilled only while browsing; during an entry that would overwrite
    // what was typed.
    connect(bancos_, &Dataset::currentChanged, this, [this, mb](int row) {
        if (row >= 0 && grid_->currentIndex().row() != row)
            grid_->setCurrentIndex(mb->index(row, 0));
        if (mode_ == Browsing)
            showBank();
    });
    outer->addWidget(grid_, 1);

    buildButtons(outer);
    buildKeys();
    // The screen starts in browsing, where account fields are off; showMode turns them on with an
    // entry.
    accounts_->setFieldsEnabled(false);
    resize(900, 720);
}

void BanksScreen::buildButtons(QVBoxLayout *outer)
{
    auto *buttons = new QHBoxLayout;
    auto tool = [this, buttons](const QString &name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(text);
        b->setAutoRaise(true);
        // A click on these buttons leaves the focus where it is, so it neither sets off a field
        // check nor enters the grid, which would save. "Cancelar" depends on this.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
        return b;
    };
    // The connections below address the buttons by position: 0 first, 1 prior, 2 next, 3 last.
    nav_ << tool(QStringLiteral("BotNavigFirst"), QStringLiteral("|<")) << tool(QStringLiteral("BotNavigPrior"), QStringLiteral("<"))
         << tool(QStringLiteral("BotNavigNext"), QStringLiteral(">")) << tool(QStringLiteral("BotNavigLast"), QStringLiteral(">|"));
    connect(nav_[0], &QToolButton::clicked, this, [this] { bancos_->setCurrent(0); });
    connect(nav_[1], &QToolButton::clicked, this, [this] { bancos_->setCurrent(qMax(0, bancos_->current() - 1)); });
    connect(nav_[2], &QToolButton::clicked, this, [this] { bancos_->setCurrent(bancos_->current() + 1); });
    connect(nav_[3], &QToolButton::clicked, this, [this] {
        // The row count covers the rows loaded so far, so all are fetched before the last one is
        // taken.
        bancos_->fetchAll();
        bancos_->setCurrent(bancos_->rowCount() - 1);
    });
    botInserir_ = tool(QStringLiteral("BotInserir"), QStringLiteral("Inserir"));
    botCancelar_ = tool(QStringLiteral("BotCancelar"), QStringLiteral("Cancelar"));
    botDelete_ = tool(QStringLiteral("BotDelete"), QStringLiteral("Eliminar"));
    botPrint_ = tool(QStringLiteral("BotPrint"), QStringLiteral("Imprimir"));
    // Hidden until readGrants has applied the user's rights.
    for (QToolButton *b : {botInserir_, botCancelar_, botDelete_, botPrint_})
        b->setVisible(false);
    buttons->addStretch(1);
    bitTerminar_ = new QPushButton(QStringLiteral("Terminar"), this);
    bitTerminar_->setObjectName(QStringLiteral("BitTerminar"));
    bitTerminar_->setFocusPolicy(Qt::NoFocus);
    // A push button in a dialog would otherwise be pressed by Enter, which here walks through the
    // fields.
    bitTerminar_->setAutoDefault(false);
    buttons->addWidget(bitTerminar_);
    outer->addLayout(buttons);
    connect(botInserir_, &QToolButton::clicked, this, &BanksScreen::inserir);
    connect(botCancelar_, &QToolButton::clicked, this, &BanksScreen::cancelar);
    connect(botDelete_, &QToolButton::clicked, this, &BanksScreen::eliminar);
    connect(bitTerminar_, &QPushButton::clicked, this, [this] { accept(); });
}

// The postal code's look-ups, the accounts' pop-up menu, the order Enter takes and where it saves.
void BanksScreen::buildKeys()
{
    // The postal code of the bank being inserted or changed: "Localizar Código Postal" (Insert, by
    // code) and "Procura Alfabética" (Ctrl+Insert, by locality), also in its pop-up menu.
    QLineEdit *cp = edit(QStringLiteral("Edit_CodPostal"));
    const auto findPostalCode = [this, cp](bool byLocality) {
        QList<RefLookupColumn> columns = {{QStringLiteral("CODPOSTAL"), QStringLiteral("Cód.Postal")},
                                          {QStringLiteral("LOCALIDADE"), QStringLiteral("Localidade")},
                                          {QStringLiteral("CODIGOAREA"), QStringLiteral("Cód.Area")},
                                          {QStringLiteral("DIST_PROV_ESTADO"), QStringLiteral("Dist./Prov./Estado")},
                                          {QStringLiteral("PAIS"), QStringLiteral("País")}};
        // Puts LOCALIDADE before CODPOSTAL when the search goes by locality.
        if (byLocality)
            columns.swapItemsAt(0, 1);
        const auto row = refLookup(this, QStringLiteral("Localizar"), banktables::postalCodeLookupSql(byLocality), columns);
        // No row means that nothing was chosen: the field keeps its text and just gets the focus
        // back.
        if (row) {
            cp->setText(row->value(QStringLiteral("CODPOSTAL")).toString().trimmed().left(8));
            bancos_->setValue(QStringLiteral("CODPOSTAL"), cp->text());
            identification_->showPostalCode(cp->text());
            // setText does not emit textEdited, so the change has to be marked by hand; for the
            // same reason the value is put into the row explicitly above.
            markEdited();
        }
        cp->setFocus();
    };
    // Passed to both searches as their condition, because a postal code may be replaced only while
    // a bank is being entered.
    const auto editing = [this] { return mode_ != Browsing; };
    ui::addSearches(cp, {{QStringLiteral("Localizar Código Postal"), [findPostalCode] { findPostalCode(false); }, {}, {}, editing},
                         {QStringLiteral("Procura Alfabética"), [findPostalCode] { findPostalCode(true); }, {}, {}, editing}});
    // The accounts' list: "Eliminar Conta" (Delete) while it shows an account of a bank.
    ui::addPopupMenu(gridContas_, {{QStringLiteral("Eliminar Conta"), [this] { eliminarConta(); }, QKeySequence(Qt::Key_Delete),
                                    QStringLiteral("EliminarConta"),
                                    [this] { return contas_->isOpen() && contas_->current() >= 0 && currentBank_.isValid(); }}});

    // Enter walks the bank fields, then the account fields, then back to the grid.
    QList<QWidget *> order = {grid_, editCodigo_, edit(QStringLiteral("Edit_Nome")), edit(QStringLiteral("Edit_Sigla"))};
    // These eight follow the grid, the code, the name and the acronym, making 12 entries before
    // the account fields. With n account fields the slice given to finishBank is mid(1, 12 + n - 1
    // - n), that is 11 fields from Edit_Codigo to Edit_SaldoRecon. A field added here moves that
    // end along, and the last one is where Enter saves.
    for (const char *n : {"Edit_Agencia", "Edit_Morada1", "Edit_Morada2", "Edit_CodPostal", "Edit_Telefone1", "Edit_Telefone2",
                          "Edit_Fax", "Edit_SaldoRecon"})
        order << edit(QString::fromLatin1(n));
    for (QLineEdit *e : accounts_->fields())
        order << e;
    // setTabOrder links two widgets at a time, so the chain is built pair by pair, starting from
    // the second entry.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // Enter on the bank's last field saves the bank and goes on to its account "0"; Enter on an
    // account's last field saves it and goes back to the list. Each asks first.
    endsOnEnter(order.mid(1, order.size() - 1 - accounts_->fields().size()), [this] { finishBank(); });
    QList<QWidget *> accountOrder;
    for (QLineEdit *e : accounts_->fields())
        accountOrder << e;
    endsOnEnter(accountOrder, [this] { finishAccount(); });
    // Typing marks the row being changed as edited: "Terminar" waits for its save.
    for (QWidget *w : order.mid(1))
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // textEdited reports typing only. Fields filled by the program, as showBank does,
            // leave the bank unmarked.
            connect(e, &QLineEdit::textEdited, this, [this] { markEdited(); });
            // Needed for Alt with a digit, which eventFilter handles for line edits. The grid is
            // left out of this loop because buildUi has already given it the filter.
            e->installEventFilter(this);
        }
}

rz::ui::Screen *createBanksScreen(QWidget *parent)
{
    return new BanksScreen(parent);
}

} // namespace rz::treasury
