// The bank screen's controls: the bank's fields over its two pages, the account buttons and
// fields, the lists of accounts and banks, the buttons, and the order Enter takes through them.
#include "banks.h"

#include "platform/ui/binder.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/grids.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/mail_link.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/screens/bank_tables.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace rz::treasury {

using namespace rz::tables;

// Puts a caption in column 0 and its field in column 1 of the given row, leaving column 2 free for
// extras such as the postal code button or the mail link. The object name matters beyond styling:
// edit() is later called with it, so two fields may not share one. A null binder or an empty field
// name leaves the edit unbound, and a maxLength of 0 or less keeps Qt's own limit.
QLineEdit *BanksScreen::addEdit(QGridLayout *g, int row, const QString &label, const QString &name, const QString &field,
                              rz::ui::Binder *binder, int maxLength)
{
    // The screen is only the first parent: once the edit joins a layout installed on a page, Qt
    // reparents it to that page, so it shows and hides with its tab.
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    g->addWidget(new QLabel(label, this), row, 0);
    g->addWidget(e, row, 1);
    if (binder && !field.isEmpty())
        binder->bind(e, field);
    return e;
}

// Builds the controls in an order the later steps depend on. bancos_ and contas_ must exist before
// it runs, and the binders come first because the fields bind to them as they are made. The two
// pages create botCodPostal_, botSaldosBanc_ and accountEdits_, which buildButtons() and
// buildKeys() then use, so those two calls must stay after the tabs and after grid_.
void BanksScreen::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    bankBinder_ = new rz::ui::Binder(bancos_, this);
    accountBinder_ = new rz::ui::Binder(contas_, this);

    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Cód. Banco : "), this));
    editCodigo_ = new QLineEdit(this);
    editCodigo_->setObjectName(QStringLiteral("Edit_Codigo"));
    editCodigo_->setMaximumWidth(90);
    // The code field is not bound to a column, unlike name and initials beside it, so the binder
    // neither fills it nor stores what is typed there. It starts disabled.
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
    // The pages are created without a parent; addTab() hands them to the tab widget, which then
    // owns them. The ampersand makes Alt+A and Alt+B switch pages.
    tb_->addTab(identificationPage(), QStringLiteral("&A - Identificação "));
    tb_->addTab(accountsPage(), QStringLiteral("&B -  Contas e Plafonds"));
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
    // Picking an account in the list moves contas_ to the same row. The connection has to follow
    // setModel(), because a view gets a new selection model with each model it is given. Comparing
    // rows first avoids setting a row that is already current.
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
    // Grid and dataset follow each other through this connection and the next one, and the row
    // comparison in both ends the loop. A click on row 5 sets bancos_ to 5; its signal finds the
    // grid already on row 5 and stops. A move made by a navigation button travels the other way
    // and stops here.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (i.isValid() && i.row() != bancos_->current())
            bancos_->setCurrent(i.row());
    });
    connect(bancos_, &Dataset::currentChanged, this, [this, mb](int row) {
        // A negative row means no current bank, and the grid is then left where it is.
        if (row >= 0 && grid_->currentIndex().row() != row)
            grid_->setCurrentIndex(mb->index(row, 0));
        // Only browsing redraws the bank on a row change. While a bank is being inserted or
        // changed, a move of the dataset must not replace what the fields show.
        if (mode_ == Browsing)
            showBank();
    });
    outer->addWidget(grid_, 1);

    buildButtons(outer);
    buildKeys();
    setAccountFieldsEnabled(false);
    resize(900, 720);
}

