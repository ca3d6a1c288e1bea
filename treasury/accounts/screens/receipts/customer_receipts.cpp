/*
 * Takes a customer's receipt from header to close. The header checks fill receipt_ one field at a
 * time, payments gather in settlement_, and closeReceipt hands both to the rules to be written.
 * stage_ governs what may happen: Idle until checkNumber reserves a number, Open while documents
 * can be chosen, Paying from payCurrent until applyLine or a cancel. docs_ holds the open
 * documents as read, and the grid and ageing panel show them less what settlement_ already pays.
 * Closing, cancelling an open receipt and annulling all end in nextReceipt, which resets this
 * state.
 */
#include "treasury/accounts/screens/receipts/customer_receipts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/screens/party_search.h"
#include "common/accounts/rules/ageing_buckets.h"
#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/registers/registers.h"
#include "treasury/accounts/rules/settlement/line_entry.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

using ui::Messages;

CustomerReceiptsScreen::CustomerReceiptsScreen(QWidget *parent) : ReceiptScreen(parent, formCode, Captions::Coloured, {10, 110, 16})
{
    // build() places fields such as recNro_ and tipDoc_ that are not created here, so the
    // ReceiptScreen constructor has to finish first.
    build();
}

QString CustomerReceiptsScreen::text(Text t) const
{
    // In the order of Text, as this screen's translations word them.
    const QString texts[] = {tr("Digite a data do Recibo ..."), tr("Se desejar Adicionar a um talão de Depósito, Digite um Nº "),
                             tr("C/Corrente Totalmente Liquidada !! Deseja Registar Adiantamento ?"),
                             tr("Todos os Pagamentos Registados serão anulados")};
    // The enum value is the array index and is not range-checked: a value added to Text needs its
    // string at the same position.
    return texts[int(t)];
}

void CustomerReceiptsScreen::build()
{
    // The header fields across the top, the documents below them across the whole width, and
    // the ageing panel (with its chart) under the documents, as in the member receipt: every
    // column of the documents stays in sight on an office monitor.
    auto *top = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    top->addLayout(g);
    auto *body = new QHBoxLayout;
    top->addLayout(body, 1);
    auto *left = new QVBoxLayout;
    body->addLayout(left, 1);

    cliente_ = ui::makeField(this, "Edit_CliNro", 90, 9);
    cliente_->setToolTip(tr("Tecla <Ins> Procura Simples, <Ctrl+Ins> Procura Alfabética"));
    sigla_ = ui::makeLabel(this, "Label_Cliente", 200);
    // The customer's searches (keys and pop-up menu): by number the code is checked when the
    // field is left, by name at once.
    tables::NumberFieldPolicy customers = commercial::partyNumberPolicy(commercial::PartyKind::Customer);
    customers.toolTip.clear();   // the field keeps its own hint
    customers.simple.title = tr("Procura Simples");
    customers.simple.sql = customersLookupSql(false);
    customers.simple.columns = {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NOME"), tr("NOME")}, {QStringLiteral("SIGLA"), tr("SIGLA")}};
    customers.alphabetical.title = tr("Procura Alfabética");
    customers.alphabetical.sql = customersLookupSql(true);
    customers.alphabetical.columns = {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NOME"), tr("NOME")}, {QStringLiteral("SIGLAPAIS"), tr("PAÍS")}};
    tables::PartyNumberField::attach(cliente_, std::move(customers), [this](tables::PartyNumberField::Search how, int) {
        if (how == tables::PartyNumberField::Search::Alphabetical)
            checkField(cliente_);
    });
    tipDoc_->setToolTip(tr("Tecla <Ins> Procurar Tabela"));
    valDesc_ = ui::makeField(this, "Edit_ValDesc", 110, 16);

    addSharedCaptions(g);
    addCaptioned(g, 1, 0, tr("Recibo Nº : "), recNro_);
    addCaptioned(g, 2, 0, tr("Cliente Nrº : "), cliente_, sigla_);
    addCaptioned(g, 3, 2, tr("Data : "), datDep_);
    addCaptioned(g, 4, 2, tr(" Valor  : "), valDoc_);
    addCaptioned(g, 5, 2, tr(" Desconto  : "), valDesc_);
    g->addWidget(new QLabel(tr("Por Liquidar : "), this), 6, 2);
    g->addWidget(porLiquidar_, 6, 3, Qt::AlignLeft);

    makeGrid("DBGrid1", {tr("TD"), tr("Doc.Nº"), tr("Dat.Emi."), tr("Dat.Venc."), tr("Valor"), tr("Saldo")});
    grid_->setToolTip(tr("Tecla <Insert>, efectuar pagamento"));
    left->addWidget(grid_, 1);
    // How a document is paid, said where the user looks.
    auto *payHint = new QLabel(tr("Para pagar um documento: tecla <Insert> ou duplo clique na sua linha"), this);
    payHint->setObjectName(QStringLiteral("Label_Pagar"));
    left->addWidget(payHint);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        // payCurrent works on the grid's current row, so the clicked row is made current first.
        grid_->setCurrentCell(row, 0);
        payCurrent();
    });

    panel_ = new rz::accounts::PainelIdades(this);
    auto *panelRow = new QHBoxLayout;   // the panel as wide as its amounts and chart
    panelRow->addWidget(panel_);
    panelRow->addStretch();
    top->addLayout(panelRow);

    liquidacao_ = new QPushButton(tr("Documentos Liquidação"), this);
    liquidacao_->setObjectName(QStringLiteral("BotLiquidacao"));
    drop_ = new QPushButton(tr("Anular Recebimento"), this);
    drop_->setObjectName(QStringLiteral("BotDelete"));
    placeButtons(top, {liquidacao_, drop_, cancelar_, terminar_});

    connect(drop_, &QPushButton::clicked, this, &CustomerReceiptsScreen::annulReceipt);
    connect(liquidacao_, &QPushButton::clicked, this, [this] { shell::openScreen(QLatin1String(forms::customerSettlementTypes), this); });

    // The order of entry matters to the checks: checkDatDocLiq proposes the due date, checkValue
    // the bank and checkPayment the discount, each filling a field that comes later in the chain.
    chainFields({datRec_, recNro_, cliente_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, banco_, depNro_, datDep_, grid_, valDoc_, valDesc_});
    resize(1000, 640);
}

