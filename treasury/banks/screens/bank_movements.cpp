// Bank movement register: every treasury movement, and the entry, alteration and deletion of
// manual bank and cash movements and of instalment series of held movements.
#include "bank_movements.h"
#include "shell/rules/setup_paths.h"

#include "common.h"
#include "bank_tables.h"
#include "screens.h"

#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/params.h"
#include "treasury/banks/rules/series.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace rz::treasury {

using ui::Messages;

namespace {
// Key under which ReadAcessosUtil looks up the grants of this register and of the movement types.
// It is matched as text and not shown as a caption, so it must stay as the rights data spells it.
// The other tables' buttons use chapters of their own in readGrants.
const QString kChapter = QStringLiteral("RerAre C/C - Bancos");

} // namespace

// Both datasets are created and given their row keys before buildUi, because the grids are bound
// to them there. Nothing is read here: openDatasets opens the movements, and showBank opens the
// accounts once a bank is known.
BankMovementsScreen::BankMovementsScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(QStringLiteral("Registo de Movimentos Bancários"));
    movs_ = MovementLists::registerDataset(this);
    movs_->setRowKey({QStringLiteral("DOCNRO")});
    contas_ = banktables::accountsDataset(this);
    // A bank can hold one account for each class, so the bank code alone does not identify a row
    // and the key takes both columns.
    contas_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("CLASSIF")});
    contas_->setParam(QStringLiteral("WCODIGO"), 0);
    buildUi();
}

// Builds the screen from top to bottom, then wires it. The wiring comes last because the event
// filter, the menus and the initial disabling all work on fields that buildEntryFields creates.
// The screen starts with its entry fields disabled; only beginEntry opens them.
void BankMovementsScreen::buildUi()
{
    auto *lay = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Nº Movim."), this));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Label_NrMovim"));
    top->addWidget(count_);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("Doc.Nº"), this));
    docNro_ = new QLabel(this);
    docNro_->setObjectName(QStringLiteral("Label_DocNro"));
    top->addWidget(docNro_);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("Data Sistema"), this));
    // The system date is recorded as the document date of what is posted (see entered), and
    // clearEntry takes it as the starting value of the movement and due dates. It stays disabled
    // until the "D" button opens it.
    dataSistema_ = ui::makeDateField(this, QStringLiteral("Edit_DataSistema"), session::DataTrabalho);
    dataSistema_->setEnabled(false);
    top->addWidget(dataSistema_);
    auto *botData = new QPushButton(QStringLiteral("&D"), this);
    botData->setObjectName(QStringLiteral("BotDataSistema"));
    botData->setToolTip(QStringLiteral("Data do Sistema"));
    top->addWidget(botData);
    lay->addLayout(top);
    connect(botData, &QPushButton::clicked, this, [this] {
        // The date goes back to the working date each time the button is used, so an earlier
        // change is not carried over into the new edit.
        dataSistema_->setDate(session::DataTrabalho);
        dataSistema_->setEnabled(true);
        dataSistema_->setFocus();
    });

    grid_ = makeGrid(this, movs_,
                     {{QStringLiteral("TIPOMOVSIGLA"), QStringLiteral("Movimento")}, {QStringLiteral("BANCO"), QStringLiteral("Banco")},
                      {QStringLiteral("CLASS"), QStringLiteral("C")}, {QStringLiteral("TIPOENT"), QStringLiteral("T")},
                      {QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")}, {QStringLiteral("DOCAUX"), QStringLiteral("Nº Docum.")},
                      {QStringLiteral("DATAUX"), QStringLiteral("Data Mov.")}, {QStringLiteral("VENCAUX"), QStringLiteral("Vencimento")},
                      {QStringLiteral("VALDEB"), QStringLiteral("Pagamento"), 2}, {QStringLiteral("VALCRE"), QStringLiteral("Recebimento"), 2},
                      {QStringLiteral("CATIVADO"), QStringLiteral("Cat.")}, {QStringLiteral("CATIVONRO"), QStringLiteral("Cativo Nº")},
                      {QStringLiteral("DATACATIVO"), QStringLiteral("Data Cativ.")}},
                     QStringLiteral("DBGrid1"));
    grid_->setMinimumHeight(220);
    // The list's pop-up menu; each entry's key works on the list.
    ui::addPopupMenu(grid_, {{QStringLiteral("Inserir"), [this] { startInsert(); }, QKeySequence(Qt::Key_Insert)},
                             {QStringLiteral("Alterar"), [this] { startAlter(); }, QKeySequence(Qt::Key_F1)},
                             {QStringLiteral("Eliminar"), [this] { deleteMovement(); }, QKeySequence(Qt::Key_Delete)},
                             {QStringLiteral("Inserir Cativos"), [this] { startSeries(); }, QKeySequence(Qt::Key_F12)},
                             {QStringLiteral("Alterar Cativos"), [this] { alterSeries(); }},
                             {QStringLiteral("Eliminar Cativos"), [this] { deleteSeries(); }}});
    lay->addWidget(grid_, 3);

    buildEntryFields(lay);

    auto *bottom = new QHBoxLayout;
    auto *gc = makeGrid(this, contas_,
                        {{QStringLiteral("CLASSIF"), QStringLiteral("C")}, {QStringLiteral("SALDO_DESCRI"), QStringLiteral("Conta")},
                         {QStringLiteral("SALDO_ACTUAL"), QStringLiteral("Saldo Actual"), 2},
                         {QStringLiteral("SALDO_PLAFOND"), QStringLiteral("Plafond"), 2}},
                        QStringLiteral("DBGridContas"));
    gc->setMaximumHeight(100);
    gc->setToolTip(QStringLiteral("Lista de Contas"));
    gc->setFocusPolicy(Qt::NoFocus);
    bottom->addWidget(gc, 2);
    auto *buttons = new QGridLayout;
    auto button = [&](const QString &text, const QString &name, int row, int col) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        // Without a focus policy a click leaves the focus in the field being entered, so another
        // table can be opened in the middle of an entry and the user comes back to the same field.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b, row, col);
        ui::Screen::skipChecksOnFocus(b);
        return b;
    };
    botBancos_ = button(QStringLiteral("Bancos"), QStringLiteral("BotBancos"), 0, 0);
    botClientes_ = button(QStringLiteral("Clientes"), QStringLiteral("BotClientes"), 0, 1);
    botFornecedores_ = button(QStringLiteral("Fornecedores"), QStringLiteral("BotFornecedores"), 0, 2);
    botEntidades_ = button(QStringLiteral("Entidades"), QStringLiteral("BotEntidades"), 1, 0);
    botTipos_ = button(QStringLiteral("Tipos de Movimentos"), QStringLiteral("BotTipos"), 1, 1);
    auto *fim = button(QStringLiteral("Terminar"), QStringLiteral("BotTerminar"), 1, 2);
    bottom->addLayout(buttons, 1);
    lay->addLayout(bottom);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBar"));
    lay->addWidget(status_);

    connect(fim, &QPushButton::clicked, this, &QDialog::accept);
    connect(botBancos_, &QPushButton::clicked, this, [this] { openOther(QLatin1String(forms::banks)); });
    connect(botClientes_, &QPushButton::clicked, this, [this] { openOther(QLatin1String(forms::customers)); });
    connect(botFornecedores_, &QPushButton::clicked, this, [this] { openOther(QLatin1String(forms::suppliers)); });
    connect(botEntidades_, &QPushButton::clicked, this, [this] { openOther(QLatin1String(forms::treasuryEntities)); });
    connect(botTipos_, &QPushButton::clicked, this, [this] { openOther(QLatin1String(forms::movementTypes)); });
    // Fires for each change of the list's row. During an entry showCurrent returns at once, so
    // moving in the list does not overwrite what is being typed.
    connect(movs_, &Dataset::currentChanged, this, [this] { showCurrent(); });
    // These three codes are compared in capitals, for example with the letters B, C, F and E in
    // checkParty. textEdited is emitted for the user's typing but not for setText, so the
    // correction does not call itself. The text is replaced only when it differs, since setText
    // moves the cursor to the end.
    for (QLineEdit *e : {tipo_, period_, tipoEnt_})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    for (QWidget *w : entryFields())
        w->installEventFilter(this);
    addFieldMenus();
    setEntryEnabled(false);
}

