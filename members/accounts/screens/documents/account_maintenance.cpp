/*
 * Lets a user enter, change and delete a member's unpaid documents by hand. Leaving the member
 * field loads the list, and from there mode_ decides what happens: None is browsing, Insert and
 * Alter open the entry fields. Each field's check moves its value into entry_ or value_, and an
 * "S" in the last field calls save, which writes through Maintenance and reloads the list. Focus
 * drives much of this: focus reaching the list returns the screen to browsing. rows_ mirrors the
 * table row by row.
 */
#include "account_maintenance.h"

#include "members/accounts/screens/reports/account_print_common.h"
#include "member_number_field.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "members/accounts/screens/ageing/member_ageing_panel.h"
#include "members/accounts/rules/documents/maintenance.h"
#include "members/tables/screens/member_photo.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/type_ahead.h"

namespace rz::members::accounts {

using ui::Messages;

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");   // a typed date, read strictly

} // namespace

// Builds the controls and connects the buttons; the field checks are added later, in enableEvents.
// The screen starts with the entry fields and document buttons disabled, waiting for a member
// number.
AccountMaintenanceScreen::AccountMaintenanceScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    auto *v = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Sócio Nrº : "), this));
    socio_ = ui::makeField(this, "Edit_SocioNro", 90, 9);
    top->addWidget(socio_);
    nome_ = new QLabel(this);
    nome_->setObjectName(QStringLiteral("Label_NomeSocio"));
    nome_->setMinimumWidth(260);
    top->addWidget(nome_, 1);
    photo_ = new QLabel(this);
    photo_->setObjectName(QStringLiteral("Image_Foto"));
    photo_->setFixedSize(90, 110);
    photo_->setAlignment(Qt::AlignCenter);
    photo_->setFrameShape(QFrame::StyledPanel);
    top->addWidget(photo_);
    v->addLayout(top);
    // "Procura Simples" / "Procura Alfabética": the number goes into the field, checked on leaving it.
    addMemberSearches(socio_, {});

    auto *middle = new QHBoxLayout;
    list_ = new QTableWidget(0, 4, this);
    list_->setObjectName(QStringLiteral("DBGrid1"));
    list_->setHorizontalHeaderLabels({tr("Documento"), tr("Dat.Emi."), tr("Data Venc."), tr("Valor")});
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->verticalHeader()->hide();
    ui::fitColumns(list_, {.stretchColumn = 0});
    // The filter lets eventFilter see the list gain focus, which starts browsing, and the keys
    // that open its menu.
    list_->installEventFilter(this);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &AccountMaintenanceScreen::showListMenu);
    middle->addWidget(list_, 3);
    panel_ = new MemberAgeingPanel(this);
    middle->addWidget(panel_, 2);
    v->addLayout(middle, 1);

    auto *doc = new QHBoxLayout;
    docNro_ = new QLabel(this);
    docNro_->setObjectName(QStringLiteral("Label_DocNro"));
    docObs_ = new QLabel(this);
    docObs_->setObjectName(QStringLiteral("Label_Observ"));
    doc->addWidget(docNro_);
    doc->addWidget(docObs_, 1);
    v->addLayout(doc);

    auto *g = new QGridLayout;
    tipDoc_ = new QComboBox(this);
    tipDoc_->setObjectName(QStringLiteral("Edit_TipDoc"));
    tipDoc_->setEditable(true);
    // The box is editable, so a kind may be typed; NoInsert keeps such text from becoming a new
    // choice. leaveKind decides whether it is accepted.
    tipDoc_->setInsertPolicy(QComboBox::NoInsert);
    tipDoc_->addItems({QStringLiteral("Joia"), QStringLiteral("Quota"), QStringLiteral("Penal. Joia"), QStringLiteral("Penal. Quota"),
                       QStringLiteral("N/Crédito")});
    tipDoc_->setCurrentIndex(-1);
    datEmi_ = ui::makeDateField(this, "Edit_DatEmi");
    datVenc_ = ui::makeDateField(this, "Edit_DatVenc");
    valDoc_ = ui::makeField(this, "Edit_ValDoc", 110, 14);
    prest1_ = ui::makeField(this, "Edit_Prest1", 40, 2);
    prest2_ = ui::makeField(this, "Edit_Prest2", 40, 2);
    confirma_ = ui::makeField(this, "Edit_Confirma", 30, 1);
    g->addWidget(new QLabel(tr("Tipo Docum. : "), this), 0, 0);
    g->addWidget(tipDoc_, 0, 1);
    g->addWidget(new QLabel(tr("Data Emissão : "), this), 1, 0);
    g->addWidget(datEmi_, 1, 1);
    g->addWidget(new QLabel(tr("Vencimento : "), this), 2, 0);
    g->addWidget(datVenc_, 2, 1);
    g->addWidget(new QLabel(tr("Valor : "), this), 3, 0);
    g->addWidget(valDoc_, 3, 1);
    auto *p = new QHBoxLayout;
    p->addWidget(prest1_);
    p->addWidget(new QLabel(tr(" / "), this));
    p->addWidget(prest2_);
    p->addStretch();
    g->addWidget(new QLabel(tr("Prestação : "), this), 4, 0);
    g->addLayout(p, 4, 1);
    auto *c = new QHBoxLayout;
    c->addWidget(confirma_);
    c->addWidget(new QLabel(tr("(S..N)"), this));
    c->addStretch();
    g->addWidget(new QLabel(tr("Confirma ? "), this), 5, 0);
    g->addLayout(c, 5, 1);
    g->setColumnStretch(2, 1);
    v->addLayout(g);

    auto *b = new QHBoxLayout;
    inserir_ = new QPushButton(tr("Inserir"), this);
    inserir_->setObjectName(QStringLiteral("BotInserir"));
    alterar_ = new QPushButton(tr("Alterar"), this);
    alterar_->setObjectName(QStringLiteral("BotAlterarLinha"));
    eliminar_ = new QPushButton(tr("Eliminar"), this);
    eliminar_->setObjectName(QStringLiteral("BotDelete"));
    cancelar_ = new QPushButton(tr("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("BotCancelar"));
    novo_ = new QPushButton(tr("Novo Sócio"), this);
    novo_->setObjectName(QStringLiteral("BotNewSocio"));
    novo_->setToolTip(tr("Seleccionar novo Sócio"));
    terminar_ = new QPushButton(tr("Terminar"), this);
    terminar_->setObjectName(QStringLiteral("BotTerminar"));
    for (QPushButton *x : {inserir_, alterar_, eliminar_, cancelar_, novo_, terminar_}) {
        b->addWidget(x);
        // In a dialog, an auto-default button would be pressed by Enter typed in a field.
        x->setAutoDefault(false);
    }
    // These three lead out of an entry, so moving to them must not be held up by a field that is
    // still wrong.
    for (QPushButton *x : {cancelar_, novo_, terminar_})
        skipChecksOnFocus(x);
    b->addStretch();
    v->addLayout(b);
    connect(inserir_, &QPushButton::clicked, this, &AccountMaintenanceScreen::insertDocument);
    connect(alterar_, &QPushButton::clicked, this, &AccountMaintenanceScreen::alterDocument);
    connect(eliminar_, &QPushButton::clicked, this, &AccountMaintenanceScreen::deleteDocument);
    connect(cancelar_, &QPushButton::clicked, this, &AccountMaintenanceScreen::cancelEntry);
    connect(novo_, &QPushButton::clicked, this, &AccountMaintenanceScreen::newMember);
    connect(terminar_, &QPushButton::clicked, this, &QDialog::reject);
    // The handler reads rows_ through current(), so rows_ has to be brought up to date before the
    // table changes. With no current row both labels become empty.
    connect(list_, &QTableWidget::currentCellChanged, this, [this] {
        const Row *r = current();
        docNro_->setText(r ? QString::number(r->key.docnro) : QString());
        docObs_->setText(r ? r->observ : QString());
        offerAlteration();
    });

    // Chains the entry fields in the order their checks need: kind before emission date, and
    // emission date before due date.
    setTabOrder(tipDoc_, datEmi_);
    setTabOrder(datEmi_, datVenc_);
    setTabOrder(datVenc_, valDoc_);
    setTabOrder(valDoc_, prest1_);
    setTabOrder(prest1_, prest2_);
    setTabOrder(prest2_, confirma_);
    setEntryEnabled(false);
    for (QPushButton *x : {cancelar_, alterar_, inserir_, eliminar_})
        x->setEnabled(false);
    resize(900, 560);
}

void AccountMaintenanceScreen::setLanguage()
{
    setWindowTitle(tr("Alteração de C/Correntes"));
}

// Grants decide which buttons are shown, while the screen's state decides which are enabled.
// Changing a document takes both the insert and the alter grant: a user with alter alone gets no
// "Alterar" button.
void AccountMaintenanceScreen::readGrants()
{
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Manutencao de C/Correntes"));
    mayInsert_ = g.inserir;
    mayAlterRows_ = g.inserir && g.alterar;   // a user without ALTERAR sees the documents read-only
    mayDelete_ = g.eliminar;
    inserir_->setVisible(mayInsert_);
    alterar_->setVisible(mayAlterRows_);
    eliminar_->setVisible(mayDelete_);
    setMayAlter(g.alterar);
}

// Each check returns a message to refuse the field, or an empty string. Empty does not have to
// mean accepted: some checks have by then sent the focus back themselves. The first instalment
// field has no check, because leavePrest2 judges both together.
void AccountMaintenanceScreen::enableEvents()
{
    addFieldCheck(socio_, [this] { return leaveMember(); });
    addFieldCheck(tipDoc_, [this] { return leaveKind(); });
    addFieldCheck(datEmi_, [this] { return leaveEmission(); });
    addFieldCheck(datVenc_, [this] { return leaveDue(); });
    addFieldCheck(valDoc_, [this] { return leaveValue(); });
    addFieldCheck(prest2_, [this] { return leavePrest2(); });
    addFieldCheck(confirma_, [this] { return leaveConfirm(); });
    // Enter on "Confirma ?" answers at once (the next control is a button that skips field checks).
    connect(confirma_, &QLineEdit::returnPressed, this, [this] {
        if (fieldChecksEnabled())
            checkField(confirma_);
    });
    ui::Screen::enableEvents();
    socio_->setFocus();
}

bool AccountMaintenanceScreen::eventFilter(QObject *o, QEvent *e)
{
    // While a member is chosen, focus on the list means browsing, even if an entry was open:
    // enterList then drops it. Without a member the event is just passed on.
    if (o == list_ && e->type() == QEvent::FocusIn && member_)
        enterList();
    if (o == list_ && e->type() == QEvent::KeyPress) {
        // The Menu key (or Shift+F10) opens the list's pop-up menu where the current document is.
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Menu || (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier)) {
            // With no current document the rectangle is invalid, and the menu opens at the list's
            // top left corner.
            const QRect cell = list_->visualRect(list_->currentIndex());
            showListMenu(cell.isValid() ? cell.center() : QPoint(0, 0));
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

// The list's pop-up menu: each entry runs what its button runs, offered only while its button is
// shown (the grants) and available only while the button is.
void AccountMaintenanceScreen::showListMenu(const QPoint &at)
{
    struct Entry {
        QPushButton *button;
        QString text;
        void (AccountMaintenanceScreen::*run)();
    };
    const Entry entries[] = {{inserir_, tr("&Inserir Lançamento"), &AccountMaintenanceScreen::insertDocument},
                             {alterar_, tr("&Alterar Lançamento"), &AccountMaintenanceScreen::alterDocument},
                             {eliminar_, tr("&Eliminar Lançamento"), &AccountMaintenanceScreen::deleteDocument}};
    QMenu menu(list_);
    menu.setObjectName(QStringLiteral("PopupLancamentos"));
    // The action just notes the choice, and the method runs after exec has returned. Its messages
    // and focus changes thus come once the menu has closed. The reference capture is sound because
    // chosen outlives exec.
    void (AccountMaintenanceScreen::*chosen)() = nullptr;
    for (const Entry &entry : entries) {
        if (entry.button->isHidden())
            continue;
        QAction *a = menu.addAction(entry.text);
        a->setEnabled(entry.button->isEnabled());
        connect(a, &QAction::triggered, this, [&chosen, run = entry.run] { chosen = run; });
    }
    // Without grants there are no entries, and no empty menu is opened.
    if (menu.isEmpty())
        return;
    menu.exec(list_->viewport()->mapToGlobal(at));
    if (chosen)
        (this->*chosen)();
}

// The entry checks ask this first. While browsing or cancelling they accept whatever the fields
// hold, so the focus can move away freely.
bool AccountMaintenanceScreen::checking() const
{
    return !cancelling_ && mode_ != Mode::None;
}

// A beep, and the focus stays in the field.
void AccountMaintenanceScreen::stay(QWidget *f)
{
    Messages::beep();
    // Checks run while the focus is still moving, so setting it back has to wait until that event
    // is over.
    rz::ui::afterCurrentEvent(f, [f] { f->setFocus(); });
}

void AccountMaintenanceScreen::setEntryEnabled(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{tipDoc_, datEmi_, datVenc_, valDoc_, prest1_, prest2_, confirma_})
        w->setEnabled(on);
}

// The pointer leads into rows_, so it must not be kept across loadList or newMember, which empty
// that list. Null means no current row.
const AccountMaintenanceScreen::Row *AccountMaintenanceScreen::current() const
{
    const int r = list_->currentRow();
    return r >= 0 && r < rows_.size() ? &rows_.at(r) : nullptr;
}

// Reads the member's unpaid documents again and refreshes table, balances and photo with them.
// Database errors are left to the callers, each of which reports them in its own way.
void AccountMaintenanceScreen::loadList()
{
    rows_.clear();
    for (const UnpaidDocument &d : unpaidDocuments(db::club(), member_)) {
        Row r;
        r.key = d.key;
        r.datemi = d.datemi;
        r.datvenc = d.datvenc;
        r.valdoc = d.valdoc;
        r.prest1 = d.prest1;
        r.prest2 = d.prest2;
        r.observ = d.observ;
        r.settlesDocuments = d.settlesDocuments;
        rows_.push_back(r);
    }
    // rows_ is complete before the table is touched, since changing the table can fire the handler
    // that looks rows up.
    list_->setRowCount(int(rows_.size()));
    for (int i = 0; i < rows_.size(); ++i) {
        const Row &r = rows_.at(i);
        // The order follows the header: description, emission date, due date, value. Column 3, the
        // value, is the one aligned right.
        const QStringList cells = {r.observ, formatData(r.datemi), formatData(r.datvenc), formatValor(r.valdoc)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            if (c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list_->setItem(i, c, item);
        }
    }
    if (!rows_.isEmpty())
        list_->setCurrentCell(0, 0);
    offerAlteration();   // the first row may be the one that was current before
    panel_->showMember(member_);
    showMemberPhoto(photo_, member_);
}

// Entering the list: browsing; the entry fields and the member field are closed.
void AccountMaintenanceScreen::enterList()
{
    mode_ = Mode::None;
    // Cancelling ends here; left set, the flag would switch off the checks of the next entry.
    cancelling_ = false;
    setEntryEnabled(false);
    socio_->setEnabled(false);
    prest1_->clear();
    prest2_->clear();
    // Enables the buttons regardless of grants; those the user may not use stay hidden.
    for (QPushButton *x : {eliminar_, alterar_, inserir_, terminar_, novo_})
        x->setEnabled(true);
    cancelar_->setEnabled(false);
    // Comes last because it may withdraw the "Alterar" button enabled just above, and because it
    // acts only with mode_ at None and the member field closed.
    offerAlteration();
}

// While browsing, "Alterar" is offered on every document but a credit note that settled
// documents (it may only be deleted).
void AccountMaintenanceScreen::offerAlteration()
{
    if (mode_ != Mode::None || socio_->isEnabled())
        return;
    const Row *r = current();
    // An empty list leaves the button enabled; alterDocument then answers with a beep.
    alterar_->setEnabled(!r || !r->settlesDocuments);
}

// An empty field or "0" gets a beep and keeps the focus. Other text goes to Maintenance: "000"
// becomes 0 and is refused as an unknown member, and an inactive member gets a message of its own.
// Just a member that passes replaces member_ and loads the list.
QString AccountMaintenanceScreen::leaveMember()
{
    if (!socio_->isEnabled())
        return {};
    const QString text = socio_->text().trimmed();
    if (text.isEmpty() || text == QLatin1String("0")) {
        stay(socio_);
        return {};
    }
    QString name;
    const int socio = text.toInt();
    Maintenance::MemberState state;
    try {
        state = Maintenance(db::club(), session::DataTrabalho).member(socio, &name);
    } catch (const db::DbError &e) {
        return e.message;
    }
    if (socio <= 0 || state == Maintenance::MemberState::Missing)
        return tr("Sócio Inexistente ...");
    if (state == Maintenance::MemberState::Inactive)
        return tr("Sócio Inactivo ... Não pode processar movimentos ...");
    // Set before loadList, which reads the documents, balances and photo of member_.
    member_ = socio;
    nome_->setText(name);
    try {
        loadList();
    } catch (const db::DbError &e) {
        return e.message;
    }
    // The move waits until this check has ended. enterList is called as well as setFocus, so
    // browsing starts even if the list gains no new focus event.
    rz::ui::afterCurrentEvent(this, [this] {
        list_->setFocus();
        enterList();
    });
    return {};
}

void AccountMaintenanceScreen::newMember()
{
    // Zero comes first: with no member, focus passing through the list no longer starts browsing.
    member_ = 0;
    mode_ = Mode::None;
    // Emptied before the table, so the handler fired by the shrinking table finds no row and
    // clears the document labels.
    rows_.clear();
    list_->setRowCount(0);
    nome_->clear();
    photo_->clear();
    panel_->clear();
    socio_->setEnabled(true);
    socio_->clear();
    setEntryEnabled(false);
    for (QPushButton *x : {cancelar_, alterar_, inserir_, eliminar_})
        x->setEnabled(false);
    socio_->setFocus();
}

// Opens an empty entry with the working date proposed as emission date and "S" as the answer.
// Nothing is written until leaveConfirm accepts that answer.
void AccountMaintenanceScreen::insertDocument()
{
    if (!member_ || !mayInsert_)
        return;
    mode_ = Mode::Insert;
    // A fresh row and a zero value make sure nothing from an earlier entry reaches save.
    entry_ = Row();
    entry_.key.socio = member_;
    value_ = Money4();
    setEntryEnabled(true);
    socio_->setEnabled(false);
    tipDoc_->setCurrentIndex(-1);
    // The edit text is cleared separately, as a typed kind is not tied to any item of the list.
    tipDoc_->setEditText(QString());
    for (QLineEdit *e : {datEmi_, datVenc_, valDoc_, prest1_, prest2_})
        e->clear();
    datEmi_->setText(formatData(session::DataTrabalho));
    confirma_->setText(QStringLiteral("S"));
    docNro_->clear();
    docObs_->clear();
    cancelar_->setEnabled(true);
    for (QPushButton *x : {alterar_, inserir_, eliminar_})
        x->setEnabled(false);
    tipDoc_->setFocus();
}

// Opens the current document for change. A beep refuses it when there is no row, when a credit
// note has settled documents, or when the grants are lacking, whatever the button's state.
void AccountMaintenanceScreen::alterDocument()
{
    const Row *r = current();
    if (!r || r->settlesDocuments || !mayAlterRows_) {
        Messages::beep();
        return;
    }
    mode_ = Mode::Alter;
    // Works on a copy: the row in rows_ keeps the due date and value as loaded, which save hands
    // over beside the new ones.
    entry_ = *r;
    value_ = r->valdoc;
    setEntryEnabled(true);
    // The kind is part of the key by which save finds the document again, so it cannot be changed
    // here.
    tipDoc_->setEnabled(false);
    tipDoc_->setEditText(r->key.tipdoc);
    datEmi_->setText(formatData(r->datemi));
    datVenc_->setText(formatData(r->datvenc));
    valDoc_->setText(formatValor(r->valdoc));
    prest1_->setText(r->prest1);
    prest2_->setText(r->prest2);
    // A credit note has no instalments. The disabled fields also make leavePrest2 pass and save
    // store empty texts.
    const bool credit = r->key.tipdoc == kindText(Kind::NotaCredito);
    prest1_->setEnabled(!credit);
    prest2_->setEnabled(!credit);
    confirma_->setText(QStringLiteral("S"));
    cancelar_->setEnabled(true);
    for (QPushButton *x : {alterar_, inserir_, eliminar_})
        x->setEnabled(false);
    datEmi_->setFocus();
}

// Asks first, with Enter standing for "No". The list is reloaded whether the removal worked or was
// refused, so it shows what the database now holds.
void AccountMaintenanceScreen::deleteDocument()
{
    const Row *r = current();
    if (!r || !mayDelete_) {
        Messages::beep();
        return;
    }
    if (!Messages::ask(this, tr("Eliminação !!! Confirma ?"), Messages::Enter::No))
        return;
    try {
        // The key is used before loadList below empties rows_ and makes r invalid.
        Maintenance(db::club(), session::DataTrabalho).remove(r->key);
    } catch (const AccountError &e) {
        Messages::error(this, e.message);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    try {
        loadList();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    list_->setFocus();
}

void AccountMaintenanceScreen::cancelEntry()
{
    // Both settings come before the focus moves, so the field being left is not checked. enterList
    // then resets the flag.
    cancelling_ = true;
    mode_ = Mode::None;
    list_->setFocus();
    enterList();
}

bool AccountMaintenanceScreen::canClose()
{
    // An unconfirmed entry is never written.
    if (mode_ == Mode::Alter || (mode_ == Mode::Insert && value_.isZero())) {
        Messages::fieldError(this, tr("O Valor do Documento não pode ser = 0"));
    }
    // With mode_ at None the entry checks pass at once, so a half-filled field does not hold up
    // the closing.
    mode_ = Mode::None;
    return true;
}

// Applies to new documents alone, as the kind is fixed when altering. The stored text comes from
// kindText, so later comparisons with that text match however the kind was typed.
QString AccountMaintenanceScreen::leaveKind()
{
    if (!checking() || mode_ != Mode::Insert)
        return {};
    const std::optional<Kind> k = kindFromText(tipDoc_->currentText());
    if (!k)
        return tr("Tipo de documento inválido...");
    entry_.key.tipdoc = kindText(*k);
    const bool credit = *k == Kind::NotaCredito;
    prest1_->setEnabled(!credit);
    prest2_->setEnabled(!credit);
    return {};
}

// Needs a kind already accepted in entry_, since both the description and the proposed number are
// built from it. A blank date and an unreadable one get different messages, and the unreadable one
// is also cleared.
QString AccountMaintenanceScreen::leaveEmission()
{
    if (!checking())
        return {};
    if (ui::blankDate(datEmi_))
        return tr("Insira a data de emissão...");
    const QDate d = QDate::fromString(datEmi_->text(), kDateFormat);
    if (!d.isValid()) {
        datEmi_->clear();
        return tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    }
    const QString kind = entry_.key.tipdoc;
    // A quota issued in 2024 is described as "Quota 2024"; leavePrest2 may add the instalment to
    // it.
    entry_.observ = kind + QLatin1Char(' ') + QString::number(d.year());
    if (mode_ == Mode::Alter) {
        entry_.datemi = d;   // serves the due-date check and the description; the stored date stays
        return {};
    }
    entry_.datemi = d;
    try {
        // The number depends on kind and year, so it is proposed again each time a new document's
        // date is left.
        entry_.key.docnro = Maintenance(db::club(), session::DataTrabalho).proposeNumber(*kindFromText(kind), d.year());
    } catch (const db::DbError &e) {
        return e.message;
    }
    docNro_->setText(QString::number(entry_.key.docnro));
    // A new credit note falls due on its emission date and has a fixed description, so the focus
    // skips the due date and goes to the value.
    if (kind == kindText(Kind::NotaCredito)) {
        entry_.datvenc = d;
        datVenc_->setText(formatData(d));
        entry_.observ = QStringLiteral("Estorno-Excluído");
        rz::ui::afterCurrentEvent(valDoc_, [this] { valDoc_->setFocus(); });
    }
    docObs_->setText(entry_.observ);
    return {};
}

// The due date may equal the emission date but not precede it: for a document issued on 10/03,
// 10/03 passes and 09/03 is refused.
QString AccountMaintenanceScreen::leaveDue()
{
    if (!checking())
        return {};
    if (ui::blankDate(datVenc_))
        return tr("Insira a data de vencimento...");
    // Parsed against the fixed format, so a day that does not exist, such as 31/02, gives an
    // invalid date.
    const QDate d = QDate::fromString(datVenc_->text(), kDateFormat);
    if (!d.isValid()) {
        datVenc_->clear();
        return tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    }
    if (entry_.datemi.isValid() && d < entry_.datemi)
        return tr("Data Inválida ...");
    entry_.datvenc = d;
    return {};
}

// The range is tested first and has its own message. Text that is no amount, a negative amount, or
// one that comes to zero once rounded to cents gets a beep and keeps the focus. value_ changes
// just when all tests pass.
QString AccountMaintenanceScreen::leaveValue()
{
    if (!checking())
        return {};
    // Every zero is refused, however it is written.
    const std::optional<Money8> v = ui::moneyOf(valDoc_->text());
    if (v && !valorInRange(*v))
        return valorRangeMessage();
    // The test is made on the rounded amount, because that is what gets stored.
    if (!v || v->rounded(Rounding::cents()) <= Money8()) {
        stay(valDoc_);
        return {};
    }
    value_ = toMoney4(*v, Rounding::cents());
    // The instalment fields are disabled for a credit note, so the focus goes straight to the
    // confirmation.
    if (entry_.key.tipdoc == kindText(Kind::NotaCredito))
        rz::ui::afterCurrentEvent(confirma_, [this] { confirma_->setFocus(); });
    return {};
}

// Judges both instalment fields together. Both empty, or a number without a total, is allowed once
// the user confirms; a total without a number is refused. A refused answer returns before entry_
// is touched. For a credit note the field is disabled and its description is left alone.
QString AccountMaintenanceScreen::leavePrest2()
{
    if (!checking() || !prest2_->isEnabled())
        return {};
    const QString n = prest1_->text().trimmed(), t = prest2_->text().trimmed();
    if (n.isEmpty() && t.isEmpty()) {
        if (!Messages::ask(this, tr(" Não especificou prestações!! Confirma? "), Messages::Enter::Yes)) {
            rz::ui::afterCurrentEvent(prest1_, [this] { prest1_->setFocus(); });
            return {};
        }
    } else if (t.isEmpty()) {
        if (!Messages::ask(this, tr(" Não especificou total de prestações!! Confirma? "), Messages::Enter::Yes)) {
            rz::ui::afterCurrentEvent(prest2_, [this] { prest2_->setFocus(); });
            return {};
        }
    } else if (n.isEmpty()) {
        Messages::warning(this, tr(" Não especificou nºda prestação!! "));
        rz::ui::afterCurrentEvent(prest1_, [this] { prest1_->setFocus(); });
        return {};
    }
    // Rebuilt from kind and year each time, so going through the field twice does not add the
    // suffix twice. Number 3 of 12 gives "Quota 2024 - 3/12", and 3 without a total gives "Quota
    // 2024 - 3".
    QString desc = entry_.key.tipdoc + QLatin1Char(' ') + QString::number(entry_.datemi.year());
    if (!n.isEmpty() && !t.isEmpty())
        desc += QStringLiteral(" - ") + n + QLatin1Char('/') + t;
    else if (!n.isEmpty())
        desc += QStringLiteral(" - ") + n;
    entry_.observ = desc;
    entry_.prest1 = n;
    entry_.prest2 = t;
    docObs_->setText(desc);
    return {};
}

// "S" saves, "N" leads back to the emission date with the entry still open, and other answers get
// a beep. Lower case counts too, as the text is raised first.
QString AccountMaintenanceScreen::leaveConfirm()
{
    if (!checking())
        return {};
    const QString a = confirma_->text().trimmed().toUpper();
    if (a != QLatin1String("S") && a != QLatin1String("N")) {
        stay(confirma_);
        return {};
    }
    if (a == QLatin1String("N")) {
        rz::ui::afterCurrentEvent(datEmi_, [this] { datEmi_->setFocus(); });
        return {};
    }
    save();
    return {};
}

// GravaCC: the document written and the member's ageing row rebuilt, in one transaction.
void AccountMaintenanceScreen::save()
{
    // Dates, description and value come from what the checks accepted, not from the fields' text.
    // The instalments are read from their fields, and a disabled field counts as empty.
    ManualDocument d;
    d.socio = member_;
    d.kind = kindFromText(entry_.key.tipdoc).value_or(Kind::Quota);
    d.datemi = entry_.datemi;
    d.datvenc = entry_.datvenc;
    d.valdoc = value_;
    d.prest1 = prest1_->isEnabled() ? prest1_->text().trimmed() : QString();
    d.prest2 = prest2_->isEnabled() ? prest2_->text().trimmed() : QString();
    d.observ = entry_.observ;
    bool saved = false;
    try {
        Maintenance m(db::club(), session::DataTrabalho);
        if (mode_ == Mode::Insert) {
            m.insert(d);
        } else {
            const Row *r = nullptr;
            for (const Row &x : rows_)
                if (x.key.tipdoc == entry_.key.tipdoc && x.key.docnro == entry_.key.docnro)
                    r = &x;
            // The due date and value as last loaded go along with the new data.
            if (r)
                m.alter(r->key, {r->datvenc, r->valdoc}, d);
        }
        // Reached just when the write has not thrown. A refusal leaves mode_ as it was, so the
        // checks stay active while the user corrects the entry.
        saved = true;
    } catch (const AccountError &e) {
        Messages::error(this, e.message);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    if (!saved) {
        // Refused: the entry stays as typed, the focus on the value.
        rz::ui::afterCurrentEvent(valDoc_, [this] { valDoc_->setFocus(); });
        return;
    }
    // Set before the reload, because offerAlteration does nothing while an entry is open.
    mode_ = Mode::None;
    // The document is already written at this point, so a failed reload is reported and the screen
    // still returns to browsing.
    try {
        loadList();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    // save runs inside the confirmation field's check, so the focus moves to the list after that
    // check has finished.
    rz::ui::afterCurrentEvent(this, [this] {
        list_->setFocus();
        enterList();
    });
}

} // namespace rz::members::accounts