void CustomerReceiptsScreen::readGrants()
{
    rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Recebimentos"));
    liquidacao_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Tipos de Recebimentos")).acederNotN);
    rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Recebimentos"));
}

// Stops at the first missing parameter set, shows its message and sets closeNow_, which canClose
// lets through without further tests.
void CustomerReceiptsScreen::openDatasets()
{
    const QSqlDatabase db = db::club();
    if (!CurrentAccountParameters::exists(db, ParamSide::Customers, session::AnoTrabalho)) {
        Messages::fieldError(this, tr("Parâmetros gerais da Tesouraria não estão definidos ..."));
        closeNow_ = true;
        return;
    }
    // Three outcomes: no value means the invoicing parameters are missing, while a present true or
    // false says whether banks are in use. Testing flag tests for presence; *flag is the answer.
    const auto flag = CustomerReceipts::banksInUse(db, session::AnoTrabalho);
    if (!flag) {
        Messages::fieldError(this, tr("Parâmetros gerais da Facturação não estão definidos ..."));
        closeNow_ = true;
        return;
    }
    // Passed to each CustomerReceipts built later, so it has to be set before the first check
    // runs. Without banks the treasury parameters are not asked for.
    banks_ = *flag;
    if (banks_ && !CustomerReceipts::treasuryParametersExist(db)) {
        Messages::fieldError(this, tr("Parâmetros gerais de tesouraria Inexistente"));
        closeNow_ = true;
    }
}

// A check returns an empty text to accept and a message to refuse. Where a check shows its own
// message or moves the focus back itself, it returns empty as well, so an empty result does not
// prove that the value was stored.
void CustomerReceiptsScreen::addChecks()
{
    addFieldCheck(datRec_, [this] { return checkDate(); });
    addFieldCheck(recNro_, [this] { return checkNumber(); });
    addFieldCheck(cliente_, [this] { return checkCustomer(); });
    addFieldCheck(tipDoc_, [this] { return checkType(); });
    addFieldCheck(docLiq_, [this] { return checkDocLiq(); });
    addFieldCheck(datDocLiq_, [this] { return checkDatDocLiq(); });
    addFieldCheck(datVencLiq_, [this] { return checkDatVencLiq(); });
    addFieldCheck(valLiq_, [this] { return checkValue(); });
    addFieldCheck(banco_, [this] { return checkBank(); });
    addFieldCheck(depNro_, [this] { return checkDepNro(); });
    addFieldCheck(datDep_, [this] { return checkDatDeposito(); });
    addFieldCheck(valDoc_, [this] { return checkPayment(); });
    addFieldCheck(valDesc_, [this] { return checkDiscount(); });
}