// Page A: the bank's identification and its postal code's place.
QWidget *BanksScreen::identificationPage()
{
    auto *pageA = new QWidget;
    auto *ga = new QGridLayout(pageA);
    // The counter r gives each line its grid row: 0 to 2 for branch and address, 3 for the postal
    // code, 4 to 7 for the place labels, 8 to 11 for the phones, fax and reconciled balance.
    int r = 0;
    addEdit(ga, r++, QStringLiteral("Agência : "), QStringLiteral("Edit_Agencia"), QStringLiteral("AGENCIA"), bankBinder_, 30);
    addEdit(ga, r++, QStringLiteral("Morada 1 : "), QStringLiteral("Edit_Morada1"), QStringLiteral("MORADA1"), bankBinder_, 30);
    addEdit(ga, r++, QStringLiteral("Morada 2 : "), QStringLiteral("Edit_Morada2"), QStringLiteral("MORADA2"), bankBinder_, 30);
    // The row is not advanced here, since the look-up button goes on the same row 3 in column 2;
    // adding that button moves r on.
    QLineEdit *cp = addEdit(ga, r, QStringLiteral("Código Postal : "), QStringLiteral("Edit_CodPostal"), QStringLiteral("CODPOSTAL"),
                            bankBinder_, 8);
    cp->setToolTip(QStringLiteral("Tecla <Insert> - Procura Numérica, <Ctrl-Insert> - Procura Alfabética"));
    botCodPostal_ = new QToolButton(this);
    botCodPostal_->setObjectName(QStringLiteral("BotCodPostal"));
    botCodPostal_->setText(QStringLiteral("..."));
    botCodPostal_->setToolTip(QStringLiteral("Abertura Códigos Postais"));
    // Without a focus policy the button leaves the cursor in the field being edited when it is
    // clicked, so the click does not count as leaving that field.
    botCodPostal_->setFocusPolicy(Qt::NoFocus);
    ga->addWidget(botCodPostal_, r++, 2);
    for (const QString &cap : {QStringLiteral("Localidade : "), QStringLiteral("Distrito : "), QStringLiteral("Área : "),
                               QStringLiteral("País : ")}) {
        ga->addWidget(new QLabel(cap, this), r, 0);
        auto *l = new QLabel(this);
        // The size is read before the label is appended, so the names run from Label_CP0 for the
        // locality to Label_CP3 for the country. Code that fills postalLabels_ by position depends
        // on this order.
        l->setObjectName(QStringLiteral("Label_CP%1").arg(postalLabels_.size()));
        ga->addWidget(l, r++, 1, 1, 2);
        postalLabels_ << l;
    }
    addEdit(ga, r++, QStringLiteral("Telefone : "), QStringLiteral("Edit_Telefone1"), QStringLiteral("TELEFONE1"), bankBinder_, 20);
    addEdit(ga, r++, QString(), QStringLiteral("Edit_Telefone2"), QStringLiteral("TELEFONE2"), bankBinder_, 20);
    addEdit(ga, r++, QStringLiteral("Fax : "), QStringLiteral("Edit_Fax"), QStringLiteral("FAX"), bankBinder_, 20);
    addEdit(ga, r++, QStringLiteral("Saldo Reconciliado : "), QStringLiteral("Edit_SaldoRecon"), QStringLiteral("SALDO_RECON"),
            bankBinder_, 20);
    return pageA;
}

