/*
 * Registers a customer's advance: the constructor describes the customer side to the base form,
 * and the overrides then check each field and store what was accepted in advance_. The checks
 * build on one another: the bank check needs the settlement type and the document dates, and its
 * result decides whether a deposit slip can be entered. A check returns an empty text to accept
 * and a message to refuse. writeAdvance collects the fields that no check stores and saves
 * everything through CustomerAdvances. The rules object is made anew for each call, with the
 * working date and the banks setting in params_.
 */
#include "treasury/advances/screens/customer_advances.h"

#include <QLabel>
#include <QLineEdit>

#include "common/tables/rules/reference_tables.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "treasury/banks/rules/deposits.h"

namespace rz::treasury::advances {

using accounts::NumberRefusal;
using accounts::ReceiptError;
using ui::Messages;

CustomerAdvancesScreen::CustomerAdvancesScreen(QWidget *parent) : AdvanceScreen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(tr("Registo de Adiantamentos"));
    // The two slip fields must exist before build(side), because the side description carries
    // their pointers in its rows and searches.
    depNro_ = ui::makeField(this, "Edit_DepNro", 80, 9);
    depNro_->setToolTip(tr("Tecla <Ins> Seleccione o Depósito"));
    datDep_ = ui::makeDateField(this, "Edit_DatDeposito");
    AdvanceScreenSide side;
    side.series = accounts::NumberSeries::Receipts;
    side.dateName = "Edit_DatRec";
    side.numberName = "Edit_RecNro";
    side.partyName = "Edit_CliNro";
    side.partyLabelName = "Label_Cliente";
    side.numberCaption = tr("Recibo Nº : ");
    side.partyCaption = tr("Cliente Nrº : ");
    side.partyKind = commercial::PartyKind::Customer;
    side.settlementTypes = tables::reftables::settlementTypeLookupSql(false);
    side.bankRows = {{tr("Depósito : "), depNro_}, {tr("Data Depósito : "), datDep_}};
    side.searches = {{depNro_, tr("Seleccione o Depósito")}};
    side.size = QSize(760, 520);
    build(side);
    // Shows the length of each observation as it is typed: "abc" gives 3.
    connect(obs1_, &QLineEdit::textChanged, this, [this](const QString &t) { count1_->setText(QString::number(t.size())); });
    connect(obs2_, &QLineEdit::textChanged, this, [this](const QString &t) { count2_->setText(QString::number(t.size())); });
}

// Replaces the whole record, so that no customer, type, bank or slip of the previous advance is
// carried into the next; only the issue date is proposed.
void CustomerAdvancesScreen::resetAdvance()
{
    advance_ = CustomerAdvance();
    advance_.receipt.datemi = session::DataTrabalho;
}

void CustomerAdvancesScreen::clearSide()
{
    depNro_->clear();
    datDep_->setDate(session::DataTrabalho);
}

std::optional<AdvanceParameters> CustomerAdvancesScreen::readParameters(QString *refusal) const
{
    return CustomerAdvances::parameters(db::club(), session::AnoTrabalho, refusal);
}

QString CustomerAdvancesScreen::blankDateMessage() const
{
    return tr("DIGITE A DATA DO RECIBO !!!");
}

// Only the Exists refusal quotes the number typed; other kinds share the general message.
QString CustomerAdvancesScreen::numberRefusal(NumberRefusal kind, const QString &typed) const
{
    if (kind == NumberRefusal::Exists)
        return tr("O Recibo nº %1 Já existe !!!").arg(typed);
    return tr("Nº de Recibo inválido !!!");
}

// Outside entry both checks accept at once, so leaving an idle form raises no message about the
// slip.
void CustomerAdvancesScreen::addSideChecks()
{
    addFieldCheck(depNro_, [this] { return entering() ? checkDepNro() : QString(); });
    addFieldCheck(datDep_, [this] { return entering() ? checkDatDeposito() : QString(); });
}

// The name is cleared first, so that a refused number does not stay beside the name of the
// previous customer. An accepted customer also sets the deposit date field back to the working
// date.
QString CustomerAdvancesScreen::checkParty()
{
    nome_->clear();
    QString nome;
    const QString refused =
        CustomerAdvances(db::club(), session::DataTrabalho, params_.banks).checkCustomer(party_->text(), &advance_.receipt.cliente, &nome);
    if (!refused.isEmpty())
        return refused;
    nome_->setText(nome);
    datDep_->setDate(session::DataTrabalho);
    return {};
}

QString CustomerAdvancesScreen::checkType()
{
    tipDocDesc_->clear();
    // Taken before the rule call, which writes the new type into the same record. With code 3
    // stored and 5 typed, the codes differ and a bank is proposed; with 3 typed again they are
    // equal and the bank field is left alone.
    const int before = advance_.receipt.tipo.codigo;
    const QString refused =
        CustomerAdvances(db::club(), session::DataTrabalho, params_.banks).checkSettlementType(tipDoc_->text(), &advance_.receipt.tipo);
    if (!refused.isEmpty())
        return refused;
    tipDocDesc_->setText(advance_.receipt.tipo.descricao);
    // A new type proposes its bank, as on a receipt (cash: the cash box); the same type checked
    // again (at the save) keeps the bank typed.
    if (advance_.receipt.tipo.codigo != before)
        if (const int banco = accounts::CustomerReceipts::proposedBank(advance_.receipt.tipo))
            banco_->setText(QString::number(banco));
    return {};
}

