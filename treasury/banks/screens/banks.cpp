#include "banks.h"

#include "platform/core/money.h"
#include "treasury/banks/rules/bank_tables.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/binder.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "treasury/banks/screens/bank_tables.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/mail_link.h"
#include "shell/screens/rights_ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace rz::treasury {

using namespace rz::tables;

namespace {
// Amounts as typed, in the program's format ("1.234,50", "1234,50"; empty is 0).
bool amount(const QString &text, double *v)
{
    bool ok = false;
    *v = parseValor(text, &ok);
    return ok;
}

QString deleteQuestion()
{
    return QCoreApplication::translate("RefTable", "Eliminação !!! Confirma ?");
}
} // namespace

TFACF1011::TFACF1011(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QStringLiteral("TFACF1011"));
    setWindowTitle(QStringLiteral("Ficheiro de Bancos"));
    // The balances belong to the treasury postings: the screen writes only what it edits.
    bancos_ = banktables::banksDataset(this);
    contas_ = banktables::editableAccountsDataset(this);
    buildUi();
}

QLineEdit *TFACF1011::edit(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

QLineEdit *TFACF1011::addEdit(QGridLayout *g, int row, const QString &label, const QString &name, const QString &field,
                              rz::ui::Binder *binder, int maxLength)
{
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

void TFACF1011::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    bankBinder_ = new rz::ui::Binder(bancos_, this);
    accountBinder_ = new rz::ui::Binder(contas_, this);

    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Cód. Banco : "), this));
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
    auto *pageA = new QWidget;
    auto *ga = new QGridLayout(pageA);
    int r = 0;
    addEdit(ga, r++, QStringLiteral("Agência : "), QStringLiteral("Edit_Agencia"), QStringLiteral("AGENCIA"), bankBinder_, 30);
    addEdit(ga, r++, QStringLiteral("Morada 1 : "), QStringLiteral("Edit_Morada1"), QStringLiteral("MORADA1"), bankBinder_, 30);
    addEdit(ga, r++, QStringLiteral("Morada 2 : "), QStringLiteral("Edit_Morada2"), QStringLiteral("MORADA2"), bankBinder_, 30);
    QLineEdit *cp = addEdit(ga, r, QStringLiteral("Código Postal : "), QStringLiteral("Edit_CodPostal"), QStringLiteral("CODPOSTAL"),
                            bankBinder_, 8);
    cp->setToolTip(QStringLiteral("Tecla <Insert> - Procura Numérica, <Ctrl-Insert> - Procura Alfabética"));
    botCodPostal_ = new QToolButton(this);
    botCodPostal_->setObjectName(QStringLiteral("BotCodPostal"));
    botCodPostal_->setText(QStringLiteral("..."));
    botCodPostal_->setToolTip(QStringLiteral("Abertura Códigos Postais"));
    botCodPostal_->setFocusPolicy(Qt::NoFocus);
    ga->addWidget(botCodPostal_, r++, 2);
    for (const QString &cap : {QStringLiteral("Localidade : "), QStringLiteral("Distrito : "), QStringLiteral("Área : "),
                               QStringLiteral("País : ")}) {
        ga->addWidget(new QLabel(cap, this), r, 0);
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label_CP%1").arg(postalLabels_.size()));
        ga->addWidget(l, r++, 1, 1, 2);
        postalLabels_ << l;
    }
    addEdit(ga, r++, QStringLiteral("Telefone : "), QStringLiteral("Edit_Telefone1"), QStringLiteral("TELEFONE1"), bankBinder_, 20);
    addEdit(ga, r++, QString(), QStringLiteral("Edit_Telefone2"), QStringLiteral("TELEFONE2"), bankBinder_, 20);
    addEdit(ga, r++, QStringLiteral("Fax : "), QStringLiteral("Edit_Fax"), QStringLiteral("FAX"), bankBinder_, 20);
    addEdit(ga, r++, QStringLiteral("Saldo Reconciliado : "), QStringLiteral("Edit_SaldoRecon"), QStringLiteral("SALDO_RECON"),
            bankBinder_, 20);
    tb_->addTab(pageA, QStringLiteral("&A - Identificação "));

    auto *pageB = new QWidget;
    auto *gb = new QGridLayout(pageB);
    auto *contasBox = new QGroupBox(QStringLiteral("C o n t a s"), pageB);
    auto *cl = new QHBoxLayout(contasBox);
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
    r = 1;
    QLineEdit *classif = addEdit(gb, r++, QStringLiteral("Conta : "), QStringLiteral("Edit_Classif"), QStringLiteral("CLASSIF"),
                                 accountBinder_, 1);
    QLineEdit *descri = addEdit(gb, r++, QString(), QStringLiteral("Edit_Saldo_Descri"), QStringLiteral("SALDO_DESCRI"),
                                accountBinder_, 15);
    QLineEdit *datAbe = addEdit(gb, r++, QStringLiteral("Abertura : "), QStringLiteral("Edit_DatAbe"), QStringLiteral("DATABE"),
                                accountBinder_, 10);
    for (QLineEdit *e : {classif, descri, datAbe})
        e->setReadOnly(true);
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
    int er = 0, ec = 0, ers = 0, ecs = 0;
    gb->getItemPosition(gb->indexOf(email), &er, &ec, &ers, &ecs);
    gb->addWidget(mail, er, 2);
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
    tb_->addTab(pageB, QStringLiteral("&B -  Contas e Plafonds"));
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
    connect(bancos_, &Dataset::currentChanged, this, [this, mb](int row) {
        if (row >= 0 && grid_->currentIndex().row() != row)
            grid_->setCurrentIndex(mb->index(row, 0));
        if (mode_ == Browsing)
            showBank();
    });
    outer->addWidget(grid_, 1);

    auto *buttons = new QHBoxLayout;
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
    nav_ << tool(QStringLiteral("BotNavigFirst"), QStringLiteral("|<")) << tool(QStringLiteral("BotNavigPrior"), QStringLiteral("<"))
         << tool(QStringLiteral("BotNavigNext"), QStringLiteral(">")) << tool(QStringLiteral("BotNavigLast"), QStringLiteral(">|"));
    connect(nav_[0], &QToolButton::clicked, this, [this] { bancos_->setCurrent(0); });
    connect(nav_[1], &QToolButton::clicked, this, [this] { bancos_->setCurrent(qMax(0, bancos_->current() - 1)); });
    connect(nav_[2], &QToolButton::clicked, this, [this] { bancos_->setCurrent(bancos_->current() + 1); });
    connect(nav_[3], &QToolButton::clicked, this, [this] {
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
    bitTerminar_->setAutoDefault(false);
    buttons->addWidget(bitTerminar_);
    outer->addLayout(buttons);
    connect(botInserir_, &QToolButton::clicked, this, &TFACF1011::inserir);
    connect(botCancelar_, &QToolButton::clicked, this, &TFACF1011::cancelar);
    connect(botDelete_, &QToolButton::clicked, this, &TFACF1011::eliminar);
    connect(bitTerminar_, &QPushButton::clicked, this, [this] { accept(); });
    connect(botCodPostal_, &QToolButton::clicked, this, [this] {
        rz::shell::openScreen(QStringLiteral("TFACF1007"), this);
        showPostalCode(edit(QStringLiteral("Edit_CodPostal"))->text());
    });
    connect(botSaldosBanc_, &QToolButton::clicked, this, [this] {
        std::unique_ptr<RefTableScreen> kinds(createTFACF1011A(this));
        kinds->exec();
        buildAccountButtons();
    });
    refOnInsertKey(cp, [this, cp] {
        if (mode_ == Browsing)
            return;
        const auto row = refLookup(this, QStringLiteral("Localizar"), banktables::postalCodeLookupSql(),
                                   {{QStringLiteral("CODPOSTAL"), QStringLiteral("Cód.Postal")},
                                    {QStringLiteral("LOCALIDADE"), QStringLiteral("Localidade")},
                                    {QStringLiteral("CODIGOAREA"), QStringLiteral("Cód.Area")},
                                    {QStringLiteral("DIST_PROV_ESTADO"), QStringLiteral("Dist./Prov./Estado")},
                                    {QStringLiteral("PAIS"), QStringLiteral("País")}});
        if (row) {
            cp->setText(row->value(QStringLiteral("CODPOSTAL")).toString().trimmed().left(8));
            bancos_->setValue(QStringLiteral("CODPOSTAL"), cp->text());
            showPostalCode(cp->text());
        }
        cp->setFocus();
    });

    // Enter walks the bank fields, then the account fields, then back to the grid.
    QList<QWidget *> order = {grid_, editCodigo_, nome, sigla};
    for (const char *n : {"Edit_Agencia", "Edit_Morada1", "Edit_Morada2", "Edit_CodPostal", "Edit_Telefone1", "Edit_Telefone2",
                          "Edit_Fax", "Edit_SaldoRecon"})
        order << edit(QString::fromLatin1(n));
    for (QLineEdit *e : accountEdits_)
        order << e;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    setAccountFieldsEnabled(false);
    resize(900, 720);
}

void TFACF1011::readGrants()
{
    grant_ = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Bancos"));
    rights::DisableAcessosBotoes(grant_, botInserir_, botCancelar_, botDelete_, botPrint_);
    botCodPostal_->setVisible(refMayOpen(QStringLiteral("Codigos Postais")));
}

void TFACF1011::buildAccountButtons()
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

void TFACF1011::updateAccountButtons()
{
    // A bank shown or changed, or a new one whose code is accepted (its first save comes first).
    const bool on = mode_ == Inserting ? codeAccepted_ : bancos_->isOpen() && bancos_->current() >= 0;
    for (QToolButton *b : accountButtons_)
        b->setEnabled(on);
}

void TFACF1011::openDatasets()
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

void TFACF1011::enableEvents()
{
    auto required = [this](const char *name) {
        QLineEdit *e = edit(QString::fromLatin1(name));
        addFieldCheck(e, [this, e] {
            if (mode_ == Browsing || cancel_ || failedNow_ || !e->text().trimmed().isEmpty())
                return QString();
            rz::ui::Messages::beep();
            failedNow_ = true;
            QTimer::singleShot(0, this, [this, e] {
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
            QTimer::singleShot(0, editCodigo_, qOverload<>(&QWidget::setFocus));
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
        QTimer::singleShot(0, this, [this] {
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
        const bool recon = QByteArray(n) == "Edit_SaldoRecon";
        addFieldCheck(e, [this, e, recon]() -> QString {
            if (mode_ == Browsing || cancel_ || failedNow_)
                return {};
            double v = 0;
            if (!amount(e->text(), &v))
                return QStringLiteral("Valor Inválido ... <Enter>");
            if (recon && !saving_)
                QTimer::singleShot(0, this, [this] {
                    if (mode_ == Browsing)
                        return;
                    tb_->setCurrentIndex(1);
                    tb_->setFocus();
                });
            return {};
        });
    }
    rz::ui::Screen::enableEvents();
}

bool TFACF1011::canClose()
{
    // Closing writes the pending bank: it is checked first as entering the grid checks it, so
    // that an incomplete or refused bank keeps the screen open on its field instead of being
    // dropped without a word. A new bank without its code has nothing to write.
    if (mode_ == Browsing || (mode_ == Inserting && !codeAccepted_))
        return true;
    return save();
}

void TFACF1011::closeDatasets()
{
    // Pending bank changes are written when the row is complete; account details with them.
    if (mode_ != Browsing) {
        bankBinder_->store();
        accountBinder_->store();
        const bool complete = bancos_->current() >= 0 && !bancos_->value(QStringLiteral("CODIGO")).isNull()
            && !bancos_->value(QStringLiteral("NOME")).toString().trimmed().isEmpty()
            && !bancos_->value(QStringLiteral("SIGLA")).toString().trimmed().isEmpty();
        if (complete) {
            double v = 0;
            if (amount(bancos_->value(QStringLiteral("SALDO_RECON")).toString(), &v))
                bancos_->setValue(QStringLiteral("SALDO_RECON"), v);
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

void TFACF1011::setAccountFieldsEnabled(bool on)
{
    for (QLineEdit *e : accountEdits_)
        e->setEnabled(on);
}

void TFACF1011::openAccounts(const QString &kind)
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

void TFACF1011::ensureAccount(const QString &kind)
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

void TFACF1011::showBank()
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

void TFACF1011::showPostalCode(const QString &code)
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

void TFACF1011::selectAccount(int kind)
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
    setAccountFieldsEnabled(true);
    tb_->setCurrentIndex(1);
    edit(QStringLiteral("Edit_GesConta"))->setFocus();
}

bool TFACF1011::accountsReady()
{
    accountBinder_->store();
    if (!contas_->isOpen() || !contas_->updatesPending())
        return true;
    for (int r = 0; r < contas_->rowCount(); ++r) {
        double v = 0;
        if (contas_->rowState(r) != Dataset::RowState::Unchanged
            && !amount(contas_->value(r, QStringLiteral("SALDO_INICIAL")).toString(), &v)) {
            rz::ui::Messages::fieldError(this, QStringLiteral("Valor Inválido ... <Enter>"));
            edit(QStringLiteral("Edit_SaldoIni"))->setFocus();
            return false;
        }
        if (contas_->rowState(r) != Dataset::RowState::Unchanged)
            contas_->setValue(r, QStringLiteral("SALDO_INICIAL"), v);
    }
    return true;
}

bool TFACF1011::writeAccounts()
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

void TFACF1011::inserir()
{
    if (mode_ != Browsing || !bancos_->isOpen())
        return;
    mode_ = Inserting;
    cancel_ = false;
    codeAccepted_ = false;
    currentBank_ = QVariant();
    bancos_->append();
    contas_->close();
    updateAccountButtons();
    editCodigo_->setEnabled(true);
    editCodigo_->clear();
    tb_->setCurrentIndex(0);
    editCodigo_->setFocus();
}

void TFACF1011::cancelar()
{
    cancel_ = true;
    mode_ = Browsing;
    codeAccepted_ = false;
    bancos_->cancelUpdates();
    contas_->cancelUpdates();
    editCodigo_->setEnabled(false);
    setAccountFieldsEnabled(false);
    showBank();
    grid_->setFocus();
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && mode_ == Browsing)
            grid_->setFocus();
    });
}

void TFACF1011::eliminar()
{
    if (mode_ != Browsing || bancos_->current() < 0)
        return;
    if (!rz::ui::Messages::ask(this, deleteQuestion()))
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

void TFACF1011::eliminarConta()
{
    setAccountFieldsEnabled(false);
    if (contas_->current() < 0 || !currentBank_.isValid())
        return;
    if (rz::ui::Messages::ask(this, deleteQuestion())) {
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

void TFACF1011::setEditingControls(bool editing)
{
    setAccountFieldsEnabled(editing);
    for (QToolButton *b : nav_)
        b->setEnabled(!editing);
    botInserir_->setEnabled(!editing);
    botDelete_->setEnabled(!editing);
    bitTerminar_->setEnabled(!editing);
}

void TFACF1011::gridLeft(Qt::FocusReason reason)
{
    setEditingControls(true);
    if (mode_ != Browsing)
        return;
    if (bancos_->current() < 0) {
        setEditingControls(false);
        return;
    }
    startChange();
    editFrom(edit(QStringLiteral("Edit_Nome")), reason);
}

void TFACF1011::startChange()
{
    setEditingControls(true);
    editCodigo_->setEnabled(false);
    currentBank_ = bancos_->value(QStringLiteral("CODIGO"));
    mode_ = Changing;
    cancel_ = false;
    updateAccountButtons();
}

void TFACF1011::gridEntered()
{
    if (failedNow_)
        return;
    if (mode_ == Browsing) {
        cancel_ = false;
        for (QToolButton *b : nav_)
            b->setEnabled(true);
        botInserir_->setEnabled(true);
        botDelete_->setEnabled(true);
        bitTerminar_->setEnabled(true);
        setAccountFieldsEnabled(false);
        return;
    }
    save();
}

bool TFACF1011::save()
{
    if (mode_ == Browsing)
        return true;
    saving_ = true;
    struct Done {
        bool &b;
        ~Done() { b = false; }
    } done{saving_};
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
    double recon = 0;
    amount(bancos_->value(QStringLiteral("SALDO_RECON")).toString(), &recon);
    bancos_->setValue(QStringLiteral("SALDO_RECON"), recon);   // empty is 0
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
    editCodigo_->setEnabled(false);
    setAccountFieldsEnabled(false);
    bancos_->close();
    bancos_->open();
    bancos_->locate({QStringLiteral("CODIGO")}, {keep});
    showBank();
    for (QToolButton *b : nav_)
        b->setEnabled(true);
    botInserir_->setEnabled(true);
    botDelete_->setEnabled(true);
    bitTerminar_->setEnabled(true);
    return true;
}

bool TFACF1011::eventFilter(QObject *o, QEvent *e)
{
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && o == grid_ && fieldChecksEnabled()) {
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (e->type() == QEvent::FocusIn)
                gridEntered();
            else
                gridLeft(reason);
        }
    }
    if (e->type() == QEvent::KeyPress && o == gridContas_ && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        eliminarConta();
        return true;
    }
    return rz::ui::Screen::eventFilter(o, e);
}

void TFACF1011::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && QApplication::focusWidget() == grid_) {
        e->accept();
        focusNextChild();
        return;
    }
    rz::ui::Screen::keyPressEvent(e);
}

rz::ui::Screen *createTFACF1011(QWidget *parent)
{
    return new TFACF1011(parent);
}

} // namespace rz::treasury
