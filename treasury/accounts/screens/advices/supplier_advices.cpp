/*
 * Runs the payment of a supplier's open documents, from the header fields to the written advice.
 * Leaving the number field reserves the number in the database; the payments themselves stay in
 * memory in liq_ until finishAdvice() has Advices::close() write them. mode_ goes from Idle to
 * Header once the number is reserved and to Paying with the first document picked. A nonzero
 * avisopag_ is a reservation that must be released if the advice is dropped. Every way out that
 * succeeds ends in resetForNext(), which starts the next advice.
 */
#include "supplier_advices.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/screens/party_search.h"
#include "common/accounts/screens/ageing_panel.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "common/tables/rules/reference_tables.h"
#include "treasury/accounts/rules/advices/advices.h"
#include "treasury/accounts/rules/advices/irs.h"
#include "treasury/accounts/rules/receipts/receipts.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/accounts/rules/settlement/line_entry.h"
#include "treasury/accounts/rules/registers/registers.h"
#include "treasury/accounts/screens/advices/advice_irs.h"
#include "treasury/accounts/screens/advices/advice_observations.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

namespace {

// A header or amount field, never squeezed below what it shows.
QLineEdit *fixedField(QWidget *parent, const char *name, int width)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFixedWidth(width);
    return e;
}

QLabel *textLabel(QWidget *parent, const QString &text)
{
    return new QLabel(text, parent);
}

// When dialogAnswer is set it receives the dialog in place of the modal exec(). In both cases the
// caller reads the dialog's values after this returns, however the dialog was ended.
void runDialog(QDialog &d)
{
    if (SupplierAdvicesScreen::dialogAnswer)
        SupplierAdvicesScreen::dialogAnswer(d);
    else
        d.exec();
}

} // namespace

// The policy given to liq_ here only lets the member exist; openDatasets() replaces it with the
// one for the year's parameters. addLookupsAndChecks() comes last because it attaches to widgets
// that the build methods create.
SupplierAdvicesScreen::SupplierAdvicesScreen(QWidget *parent) : ui::Screen(parent), liq_(SettlementPolicy::supplier(0))
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    buildHeader(v);
    buildDocuments(v);
    buildAmounts(v);
    buildButtons(v);
    addLookupsAndChecks();
    resize(980, 640);
}

void SupplierAdvicesScreen::buildHeader(QVBoxLayout *v)
{
    auto *g = new QGridLayout;
    // Fields are created in the order they are filled in, and Qt's default tab order follows
    // creation.
    date_ = fixedField(this, "Edit_DatAviso", 110);
    number_ = fixedField(this, "Edit_AvisoPag", 110);
    supplier_ = fixedField(this, "Edit_FrnNro", 110);
    tipdoc_ = fixedField(this, "Edit_TipDoc", 70);
    tipdoc_->setToolTip(tr("Tecla <Ins> Procurar Tabela"));
    docliq_ = fixedField(this, "Edit_DocLiq", 130);
    datdocliq_ = fixedField(this, "Edit_DatDocLiq", 110);
    datvencliq_ = fixedField(this, "Edit_DatVencLiq", 110);
    bank_ = fixedField(this, "Edit_BncNro", 70);
    supplierName_ = textLabel(this, QString());
    typeName_ = textLabel(this, QString());
    bankName_ = textLabel(this, QString());
    g->addWidget(textLabel(this, tr("Data : ")), 0, 0);
    g->addWidget(date_, 0, 1);
    g->addWidget(textLabel(this, tr("Aviso Pag. Nº : ")), 0, 2);
    g->addWidget(number_, 0, 3);
    g->addWidget(textLabel(this, tr("Forn. Nrº : ")), 1, 0);
    g->addWidget(supplier_, 1, 1);
    g->addWidget(supplierName_, 1, 2, 1, 4);
    g->addWidget(textLabel(this, tr("Doc.Liquid. : ")), 2, 0);
    g->addWidget(tipdoc_, 2, 1);
    g->addWidget(typeName_, 2, 2);
    g->addWidget(textLabel(this, tr("Nº Doc. : ")), 2, 3);
    g->addWidget(docliq_, 2, 4);
    g->addWidget(textLabel(this, tr("Dat.Emis. : ")), 3, 0);
    g->addWidget(datdocliq_, 3, 1);
    g->addWidget(textLabel(this, tr("Data Venc. : ")), 3, 2);
    g->addWidget(datvencliq_, 3, 3);
    g->addWidget(textLabel(this, tr("Banco Nrº : ")), 4, 0);
    g->addWidget(bank_, 4, 1);
    g->addWidget(bankName_, 4, 2, 1, 3);
    g->setColumnStretch(5, 1);
    // The documents below the header fields across the whole width, the ageing panel (with its
    // chart) under them: every column of the documents stays in sight on an office monitor.
    v->addLayout(g);
}