// Checks the bank against the receipt as entered so far and opens or closes the slip fields. The
// stored bank and deposit date are dropped first, so a refusal leaves bank 0 and no deposit date
// in the record.
QString CustomerAdvancesScreen::checkBank()
{
    accounts::CustomerReceipt &r = advance_.receipt;
    r.banco = 0;
    r.datdeposito = QDate();
    nomeBanco_->clear();
    CustomerAdvances rules(db::club(), session::DataTrabalho, params_.banks);
    int banco = 0;
    QString nome;
    // The document dates go into the record before the rules see it, since both checkBank and
    // slipAllowed are given the record and not the fields.
    r.datdocliq = parseData(datDocLiq_->text());
    r.datvencliq = parseData(datVencLiq_->text());
    const QString refused = rules.checkBank(r, banco_->text(), &banco, &nome);
    if (!refused.isEmpty())
        return refused;
    // Stored before slipAllowed is asked, which works on the same record.
    r.banco = banco;
    nomeBanco_->setText(nome);
    if (!rules.slipAllowed(r)) {
        // Cash, transfers, post-dated cheques and bills go without a deposit slip.
        r.nrodeposito = 0;
        depNro_->clear();
        depNro_->setEnabled(false);
        datDep_->setEnabled(false);
        ui::focusLater(obs1_);
    } else {
        // Opened again in case an earlier bank or type had closed them.
        depNro_->setEnabled(true);
        datDep_->setEnabled(true);
    }
    return {};
}

// A positive number is kept as the slip. Blank, zero or text that is no number leads to the
// question whether a slip is wanted.
QString CustomerAdvancesScreen::checkDepNro()
{
    // No slip to ask about for a bank that takes none (Enter on the bank passes this field on its
    // way to the observations).
    if (!CustomerAdvances(db::club(), session::DataTrabalho, params_.banks).slipAllowed(advance_.receipt))
        return {};
    const int n = depNro_->text().trimmed().toInt();
    if (n > 0) {
        advance_.receipt.nrodeposito = n;
        return {};
    }
    // Yes sends the user back to the field without a refusal; No clears the slip, closes its date
    // and goes on to the observations.
    if (Messages::ask(this, tr("Se desejar Adicionar a um talão de Depósito, Digite um Nº "), Messages::Enter::No)) {
        ui::focusLater(depNro_);
        return {};
    }
    advance_.receipt.nrodeposito = 0;
    depNro_->clear();
    datDep_->setEnabled(false);
    ui::focusLater(obs1_);
    return {};
}

// Without a slip the date does not matter and passes. With one, the date must be valid and in
// range before it is stored.
QString CustomerAdvancesScreen::checkDatDeposito()
{
    if (advance_.receipt.nrodeposito == 0)
        return {};
    const QDate d = datDep_->date();
    if (!d.isValid())
        return ui::DateField::invalidMessage();
    if (!dateInRange(d))
        return dateRangeMessage();
    advance_.receipt.datdeposito = d;
    return {};
}

// Last check before writing: a customer, a settlement type and an amount above zero are required,
// and a lack of any of them gives the same message. With a slip, the date field is checked once
// more, because every run of checkBank drops the stored deposit date.
bool CustomerAdvancesScreen::readyToSave()
{
    const accounts::CustomerReceipt &r = advance_.receipt;
    if (r.cliente == 0 || r.tipo.codigo == 0 || r.valtot <= Money8()) {
        Messages::fieldError(this, tr("Indique o Valor do Adiantamento ..."));
        ui::focusLater(valLiq_);
        return false;
    }
    // An advance on a slip goes with the slip's date.
    if (r.nrodeposito != 0 && datDep_->isEnabled() && !checkField(datDep_))
        return false;
    return true;
}

// Copies the fields that reach the record only at the save. A ReceiptError becomes the refusal
// text returned to the caller; other exceptions pass through.
QString CustomerAdvancesScreen::writeAdvance()
{
    accounts::CustomerReceipt &r = advance_.receipt;
    r.nrochq = docLiq_->text().trimmed();
    r.datdocliq = parseData(datDocLiq_->text());
    r.datvencliq = parseData(datVencLiq_->text());
    // Fills in the deposit date from the field when the slip has a number but no valid date is
    // stored.
    if (r.nrodeposito != 0 && !r.datdeposito.isValid())
        r.datdeposito = parseData(datDep_->text());
    advance_.observ1 = obs1_->text();
    advance_.observ2 = obs2_->text();
    try {
        CustomerAdvances(db::club(), session::DataTrabalho, params_.banks).save(advance_);
    } catch (const ReceiptError &e) {
        return e.message;
    }
    return {};
}

// True means that the field is handled here, even when the user closes the list without choosing;
// false leaves it to the caller. The list is limited to the bank now typed, with a blank bank
// searched as 0.
bool CustomerAdvancesScreen::sideLookup(QWidget *field)
{
    if (field != depNro_)
        return false;
    if (const auto row = tables::refLookup(
            this, tr("Seleccione o Depósito"),
            Deposits::slipsOfBankSql(),
            {{QStringLiteral("DATDEP"), tr("Data Depósito")},
             {QStringLiteral("DEPNRO"), tr("Dep.Nº")},
             {QStringLiteral("BANCONOME"), tr("Nome do Banco")},
             {QStringLiteral("VALOR"), tr("Valor")}},
            {{QStringLiteral(":WBANCO"), banco_->text().trimmed().toInt()}})) {
        depNro_->setText(row->value(QStringLiteral("DEPNRO")).toString());
        datDep_->setDate(row->value(QStringLiteral("DATDEP")).toDate());
        // The choice is stored in the record as well as in the fields, so number and date come
        // from the same slip.
        advance_.receipt.nrodeposito = depNro_->text().toInt();
        advance_.receipt.datdeposito = row->value(QStringLiteral("DATDEP")).toDate();
        depNro_->setFocus();
    }
    return true;
}

} // namespace rz::treasury::advances