// The entry fields' pop-up menus and keys, offered while a movement is entered: the look-ups of
// the type (all, receipts F1, payments F2), the bank and the party, the party kinds (F1 to F4),
// and on every field "Cancelar" (F7), which abandons the entry.
void BankMovementsScreen::addFieldMenus()
{
    // Evaluated through mode_ when the menu needs it, not when it is built, so one set of entries
    // serves the whole life of the screen.
    const auto entering = [this] { return mode_ != Mode::None; };
    const auto entry = [entering](const QString &caption, std::function<void()> run, QKeySequence key = {}) {
        return ui::PopupEntry{caption, std::move(run), std::move(key), {}, entering};
    };
    const ui::PopupEntry cancel = entry(QStringLiteral("Cancelar"), [this] { cancelEntry(); }, QKeySequence(Qt::Key_F7));
    // An empty direction searches all types, "R" receipts and "P" payments. If the user picks
    // nothing the field keeps its text, and the focus returns to it either way. The menu entries
    // below copy this lambda, because they run long after this method has returned.
    const auto findType = [this](const QString &direction) {
        if (const auto code = lookupMovementType(this, direction))
            tipo_->setText(*code);
        tipo_->setFocus();
    };
    ui::addSearches(tipo_, {entry(QStringLiteral("Procurar"), [findType] { findType({}); }),
                            entry(QStringLiteral("Procura Recebimentos"), [findType] { findType(QStringLiteral("R")); }, QKeySequence(Qt::Key_F1)),
                            entry(QStringLiteral("Procura Pagamentos"), [findType] { findType(QStringLiteral("P")); }, QKeySequence(Qt::Key_F2)),
                            cancel});
    ui::addSearches(banco_, {entry(QStringLiteral("Procurar"), [this] {
                                 if (const auto b = lookupBank(this))
                                     banco_->setText(QString::number(*b));
                                 banco_->setFocus();
                             }),
                             cancel});
    QList<ui::PopupEntry> kinds;
    const QStringList kindCaptions{QStringLiteral("Banco"), QStringLiteral("Cliente"), QStringLiteral("Fornecedor"), QStringLiteral("Entidade")};
    // Captions, letters and keys go by the same index, so their order must agree, and also with
    // the help text in eventFilter. For i = 2 the entry is "Fornecedor", writes "F" and answers to
    // F3.
    for (int i = 0; i < kindCaptions.size(); ++i)
        kinds << entry(kindCaptions[i], [this, letter = QStringLiteral("BCFE").mid(i, 1)] {
            tipoEnt_->setText(letter);
            // Setting the text from code does not run the field's check, so the party label is
            // brought up to date here.
            checkPartyKind();
            tipoEnt_->setFocus();
        }, QKeySequence(Qt::Key_F1 + i));
    ui::addPopupMenu(tipoEnt_, kinds << cancel);
    ui::addSearches(entidade_, {entry(QStringLiteral("Procurar"), [this] {
                                    // The chosen row already carries the name, which is shown at
                                    // once; checkParty reads it again from the code when the field
                                    // is checked.
                                    if (const auto r = lookupParty(this, tipoEnt_->text())) {
                                        entidade_->setText(r->value(QStringLiteral("CODIGO")).toString());
                                        entNome_->setText(r->value(QStringLiteral("NOME")).toString().trimmed());
                                    }
                                    entidade_->setFocus();
                                }),
                                cancel});
    for (QWidget *w : {static_cast<QWidget *>(period_), static_cast<QWidget *>(nroCat_), static_cast<QWidget *>(docAux_),
                       static_cast<QWidget *>(datAux_), static_cast<QWidget *>(vencAux_), static_cast<QWidget *>(valor_)})
        ui::addPopupMenu(w, {cancel});
}