// Builds the list of open documents and the ageing panel. The model's eight columns are the ones
// loadDocuments() fills and setLanguage() names.
void SupplierAdvicesScreen::buildDocuments(QVBoxLayout *v)
{
    auto *top = new QHBoxLayout;
    panel_ = new rz::accounts::PainelIdades(this);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new QStandardItemModel(0, 8, this);
    grid_->setModel(model_);
    grid_->installEventFilter(this);
    // "Efectuar Pagamento" (Insert, or the list's pop-up menu) pays the current document.
    ui::addPopupMenu(grid_, {{tr("Efectuar Pagamento"), [this] { pickDocument(grid_->currentIndex().row()); }, QKeySequence(Qt::Key_Insert)}});
    // The double click passes the row under the pointer, the menu action the current row, which is
    // -1 when there is none; pickDocument() refuses a row outside the list.
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { pickDocument(i.row()); });
    top->addWidget(grid_, 1);
    v->addLayout(top, 1);
    auto *panelRow = new QHBoxLayout;   // the panel as wide as its amounts and chart
    panelRow->addWidget(panel_);
    panelRow->addStretch();
    v->addLayout(panelRow);
}

void SupplierAdvicesScreen::buildAmounts(QVBoxLayout *v)
{
    auto *bottom = new QHBoxLayout;
    amounts_ = new QGroupBox(this);
    auto *ag = new QGridLayout(amounts_);
    // Created as children of the screen, but the group's layout moves them into amounts_, so
    // enabling or disabling the group covers both fields at once.
    valdoc_ = fixedField(this, "Edit_ValDoc", 120);
    valdesc_ = fixedField(this, "Edit_ValDesc", 120);
    invalidDiscount_ = textLabel(this, tr("Descto.Inválido!"));
    invalidDiscount_->setObjectName(QStringLiteral("LabelDescInvalido"));
    invalidDiscount_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    invalidDiscount_->hide();
    ag->addWidget(textLabel(this, tr("Val.Documento")), 0, 0);
    ag->addWidget(valdoc_, 1, 0);
    ag->addWidget(textLabel(this, tr("Val.Desconto")), 0, 1);
    ag->addWidget(valdesc_, 1, 1);
    ag->addWidget(invalidDiscount_, 1, 2);
    // Opened by pickDocument() and shut again when the line is applied or cancelled, so amounts
    // can be typed only for a picked document.
    amounts_->setEnabled(false);
    bottom->addWidget(amounts_);
    auto *tg = new QGridLayout;
    totDocs_ = textLabel(this, QStringLiteral("0,00"));
    totDesc_ = textLabel(this, QStringLiteral("0,00"));
    total_ = textLabel(this, QStringLiteral("0,00"));
    total_->setObjectName(QStringLiteral("LabelValLiquidado"));
    for (QLabel *l : {totDocs_, totDesc_, total_})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tg->addWidget(textLabel(this, tr("Tot. Documts")), 0, 0);
    tg->addWidget(totDocs_, 1, 0);
    tg->addWidget(textLabel(this, tr("Tot. Desctos.")), 0, 1);
    tg->addWidget(totDesc_, 1, 1);
    tg->addWidget(textLabel(this, tr("Valor Liquidado")), 0, 2);
    tg->addWidget(total_, 1, 2);
    bottom->addLayout(tg);
    v->addLayout(bottom);
}

void SupplierAdvicesScreen::buildButtons(QVBoxLayout *v)
{
    auto *b = new QHBoxLayout;
    auto button = [this, b](const QString &text, const char *name, const QString &hint) {
        auto *p = new QPushButton(text, this);
        p->setObjectName(QLatin1String(name));
        p->setToolTip(hint);
        // Buttons in a dialog are auto-default, and Enter typed in a field could press one of
        // them.
        p->setAutoDefault(false);
        b->addWidget(p);
        return p;
    };
    types_ = button(tr("Doc.Liq."), "BotLiquidacao", tr("Documentos Liquidação"));
    b->addStretch();
    annul_ = button(tr("Anular"), "BotDelete", tr("Anular Pagamento"));
    close_ = button(tr("Fechar"), "BotNovoAviso", tr("Fechar Pagamento"));
    cancel_ = button(tr("Cancelar"), "BotCancelar", tr("Cancelar Pagamento"));
    end_ = button(tr("Terminar"), "BotTerminar", tr("Terminar"));
    v->addLayout(b);
    // These buttons abandon work, so a field with a wrong value should not hold the user back.
    // Closing is not in the list: it needs the field just left to be checked.
    for (QWidget *w : {static_cast<QWidget *>(cancel_), static_cast<QWidget *>(end_), static_cast<QWidget *>(annul_)})
        skipChecksOnFocus(w);
    connect(annul_, &QPushButton::clicked, this, &SupplierAdvicesScreen::annulAdvice);
    connect(close_, &QPushButton::clicked, this, &SupplierAdvicesScreen::closeAdvice);
    connect(cancel_, &QPushButton::clicked, this, &SupplierAdvicesScreen::cancel);
    connect(end_, &QPushButton::clicked, this, &QDialog::reject);
    connect(types_, &QPushButton::clicked, this, [this] { shell::openScreen(QLatin1String(forms::supplierSettlementTypes), this); });
}