// Page B: the account buttons and the fields of the account shown.
QWidget *BanksScreen::accountsPage()
{
    auto *pageB = new QWidget;
    auto *gb = new QGridLayout(pageB);
    auto *contasBox = new QGroupBox(QStringLiteral("C o n t a s"), pageB);
    auto *cl = new QHBoxLayout(contasBox);
    // One button for each account kind from 0 to 9, all hidden at first. The position in
    // accountButtons_ equals the kind, so buttons must be added in this order and none left out.
    // The lambda takes k by value, as the loop variable is gone by the time of a click.
    for (int k = 0; k <= 9; ++k) {
        auto *b = new QToolButton(contasBox);
        b->setObjectName(QStringLiteral("BotSaldo%1").arg(k));
        b->setText(QStringLiteral("&%1").arg(k));
        b->setFocusPolicy(Qt::NoFocus);
        b->setVisible(false);
        connect(b, &QToolButton::clicked, this, [this, k] { selectAccount(k); });
        cl->addWidget(b);
        accountButtons_ << b;
    }
    botSaldosBanc_ = new QToolButton(contasBox);
    botSaldosBanc_->setObjectName(QStringLiteral("BotSaldosBanc"));
    botSaldosBanc_->setText(QStringLiteral("..."));
    botSaldosBanc_->setToolTip(QStringLiteral("Abertura de Tipos de Conta"));
    botSaldosBanc_->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(botSaldosBanc_);
    gb->addWidget(contasBox, 0, 0, 1, 2);
    // Row 0 holds the box of account buttons, so the fields start at row 1.
    int r = 1;
    QLineEdit *classif = addEdit(gb, r++, QStringLiteral("Conta : "), QStringLiteral("Edit_Classif"), QStringLiteral("CLASSIF"),
                                 accountBinder_, 1);
    QLineEdit *descri = addEdit(gb, r++, QString(), QStringLiteral("Edit_Saldo_Descri"), QStringLiteral("SALDO_DESCRI"),
                                accountBinder_, 15);
    QLineEdit *datAbe = addEdit(gb, r++, QStringLiteral("Abertura : "), QStringLiteral("Edit_DatAbe"), QStringLiteral("DATABE"),
                                accountBinder_, 10);
    // These three are shown through the binder but cannot be typed into. They are also kept out of
    // accountEdits_, which leaves them out of the order Enter takes.
    for (QLineEdit *e : {classif, descri, datAbe})
        e->setReadOnly(true);
    // The order of this list sets both the rows on the page and the path of Enter through
    // accountEdits_. The e-mail entry must stay fourth, because the mail link below fetches it by
    // index 3.
    const QList<std::tuple<QString, QString, QString, int>> accountFields = {
        {QStringLiteral("Gestor Conta : "), QStringLiteral("Edit_GesConta"), QStringLiteral("GESTORCONTA"), 30},
        {QStringLiteral("Cargo : "), QStringLiteral("Edit_Cargo"), QStringLiteral("CARGO"), 20},
        {QStringLiteral("Telemovel : "), QStringLiteral("Edit_Telemovel"), QStringLiteral("TELEMOVEL"), 15},
        {QStringLiteral("EMail : "), QStringLiteral("Edit_Email"), QStringLiteral("EMAIL"), 30},
        {QStringLiteral("N.I.B. : "), QStringLiteral("Edit_Nib"), QStringLiteral("NIB"), 25},
        {QStringLiteral("Swift :"), QStringLiteral("Edit_Swift"), QStringLiteral("SWIFT"), 15},
        {QStringLiteral("Saldo Inicial"), QStringLiteral("Edit_SaldoIni"), QStringLiteral("SALDO_INICIAL"), 20}};
    for (const auto &[cap, name, field, len] : accountFields)
        accountEdits_ << addEdit(gb, r++, cap, name, field, accountBinder_, len);
    // The manager's address as a mail link.
    auto *mail = new rz::shell::TMailit(this);
    mail->setObjectName(QStringLiteral("Mailit"));
    mail->setMailHint(QStringLiteral("Enviar Email"));
    mail->setMailCursor(true);
    QLineEdit *email = accountEdits_.at(3);
    // The link's row is asked of the layout instead of being counted, so it follows the e-mail
    // field if rows are added above it. As laid out here the fields start at row 4, which puts the
    // e-mail, and so the link, on row 7.
    int er = 0, ec = 0, ers = 0, ecs = 0;
    gb->getItemPosition(gb->indexOf(email), &er, &ec, &ers, &ecs);
    gb->addWidget(mail, er, 2);
    // The link has two sources for its address. This one follows what the user typed once the
    // field is left; showMail follows the dataset, since text set by code does not raise
    // editingFinished. With no current account the address becomes empty, so the link cannot keep
    // the previous account's manager.
    connect(email, &QLineEdit::editingFinished, mail, [mail, email] { mail->setMailTo(email->text().trimmed()); });
    auto showMail = [this, mail] {
        mail->setMailTo(contas_->current() >= 0 ? contas_->value(QStringLiteral("EMAIL")).toString().trimmed() : QString());
    };
    connect(contas_, &Dataset::currentChanged, mail, showMail);
    connect(contas_, &Dataset::reset, mail, showMail);
    // Balances kept by the treasury postings: shown, not edited.
    for (const auto &[cap, name, field] : {std::tuple{QStringLiteral("Plafond"), QStringLiteral("Edit_SaldoPlafond"), QStringLiteral("SALDO_PLAFOND")},
                                           std::tuple{QStringLiteral("Saldo Actual"), QStringLiteral("Edit_SaldoActual"), QStringLiteral("SALDO_ACTUAL")}})
        addEdit(gb, r++, cap, name, field, accountBinder_, 20)->setReadOnly(true);
    return pageB;
}