// The movement's fields: type, bank, party, document, dates and value.
void BankMovementsScreen::buildEntryFields(QVBoxLayout *lay)
{
    auto *entry = new QGridLayout;
    int r = 0;
    auto label = [&](const QString &text, int row, int col) {
        auto *l = new QLabel(text, this);
        entry->addWidget(l, row, col);
        return l;
    };
    label(QStringLiteral("Tipo Movim."), r, 0);
    tipo_ = ui::makeField(this, QStringLiteral("Edit_TipoMov"), 60, 3);
    entry->addWidget(tipo_, r, 1);
    tipoNome_ = new QLabel(this);
    tipoNome_->setObjectName(QStringLiteral("Label_TipoMov"));
    entry->addWidget(tipoNome_, r, 2);
    recPag_ = new QLabel(this);
    recPag_->setObjectName(QStringLiteral("Label_RecPag"));
    entry->addWidget(recPag_, r, 3);
    label(QStringLiteral("Per."), r, 4);
    period_ = ui::makeField(this, QStringLiteral("Edit_Period"), 30, 1);
    entry->addWidget(period_, r, 5);
    label(QStringLiteral("( Nº x )"), r, 6);
    nroCat_ = ui::makeField(this, QStringLiteral("Edit_NroCat"), 50, 3);
    // The validator still lets 0 and values up to 999 through; checkCount narrows them to 1 up to
    // Series::MaxInstalments.
    nroCat_->setValidator(new QIntValidator(0, 999, nroCat_));
    entry->addWidget(nroCat_, r, 7);
    ++r;
    label(QStringLiteral("Banco"), r, 0);
    banco_ = ui::makeField(this, QStringLiteral("Edit_Banco"), 60, 6);
    banco_->setValidator(new QIntValidator(0, 999999, banco_));
    entry->addWidget(banco_, r, 1);
    bancoNome_ = new QLabel(this);
    bancoNome_->setObjectName(QStringLiteral("Label_NomeBanco"));
    entry->addWidget(bancoNome_, r, 2);
    conta_ = new QLabel(this);
    conta_->setObjectName(QStringLiteral("Label_Conta"));
    entry->addWidget(conta_, r, 3);
    label(QStringLiteral("Banco Dest."), r, 4);
    auto *dest = ui::makeField(this, QStringLiteral("Edit_BancoDest"), 60, 6);
    dest->setEnabled(false);
    entry->addWidget(dest, r, 5);
    ++r;
    label(QStringLiteral("TE"), r, 0);
    tipoEnt_ = ui::makeField(this, QStringLiteral("Edit_TipoEnt"), 30, 1);
    entry->addWidget(tipoEnt_, r, 1);
    entLabel_ = label(QStringLiteral("Entidade"), r, 2);
    entidade_ = ui::makeField(this, QStringLiteral("Edit_Entidade"), 90, 8);
    // At most eight digits, which fits an int, so the later toInt calls cannot overflow on a typed
    // code. An empty field converts to 0.
    entidade_->setValidator(new QIntValidator(0, 99999999, entidade_));
    entry->addWidget(entidade_, r, 3);
    entNome_ = new QLabel(this);
    entNome_->setObjectName(QStringLiteral("Label_NomeEntidade"));
    entry->addWidget(entNome_, r, 4, 1, 4);
    ++r;
    docLabel_ = label(QStringLiteral("Nº Documento"), r, 0);
    docAux_ = ui::makeField(this, QStringLiteral("Edit_DocAux"), 140, 15);
    entry->addWidget(docAux_, r, 1, 1, 2);
    label(QStringLiteral("Data Movim."), r, 3);
    datAux_ = ui::makeDateField(this, QStringLiteral("Edit_DatAux"), session::DataTrabalho);
    entry->addWidget(datAux_, r, 4);
    label(QStringLiteral("Data Venc."), r, 5);
    vencAux_ = ui::makeDateField(this, QStringLiteral("Edit_VencAux"), session::DataTrabalho);
    entry->addWidget(vencAux_, r, 6);
    ++r;
    label(QStringLiteral("Valor Doc."), r, 0);
    valor_ = ui::makeField(this, QStringLiteral("Edit_Valor"), 140, 15);
    valor_->setAlignment(Qt::AlignRight);
    entry->addWidget(valor_, r, 1, 1, 2);
    lay->addLayout(entry);
}

