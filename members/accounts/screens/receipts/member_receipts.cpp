/*
 * Takes a member's payment: the field checks fill receipt_ one value at a time, the total is
 * spread over the member's open documents, and the whole is written in one close. stage_ drives
 * it: checkNumber moves Idle to Open, payCurrent moves Open to Paying, and acceptPayment moves
 * back to Open. docs_ keeps the documents as read; the grid and the ageing panel show them less
 * receipt_.payments, which stay in memory until closeReceipt. The member must be accepted before
 * the number, because checkNumber does nothing without one. Closing, cancelling an open receipt
 * and dropping it end in readyNext, which resets this state.
 */
#include "member_receipts.h"
#include "shell/rules/setup_paths.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "members/accounts/screens/reports/account_print_common.h"
#include "members/accounts/screens/ageing/member_ageing_panel.h"
#include "members/accounts/screens/documents/member_number_field.h"
#include "members/accounts/rules/documents/numbering.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "receipt_hooks.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/posting.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

using ui::Messages;

namespace {

// The ageing panel as the member's account will stand once the payments entered are written.
void showAccountAfter(MemberAgeingPanel *panel, const Receipt &receipt, const QList<OpenDocument> &docs)
{
    // Each payment is paired with the age of its document, matched by type and number: 30.00 on a
    // document of 45 days becomes {45, 30.00}. A payment whose document is not in docs is left
    // out.
    QList<MemberAgeingPanel::Paid> paid;
    for (const ReceiptPayment &p : receipt.payments)
        for (const OpenDocument &d : docs)
            if (d.key.tipdoc == p.doc.tipdoc && d.key.docnro == p.doc.docnro) {
                paid.append({d.nrdias, p.valpag});
                // Stops at the first match, so a payment is counted once.
                break;
            }
    panel->showMember(receipt.socio, paid, receipt.tipo.tipopag == QLatin1String("P"));
}

} // namespace

MemberReceiptsScreen::MemberReceiptsScreen(QWidget *parent) : ReceiptScreen(parent, MemberReceiptsScreen::formCode, Captions::Bold, {9, 100, 14})
{
    build();
}

QString MemberReceiptsScreen::text(Text t) const
{
    // In the order of Text, as this screen's translations word them.
    const QString texts[] = {tr("Digite a data do Recibo ..."), tr("Se desejar Adicionar a um talão de Depósito, Digite um Nº "),
                             tr("C/Corrente Totalmente Liquidada !! Deseja Registar Adiantamento ?"),
                             tr("Todos os Pagamentos Registados serão anulados")};
    // The enum value is the index, so a value added to Text needs its string at the same position
    // above; without it this reads past the end of the array.
    return texts[int(t)];
}