void BanksScreen::buildButtons(QVBoxLayout *outer)
{
    auto *buttons = new QHBoxLayout;
    // Makes one flat button, adds it to the row and returns it, so the order of the calls is the
    // order on screen. None of them takes focus: clicking "Cancelar", for instance, does not first
    // move the cursor out of the field being edited.
    auto tool = [this, buttons](const QString &name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(text);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
        return b;
    };
    // The connections below address these by index, 0 first, 1 prior, 2 next and 3 last, so the
    // order here must match them.
    nav_ << tool(QStringLiteral("BotNavigFirst"), QStringLiteral("|<")) << tool(QStringLiteral("BotNavigPrior"), QStringLiteral("<"))
         << tool(QStringLiteral("BotNavigNext"), QStringLiteral(">")) << tool(QStringLiteral("BotNavigLast"), QStringLiteral(">|"));
    connect(nav_[0], &QToolButton::clicked, this, [this] { bancos_->setCurrent(0); });
    // The lower bound keeps the target at the first row: from row 0 the result is qMax(0, -1),
    // which is 0.
    connect(nav_[1], &QToolButton::clicked, this, [this] { bancos_->setCurrent(qMax(0, bancos_->current() - 1)); });
    connect(nav_[2], &QToolButton::clicked, this, [this] { bancos_->setCurrent(bancos_->current() + 1); });
    connect(nav_[3], &QToolButton::clicked, this, [this] {
        // The remaining rows are loaded first so that rowCount() covers the whole list; otherwise
        // "last" could mean the last row loaded so far.
        bancos_->fetchAll();
        bancos_->setCurrent(bancos_->rowCount() - 1);
    });
    botInserir_ = tool(QStringLiteral("BotInserir"), QStringLiteral("Inserir"));
    botCancelar_ = tool(QStringLiteral("BotCancelar"), QStringLiteral("Cancelar"));
    botDelete_ = tool(QStringLiteral("BotDelete"), QStringLiteral("Eliminar"));
    botPrint_ = tool(QStringLiteral("BotPrint"), QStringLiteral("Imprimir"));
    for (QToolButton *b : {botInserir_, botCancelar_, botDelete_, botPrint_})
        b->setVisible(false);
    buttons->addStretch(1);
    bitTerminar_ = new QPushButton(QStringLiteral("Terminar"), this);
    bitTerminar_->setObjectName(QStringLiteral("BitTerminar"));
    bitTerminar_->setFocusPolicy(Qt::NoFocus);
    // Enter has to walk through the fields, so this button must not become the dialog's automatic
    // default, which Enter would press and close the screen.
    bitTerminar_->setAutoDefault(false);
    buttons->addWidget(bitTerminar_);
    outer->addLayout(buttons);
    connect(botInserir_, &QToolButton::clicked, this, &BanksScreen::inserir);
    connect(botCancelar_, &QToolButton::clicked, this, &BanksScreen::cancelar);
    connect(botDelete_, &QToolButton::clicked, this, &BanksScreen::eliminar);
    connect(bitTerminar_, &QPushButton::clicked, this, [this] { accept(); });
    connect(botCodPostal_, &QToolButton::clicked, this, [this] {
        rz::shell::openScreen(QLatin1String(forms::postalCodes), this);
        // The place is looked up again after the postal codes screen has been opened, as the code
        // in the field may have been added or altered there.
        showPostalCode(edit(QStringLiteral("Edit_CodPostal"))->text());
    });
    connect(botSaldosBanc_, &QToolButton::clicked, this, [this] {
        // exec() returns when the window is closed, and the account buttons are then rebuilt to
        // match the kinds as they now stand. The unique_ptr deletes the window at once; left to
        // its parent it would live as long as the bank screen, one more for each click.
        std::unique_ptr<RefTableScreen> kinds(createAccountKindsScreen(this));
        kinds->exec();
        buildAccountButtons();
    });
}