void SupplierAdvicesScreen::addLookupsAndChecks()
{
    // eventFilter() needs these two: the date to start an advice when it gets the focus, the
    // discount to take Enter.
    date_->installEventFilter(this);
    valdesc_->installEventFilter(this);
    // "Próximo Cheque" (the pop-up menu of "Nº Doc."): the last number typed in it during this run,
    // as it was typed.
    ui::addPopupMenu(docliq_, {{tr("Próximo Cheque"), [this] { docliq_->setText(lastDocNumber_); }, {}, QStringLiteral("PrximoCheque1")}});

    // Lookups (Insert, or the field's pop-up menu): the chosen code goes into the field; all but
    // "Procura Simples" then run its check.
    auto lookup = [this](QLineEdit *field, const QString &caption, const char *name, const QString &title, const QString &sql,
                         const QList<tables::RefLookupColumn> &columns, bool check) {
        // Title, statement and columns are copied into the action, which runs long after this
        // method has ended. A disabled field is left alone, so the shortcut cannot change a value
        // locked at this stage of the advice.
        ui::addSearches(field, {{caption, [this, field, title, sql, columns, check] {
                                     if (!field->isEnabled())
                                         return;
                                     std::optional<QVariantMap> row;
                                     try {
                                         row = tables::refLookup(this, title, sql, columns);
                                     } catch (const db::DbError &e) {
                                         ui::Messages::error(this, e.message);
                                         return;
                                     }
                                     // Nothing was chosen: the field keeps its text and no check
                                     // runs.
                                     if (!row)
                                         return;
                                     // Any statement given to this lookup must return its code in
                                     // a column named CODIGO.
                                     field->setText(row->value(QStringLiteral("CODIGO")).toString().trimmed());
                                     // Focus comes before the check because a check may move the
                                     // focus on, and that move has to be the last one.
                                     field->setFocus();
                                     if (check)
                                         checkField(field);
                                 },
                                 {}, QLatin1String(name)}});
    };
    // The supplier's searches: by name it shows the telephone and runs the check at once; by
    // number the check runs when the field is left.
    tables::NumberFieldPolicy suppliers = commercial::partyNumberPolicy(commercial::PartyKind::Supplier);
    // The statement and columns are replaced before attach, which takes the policy by move. The
    // statement has to supply both NOME and TELEFONE.
    suppliers.alphabetical.sql = suppliersByNameLookupSql();
    suppliers.alphabetical.columns = {{QStringLiteral("NOME"), tr("Nome do Fornecedor")}, {QStringLiteral("TELEFONE"), tr("Telefone")}};
    tables::PartyNumberField::attach(supplier_, std::move(suppliers), [this](tables::PartyNumberField::Search how, int) {
        if (how == tables::PartyNumberField::Search::Alphabetical)
            checkField(supplier_);
    });
    lookup(tipdoc_, tr("Seleccionar Tipo de Documento"), "SeleccionarTipo", tr("Localizar"),
           tables::reftables::settlementTypeLookupSql(true),
           {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("CNTDESCRI"), tr("Descrição")}}, true);
    lookup(bank_, tr("Procurar"), "ProcurarBanco", tr("Localizar"), tables::reftables::bankLookupSql(),
           {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("NOME"), tr("Nome do Banco")}}, true);
    addFieldCheck(date_, [this] { return checkDate(); });
    addFieldCheck(number_, [this] { return checkNumber(); });
    addFieldCheck(supplier_, [this] { return checkSupplier(); });
    addFieldCheck(tipdoc_, [this] { return checkType(); });
    addFieldCheck(docliq_, [this]() -> QString {
        if (const QString refused = CustomerReceipts::checkDocumentNumber(docliq_->text()); !refused.isEmpty())
            return refused;
        // Reached only when the number was accepted, so a refused one is never offered as the next
        // cheque.
        lastDocNumber_ = docliq_->text();
        return {};
    });
    addFieldCheck(datdocliq_, [this]() -> QString {
        const QDate d = parseData(datdocliq_->text());
        if (!d.isValid() || !dateInRange(d))
            return dateRangeMessage();
        // The due date follows the issue date each time this check passes, overwriting what was
        // there; a different due date has to be typed afterwards.
        datvencliq_->setText(datdocliq_->text());
        return {};
    });
    addFieldCheck(datvencliq_, [this]() -> QString {
        const QDate d = parseData(datvencliq_->text());
        if (!d.isValid() || !dateInRange(d))
            return dateRangeMessage();
        return {};
    });
    addFieldCheck(bank_, [this] { return checkBank(); });
    // Leaving the discount applies the line. The check itself always accepts, since applyLine()
    // shows its own messages and places the focus; with no document picked it does nothing.
    addFieldCheck(valdesc_, [this]() -> QString {
        applyLine();
        return {};
    });
}