void MemberReceiptsScreen::build()
{
    auto *top = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    top->addLayout(g);

    socio_ = ui::makeField(this, "Edit_SocioNro", 90, 9);
    nomeSocio_ = ui::makeLabel(this, "Label_NomeSocio", 250);
    // The member's searches (Insert, Ctrl+Insert and the pop-up menu): by number the code is
    // checked when the field is left, by name at once.
    tables::NumberFieldPolicy members = memberNumberPolicy();
    const QList<tables::RefLookupColumn> columns = {{QStringLiteral("CODIGO"), tr("Sócio Nº")}, {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")}};
    members.simple.title = tr("Procura Simples");
    members.simple.sql = memberLookupSql(false);
    members.simple.columns = columns;
    members.alphabetical.title = tr("Procura Alfabética");
    members.alphabetical.sql = memberLookupSql(true);
    members.alphabetical.columns = columns;
    tables::PartyNumberField::attach(socio_, std::move(members), [this](tables::PartyNumberField::Search how, int) {
        if (how == tables::PartyNumberField::Search::Alphabetical)
            checkField(socio_);
    });

    addSharedCaptions(g);
    addCaptioned(g, 1, 0, tr("Sócio Nrº : "), socio_, nomeSocio_);
    addCaptioned(g, 2, 0, tr("Recibo Nº : "), recNro_);
    addCaptioned(g, 3, 2, tr("Data Depósito : "), datDep_);
    addCaptioned(g, 4, 2, tr(" Valor"), valDoc_);
    g->addWidget(new QLabel(tr("Por Liquidar"), this), 5, 2);
    g->addWidget(porLiquidar_, 5, 3, Qt::AlignLeft);

    top->addWidget(makeGrid("Grid_Documentos", {tr("Documento"), tr("Dat.Emi."), tr("Dat.Venc."), tr("Valor"), tr("Saldo"), tr("Nr.Dias"), tr("A Pagar")}),
                   1);

    panel_ = new MemberAgeingPanel(this);
    top->addWidget(panel_);

    maisInfo_ = new QPushButton(tr("Mais informações do Sócio"), this);
    maisInfo_->setObjectName(QStringLiteral("BotMaisInfo"));
    drop_ = new QPushButton(tr("Eliminar"), this);
    drop_->setObjectName(QStringLiteral("BotDelete"));
    placeButtons(top, {maisInfo_, terminar_, cancelar_, drop_});

    connect(drop_, &QPushButton::clicked, this, &MemberReceiptsScreen::dropReceipt);
    connect(maisInfo_, &QPushButton::clicked, this, [this] {
        // The member already accepted goes before the text in the field. With receipt_.socio at 0
        // and "123" typed, 123 is shown; text that is no number gives 0 and opens nothing. The
        // number travels to the other screen through the session.
        session::SocioConsulta = receipt_.socio ? receipt_.socio : socio_->text().toInt();
        if (session::SocioConsulta != 0)
            shell::openScreen(QLatin1String(forms::memberFileView), this);
    });

    // Tab order: the fields in their order, then the grid.
    chainFields({datRec_, socio_, recNro_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, banco_, depNro_, datDep_, valDoc_, grid_});
    resize(900, 640);
}

void MemberReceiptsScreen::readGrants()
{
    rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Recebimentos"));
}

// Without the general parameters banks_ stays false and closeNow_ is set, which lets canClose
// agree at once, before its stage tests and the deposit posting.
void MemberReceiptsScreen::openDatasets()
{
    const std::optional<bool> banks = receiptParameters(this, tr("PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!"));
    if (!banks) {
        closeNow_ = true;
        return;
    }
    banks_ = *banks;
}

// Each check returns an empty text to accept the field, or the message that refuses it. Several
// checks also store the value in receipt_, so a field whose check has not run is not yet in the
// receipt.
void MemberReceiptsScreen::addChecks()
{
    addFieldCheck(datRec_, [this] { return checkDate(); });
    addFieldCheck(socio_, [this] { return checkMember(); });
    addFieldCheck(recNro_, [this] { return checkNumber(); });
    addFieldCheck(tipDoc_, [this] { return checkType(); });
    addFieldCheck(docLiq_, [this] { return checkDocLiq(); });
    addFieldCheck(datDocLiq_, [this] { return checkDatDocLiq(); });
    addFieldCheck(datVencLiq_, [this] { return checkDatVencLiq(); });
    addFieldCheck(valLiq_, [this] { return checkTotal(); });
    addFieldCheck(banco_, [this] { return checkBank(); });
    addFieldCheck(depNro_, [this] { return checkDepNro(); });
    addFieldCheck(datDep_, [this] { return checkDatDeposito(); });
    addFieldCheck(valDoc_, [this] { return checkAmount(); });
}

// docs_ goes together with the fields, so no document of the previous member can be totalled or
// paid for the next one.
void MemberReceiptsScreen::clearPartyFields()
{
    socio_->clear();
    nomeSocio_->clear();
    docs_.clear();
    panel_->clear();
}

// The common way back to an empty screen. It resets the stage, the payment under way and the
// receipt before the fields, then opens only date, member and number; the rest waits until
// checkNumber has reserved a number.
void MemberReceiptsScreen::readyNext()
{
    stage_ = Stage::Idle;
    claim_.release();   // closed or abandoned: no longer being entered here
    paying_ = -1;
    receipt_ = Receipt();
    clearFields();
    for (QWidget *w : {datRec_, socio_, recNro_})
        w->setEnabled(true);
    setHeaderInputs(false);
    valDoc_->setEnabled(false);
    grid_->setEnabled(false);
    terminar_->setEnabled(true);
    drop_->setEnabled(false);
    showProposedNumber();
    ui::focusLater(datRec_);
}

int MemberReceiptsScreen::nextNumber() const
{
    // The year is that of the working date, not of the date typed on the receipt; checkNumber
    // passes the same year when it tests the number.
    return nextReceiptNumber(db::club(), session::DataTrabalho.year());
}

void MemberReceiptsScreen::focusEntered(QObject *o)
{
    // Only while Idle: coming back to the member field discards the previous member's name,
    // documents and ageing, and arms the penalty offer again. With a receipt open, docs_ must
    // stay, since paying_ and shown_ are positions in it.
    if (o == socio_ && stage_ == Stage::Idle) {
        nomeSocio_->clear();
        panel_->clear();
        grid_->setRowCount(0);
        docs_.clear();
        penaltyArmed_ = true;
    }
}

QString MemberReceiptsScreen::checkDate()
{
    return readDate(&receipt_.datemi);
}

// The order matters: the penalty hook and the overdue proposal run first and the documents are
// read after them, so docs_ includes whatever either of them changed in the database.
QString MemberReceiptsScreen::checkMember()
{
    const QString text = socio_->text().trimmed();
    // An empty field is not reported as an error; the focus simply returns to it and nothing is
    // read.
    if (text.isEmpty()) {
        ui::focusLater(socio_);
        return {};
    }
    const int socio = text.toInt();
    const auto name = memberName(db::club(), socio);
    // Text that is not a number converts to 0, so it is refused here in the same way as an unknown
    // member.
    if (socio <= 0 || !name) {
        nomeSocio_->clear();
        return tr("SOCIO INEXISTENTE !!");
    }
    nomeSocio_->setText(*name);
    receipt_.socio = socio;
    if (penaltyArmed_) {
        // Disarmed before the call, so that this check running again, even while the hook is still
        // busy, does not offer the penalties twice.
        penaltyArmed_ = false;
        if (penaltyCheck())
            penaltyCheck()(this, socio);
    }
    proposeOverdue(db::club(), socio);
    loadDocuments();
    if (docs_.isEmpty()) {
        Messages::fieldError(this, tr("Sócio não tem C/Corrente ..."));
        // Zero is the mark of "no member" that checkNumber tests, so no number can be reserved for
        // a member without documents.
        receipt_.socio = 0;
        socio_->clear();
        nomeSocio_->clear();
        penaltyArmed_ = true;   // the next member typed here is offered his penalties, even when the focus never left
        ui::focusLater(socio_);
        return {};
    }
    panel_->showMember(socio);
    return {};
}

// Turns the entry into an open receipt. The number is tested, the total proposed and the number
// reserved, in that order; the stage and the inputs change only once the reservation has
// succeeded, so a failure leaves the screen Idle.
QString MemberReceiptsScreen::checkNumber()
{
    if (receipt_.socio == 0)
        return {};
    const QString text = recNro_->text().trimmed();
    if (text.isEmpty())
        return tr("Nº de Recibo inválido !!!");
    const int number = text.toInt();
    const QSqlDatabase db = db::club();
    const ReceiptNumberCheck c = checkReceiptNumber(db, number, receipt_.datemi, session::DataTrabalho.year());
    // A number that is invalid or already used can be corrected in place, so the proposed one is
    // put back. Any other refusal, below, shows its message and starts the screen anew.
    if (c.result == ReceiptNumberCheck::Invalid || c.result == ReceiptNumberCheck::Exists) {
        recNro_->setText(QString::number(proposed_));
        return c.message;
    }
    if (!c.ok()) {
        Messages::fieldError(this, c.message);
        readyNext();
        return {};
    }
    // The total proposed: what is open on the documents proposed for payment.
    Money4 total;
    // With open amounts of 10.00 and 25.50 proposed and a third of 40.00 not proposed, the total
    // offered is 35.50. It is only a starting value, which checkTotal replaces with what is typed.
    for (const OpenDocument &d : std::as_const(docs_))
        if (d.proposed)
            total += d.valapagar;
    try {
        // The claim returned is kept in claim_ for as long as the receipt is being entered, and
        // readyNext releases it.
        claim_ = Receipts(db, session::DataTrabalho, banks_).start(number, receipt_.socio, receipt_.datemi, total);
    } catch (const AccountError &e) {
        // The number could not be taken, so the proposal is refreshed before the message is shown.
        showProposedNumber();
        return e.message;
    } catch (const ReceiptError &e) {
        return e.message;
    } catch (const db::DbError &e) {
        return e.message;
    }
    receipt_.recibo = number;
    receipt_.valtot = total.rounded(Rounding::cents());
    stage_ = Stage::Open;
    terminar_->setEnabled(false);
    cancelar_->setEnabled(true);
    // The reservation was made with this date and this member, so neither may change while the
    // receipt is open.
    for (QWidget *w : {datRec_, socio_})
        w->setEnabled(false);
    setHeaderInputs(true);
    grid_->setEnabled(true);
    valLiq_->setText(formatValor(receipt_.valtot));
    ui::focusLater(tipDoc_);
    // Disabling a widget that has the focus makes Qt move the focus by itself, so this waits until
    // the current event is over.
    rz::ui::afterCurrentEvent(this, [this] { recNro_->setEnabled(false); });
    return {};
}

// receipt_.tipo is stored only after every test has passed. Until then its code stays as it was,
// and payCurrent takes a code of 0 to mean that the type is still to be given.
QString MemberReceiptsScreen::checkType()
{
    bool ok = false;
    const int code = tipDoc_->text().trimmed().toInt(&ok);
    if (!ok || code < 1 || code > 200)
        return tr("DIGITE DE [1] a [200]");
    const auto t = readSettlementType(db::club(), code);
    if (!t)
        return tr("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>");
    if (t->recibo == QLatin1String("N"))
        return tr("TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... <ENTER>");
    tipDocDesc_->setText(t->descricao);
    // The treasury movement type matters only when banks are in use, so without them its absence
    // does not stop the receipt.
    if (banks_ && !treasury::readMovementType(db::club(), t->tipomov))
        return tr("Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!").arg(t->tipomov)
               + QLatin1Char('\n') + shell::setup::settlementTypes();
    receipt_.tipo = *t;
    return {};
}

QString MemberReceiptsScreen::checkDocLiq()
{
    // The length is measured before trimming, so blanks at either end count towards the 10
    // characters.
    if (docLiq_->text().size() > 10)
        return tr("Insira até 10 Caracteres ...");
    receipt_.nrochq = docLiq_->text().trimmed();
    return {};
}

QString MemberReceiptsScreen::checkDatDocLiq()
{
    const QDate d = parseData(datDocLiq_->text());
    if (!d.isValid())
        return tr("Data inválida ...");
    receipt_.datdocliq = d;
    // The due date follows the document date each time this check passes, replacing what was
    // there; it can then be changed in its own field. This fills the field only, not
    // receipt_.datvencliq.
    datVencLiq_->setText(datDocLiq_->text());
    return {};
}

QString MemberReceiptsScreen::checkDatVencLiq()
{
    const QDate d = parseData(datVencLiq_->text());
    if (!d.isValid())
        return tr("Data inválida ...");
    receipt_.datvencliq = d;
    return {};
}

// The range is tested on the amount as typed, before it is converted to Money4 and rounded to
// cents. Zero is tested after the rounding, so an amount that rounds to nothing is refused like
// zero, a negative one or unreadable text.
QString MemberReceiptsScreen::checkTotal()
{
    const std::optional<Money8> typed = ui::moneyOf(valLiq_->text());
    if (typed && !valorInRange(*typed))
        return valorRangeMessage();
    const std::optional<Money4> v = typed ? std::optional<Money4>(toMoney4(*typed, Rounding::cents())) : std::nullopt;
    if (!v || *v <= Money4())
        return tr("O Valor da Liquidação não pode ser =(0) ...");
    receipt_.valtot = *v;
    valLiq_->setText(formatValor(*v));
    // For this kind of payment the first cash box is filled in as the bank and any deposit slip is
    // removed. Only the field is set here; receipt_.banco still comes from checkBank.
    if (receipt_.tipo.tipopag == QLatin1String("D")) {
        banco_->setText(QString::number(kFirstCashBox));
        receipt_.nrodeposito = 0;
        depNro_->clear();
    }
    return {};
}

QString MemberReceiptsScreen::checkBank()
{
    const QString text = banco_->text().trimmed();
    if (text.isEmpty())
        return tr("Indique o Banco da Operação ...");
    const int code = text.toInt();
    const auto name = bankName(db::club(), code);
    if (code <= 0 || !name) {
        nomeBanco_->clear();
        return tr("BANCO INEXISTENTE !!! ... <ENTER> ");
    }
    nomeBanco_->setText(*name);
    receipt_.banco = code;
    // Both dates are read again from the fields, because checkDatDocLiq may have filled the due
    // date without its own check running, and the receipt must be up to date before it is asked
    // about the slip.
    receipt_.datdocliq = parseData(datDocLiq_->text());
    receipt_.datvencliq = parseData(datVencLiq_->text());
    // When no slip may be used, its number is zeroed and the focus goes straight to the documents,
    // past the slip fields.
    if (!receipt_.slipAllowed(banks_)) {
        receipt_.nrodeposito = 0;
        ui::focusLater(grid_);
    }
    return {};
}

QString MemberReceiptsScreen::checkDatDeposito()
{
    const QDate d = parseData(datDep_->text());
    if (!d.isValid())
        return tr("Data inválida ...");
    receipt_.datdeposito = d;
    // This ends the header fields, so the next step is to choose a document.
    ui::focusLater(grid_);
    return {};
}

void MemberReceiptsScreen::loadDocuments()
{
    // Replacing docs_ makes the old row positions meaningless, so the grid is filled again at
    // once. It must not run while a payment is being typed, as paying_ would point into the old
    // list.
    docs_ = openDocuments(db::club(), receipt_.socio);
    showDocuments();
}

void MemberReceiptsScreen::showDocuments()
{
    // Each document less what this receipt has spread on it; a document paid in full leaves.
    fillGrid(
        int(docs_.size()),
        [this](int i) -> std::optional<QStringList> {
            const OpenDocument &d = docs_[i];
            const Money4 open = receipt_.openOn(d.key, d.valapagar);
            // Both conditions are needed: a document open for 50.00 shows 30.00 after a payment of
            // 20.00 and leaves the grid after another of 30.00, but one that is at zero without a
            // payment from this receipt stays listed.
            if (receipt_.paysOn(d.key) && open <= Money4())
                return std::nullopt;
            // The amount open is worked out without its sign, and the sign of svalapagar is put
            // back for display: 12.00 open with svalapagar at -12.00 shows as -12.00.
            const Money4 saldo = d.svalapagar < Money4() ? -open : open;
            return QStringList{d.observ, formatData(d.datemi), formatData(d.datvenc), formatValor(d.valdoc, 2), formatValor(saldo, 2),
                               QString::number(qRound(d.nrdias)), d.proposed ? QStringLiteral("*") : QString()};
        },
        3, 5, false);
}

// Starts a payment only from Open, so a second call while an amount is being typed does nothing
// and cannot change the document under it.
void MemberReceiptsScreen::payCurrent()
{
    if (stage_ != Stage::Open)
        return;
    const int row = grid_->currentRow();
    if (row < 0 || row >= shown_.size())
        return;
    // The grid may be reached by the mouse before the receipt's own fields were filled in.
    QLineEdit *missing = receipt_.tipo.codigo == 0 ? tipDoc_ : receipt_.banco == 0 ? banco_ : nullptr;
    if (missing) {
        Messages::fieldError(this, missing == tipDoc_ ? tr("DIGITE DE [1] a [200]") : tr("Indique o Banco da Operação ..."));
        setHeaderInputs(true);
        terminar_->setEnabled(false);
        missing->setFocus();
        return;
    }
    // Rows and documents do not line up once a document has left the grid: with docs_[0] paid in
    // full, row 0 stands for docs_[1]. The row must therefore go through shown_.
    paying_ = shown_[row];
    const OpenDocument &d = docs_[paying_];
    const Money4 open = receipt_.openOn(d.key, d.valapagar);
    stage_ = Stage::Paying;
    drop_->setEnabled(false);
    valDoc_->setEnabled(true);
    // The proposal is all that the document still has open, not limited to the receipt's
    // remainder; that limit is applied in checkAmount.
    valDoc_->setText(formatValor(open));
    valDoc_->setFocus();
    valDoc_->selectAll();
}

QString MemberReceiptsScreen::checkAmount()
{
    // Cancelling takes the focus from this field and can run its check, and cancelling_ keeps the
    // abandoned text from becoming a payment. The other two tests do the same for a check that
    // runs again after the payment was accepted.
    if (cancelling_ || stage_ != Stage::Paying || paying_ < 0)
        return {};
    const std::optional<Money8> v = ui::moneyOf(valDoc_->text());
    // Empty or unreadable text records nothing and gives no message; the stage stays Paying,
    // waiting for an amount or for a cancel.
    if (!v)
        return {};
    // Not above the remainder, nor above what the document still has open less this receipt's
    // other payments on it.
    const QString refused = Receipts::checkPayment(receipt_, docs_[paying_], *v);
    if (!refused.isEmpty())
        return refused;
    acceptPayment(toMoney4(*v, Rounding::cents()));
    return {};
}

void MemberReceiptsScreen::acceptPayment(Money4 valpag)
{
    // The key is taken before paying_ is reset. The stage goes back to Open before the field is
    // cleared and disabled, so losing the focus cannot record the same payment twice.
    receipt_.payments << ReceiptPayment{docs_[paying_].key, valpag};
    paying_ = -1;
    stage_ = Stage::Open;
    valDoc_->clear();
    rz::ui::afterCurrentEvent(this, [this] { valDoc_->setEnabled(false); });
    drop_->setEnabled(true);
    // The remainder, the grid and the panel are worked out from receipt_.payments, so they are
    // refreshed only after the payment has been added.
    showRemainder();
    showDocuments();
    showAccountAfter(panel_, receipt_, docs_);
    // What follows may close the receipt and clear the screen: after the focus has settled. An
    // advance closes the receipt for its whole total; the part not spread stays on it.
    rz::ui::afterCurrentEvent(this, [this] { endOfPayment(); });
}

void MemberReceiptsScreen::closeReceipt(bool)
{
    const QSqlDatabase db = db::club();
    // The dates are taken from the fields once more, since the grid can be reached by the mouse
    // without their checks having run.
    receipt_.datdocliq = parseData(datDocLiq_->text());
    receipt_.datvencliq = parseData(datVencLiq_->text());
    CloseResult res;
    try {
        res = Receipts(db, session::DataTrabalho, banks_).close(receipt_);
    } catch (const ReceiptError &e) {
        Messages::fieldError(this, e.message);
    } catch (const AccountError &e) {
        Messages::fieldError(this, e.message);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    // An empty result does not prove failure: res also keeps its initial values when close throws.
    // The database decides, so a receipt found closed there is treated as done and its payments
    // are not offered again.
    if (res.tesdocnro == 0 && res.messages.isEmpty()
        && !receiptClosed(db, receipt_.recibo)) {
        // Not closed: nothing of it was written. The payments start again from the documents as
        // they are now.
        receipt_.payments.clear();
        // The member's documents are read again, and the stage stays as it is, so the receipt
        // keeps its number and header for another try.
        loadDocuments();
        showRemainder();
        panel_->showMember(receipt_.socio);
        ui::focusLater(grid_);
        return;
    }
    panel_->showMember(receipt_.socio);   // the account as written
    // These messages belong to a receipt that was closed, so they are shown without stopping the
    // steps that follow.
    for (const QString &m : std::as_const(res.messages))
        Messages::fieldError(this, m);
    const int recibo = receipt_.recibo;
    terminar_->setEnabled(true);
    Messages::info(this, tr("Liquidação Efectuada !!"));
    // Printing comes after the receipt is written and is optional: with no hook set, the screen
    // just goes on to the next receipt.
    if (receiptPrint())
        receiptPrint()(this, recibo);
    readyNext();
}

void MemberReceiptsScreen::cancelLevel()
{
    // Set before any field is touched, because disabling or clearing the amount field can run
    // checkAmount. Each way out of this method must set it back, or later payments would be
    // ignored.
    cancelling_ = true;
    switch (stage_) {
    // Only the amount being typed is given up; payments already accepted stay in the receipt. A
    // second cancel, now in Open, abandons the whole receipt.
    case Stage::Paying:
        paying_ = -1;
        stage_ = Stage::Open;
        valDoc_->clear();
        valDoc_->setEnabled(false);
        showDocuments();
        cancelling_ = false;
        grid_->setFocus();
        return;
    case Stage::Open:
        try {
            // Abandoned by its reserved number. A database error is reported, but the screen is
            // still cleared afterwards.
            Receipts(db::club(), session::DataTrabalho, banks_).abandon(receipt_.recibo);
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
        break;
    case Stage::Idle:
        break;
    }
    readyNext();
    cancelling_ = false;
}

void MemberReceiptsScreen::dropReceipt()
{
    // While Idle no number is reserved, so there is nothing to abandon. From Open or Paying alike
    // the whole receipt goes, where cancelLevel would first step back from Paying.
    if (stage_ == Stage::Idle)
        return;
    cancelling_ = true;
    try {
        Receipts(db::club(), session::DataTrabalho, banks_).abandon(receipt_.recibo);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    readyNext();
    cancelling_ = false;
}

bool MemberReceiptsScreen::canClose()
{
    if (closeNow_)
        return true;
    const Money4 r = receipt_.remainder();
    const Money4 t = receipt_.valtot.rounded(Rounding::cents());
    // With a total of 100.00 and 40.00 left, closing is refused and both amounts are shown. With
    // nothing spread (100.00 left) or all of it (0.00 left), the next test refuses with its own
    // message. The window therefore closes only when Idle, apart from closeNow_.
    if (stage_ != Stage::Idle && !r.isZero() && r != t) {
        Messages::fieldError(this, tr("NÃO PODE TERMINAR SEM EFECTUAR TODOS OS PAGAMENTOS") + formatValor(r.toDouble()) + QLatin1Char(' ') + formatValor(t.toDouble()));
        ui::focusLater(grid_);
        return false;
    }
    if (stage_ != Stage::Idle) {
        Messages::warning(this, tr("SAÍDA DE DOCUMENTO INVÁLIDA!! FAÇA <TERMINAR>, <CANCELAR>, OU <ANULAR>"));
        return false;
    }
    // Changed deposits are posted as the screen is left, when banks are in use. Messages or a
    // database error are shown but do not keep the window open.
    if (banks_) {
        try {
            for (const QString &m : treasury::Deposits(db::club()).postChanged(session::DataTrabalho))
                Messages::fieldError(this, m);
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
    }
    return true;
}

QWidget *MemberReceiptsScreen::partyField() const
{
    return socio_;
}

} // namespace rz::members::accounts