void CustomerReceiptsScreen::clearPartyFields()
{
    cliente_->clear();
    valDesc_->clear();
    sigla_->clear();
    docs_.clear();
    panel_->clear();
}

void CustomerReceiptsScreen::nextReceipt()
{
    stage_ = Stage::Idle;
    paying_ = -1;
    valueEntered_ = false;
    // In the blank receipt recibo 0 means that no number is held and cliente 0 that no customer is
    // accepted; releaseNumber and the header checks test for these zeros.
    receipt_ = CustomerReceipt();
    receipt_.datemi = session::DataTrabalho;
    settlement_ = Liquidacao(SettlementPolicy::customer());
    clearFields();
    datRec_->setEnabled(true);
    recNro_->setEnabled(true);
    cliente_->setEnabled(false);
    setHeaderInputs(false);
    valDoc_->setEnabled(false);
    valDesc_->setEnabled(false);
    grid_->setEnabled(false);
    terminar_->setEnabled(true);
    cancelar_->setEnabled(false);
    drop_->setEnabled(false);
    showProposedNumber();
    // Cleared after the fields are emptied and disabled: on a cancel it is still true until here,
    // which keeps checks set off by the moving focus from acting on the old entry.
    terminating_ = false;
    ui::focusLater(datRec_);
}

void CustomerReceiptsScreen::startingNew()
{
    terminating_ = false;
    valueEntered_ = false;
    cancelar_->setEnabled(false);
}

int CustomerReceiptsScreen::nextNumber() const
{
    // Only a proposal, for the year of the working date; the number is held once checkNumber
    // reserves it.
    return SettlementNumbering(db::club(), NumberSeries::Receipts).propose(session::DataTrabalho.year());
}