SupplierAdvicesScreen::~SupplierAdvicesScreen() = default;

void SupplierAdvicesScreen::setLanguage()
{
    setWindowTitle(tr("Pagamentos a Fornecedores"));
    model_->setHorizontalHeaderLabels({tr("TD"), tr("Doc.Nº"), tr("Dat.Emi."), tr("Dat.Venc."), tr("Dias"), tr("Valor"), tr("Saldo Doc."),
                                       tr("Saldo C/C")});
    // The new headings may need more room than the columns have.
    ui::fitColumns(grid_);
}

void SupplierAdvicesScreen::readGrants()
{
    rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Pagamentos"));
    types_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Tipos de Pagamentos")).acederNotN);
}

// Reads the year's parameters before anything else is allowed. A database error or refused
// parameters set refused_, and the screen closes without starting an advice.
void SupplierAdvicesScreen::openDatasets()
{
    try {
        params_ = Advices::readParameters(db::club(), session::AnoTrabalho);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        refused_ = true;
    }
    if (!refused_ && !params_.ok()) {
        ui::Messages::fieldError(this, params_.message);
        refused_ = true;
    }
    if (refused_) {
        // The rejection waits for the event loop, so the screen is not closed from inside its own
        // opening.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    // Must come before resetForNext(), which begins the first advice on liq_.
    liq_ = Liquidacao(Advices::policy(params_));
    resetForNext();
}

// Gives back the reserved number of an unfinished advice. Annulling, cancelling and closing an
// empty advice call it too, and a second call does nothing because avisopag_ is then 0.
void SupplierAdvicesScreen::closeDatasets()
{
    // An advice not closed is dropped: nothing of it was written but its reserved number.
    if (avisopag_ != 0) {
        try {
            SettlementNumbering(db::club(), NumberSeries::Advices).release(avisopag_);
        } catch (const db::DbError &) {
        }
        // Cleared even if the release failed, so the same number is not released again later.
        avisopag_ = 0;
    }
}

// Focus on the date starts an advice only while the screen is idle and holds no reserved number;
// returning to the date in the middle of an advice must not wipe it.
bool SupplierAdvicesScreen::eventFilter(QObject *o, QEvent *e)
{
    if (o == date_ && e->type() == QEvent::FocusIn && mode_ == Mode::Idle && avisopag_ == 0 && date_->isEnabled())
        startAdvice();
    if (o == valdesc_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            applyLine();   // the line is applied here; the focus goes where the outcome says
            // The key is consumed, so no further handling of Enter can move the focus away from
            // where applyLine() put it.
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

// Empties the settlement, the list and the panel and proposes a number. It can run several times
// before an advice really begins, as it reserves nothing; the header fields other than the number
// are left to clearFields().
void SupplierAdvicesScreen::startAdvice()
{
    mode_ = Mode::Idle;
    liq_.begin();
    docs_.clear();
    picked_ = -1;
    model_->removeRows(0, model_->rowCount());
    ui::fitColumns(grid_);
    panel_->clear();
    annul_->setEnabled(false);
    close_->setEnabled(false);
    cancel_->setEnabled(false);
    end_->setEnabled(true);
    showTotals();
    try {
        // Only a proposal: the number belongs to this advice once checkNumber() has reserved it.
        number_->setText(QString::number(SettlementNumbering(db::club(), NumberSeries::Advices).propose(session::AnoTrabalho.toInt())));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Accepts the issue date and moves on to the number. datemi_ is used later for the date order of
// the numbers, for the discounts and in the advice header.
QString SupplierAdvicesScreen::checkDate()
{
    const QDate d = parseData(date_->text());
    if (!d.isValid() || !dateInRange(d))
        return dateRangeMessage();
    datemi_ = d;
    // Off once an advice is under way; startAdvice() turns it on again.
    end_->setEnabled(false);
    number_->setEnabled(true);
    number_->setFocus();
    return {};
}

// Checks the typed number and reserves it. After that the mode is Header and the field is
// disabled, so a later call accepts without reserving a second time.
QString SupplierAdvicesScreen::checkNumber()
{
    if (mode_ != Mode::Idle || !number_->isEnabled())
        return {};
    SettlementNumbering numbering(db::club(), NumberSeries::Advices);
    const int year = session::AnoTrabalho.toInt();
    try {
        const QString m = numbering.check(number_->text(), datemi_, year);
        if (!m.isEmpty()) {
            bool isNumber = false;
            const int typed = number_->text().trimmed().toInt(&isNumber);
            // Separates the reasons for a refusal. A typed 0, or a number already taken, is
            // replaced with a new proposal. A free number that is refused stays, and the focus
            // goes to the date. A text that is not a number is left as typed with the message
            // alone.
            const bool exists = isNumber && (typed <= 0 || adviceNumberTaken(db::club(), typed));
            if (exists)
                number_->setText(QString::number(numbering.propose(year)));
            else if (isNumber)
                date_->setFocus();   // out of the date order of the year's advices
            return m;
        }
        const int n = number_->text().trimmed().toInt();
        // The reservation can still refuse a number that passed the check, and then a new one is
        // proposed. avisopag_ is set only after it succeeds, so closeDatasets() never releases a
        // number this advice does not hold.
        numbering.reserve(n, datemi_, year);
        avisopag_ = n;
    } catch (const SettlementError &e) {
        number_->setText(QString::number(numbering.propose(year)));
        return e.message;
    } catch (const db::DbError &e) {
        return e.message;
    }
    mode_ = Mode::Header;
    // Date and number are now tied to the reservation and stay locked until resetForNext(). From
    // here there is something to cancel.
    date_->setEnabled(false);
    number_->setEnabled(false);
    cancel_->setEnabled(true);
    supplier_->setEnabled(true);
    supplier_->setFocus();
    return {};
}

// Loads the supplier, its open documents and its ageing. While the screen is idle no number is
// held, so the field is accepted unread.
QString SupplierAdvicesScreen::checkSupplier()
{
    if (mode_ == Mode::Idle)
        return {};
    bool ok = false;
    const int code = supplier_->text().trimmed().toInt(&ok);
    if (!ok || code <= 0)
        return tr("Fornecedor Inexistente ... ");
    // An advice pays one supplier. Once it holds a payment, another code is refused and the former
    // one is put back in the field.
    if (!liq_.empty() && supplierInfo_ && supplierInfo_->codigo != code) {
        supplier_->setText(QString::number(supplierInfo_->codigo));
        return tr("Este Pagamento já tem documentos de outro Fornecedor ...");
    }
    try {
        supplierInfo_ = readSupplier(db::club(), code);
        if (!supplierInfo_) {
            supplierName_->clear();
            return tr("Fornecedor Inexistente ... ");
        }
        // Read only while nothing is paid; afterwards the list already held is kept, with the
        // payments of this advice taken into account.
        if (liq_.empty())
            docs_ = readOpenDocuments(db::club(), liq_.policy(), code);
        if (docs_.isEmpty()) {
            // Dropped so that a supplier with nothing to pay does not remain as the supplier of
            // the advice.
            supplierInfo_.reset();
            supplierName_->clear();
            supplier_->clear();
            return tr("Fornecedor sem C/ Corrente ...") + QLatin1Char('\n') + tr("Fornecedor não tem C/Corrente ...");
        }
        supplierName_->setText(supplierInfo_->nome);
        // Ageing is taken at the session's working date, not at the date of the advice. Without a
        // row the panel is cleared, so the previous supplier's amounts do not stay.
        if (const auto row = CurrentAccountRegister(db::club(), Side::Supplier, session::DataTrabalho).ageingRow(code))
            panel_->showAmounts(row->buckets, row->predat);
        else
            panel_->clear();
    } catch (const db::DbError &e) {
        return e.message;
    }
    loadDocuments();
    tipdoc_->setFocus();
    return {};
}

// Fills type_, which decides in checkBank() whether a bank is required and goes into the advice
// header. A code from 1 to 999 that is not in the table leaves type_ empty, and pickDocument()
// then refuses to pay.
QString SupplierAdvicesScreen::checkType()
{
    bool ok = false;
    const int code = tipdoc_->text().trimmed().toInt(&ok);
    if (!ok || code < 1 || code > 999)
        return tr("Digite de (1...999) ...");
    try {
        type_ = readSupplierSettlementType(db::club(), code);
    } catch (const db::DbError &e) {
        return e.message;
    }
    if (!type_) {
        typeName_->clear();
        return tr("Código de Movimento Inexistente ... <Enter>");
    }
    typeName_->setText(type_->descricao);
    return {};
}

// Decides whether a bank is needed and whether the one typed will do. It ends with the focus on
// the grid, and pickDocument(), which runs it again, moves the focus on afterwards.
QString SupplierAdvicesScreen::checkBank()
{
    const QString text = bank_->text().trimmed();
    bankName_->clear();
    // An empty bank is refused for types T and F whatever the parameters say, and for other types
    // when params_.banks is set. Otherwise it passes, but the close button is not enabled here;
    // applyLine() does that.
    if (text.isEmpty()) {
        if (type_ && type_->tipopag == QLatin1String("T"))
            return tr("Tem de inserir o Banco de onde vai fazer a transferência ...");
        if (type_ && type_->tipopag == QLatin1String("F"))
            return tr("Tem de inserir o Banco para Factoring ...");
        if (params_.banks)
            return tr("Não Digitou o Banco, o movimento não vai ser executado ..");
        grid_->setFocus();
        return {};
    }
    bool ok = false;
    const int code = text.toInt(&ok);
    try {
        // A text that is not a number gives no bank, the same result as an unknown code.
        const auto bank = ok ? banktables::readBank(db::club(), code) : std::nullopt;
        if (!bank)
            return tr("Banco Inexistente ... <Enter> ");
        bankName_->setText(bank->nome.trimmed());
        // The bank side is checked now, before any document is paid.
        if (params_.banks && type_) {
            // A partial header, holding just the bank and the type, is passed to the check;
            // number, supplier and amounts keep their defaults.
            AdviceHeader h;
            h.banco = code;
            h.tipo = *type_;
            if (const QString m = Advices(db::club(), session::DataTrabalho).checkBankSide(h); !m.isEmpty())
                return m;
        }
    } catch (const db::DbError &e) {
        return e.message;
    }
    close_->setEnabled(true);
    grid_->setFocus();
    return {};
}

// Rebuilds docs_ and the grid together, leaving out documents with nothing more to pay once the
// payments in liq_ are counted. Row n of the grid is docs_[n], and the other methods rely on it,
// so a row index from before this call must not be used after it.
void SupplierAdvicesScreen::loadDocuments()
{
    model_->removeRows(0, model_->rowCount());
    QList<OpenDocument> left;
    for (const OpenDocument &d : docs_)
        if (liq_.openOf(d) > Money4())
            left << d;
    docs_ = left;
    auto num = [](const QString &t) {
        auto *i = new QStandardItem(t);
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return i;
    };
    for (const OpenDocument &d : docs_)
        model_->appendRow({new QStandardItem(d.cntsigla), num(QString::number(d.key.docnro)), new QStandardItem(formatData(d.key.datemi)),
                           new QStandardItem(formatData(d.datvenc)), num(QString::number(int(d.nrdias))), num(formatValor(d.valdoc)),
                           num(formatValor(liq_.openOf(d))), num(formatValor(d.saldo))});
    ui::fitColumns(grid_);
    // A current row lets Insert pay the first document straight away and gives currentCondition()
    // a document to read.
    if (!docs_.isEmpty())
        grid_->selectRow(0);
}

// The condition of the document current in the grid, or 0 when there is none, as after the last
// document has been paid in full.
int SupplierAdvicesScreen::currentCondition() const
{
    const int r = grid_->currentIndex().row();
    return r >= 0 && r < docs_.size() ? docs_[r].cndpgt : 0;
}

// Opens a document for payment: it proposes the amounts and hands over to the amount fields, but
// pays nothing. The tests run from the header to the document, so the first thing lacking is the
// one reported.
bool SupplierAdvicesScreen::pickDocument(int row)
{
    if (mode_ == Mode::Idle || row < 0 || row >= docs_.size())
        return false;
    if (!type_) {
        ui::Messages::fieldError(this, tr("Digite de (1...999) ..."));
        tipdoc_->setFocus();
        return false;
    }
    // The bank is checked again, because the user may have gone to the grid without filling it in
    // or may have changed the type since.
    if (!checkField(bank_))
        return false;
    if (liq_.lineLimitReached()) {
        ui::Messages::fieldError(this, liq_.lineLimitMessage());
        return false;
    }
    const OpenDocument &d = docs_[row];
    if (!d.conditionFound) {
        ui::Messages::fieldError(this, tr("Condição de Pagamento Eliminada : ") + QString::number(d.cndpgt) + tr(" Actualize a Tabela !!"));
        grid_->setFocus();
        return false;
    }
    picked_ = row;
    // Kept in a member because applyLine() compares the typed discount with it later.
    allowed_ = liq_.allowedDiscount(d, datemi_);
    valdoc_->setText(formatValor(liq_.proposedPayment(d, datemi_)));
    // The discount is proposed only when the document has a percentage; otherwise the field stays
    // empty.
    valdesc_->setText(d.prcdesc != 0 ? formatValor(allowed_) : QString());
    // Warns when the document is overdue at the advice's date and a discount would still apply;
    // with a due date of 10 March and an advice of 15 March the text shows if allowed_ is above
    // zero.
    invalidDiscount_->setVisible(daysPastDue(datemi_, d.datvenc) > 0 && allowed_ > Money4());
    // Stays Paying after the line is applied, until resetForNext(). Whether a line is open right
    // now is told by picked_, which is then 0 or more.
    mode_ = Mode::Paying;
    amounts_->setEnabled(true);
    supplier_->setEnabled(false);
    valdoc_->setFocus();
    valdoc_->selectAll();
    return true;
}

// Applies the typed amounts to the picked document in memory and prepares for the next one. It is
// reached by Enter in the discount and by leaving that field; false means that nothing was
// applied.
bool SupplierAdvicesScreen::applyLine()
{
    if (picked_ < 0 || picked_ >= docs_.size())
        return false;
    const LineEntry e = LineEntries::read(Side::Supplier, valdoc_->text(), valdesc_->text(), allowed_,
                                          [this] { return ui::Messages::ask(this, tr("Desconto Inválido !! Deseja Continuar ?"),
                                                                            ui::Messages::Enter::No); });
    // No message here: the question about the discount has already been answered, and the user
    // only goes back to correct it.
    if (e.result == LineEntry::BackToDiscount) {
        valdesc_->setFocus();
        return false;
    }
    if (e.result == LineEntry::BackToValue) {
        ui::Messages::fieldError(this, e.message);
        valdoc_->setFocus();
        return false;
    }
    // docs_[picked_] is used before loadDocuments() rebuilds the list, which would make the index
    // point to another document.
    const Liquidacao::Outcome o = liq_.apply(docs_[picked_], e.payment, e.discount);
    if (!o.ok) {
        ui::Messages::fieldError(this, o.message);
        valdoc_->setFocus();
        return false;
    }
    if (!o.notice.isEmpty())
        ui::Messages::info(this, o.notice);
    // Cleared before the amounts are disabled. Disabling moves the focus off the discount and can
    // run its check, which calls this method again; with picked_ at -1 that call returns at once
    // and the line is not paid twice.
    picked_ = -1;
    valdoc_->clear();
    valdesc_->clear();
    invalidDiscount_->hide();
    amounts_->setEnabled(false);
    annul_->setEnabled(true);
    close_->setEnabled(true);
    showTotals();
    // Has to follow the apply, because the open amounts shown and the documents left out depend on
    // what liq_ now holds.
    loadDocuments();
    if (docs_.isEmpty()) {
        ui::Messages::info(this, tr("C/Corrente Totalmente Liquidada ..."));
        // Nothing is left to pay, so the advice closes by itself. The result is not passed on: the
        // line was applied even if the closing is refused, and the advice then stays on the
        // screen.
        finishAdvice(true);
        return true;
    }
    grid_->setFocus();
    return true;
}

// The three totals are read from liq_, so this has to follow each change to it.
void SupplierAdvicesScreen::showTotals()
{
    totDocs_->setText(formatValor(liq_.totalDocuments()));
    totDesc_->setText(formatValor(liq_.totalDiscount()));
    total_->setText(formatValor(liq_.total()));
}

bool SupplierAdvicesScreen::closeAdvice()
{
    return finishAdvice(false);
}

// Closes the advice: collects the header, asks for IRS and observations, and has everything
// written in one call. False means refused, with the number, the payments and the fields kept so
// that the user can correct and close again.
bool SupplierAdvicesScreen::finishAdvice(bool automatic)
{
    Q_UNUSED(automatic);
    if (mode_ == Mode::Idle)
        return false;
    if (liq_.empty()) {
        // Nothing paid: the number goes back and the next advice starts.
        closeDatasets();
        resetForNext();
        return true;
    }
    // Only a total below zero is refused; exactly 0.00 goes on and can be closed, without the IRS
    // question.
    if (liq_.total() < Money4()) {
        ui::Messages::fieldError(this, tr("O Valor Liquidado não pode ser negativo: anule o pagamento ou pague mais documentos ..."));
        return false;
    }
    AdviceHeader h;
    h.avisopag = avisopag_;
    h.datemi = datemi_;
    h.fornecedor = supplierInfo_ ? supplierInfo_->codigo : 0;
    h.tipo = type_ ? *type_ : SupplierSettlementType();
    // Cut to 10 characters: of a 12-character number the last two are not stored.
    h.nrochq = docliq_->text().left(10);
    h.liqdocdat = parseData(datdocliq_->text());
    h.datvencliq = parseData(datvencliq_->text());
    // Parsed and tested again, as closing does not depend on these two fields having been left and
    // checked.
    if (!h.liqdocdat.isValid() || !h.datvencliq.isValid()) {
        ui::Messages::fieldError(this, dateRangeMessage());
        datdocliq_->setFocus();
        return false;
    }
    // An empty field gives 0, meaning an advice without a bank.
    h.banco = bank_->text().trimmed().toInt();
    h.cndpgt = currentCondition();
    const SupplierInfo who = supplierInfo_ ? *supplierInfo_ : SupplierInfo();
    const Money4 total = liq_.total();
    // The conditions run from left to right, so the question appears only for a positive total and
    // a tax number that calls for it. Enter answers No, and h.irs then keeps its default.
    if (total > Money4() && asksIrs(who.nif) && ui::Messages::ask(this, AdviceIrs::question(who.nif), ui::Messages::Enter::No)) {
        AdviceIrsScreen irs(who, total, this);
        runDialog(irs);
        h.irs = irs.amount();
    }
    {
        // Both lines are read however the dialog was ended, and the block destroys it before the
        // writing starts.
        AdviceObservationsScreen obs(who, this);
        runDialog(obs);
        h.observ1 = obs.observ1();
        h.observ2 = obs.observ2();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Advices(db::club(), session::DataTrabalho).close(h, liq_, params_.banks);
    } catch (const SettlementError &e) {
        // Each path restores the cursor before its message box, which would otherwise show the
        // wait cursor; each override needs exactly one restore.
        QApplication::restoreOverrideCursor();
        ui::Messages::error(this, e.message);
        return false;
    } catch (const db::DbError &e) {
        QApplication::restoreOverrideCursor();
        ui::Messages::error(this, e.message);
        return false;
    }
    QApplication::restoreOverrideCursor();
    avisopag_ = 0;   // closed: its number stays used
    ui::Messages::info(this, tr("Liquidação Efectuada !!"));
    resetForNext();
    return true;
}

// Drops the whole advice with all its payments. The number has to be released before
// resetForNext(), which sets avisopag_ to 0 and would leave the reservation behind.
void SupplierAdvicesScreen::annulAdvice()
{
    liq_.annul();
    closeDatasets();
    resetForNext();
}

// Works in two steps: with a line open it abandons just that line, and in the Header stage it
// drops the advice and releases its number.
void SupplierAdvicesScreen::cancel()
{
    if (mode_ == Mode::Paying && picked_ >= 0) {
        // The document being paid is dropped; the documents already paid stay in the advice.
        picked_ = -1;
        valdoc_->clear();
        valdesc_->clear();
        invalidDiscount_->hide();
        amounts_->setEnabled(false);
        grid_->setFocus();
        return;
    }
    // In Paying with no line open this does nothing, so payments already applied are not lost
    // here; annulAdvice() is the way to drop them.
    if (mode_ == Mode::Paying)
        return;
    closeDatasets();
    resetForNext();
}

// The three dates return to the working date and the rest is emptied. The number is not touched,
// as startAdvice() writes the new proposal into it.
void SupplierAdvicesScreen::clearFields()
{
    const QString today = formatData(session::DataTrabalho);
    date_->setText(today);
    datdocliq_->setText(today);
    datvencliq_->setText(today);
    for (QLineEdit *e : {supplier_, tipdoc_, docliq_, bank_, valdoc_, valdesc_})
        e->clear();
    for (QLabel *l : {supplierName_, typeName_, bankName_})
        l->clear();
    invalidDiscount_->hide();
}

void SupplierAdvicesScreen::resetForNext()
{
    // The fields emptied for the next advice are not checked as the focus leaves them for the
    // date (the window may have its focus back already, in the field a box left it on).
    const bool checks = fieldChecksEnabled();
    // The former state is saved and put back at the end, not simply switched on, so a caller that
    // had the checks off keeps them off.
    setFieldChecksEnabled(false);
    mode_ = Mode::Idle;
    avisopag_ = 0;
    supplierInfo_.reset();
    type_.reset();
    clearFields();
    amounts_->setEnabled(false);
    supplier_->setEnabled(true);
    date_->setEnabled(true);
    number_->setEnabled(true);   // the proposed number, typed over after the date
    // Matches the date that clearFields() has just written in the field.
    datemi_ = session::DataTrabalho;
    startAdvice();
    // Gaining the focus can call startAdvice() once more through eventFilter(). The screen is idle
    // and empty by now, so that only repeats the proposal.
    date_->setFocus();
    setFieldChecksEnabled(checks);
}

} // namespace rz::treasury::accounts