// The postal code's look-up, the order Enter takes and where it saves.
void BanksScreen::buildKeys()
{
    // Fields are fetched by object name here and below, so renaming one on its page means changing
    // the name in this method too.
    QLineEdit *cp = edit(QStringLiteral("Edit_CodPostal"));
    refOnInsertKey(cp, [this, cp] {
        // While browsing the Insert key does nothing here, so a bank that is not being edited
        // cannot have its postal code replaced.
        if (mode_ == Browsing)
            return;
        const auto row = refLookup(this, QStringLiteral("Localizar"), banktables::postalCodeLookupSql(),
                                   {{QStringLiteral("CODPOSTAL"), QStringLiteral("Cód.Postal")},
                                    {QStringLiteral("LOCALIDADE"), QStringLiteral("Localidade")},
                                    {QStringLiteral("CODIGOAREA"), QStringLiteral("Cód.Area")},
                                    {QStringLiteral("DIST_PROV_ESTADO"), QStringLiteral("Dist./Prov./Estado")},
                                    {QStringLiteral("PAIS"), QStringLiteral("País")}});
        if (row) {
            // The picked code is trimmed and cut to the field's 8 characters, and the dataset then
            // takes the field's own text, so both hold the same value.
            cp->setText(row->value(QStringLiteral("CODPOSTAL")).toString().trimmed().left(8));
            bancos_->setValue(QStringLiteral("CODPOSTAL"), cp->text());
            showPostalCode(cp->text());
            // Text set by code does not raise textEdited, so the connection made at the end of
            // this method does not notice the look-up, and the edit is marked by hand.
            markEdited();
        }
        // Runs whether or not a row was picked, since the look-up window took the focus from the
        // field.
        cp->setFocus();
    });

    // Enter walks the bank fields, then the account fields, then back to the grid.
    QList<QWidget *> order = {grid_, editCodigo_, edit(QStringLiteral("Edit_Nome")), edit(QStringLiteral("Edit_Sigla"))};
    for (const char *n : {"Edit_Agencia", "Edit_Morada1", "Edit_Morada2", "Edit_CodPostal", "Edit_Telefone1", "Edit_Telefone2",
                          "Edit_Fax", "Edit_SaldoRecon"})
        order << edit(QString::fromLatin1(n));
    for (QLineEdit *e : accountEdits_)
        order << e;
    // The list holds 19 widgets: the grid, 11 bank fields and 7 account fields. The bank's part
    // below is therefore order.mid(1, 19 - 1 - 7), the 11 entries from the code to the reconciled
    // balance. A bank field added after the account fields would fall outside it.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // Enter on the bank's last field saves the bank and goes on to its account "0"; Enter on an
    // account's last field saves it and goes back to the list. Each asks first.
    endsOnEnter(order.mid(1, order.size() - 1 - accountEdits_.size()), [this] { finishBank(); });
    // Copied one by one because a list of QLineEdit pointers does not convert to a list of QWidget
    // pointers.
    QList<QWidget *> accountOrder;
    for (QLineEdit *e : accountEdits_)
        accountOrder << e;
    endsOnEnter(accountOrder, [this] { finishAccount(); });
    // Typing marks the row being changed as edited: "Terminar" waits for its save.
    for (QWidget *w : order.mid(1))
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // textEdited is raised by the user's typing and not by setText(), so filling the
            // fields with another bank's values does not mark anything as edited.
            connect(e, &QLineEdit::textEdited, this, [this] { markEdited(); });
            e->installEventFilter(this);
        }
}

} // namespace rz::treasury