// The one list of fields that make up an entry, used to enable them, to watch their focus and to
// check them again before posting. The order matters for that last use: checkType sets klass_,
// which checkBank needs to find the account, and the period comes before the movement date that
// depends on it. A new entry field belongs here too.
QList<QWidget *> BankMovementsScreen::entryFields() const
{
    return {tipo_, period_, nroCat_, banco_, tipoEnt_, entidade_, docAux_, datAux_, vencAux_, valor_};
}

// Reads the user's rights. Inserting and deleting are kept as flags that the methods test, so a
// menu entry without the right simply does nothing. A button to another table only needs a grant
// to be found, whatever that grant allows.
void BankMovementsScreen::readGrants()
{
    const rights::Grant g = rights::ReadAcessosUtil(kChapter, QStringLiteral("Registo de Movimentos"));
    mayInsert_ = g.inserir;
    mayDelete_ = g.eliminar;
    botBancos_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Bancos")).found);
    botClientes_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("RerAre - Tabelas"), QStringLiteral("Clientes")).found);
    botFornecedores_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("RerAre - Tabelas"), QStringLiteral("Fornecedores")).found);
    botEntidades_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("RerAre - Tabelas"), QStringLiteral("Entidades")).found);
    botTipos_->setEnabled(rights::ReadAcessosUtil(kChapter, QStringLiteral("Tipos de Movimentos")).found);
    rights::ReadAcessosUtil(kChapter, QStringLiteral("Registo de Movimentos"));
}