// Gives a reserved number back. A database error is shown but not passed on, so the caller still
// goes on to reset or close.
void CustomerReceiptsScreen::releaseNumber()
{
    if (receipt_.recibo == 0)
        return;
    try {
        CustomerReceipts(db::club(), session::DataTrabalho, banks_).abandon(receipt_.recibo);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

void CustomerReceiptsScreen::focusEntered(QObject *o)
{
    // Entering the value field with no lines paid restarts the settlement from zero. Once a line
    // exists the settlement is left alone, because its amounts were allocated against the value
    // already entered.
    if (o == cliente_)
        cancelar_->setEnabled(true);
    else if (o == valLiq_ && settlement_.empty())
        settlement_.begin(Money4());
}

QString CustomerReceiptsScreen::checkDate()
{
    if (terminating_)
        return {};
    terminar_->setEnabled(false);
    if (const QString refused = readDate(&receipt_.datemi); !refused.isEmpty())
        return refused;
    recNro_->setEnabled(true);
    return {};
}

QString CustomerReceiptsScreen::checkNumber()
{
    // Outside Idle a number is already reserved; running again would reserve another.
    if (terminating_ || stage_ != Stage::Idle)
        return {};
    const QSqlDatabase db = db::club();
    SettlementNumbering numbering(db, NumberSeries::Receipts);
    const int year = session::DataTrabalho.year();
    NumberRefusal kind = NumberRefusal::None;
    const QString refused = numbering.check(recNro_->text(), receipt_.datemi, year, &kind);
    if (kind == NumberRefusal::DateOrder) {
        // Back to the date; the number keeps what was typed.
        Messages::fieldError(this, refused);
        ui::focusLater(datRec_);
        return {};
    }
    // The taken number is replaced by the proposed one, and the refusal is still returned below so
    // that the user sees why.
    if (kind == NumberRefusal::Exists)
        recNro_->setText(QString::number(proposed_));
    if (!refused.isEmpty())
        return refused;
    const int number = recNro_->text().trimmed().toInt();
    try {
        numbering.reserve(number, receipt_.datemi, year);
    } catch (const SettlementError &e) {
        showProposedNumber();
        return e.message;
    } catch (const db::DbError &e) {
        return e.message;
    }
    // Set only after reserve has succeeded, so releaseNumber does not give back a number this
    // receipt never held.
    receipt_.recibo = number;
    stage_ = Stage::Open;
    datRec_->setEnabled(false);
    cliente_->setEnabled(true);
    // The fields after the customer stay reachable, so that leaving the customer runs its
    // check; an empty or refused customer keeps the focus.
    setHeaderInputs(true);
    depNro_->setEnabled(false);
    datDep_->setEnabled(false);
    cancelar_->setEnabled(true);
    ui::focusLater(cliente_);
    // The check runs on behalf of recNro_, so the field is switched off only once that event is
    // over.
    rz::ui::afterCurrentEvent(this, [this] { recNro_->setEnabled(false); });
    return {};
}

QString CustomerReceiptsScreen::checkCustomer()
{
    if (terminating_ || stage_ != Stage::Open)
        return {};
    sigla_->clear();
    const QString text = cliente_->text().trimmed();
    if (text.isEmpty()) {
        ui::focusLater(cliente_);
        return {};
    }
    bool ok = false;
    const int code = text.toInt(&ok);
    CustomerReceipts rs(db::club(), session::DataTrabalho, banks_);
    QString sigla;
    const QString refused = ok ? rs.checkCustomer(code, &sigla) : tr("Cliente Inexistente ...");
    // This refusal is recognised by its wording, so the text here, its translation included, must
    // match what rs.checkCustomer returns. It also empties the field, where the other refusals are
    // simply returned with the typed code left in place.
    if (refused == tr("Cliente não tem C/ Corrente ...")) {
        Messages::fieldError(this, refused);
        cliente_->clear();
        ui::focusLater(cliente_);
        return {};
    }
    if (!refused.isEmpty())
        return refused;
    sigla_->setText(sigla);
    // A customer other than 0 lets the remaining header checks work, and loadDocuments and
    // showPanel read it, so it is set before them.
    receipt_.cliente = code;
    loadDocuments();
    showPanel();
    setHeaderInputs(true);
    depNro_->setEnabled(false);
    datDep_->setEnabled(false);
    ui::focusLater(tipDoc_);
    rz::ui::afterCurrentEvent(this, [this] { cliente_->setEnabled(false); });
    return {};
}

QString CustomerReceiptsScreen::checkType()
{
    if (terminating_ || receipt_.cliente == 0)
        return {};
    // The grid opens before the type is accepted; payCurrent tests the type itself and sends the
    // user back if it is missing.
    grid_->setEnabled(true);
    ReceiptSettlementType t;
    const QString refused = CustomerReceipts(db::club(), session::DataTrabalho, banks_).checkSettlementType(tipDoc_->text(), &t);
    if (!refused.isEmpty()) {
        tipDocDesc_->clear();
        return refused;
    }
    tipDocDesc_->setText(t.descricao);
    // The whole type is kept because later steps need more than its code: checkValue takes the
    // proposed bank from it, payCurrent and showPanel its tipopag.
    receipt_.tipo = t;
    return {};
}

QString CustomerReceiptsScreen::checkDocLiq()
{
    if (terminating_ || receipt_.cliente == 0)
        return {};
    if (const QString refused = CustomerReceipts::checkDocumentNumber(docLiq_->text()); !refused.isEmpty())
        return refused;
    receipt_.nrochq = docLiq_->text().trimmed();
    return {};
}

QString CustomerReceiptsScreen::checkDatDocLiq()
{
    if (terminating_ || receipt_.cliente == 0)
        return {};
    const QDate d = parseData(datDocLiq_->text());
    if (!d.isValid() || !dateInRange(d))
        return tr("Data inválida ...");
    receipt_.datdocliq = d;
    // The due date starts equal to the document date. checkDatVencLiq reads the field when it is
    // left, so a different date typed there wins.
    datVencLiq_->setText(datDocLiq_->text());
    valueEntered_ = false;
    return {};
}

QString CustomerReceiptsScreen::checkDatVencLiq()
{
    if (terminating_ || receipt_.cliente == 0)
        return {};
    const QDate d = parseData(datVencLiq_->text());
    if (!d.isValid() || !dateInRange(d))
        return tr("Data inválida ...");
    receipt_.datvencliq = d;
    ui::focusLater(valLiq_);
    return {};
}

QString CustomerReceiptsScreen::checkValue()
{
    if (terminating_ || receipt_.cliente == 0)
        return {};
    // Text that is not an amount is tested as 0, and the range is tested before the rule. typed is
    // dereferenced below without another test, so the rule has to go on refusing 0.
    const std::optional<Money8> typed = ui::moneyOf(valLiq_->text());
    const QString refused = valorInRange(typed.value_or(Money8())) ? CustomerReceipts::checkValue(typed.value_or(Money8()))
                                                                   : valorRangeMessage();
    if (!refused.isEmpty())
        return refused;
    if (!settlement_.empty())
        return {};   // the value of a receipt with lines stays as allocated
    receipt_.valtot = typed->rounded(Rounding::cents());
    valLiq_->setText(formatValor(receipt_.valtot));
    settlement_ = CustomerReceipts::newSettlement(receipt_);
    valueEntered_ = true;
    // 0 means that the type proposes no bank. Otherwise the deposit slip is cleared with the
    // change of bank, and receipt_.banco is still set only by checkBank when the field is left.
    if (const int banco = CustomerReceipts::proposedBank(receipt_.tipo)) {
        banco_->setText(QString::number(banco));
        receipt_.nrodeposito = 0;
        depNro_->clear();
    }
    ui::focusLater(banco_);
    return {};
}

QString CustomerReceiptsScreen::checkBank()
{
    if (terminating_ || receipt_.cliente == 0)
        return {};
    // Cleared before the test, so a refused bank leaves 0 behind and payCurrent asks for it,
    // except when tipopag is L.
    receipt_.banco = 0;
    receipt_.datdeposito = QDate();
    nomeBanco_->clear();
    int banco = 0;
    QString nome;
    const QString refused = CustomerReceipts(db::club(), session::DataTrabalho, banks_).checkBank(receipt_, banco_->text(), &banco, &nome);
    if (!refused.isEmpty())
        return refused;
    receipt_.banco = banco;
    nomeBanco_->setText(nome);
    grid_->setEnabled(true);
    // slipAllowed judges the whole receipt, so the accepted bank is stored in it first. Where no
    // slip is allowed, a number already entered is dropped and the focus goes straight to the
    // documents.
    if (CustomerReceipts(db::club(), session::DataTrabalho, banks_).slipAllowed(receipt_)) {
        depNro_->setEnabled(true);
        datDep_->setEnabled(true);
        ui::focusLater(depNro_);
    } else {
        receipt_.nrodeposito = 0;
        depNro_->clear();
        ui::focusLater(grid_);
    }
    return {};
}

// A slip number takes the working date as its deposit date, which checkDatDeposito can replace: 25
// stores slip 25 and that date. 0 stores no slip and leaves the date as it was.
void CustomerReceiptsScreen::setDeposit(int depnro)
{
    receipt_.nrodeposito = depnro;
    if (depnro > 0)
        receipt_.datdeposito = session::DataTrabalho;
}

QString CustomerReceiptsScreen::checkDatDeposito()
{
    if (terminating_ || receipt_.cliente == 0)
        return {};
    const QDate d = parseData(datDep_->text());
    if (!d.isValid() || !dateInRange(d))
        return tr("Data inválida ...");
    receipt_.datdeposito = d;
    ui::focusLater(grid_);
    return {};
}

void CustomerReceiptsScreen::loadDocuments()
{
    docs_ = readOpenDocuments(db::club(), SettlementPolicy::customer(), receipt_.cliente);
    showDocuments();
}

void CustomerReceiptsScreen::showDocuments()
{
    // Each document as this receipt leaves it; a document settled in it leaves the grid.
    fillGrid(
        int(docs_.size()),
        [this](int i) -> std::optional<QStringList> {
            const OpenDocument &d = docs_[i];
            // What this receipt pays is taken off first. A document with 100.00 open and 60.00
            // paid here is listed with 40.00; once the rest is paid, open is 0.00 and nullopt
            // leaves it out. Rows therefore differ from positions in docs_, and shown_ links the
            // two.
            const Money4 open = settlement_.openOf(d);
            if (open <= Money4())
                return std::nullopt;
            return QStringList{d.cntsigla, QString::number(d.key.docnro), formatData(d.datemi), formatData(d.datvenc), formatValor(d.valdoc),
                               formatValor(open)};
        },
        4, 5, true);
}

void CustomerReceiptsScreen::showPanel()
{
    const auto row = CurrentAccountRegister(db::club(), Side::Customer, session::DataTrabalho).ageingRow(receipt_.cliente);
    if (!row) {
        panel_->clear();
        return;
    }
    std::array<Money4, 7> b = row->buckets;
    Money4 predat = row->predat;
    // The lines paid in this receipt, written when it closes, already count, and so does its
    // post-dated cheque (what the close adds): the panel shows the balance the customer will have.
    for (const SettlementLine &l : settlement_.lines()) {
        // The document's nrdias selects the bucket and the loop finds its position. With 500.00 in
        // that bucket and a line whose ageing is 200.00, the panel shows 300.00. b holds seven
        // amounts, so kBucketCount must not be larger.
        const rz::accounts::Bucket at = rz::accounts::bucketOf(l.doc.nrdias);
        for (int i = 0; i < rz::accounts::kBucketCount; ++i)
            if (rz::accounts::bucketAt(i) == at)
                b[size_t(i)] -= l.ageing;
    }
    predat += postDatedAmounts(receipt_.tipo.tipopag, receipt_.datvencliq, toMoney4(receipt_.valtot, Rounding::cents()),
                               session::DataTrabalho)
                  .predat;
    panel_->showAmounts(b, predat);
}

void CustomerReceiptsScreen::payCurrent()
{
    if (stage_ != Stage::Open)
        return;
    const int row = grid_->currentRow();
    if (row < 0 || row >= shown_.size())
        return;
    // Everything the header needs is checked before anything is settled.
    QLineEdit *missing = receipt_.tipo.codigo == 0 ? tipDoc_ : !valueEntered_ ? valLiq_ : nullptr;
    // The type is looked for first, then the value, then the bank, and only the first gap is
    // reported. Type 3 with a value entered and bank 0 passes if its tipopag is L; with another
    // tipopag the focus goes to banco_.
    if (!missing && receipt_.banco == 0 && receipt_.tipo.tipopag != QLatin1String("L"))
        missing = banco_;
    if (missing) {
        Messages::fieldError(this, missing == tipDoc_ ? tr("DIGITE DE [1] a [999]")
                                   : missing == valLiq_ ? tr("O Valor da Liquidação não pode ser =(0) ...")
                                                        : tr("Indique o Banco da Operação ..."));
        setHeaderInputs(true);
        terminar_->setEnabled(false);
        missing->setFocus();
        return;
    }
    const OpenDocument &d = docs_[shown_[row]];
    if (!d.conditionFound) {
        Messages::fieldError(this, tr("Condição de Pagamento Eliminada : %1 Actualize a Tabela ...").arg(d.cndpgt));
        grid_->setFocus();
        return;
    }
    // A position in docs_, not a grid row, so it stays right when the grid is filled again.
    paying_ = shown_[row];
    stage_ = Stage::Paying;
    drop_->setEnabled(false);
    payment_ = settlement_.proposedPayment(d, receipt_.datemi);
    valDoc_->setEnabled(true);
    valDesc_->setEnabled(true);
    valDoc_->setText(formatValor(payment_));
    valDesc_->clear();
    valDoc_->setFocus();
    valDoc_->selectAll();
}

QString CustomerReceiptsScreen::checkPayment()
{
    if (terminating_ || stage_ != Stage::Paying || paying_ < 0)
        return {};
    const OpenDocument &d = docs_[paying_];
    // The discount is worked out again each time the value is left, and replaces what stood in the
    // discount field. It is asked for by document and receipt date, not by the value typed.
    const Money4 allowed = settlement_.allowedDiscount(d, receipt_.datemi);
    valDesc_->setText(allowed > Money4() ? formatValor(allowed) : QString());
    // An emptied value field pays 0 (refused when the discount is left), never the proposal.
    const auto v = LineEntries::amount(valDoc_->text());
    if (!v)
        return LineEntries::notAnAmountMessage();
    payment_ = *v;
    return {};
}

QString CustomerReceiptsScreen::checkDiscount()
{
    if (terminating_ || stage_ != Stage::Paying || paying_ < 0)
        return {};
    const OpenDocument &d = docs_[paying_];
    // Uses payment_ as checkPayment stored it, not the value field. The question is passed as a
    // function, so it is asked only if the rules call it.
    const LineEntry e = LineEntries::read(Side::Customer, formatValor(payment_), valDesc_->text(),
                                          settlement_.allowedDiscount(d, receipt_.datemi),
                                          [this] { return Messages::ask(this, tr("Desconto Inválido !! Deseja Continuar ?"), Messages::Enter::No); });
    if (e.result == LineEntry::BackToDiscount) {
        ui::focusLater(valDesc_);
        return {};
    }
    if (e.result == LineEntry::BackToValue) {
        Messages::fieldError(this, e.message);
        ui::focusLater(valDoc_);
        return {};
    }
    const Liquidacao::Outcome o = settlement_.apply(d, e.payment, e.discount);
    if (!o.ok) {
        Messages::fieldError(this, o.message);
        ui::focusLater(valDoc_);
        return {};
    }
    if (!o.notice.isEmpty())
        Messages::info(this, o.notice);
    applyLine();
    return {};
}

void CustomerReceiptsScreen::applyLine()
{
    // Reset before the fields are touched, so checkPayment and checkDiscount return at once if the
    // moving focus calls them again.
    paying_ = -1;
    stage_ = Stage::Open;
    valDoc_->clear();
    valDesc_->clear();
    // This runs inside the check of valDesc_, so switching the fields off waits until that event
    // has ended.
    rz::ui::afterCurrentEvent(this, [this] {
        valDoc_->setEnabled(false);
        valDesc_->setEnabled(false);
    });
    drop_->setEnabled(true);
    showRemainder();
    showDocuments();
    showPanel();
    // What follows may close the receipt and clear the screen: after the focus has settled.
    rz::ui::afterCurrentEvent(this, [this] { endOfPayment(); });
}

// Hands the receipt over to be written; each kind of failure leaves the user in a different place.
// After a database error receipt_ and settlement_ are kept here, so the close can be tried again,
// while only success leads to nextReceipt.
void CustomerReceiptsScreen::closeReceipt(bool advance)
{
    try {
        CustomerReceipts(db::club(), session::DataTrabalho, banks_).close(receipt_, settlement_, advance);
    } catch (const ReceiptError &e) {
        Messages::fieldError(this, e.message);
        // Not closed, nothing written: the receipt stays open to be annulled or finished.
        if (advance)
            drop_->setEnabled(true);
        ui::focusLater(grid_);
        return;
    } catch (const SettlementError &e) {
        // A document changed meanwhile: the allocation starts again from the documents as they are.
        Messages::fieldError(this, e.message);
        // Annulled before the documents are read again, because showDocuments takes the lines of
        // settlement_ off each one: the old lines would be subtracted from fresh balances.
        settlement_.annul();
        loadDocuments();
        showRemainder();
        ui::focusLater(grid_);
        return;
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        ui::focusLater(grid_);
        return;
    }
    terminar_->setEnabled(true);
    Messages::info(this, tr("Liquidação Efectuada !!"));
    nextReceipt();
}

// Steps back one level at a time: from Paying to Open with the earlier lines kept, from Open to
// Idle with the number given back, and in Idle just a fresh start.
void CustomerReceiptsScreen::cancelLevel()
{
    terminating_ = true;
    switch (stage_) {
    case Stage::Paying:
        // Only the line being typed is dropped; the receipt goes on.
        paying_ = -1;
        stage_ = Stage::Open;
        valDoc_->clear();
        valDesc_->clear();
        valDoc_->setEnabled(false);
        valDesc_->setEnabled(false);
        showDocuments();
        grid_->setFocus();
        return;
    case Stage::Open:
        releaseNumber();
        break;
    case Stage::Idle:
        break;
    }
    nextReceipt();
}

// Drops the receipt as a whole, lines included. The lines exist only in settlement_ until the
// close, so giving the number back and resetting the screen is enough.
void CustomerReceiptsScreen::annulReceipt()
{
    if (stage_ == Stage::Idle)
        return;
    terminating_ = true;
    releaseNumber();
    nextReceipt();
}

bool CustomerReceiptsScreen::canClose()
{
    if (closeNow_)
        return true;
    // A receipt with lines is finished or annulled first, even when they net to nothing.
    if (stage_ != Stage::Idle && !settlement_.empty()) {
        Messages::fieldError(this, tr("Não pode terminar sem efectuar todos os Recebimentos ...") + formatValor(settlement_.remainder())
                                       + QLatin1Char(' ') + formatValor(settlement_.value()));
        ui::focusLater(grid_);
        return false;
    }
    terminating_ = true;
    // A header left without lines: its number goes back.
    releaseNumber();
    // Marks the number as returned, so a second call does not release it again.
    receipt_.recibo = 0;
    return true;
}

QWidget *CustomerReceiptsScreen::partyField() const
{
    return cliente_;
}

} // namespace rz::treasury::accounts