// Opens the list and stands on its last movement. A database error on opening is shown and the
// screen still comes up. Missing treasury parameters only give a warning here; checkPeriod refuses
// a series without them.
void BankMovementsScreen::openDatasets()
{
    try {
        movs_->open();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    if (!TreasuryParameters::read(db::club()).found)
        Messages::fieldError(this, TreasuryParameters::missingMessage() + QLatin1Char('\n') + shell::setup::treasuryParameters());
    // All rows are read so that the last index is really the end of the list.
    movs_->fetchAll();
    if (movs_->rowCount() > 0)
        movs_->setCurrent(movs_->rowCount() - 1);
    updateCount();
    showCurrent();
    grid_->setFocus();
}

// The figure comes from the database and not from the grid, so it does not depend on how many rows
// the dataset has read so far.
void BankMovementsScreen::updateCount()
{
    count_->setText(QString::number(MovementLists::count(db::club())));
}

// Attaches one check to each field. A check returns the text that refuses the field, or an empty
// string when there is nothing for the caller to show. Some checks show their message themselves
// and return an empty string, so an empty result does not by itself mean that the value was good.
void BankMovementsScreen::enableEvents()
{
    ui::Screen::enableEvents();
    // The system date, once "D" opened it: a date out of range puts the working date back; a
    // date taken closes the field again.
    addFieldCheck(dataSistema_, [this]() -> QString {
        if (!dataSistema_->date().isValid())
            return ui::DateField::invalidMessage();
        if (!dateInRange(dataSistema_->date())) {
            Messages::fieldError(this, dateRangeMessage());
            dataSistema_->setDate(session::DataTrabalho);
            return {};
        }
        dataSistema_->setEnabled(false);
        return {};
    });
    addFieldCheck(period_, [this] { return checkPeriod(); });
    addFieldCheck(nroCat_, [this] { return checkCount(); });
    addFieldCheck(tipo_, [this] { return checkType(); });
    addFieldCheck(banco_, [this] { return checkBank(); });
    addFieldCheck(tipoEnt_, [this] { return checkPartyKind(); });
    addFieldCheck(entidade_, [this] { return checkParty(); });
    addFieldCheck(datAux_, [this] { return checkDate(); });
    addFieldCheck(vencAux_, [this] { return checkDue(); });
    addFieldCheck(valor_, [this] { return checkValue(); });
}

// Rereads the list after something may have changed it. With docnro at 0, or a movement that is no
// longer found (it was deleted, for instance), the position falls to the last row the dataset
// reports. The caller must take any number it wants to keep before calling, as the dataset is
// closed first.
void BankMovementsScreen::refresh(int docnro)
{
    // Read again, then find the movement (pages read only as far as it).
    movs_->close();
    movs_->open();
    updateCount();
    if (docnro <= 0 || !movs_->locate({QStringLiteral("DOCNRO")}, {docnro}))
        if (movs_->rowCount() > 0)
            movs_->setCurrent(movs_->rowCount() - 1);
    showCurrent();
}

void BankMovementsScreen::openOther(const QString &form)
{
    // The other screen edits what this one shows: read again when it closes.
    if (!shell::openScreen(form, this)) {
        Messages::info(this, QStringLiteral("Não disponível"));
        return;
    }
    // The same movement is looked up again, so the user does not lose the place in the list.
    refresh(currentDocNro());
    // During an entry refresh leaves the fields alone, so the bank's name and accounts, which the
    // other screen may have changed, are reread separately.
    if (mode_ != Mode::None)
        showBank();
}

// Gives 0 when the list is closed or has no current row. The callers treat 0 as "no movement", and
// refresh treats it as "go to the last one".
int BankMovementsScreen::currentDocNro() const
{
    return movs_->isOpen() && movs_->current() >= 0 ? movs_->value(QStringLiteral("DOCNRO")).toInt() : 0;
}

// Copies the list's current movement into the fields. It does nothing while an entry is open,
// because it would overwrite the user's values; beginEntry and cancelEntry set mode_ to None
// before they call it for this reason.
void BankMovementsScreen::showCurrent()
{
    if (mode_ != Mode::None)
        return;
    const int n = currentDocNro();
    docNro_->setText(n ? QString::number(n) : QString());
    if (!n) {
        clearEntry();
        return;
    }
    tipo_->setText(movs_->value(QStringLiteral("TIPOMOV")).toString().trimmed());
    // The type is held in a local and not in type_, which belongs to the entry. An unknown type
    // leaves the name and direction blank and the document label at its default.
    const auto t = readMovementType(db::club(), tipo_->text());
    tipoNome_->setText(t ? t->designacao : QString());
    recPag_->setText(!t ? QString() : t->payment() ? QStringLiteral("Pag") : QStringLiteral("Rec"));
    docLabel_->setText(t && !t->fieldDescri.isEmpty() ? t->fieldDescri : QStringLiteral("Nº Documento"));
    banco_->setText(movs_->value(QStringLiteral("BANCO")).toString());
    // The account class must be set before showBank, which finds the account by bank and class.
    // Here it comes from the movement itself; in an entry it comes from the type.
    klass_ = movs_->value(QStringLiteral("CLASS")).toString().trimmed();
    showBank();
    tipoEnt_->setText(movs_->value(QStringLiteral("TIPOENT")).toString().trimmed());
    entidade_->setText(movs_->value(QStringLiteral("ENTIDADE")).toString());
    entNome_->setText(movs_->value(QStringLiteral("ENTNOME")).toString().trimmed());
    docAux_->setText(movs_->value(QStringLiteral("DOCAUX")).toString().trimmed());
    datAux_->setDate(movs_->value(QStringLiteral("DATAUX")).toDate());
    vencAux_->setDate(movs_->value(QStringLiteral("VENCAUX")).toDate());
    // The direction recorded on the movement decides which column holds the amount. With DEBCRE
    // "P" and VALDEB 120 the field shows 120; any other value of DEBCRE takes VALCRE.
    const bool pay = movs_->value(QStringLiteral("DEBCRE")).toString().trimmed() == QLatin1String("P");
    valor_->setText(formatValor(db::money8(movs_->value(pay ? QStringLiteral("VALDEB") : QStringLiteral("VALCRE")))));
    period_->setText(movs_->value(QStringLiteral("PERIOD")).toString().trimmed());
    // A count of 0 means the movement has no number of instalments, and is shown as blank.
    nroCat_->setText(movs_->value(QStringLiteral("NRO_CAT")).toInt() ? movs_->value(QStringLiteral("NRO_CAT")).toString() : QString());
}

// Shows the bank's name, the description of the account for klass_, and the bank's accounts with
// their balances. It takes its input from banco_ and klass_, so both must be set first. An unknown
// bank or account gives blank labels and no error, since checkBank is where they are refused.
void BankMovementsScreen::showBank()
{
    const int b = banco_->text().toInt();
    bancoNome_->setText(partyName(db::club(), QStringLiteral("B"), b).value_or(QString()));
    const auto acc = readAccount(db::club(), b, klass_);
    conta_->setText(acc ? acc->descricao : QString());
    // The accounts query reads its parameter on opening, so the dataset is closed and opened again
    // to follow the bank; this also brings fresh balances.
    contas_->close();
    contas_->setParam(QStringLiteral("WCODIGO"), b);
    contas_->open();
}

// Empties the fields and also the state derived from them. Without a type_ checkDue does nothing,
// so a type left from an earlier entry cannot judge the dates of a new one.
void BankMovementsScreen::clearEntry()
{
    for (QLineEdit *e : {tipo_, period_, nroCat_, banco_, tipoEnt_, entidade_, docAux_, valor_})
        e->clear();
    for (QLabel *l : {tipoNome_, recPag_, bancoNome_, conta_, entNome_})
        l->clear();
    docLabel_->setText(QStringLiteral("Nº Documento"));
    entLabel_->setText(QStringLiteral("Entidade"));
    datAux_->setDate(dataSistema_->date());
    vencAux_->setDate(dataSistema_->date());
    type_.reset();
    klass_.clear();
}

// Depends on mode_, so the mode must be set before the call. The period and the number of
// instalments are opened for a series only, and being disabled also keeps them out of the last
// pass in checkValue.
void BankMovementsScreen::setEntryEnabled(bool on)
{
    for (QWidget *w : entryFields())
        w->setEnabled(on);
    if (on && mode_ != Mode::Series) {
        period_->setEnabled(false);
        nroCat_->setEnabled(false);
    }
}

// Common start of the three kinds of entry: sets the mode, clears the fields and opens them. From
// here the entry ends in one of two ways, cancelEntry on the user's request or a posting in
// checkValue, which calls cancelEntry as well.
void BankMovementsScreen::beginEntry(Mode m)
{
    mode_ = m;
    clearEntry();
    setEntryEnabled(true);
    if (m == Mode::Alter) {
        // showCurrent refuses to work during an entry, so the mode is lifted for that one call and
        // put back after it.
        mode_ = Mode::None;
        showCurrent();   // the movement's values
        mode_ = m;
        // The number is kept apart from the list's position: the user may move to another row
        // while altering, and checkValue must still alter the movement that was opened.
        alterDocNro_ = currentDocNro();
        type_ = readMovementType(db::club(), tipo_->text());
    } else {
        // The number is only shown. The posting does not read it back from the label, and the
        // position afterwards is taken from the result of the posting.
        docNro_->setText(QString::number(Posting(db::club()).peekNextNumber()));
    }
    (m == Mode::Series ? static_cast<QWidget *>(period_) : tipo_)->setFocus();
}

// Closes the entry, whether abandoned or posted. mode_ must go to None first, otherwise
// showCurrent at the end would return at once and leave the fields empty instead of showing the
// list's movement.
void BankMovementsScreen::cancelEntry()
{
    mode_ = Mode::None;
    series_ = 0;
    setEntryEnabled(false);
    clearEntry();
    status_->clear();
    grid_->setFocus();
    showCurrent();
}

void BankMovementsScreen::startInsert()
{
    if (!mayInsert_)
        return;
    beginEntry(Mode::Insert);
}

void BankMovementsScreen::startSeries()
{
    if (!mayInsert_)
        return;
    beginEntry(Mode::Series);
}

// Automatic movements (AUTOMANUAL "A") cannot be altered here, while deleteMovement accepts them
// after an extra question.
void BankMovementsScreen::startAlter()
{
    if (!currentDocNro())
        return;
    if (movs_->value(QStringLiteral("AUTOMANUAL")).toString().trimmed() == QLatin1String("A")) {
        Messages::fieldError(this, QStringLiteral("Não pode alterar Registos Automáticos... "));
        return;
    }
    beginEntry(Mode::Alter);
}

// Each special condition adds a question of its own, with No as the answer to Enter. An automatic
// movement that is also reconciled therefore asks three times, and one No at any point leaves it
// untouched.
void BankMovementsScreen::deleteMovement()
{
    const int n = currentDocNro();
    if (!mayDelete_ || !n)
        return;
    if (!Messages::ask(this, QStringLiteral("ELIMINAÇÃO !!! Confirma ?"), Messages::Enter::No))
        return;
    if (movs_->value(QStringLiteral("AUTOMANUAL")).toString().trimmed() == QLatin1String("A")
        && !Messages::ask(this, QStringLiteral("Este Movimento é Automático ... !!! Confirma a Eliminação?"), Messages::Enter::No))
        return;
    if (movs_->value(QStringLiteral("RECONCILIADO")).toString().trimmed() == QLatin1String("X")
        && !Messages::ask(this, QStringLiteral("Este Movimento já está Reconciliado ... !!! Confirma a Eliminação?"), Messages::Enter::No))
        return;
    try {
        // What the removal has to tell the user comes back as messages, shown one by one; a
        // database failure comes as an exception. The list is reread in both cases, so it shows
        // what the database now holds.
        const QStringList m = Posting(db::club()).remove(n);
        for (const QString &t : m)
            Messages::fieldError(this, t);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    refresh(0);
}

// Conditions shared by alterSeries and deleteSeries: a current movement, marked as held (CATIVADO
// "S") and not automatic. It returns false in silence when there is no movement, and with a
// message in the other two cases.
bool BankMovementsScreen::seriesAction()
{
    if (!currentDocNro())
        return false;
    if (movs_->value(QStringLiteral("CATIVADO")).toString().trimmed() != QLatin1String("S")) {
        Messages::fieldError(this, QStringLiteral("ESTE MOVIMENTO NÃO É UMA CATIVAÇÃO !!!"));
        return false;
    }
    if (movs_->value(QStringLiteral("AUTOMANUAL")).toString().trimmed() == QLatin1String("A")) {
        Messages::fieldError(this, QStringLiteral("Não pode alterar Registos Automáticos... "));
        return false;
    }
    return true;
}

void BankMovementsScreen::alterSeries()
{
    if (!seriesAction())
        return;
    // CATIVONRO is the number of the series the movement belongs to, so the editor opens on the
    // whole series and not just on the selected instalment.
    openEditor(movs_->value(QStringLiteral("CATIVONRO")).toInt(), false);
}

void BankMovementsScreen::deleteSeries()
{
    if (!mayDelete_ || !seriesAction())
        return;
    openEditor(movs_->value(QStringLiteral("CATIVONRO")).toInt(), true);
}

void BankMovementsScreen::openEditor(int series, bool deleteMode)
{
    const int keep = currentDocNro();
    {
        // The inner block destroys the editor before the list is reread. The cast is not checked
        // at run time, so createHeldSeriesScreen must go on returning a QDialog.
        std::unique_ptr<QWidget> ed(createHeldSeriesScreen(this, series, deleteMode));
        static_cast<QDialog *>(ed.get())->exec();
    }
    // If the editor removed the kept movement, refresh falls back to the last row.
    refresh(keep);
}

// ---- Field checks, in the order of the entry -------------------------------------------------

QString BankMovementsScreen::checkPeriod()
{
    if (mode_ != Mode::Series)
        return {};
    if (!Series::validPeriod(period_->text()))
        return QStringLiteral("Opção Inválida, Leia o Rodapé");
    if (!TreasuryParameters::read(db::club()).found)
        return TreasuryParameters::missingMessage();
    return {};
}

QString BankMovementsScreen::checkCount()
{
    if (mode_ != Mode::Series)
        return {};
    // An empty field converts to 0 and is refused together with a typed 0.
    const int n = nroCat_->text().toInt();
    if (n < 1 || n > Series::MaxInstalments)
        return QStringLiteral("Digite o Nº de Prestações a Registar");
    return {};
}

// Reads the type and sets what the later checks depend on: type_ for checkDue and klass_ for
// checkBank. On an unknown code type_ is left empty, which turns the due date check off until a
// valid type is given.
QString BankMovementsScreen::checkType()
{
    if (mode_ == Mode::None)
        return {};
    const QString code = tipo_->text().trimmed();
    if (code.isEmpty())
        return QStringLiteral("Tipo de Movimento Inválido");
    type_ = readMovementType(db::club(), code);
    if (!type_)
        return QStringLiteral("Tipo de Movimento Inexistente");
    tipoNome_->setText(type_->designacao);
    recPag_->setText(type_->payment() ? QStringLiteral("Pag") : QStringLiteral("Rec"));
    docLabel_->setText(type_->fieldDescri.isEmpty() ? QStringLiteral("Nº Documento") : type_->fieldDescri);
    klass_ = type_->classif;
    return {};
}

QString BankMovementsScreen::checkBank()
{
    if (mode_ == Mode::None)
        return {};
    if (banco_->text().trimmed().isEmpty()) {
        Messages::fieldError(this, QStringLiteral("Código do Banco Inválido"));
        rz::ui::afterCurrentEvent(tipo_, [this] { tipo_->setFocus(); });
        return {};
    }
    const int b = banco_->text().toInt();
    if (!bankExists(db::club(), b))
        return QStringLiteral("Código do Banco Inexistente");
    // The account looked for is that of the bank and of the type's class, so a bank that exists
    // may still lack it. The banks screen can be opened as often as needed; the loop ends when the
    // account is found or the user answers No, and then the bank is refused.
    while (!readAccount(db::club(), b, klass_)) {
        if (!Messages::ask(this, QStringLiteral("A Conta não existe, deseja abri-la ?"), Messages::Enter::Yes))
            return QStringLiteral("O Movimento não vai ser executado, Conta Inexistente") + QLatin1Char('\n') + shell::setup::bankAccounts();
        shell::openScreen(QLatin1String(forms::banks), this);
    }
    showBank();
    return {};
}

// Only changes the label beside the party code and accepts any letter. A letter outside the four
// kinds shows the general caption "Entidade".
QString BankMovementsScreen::checkPartyKind()
{
    if (mode_ == Mode::None)
        return {};
    static const QMap<QString, QString> captions{{QStringLiteral("B"), QStringLiteral("Banco")},
                                                 {QStringLiteral("C"), QStringLiteral("Cliente")},
                                                 {QStringLiteral("F"), QStringLiteral("Fornecedor")},
                                                 {QStringLiteral("E"), QStringLiteral("Entidade")}};
    entLabel_->setText(captions.value(tipoEnt_->text(), QStringLiteral("Entidade")));
    return {};
}

// Each kind has two messages: the first for an empty code, the second for a code that partyName
// does not find. With kind "C", an empty field gives "Inválido" and an unknown customer gives
// "Inexistente". A code that is found puts its name in entNome_, from where entered takes it.
QString BankMovementsScreen::checkParty()
{
    if (mode_ == Mode::None)
        return {};
    const QString k = tipoEnt_->text();
    static const QMap<QString, QPair<QString, QString>> messages{
        {QStringLiteral("B"), {QStringLiteral("Código do Banco Inválido ..."), QStringLiteral("Código do Banco Inexistente ...")}},
        {QStringLiteral("C"), {QStringLiteral("Código do Cliente Inválido ..."), QStringLiteral("Código do Cliente Inexistente ...")}},
        {QStringLiteral("F"), {QStringLiteral("Código do Fornecedor Inválido ..."), QStringLiteral("Código do Fornecedor Inexistente ...")}},
        {QStringLiteral("E"), {QStringLiteral("Código de Entidade Inválido ..."), QStringLiteral("Código de Entidade Inexistente ...")}}};
    if (!messages.contains(k)) {
        // Any other kind takes no check, no name and party code 0.
        entidade_->setText(QStringLiteral("0"));
        entNome_->clear();
        return {};
    }
    if (entidade_->text().trimmed().isEmpty())
        return messages[k].first;
    const auto name = partyName(db::club(), k, entidade_->text().toInt());
    if (!name)
        return messages[k].second;
    entNome_->setText(*name);
    return {};
}

QString BankMovementsScreen::checkDate()
{
    if (mode_ != Mode::None && !datAux_->date().isValid())
        return ui::DateField::invalidMessage();
    if (mode_ != Mode::None && !dateInRange(datAux_->date()))
        return dateRangeMessage();
    // In a series the due date is worked out from the movement date and the period, with the
    // movement's day of the month passed along. Each run of this check replaces the due date, so
    // it must come after the date has been found valid.
    if (mode_ == Mode::Series && Series::validPeriod(period_->text()))
        vencAux_->setDate(Series::step(datAux_->date(), datAux_->date().day(), period_->text()));
    return {};
}

QString BankMovementsScreen::checkDue()
{
    if (mode_ == Mode::None || !type_)
        return {};
    if (!vencAux_->date().isValid())
        return ui::DateField::invalidMessage();
    if (!datAux_->date().isValid())
        return {};   // the movement date is checked when its field is left
    if (!dateInRange(vencAux_->date()))
        return dateRangeMessage();
    if (vencAux_->date() < datAux_->date()) {
        Messages::fieldError(this, QStringLiteral("Data de Vencimento Inválida"));
        rz::ui::afterCurrentEvent(datAux_, [this] { datAux_->setFocus(); });
        return {};
    }
    if (vencAux_->date() == datAux_->date() && type_->afectaDeposito != QLatin1String("N")) {
        Messages::fieldError(this,
                             QStringLiteral("ESTE TIPO DE MOVIMENTO SÓ É VÁLIDO PARA CATIVOS!!! UTILIZE O MOVIMENTO DE  DEPÓSITO"));
        rz::ui::afterCurrentEvent(this, [this] { cancelEntry(); });
        return {};
    }
    return {};
}

// Gathers the fields into the input that Posting and Series take. The value is passed in because
// checkValue has already parsed it. The two dates differ: datdoc is the system date at the top of
// the screen, dataux the movement date typed in the entry.
MovementInput BankMovementsScreen::entered(Money8 value) const
{
    MovementInput m;
    m.tipomov = tipo_->text().trimmed();
    m.banco = banco_->text().toInt();
    m.datdoc = dataSistema_->date();
    m.tipoent = tipoEnt_->text();
    m.entidade = entidade_->text().toInt();
    m.entnome = entNome_->text();
    m.docaux = docAux_->text().trimmed();
    m.dataux = datAux_->date();
    m.vencaux = vencAux_->date();
    m.valor = value;
    return m;
}

// Leaving the value field is what posts the entry, so this is both the last check and the save.
// Depending on the mode it inserts, alters or writes a series. A refusal by the posting or a
// database error leaves the entry open with its values, so the user can correct them or try again.
QString BankMovementsScreen::checkValue()
{
    if (mode_ == Mode::None)
        return {};
    const std::optional<Money8> typed = parseMoney(valor_->text());
    // Only a value within range goes through amount; one outside it is compared as typed. A
    // negative value out of range is thus refused here as not positive, while a positive one
    // passes on to the range message below.
    if (!typed || (valorInRange(*typed) ? amount(*typed) <= Money4() : *typed <= Money8()))
        return QStringLiteral("Valorize o Movimento ...");
    if (!valorInRange(*typed))
        return valorRangeMessage();
    const Money8 v = *typed;
    // Every field once more, as a last guard (a field may have been skipped with the mouse).
    for (QWidget *w : entryFields())
        if (w != valor_ && w->isEnabled() && !checkField(w))
            return {};
    // Copied because cancelEntry sets mode_ back to None before the deferred step below asks which
    // kind of entry it was.
    const Mode m = mode_;
    PostResult r;
    // Filled in by Series::write alone, and stays 0 for a single movement.
    int series = 0;
    try {
        if (m == Mode::Insert)
            r = Posting(db::club()).insert(entered(v));
        else if (m == Mode::Alter)
            r = Posting(db::club()).alter(alterDocNro_, entered(v));
        else
            r = Series::write(db::club(), entered(v), period_->text(), nroCat_->text().toInt(), &series);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return {};
    }
    // Messages are shown whether or not the posting succeeded, so a successful one can carry
    // warnings too.
    for (const QString &t : r.messages)
        Messages::fieldError(this, t);
    if (!r.ok())
        return {};
    // Closing the entry disables the fields and moves the focus, which must wait until the value
    // field's own check has finished. The result, the series number and the mode are captured by
    // value, since these locals no longer exist when the step runs.
    rz::ui::afterCurrentEvent(this, [this, r, series, m] {
        cancelEntry();
        // The list is positioned on the movement just written, the first one in the case of a
        // series.
        refresh(r.first);
        // A new series opens at once in its editor, in alteration mode, so the instalments can be
        // seen and adjusted.
        if (m == Mode::Series && series > 0)
            openEditor(series, false);
    });
    return {};
}

// Shows the keys or letters of the field that receives the focus, and clears the line for fields
// without any. The event is only observed and always goes on to the base class, which has handling
// of its own.
bool BankMovementsScreen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == tipo_)
            status_->setText(QStringLiteral("<F1> - Recebimentos; <F2> - Pagamentos; <INS> Procurar todos "));
        else if (o == tipoEnt_)
            status_->setText(QStringLiteral("<F1> - Bancos; <F2> - Clientes; <F3> - Fornecedores; <F4> - Entidades"));
        else if (o == period_)
            status_->setText(QStringLiteral("[Q]uinzenal ; [M]ensal ; [B]imensal ; [T]rimestral ; [S]emestral ; [A]nual"));
        else
            status_->clear();
    }
    return ui::Screen::eventFilter(o, e);
}

QWidget *createBankMovementsScreen(QWidget *parent)
{
    return new BankMovementsScreen(parent);
}

} // namespace rz::treasury
