/*
 * Runs the entry of an advance for either side, customer or supplier; the derived screen supplies
 * names, captions, extra bank rows and the actual writing. An advance starts at the date with a
 * proposed number. Accepting the number reserves it, locks date and number and opens the other
 * fields. Leaving the second observation line asks whether to save; save() checks the fields
 * again, has the side write the advance and starts the next one. A number reserved but not saved
 * is given back on cancelling or closing.
 */
#include "treasury/advances/screens/advance_screen.h"
#include "treasury/advances/screens/click_buttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/rules/reference_tables.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "treasury/advances/rules/advance_checks.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::advances {

using accounts::NumberRefusal;
using accounts::SettlementError;
using accounts::SettlementNumbering;
using ui::Messages;

AdvanceScreen::AdvanceScreen(QWidget *parent) : ui::Screen(parent) {}

// The side's description is kept in side_, which the numbering, the look-ups and the enabling of
// the bank rows read later, so build() has to come before them.
void AdvanceScreen::build(const AdvanceScreenSide &side)
{
    side_ = side;
    auto *top = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    top->addLayout(g);

    date_ = ui::makeDateField(this, side.dateName);
    number_ = ui::makeField(this, side.numberName, 90, 10);
    party_ = ui::makeField(this, side.partyName, 90, 9);
    nome_ = ui::makeLabel(this, side.partyLabelName, 260);
    tipDoc_ = ui::makeField(this, "Edit_TipDoc", 50, 3);
    tipDoc_->setToolTip(tr("Tecla <Ins> Seleccionar Tipo de Documento"));
    tipDocDesc_ = ui::makeLabel(this, "Label_TipDoc", 160);
    docLiq_ = ui::makeField(this, "Edit_DocLiq", 140, 15);
    datDocLiq_ = ui::makeDateField(this, "Edit_DatDocLiq");
    datVencLiq_ = ui::makeDateField(this, "Edit_DatVencLiq");
    valLiq_ = ui::makeField(this, "Edit_ValLiq", 120, 16);
    codIva_ = ui::makeField(this, "Edit_CodIva", 50, 4);
    codIva_->setToolTip(tr("Tecla <Ins> Procurar"));
    iva_ = ui::makeLabel(this, "Label_Iva", 160);
    banco_ = ui::makeField(this, "Edit_BncNro", 50, 4);
    banco_->setToolTip(tr("Tecla <Ins> Procurar"));
    nomeBanco_ = ui::makeLabel(this, "Label_Banco", 220);
    obs1_ = ui::makeField(this, "Edit_Observ1", 520, 80);
    obs2_ = ui::makeField(this, "Edit_Observ2", 520, 80);
    count1_ = ui::makeLabel(this, "Label_Count1", 30);
    count2_ = ui::makeLabel(this, "Label_Count2", 30);

    int row = 0;
    auto add = [&](const QString &caption, QWidget *field, QWidget *extra = nullptr, QWidget *more = nullptr) {
        g->addWidget(new QLabel(caption, this), row, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(field);
        if (extra)
            h->addWidget(extra);
        if (more)
            h->addWidget(more);
        h->addStretch(1);
        g->addLayout(h, row, 1);
        ++row;
    };
    add(tr("Data : "), date_);
    add(side.numberCaption, number_);
    add(side.partyCaption, party_, nome_);
    if (side.typeButton)
        add(tr("Doc.Liquid. : "), tipDoc_, side.typeButton, tipDocDesc_);
    else
        add(tr("Doc.Liquid. : "), tipDoc_, tipDocDesc_);
    add(tr("Nº Documento : "), docLiq_);
    add(tr("Data Emissão : "), datDocLiq_);
    add(tr("Data Venc. : "), datVencLiq_);
    add(tr("Valor : "), valLiq_);
    add(tr("Taxa Iva : "), codIva_, iva_);
    add(tr("Banco/Caixa  : "), banco_, nomeBanco_);
    // The side's own bank rows sit between the bank and the observations, here as in the tab order
    // and in the order of the checks.
    for (const auto &r : side.bankRows)
        add(r.first, r.second);
    add(tr("Observações : "), obs1_, count1_);
    add(QString(), obs2_, count2_);

    // "Procura Simples" copies the code (checked on leaving the field), "Procura Alfabética"
    // copies it and checks it at once.
    commercial::addPartySearches(party_, side.partyKind, [this](commercial::PartySearch how, int) {
        if (how == commercial::PartySearch::Alphabetical)
            checkField(party_);
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelar_ = new QPushButton(tr("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("BotCancelar"));
    terminar_ = new QPushButton(tr("Terminar"), this);
    terminar_->setObjectName(QStringLiteral("BotTerminar"));
    addClickButtons(buttons, {cancelar_, terminar_});
    top->addLayout(buttons);
    connect(cancelar_, &QPushButton::clicked, this, &AdvanceScreen::cancel);
    connect(terminar_, &QPushButton::clicked, this, [this] { done(Accepted); });

    // One list drives both the tab order and the event filter, so a field added to the screen
    // belongs here too.
    QList<QWidget *> order = {date_, number_, party_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, codIva_, banco_};
    for (const auto &r : side.bankRows)
        order << r.second;
    order << obs1_ << obs2_;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget *w : order)
        w->installEventFilter(this);
    // The look-ups of the advance: Insert on the field, or its pop-up menu.
    QList<QPair<QLineEdit *, QString>> searches = {{tipDoc_, tr("Seleccionar Tipo de Documento")}, {codIva_, tr("Procurar")},
                                                   {banco_, tr("Procurar")}};
    // The field is copied into the lambda by an init-capture because a structured binding cannot
    // be captured by name in C++17, and the lambda outlives the loop.
    for (const auto &[field, caption] : searches + side.searches)
        ui::addSearches(field, {{caption, [this, field = field] { lookup(field); }}});
    resize(side.size);
}

// The fields that stay shut until a number is reserved: next() disables them and checkNumber()
// enables them. The side's bank rows are not included, so both handle those separately.
QList<QLineEdit *> AdvanceScreen::advanceFields() const
{
    return {party_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, codIva_, banco_, obs1_, obs2_};
}

void AdvanceScreen::setLanguage()
{
    // The screen speaks Portuguese only.
}

void AdvanceScreen::openDatasets()
{
    QString refusal;
    const auto p = readParameters(&refusal);
    if (!p) {
        Messages::fieldError(this, refusal);
        // The closing itself is left to enableEvents(), which tests this flag before it attaches
        // any check.
        closeNow_ = true;
        return;
    }
    params_ = *p;
    // Published in the session, where code outside this screen can read whether banks are in use.
    session::IntegraBancos = params_.banks ? QStringLiteral("S") : QStringLiteral("N");
}

void AdvanceScreen::enableEvents()
{
    if (closeNow_) {
        // Closing waits for the event loop, so that the opening under way can finish first.
        QTimer::singleShot(0, this, [this] { done(Rejected); });
        return;
    }
    // Wraps a check so that it passes silently unless an advance is being entered. Date and number
    // are checked before a number is held, so they are added without the wrapper and carry their
    // own guards.
    auto whileEntering = [this](QString (AdvanceScreen::*check)()) {
        return [this, check] { return entering() ? (this->*check)() : QString(); };
    };
    addFieldCheck(date_, [this] { return checkDate(); });
    addFieldCheck(number_, [this] { return checkNumber(); });
    addFieldCheck(party_, whileEntering(&AdvanceScreen::checkParty));
    addFieldCheck(tipDoc_, whileEntering(&AdvanceScreen::checkType));
    addFieldCheck(datDocLiq_, whileEntering(&AdvanceScreen::checkDocumentDate));
    addFieldCheck(datVencLiq_, whileEntering(&AdvanceScreen::checkDueDate));
    addFieldCheck(valLiq_, whileEntering(&AdvanceScreen::checkValue));
    addFieldCheck(codIva_, whileEntering(&AdvanceScreen::checkVat));
    addFieldCheck(banco_, whileEntering(&AdvanceScreen::checkBank));
    addSideChecks();
    addFieldCheck(obs1_, [this] { return checkObservation(obs1_); });
    addFieldCheck(obs2_, [this] { return checkObservation(obs2_); });
    ui::Screen::enableEvents();
    // Called last, with params_ read and the checks in place, to set up the first advance.
    next();
}

// Proposing reserves nothing. The number is kept in proposed_ so that checkNumber() can put it
// back when the one typed already exists.
void AdvanceScreen::proposeNumber()
{
    proposed_ = SettlementNumbering(db::club(), side_.series).propose(session::DataTrabalho.year());
    number_->setText(QString::number(proposed_));
}

// Brings the screen back to the start of an advance. It does not release a number, so callers must
// first have released it or marked it as used.
void AdvanceScreen::next()
{
    resetAdvance();
    for (QLineEdit *e : {party_, tipDoc_, docLiq_, valLiq_, codIva_, banco_, obs1_, obs2_})
        e->clear();
    for (QLabel *l : {nome_, tipDocDesc_, iva_, nomeBanco_, count1_, count2_})
        l->clear();
    for (ui::DateField *e : {date_, datDocLiq_, datVencLiq_})
        e->setDate(session::DataTrabalho);
    // Must equal the date just shown in the field; otherwise checkDocumentDate() would take the
    // untouched date for a new one and overwrite the due date.
    documentDate_ = session::DataTrabalho;
    clearSide();
    date_->setEnabled(true);
    number_->setEnabled(true);
    for (QLineEdit *e : advanceFields())
        e->setEnabled(false);
    for (const auto &r : side_.bankRows)
        r.second->setEnabled(false);
    terminar_->setEnabled(true);
    proposeNumber();
    ui::focusLater(date_);
}

// Gives back the number held, if there is one; 0 means none, so calling it twice does no harm.
void AdvanceScreen::release()
{
    if (number() == 0)
        return;
    try {
        SettlementNumbering(db::club(), side_.series).release(number());
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    // Forgotten even when the release failed and its message was shown, so that cancelling can go
    // on to the next advance.
    setNumber(0);
}

void AdvanceScreen::cancel()
{
    // Set before anything moves the focus, so that the date and number checks return at once
    // instead of stopping the user. It is cleared when the date next receives the focus with no
    // advance open.
    cancelling_ = true;
    release();
    next();
}

bool AdvanceScreen::canClose()
{
    cancelling_ = true;
    release();   // an advance never saved gives its number back
    return true;
}

bool AdvanceScreen::eventFilter(QObject *o, QEvent *e)
{
    // With an advance open the number is already reserved, so coming back to the date must not
    // propose another.
    if (e->type() == QEvent::FocusIn && o == date_ && !open()) {
        // Entering the date starts a new advance: the number is proposed again.
        cancelling_ = false;
        terminar_->setEnabled(true);
        proposeNumber();
    }
    return ui::Screen::eventFilter(o, e);
}

// Does nothing once a number is held, because the number was accepted for the date already set.
QString AdvanceScreen::checkDate()
{
    if (cancelling_ || open())
        return {};
    // The side's hook runs before the date is read.
    checkingDate();
    const QDate d = date_->date();
    // Blank is tested before validity, so that an empty date gets the side's own message and not
    // the general one for an invalid date.
    if (date_->isBlank())
        return blankDateMessage();
    if (!d.isValid())
        return ui::DateField::invalidMessage();
    if (!dateInRange(d))
        return dateRangeMessage();
    setDate(d);
    return {};
}

// Checks the number typed and then reserves it, which is what opens the rest of the advance. Until
// the reservation succeeds the other fields stay disabled and no number is held, so a refusal at
// any step leaves nothing to give back.
QString AdvanceScreen::checkNumber()
{
    if (cancelling_ || open())
        return {};
    SettlementNumbering numbering(db::club(), side_.series);
    const int year = session::DataTrabalho.year();
    NumberRefusal kind = NumberRefusal::None;
    const QString typed = number_->text().trimmed();
    const QString refused = numbering.check(typed, date(), year, &kind);
    switch (kind) {
    case NumberRefusal::None:
        break;
    case NumberRefusal::Empty:
    case NumberRefusal::NotANumber:
        return numberRefusal(kind, typed);
    case NumberRefusal::Exists:
        // With 15 proposed and 12 typed but already in use, the field goes back to 15 while the
        // message still speaks of 12.
        number_->setText(QString::number(proposed_));
        return numberRefusal(kind, typed);
    case NumberRefusal::DateOrder:
        // The fault lies in the date and not in the number, so the message is shown here and the
        // focus goes to the date. The empty return keeps the field check from adding a second
        // message; nothing is reserved.
        Messages::fieldError(this, tr("Já existe um Documento c/ Data Superior à data que introduziu ..."));
        ui::focusLater(date_);
        return {};
    }
    // Catches a refusal that came with a text but with no kind of its own.
    if (!refused.isEmpty())
        return refused;
    const int n = typed.toInt();
    try {
        numbering.reserve(n, date(), year);
    } catch (const SettlementError &e) {
        // The number passed the check but could not be reserved, so a fresh one is proposed before
        // the message is returned.
        proposeNumber();
        return e.message;
    } catch (const db::DbError &e) {
        return e.message;
    }
    // From here the number is held and must end in save() or release(). The date is locked with
    // it, since the number was checked and reserved for that date.
    setNumber(n);
    date_->setEnabled(false);
    for (QLineEdit *f : advanceFields())
        f->setEnabled(true);
    for (const auto &r : side_.bankRows)
        r.second->setEnabled(true);
    // The number is taken: the focus goes on now and the field shuts at once, so that nothing
    // typed after the Enter lands in it.
    party_->setFocus();
    number_->setEnabled(false);
    return {};
}

// The paying document's dates: a date each, in the range every entry takes. A new document date
// is proposed as its due date (the due date typed after it stays).
namespace {

// A date of the paying document, refused when it is no date or out of the range.
QString documentDateRefusal(const QDate &d)
{
    if (!d.isValid())
        return ui::DateField::invalidMessage();
    if (!dateInRange(d))
        return dateRangeMessage();
    return {};
}

} // namespace

// Example: changing the document date from 1 to 10 March moves the due date to 10 March. A due
// date of 10 April typed afterwards stays when this field is left again, because the document date
// still equals documentDate_.
QString AdvanceScreen::checkDocumentDate()
{
    const QDate d = datDocLiq_->date();
    if (const QString refused = documentDateRefusal(d); !refused.isEmpty())
        return refused;
    if (d != documentDate_) {
        documentDate_ = d;
        datVencLiq_->setDate(d);
    }
    return {};
}

QString AdvanceScreen::checkDueDate()
{
    return documentDateRefusal(datVencLiq_->date());
}

QString AdvanceScreen::checkValue()
{
    Money4 v;
    const QString refused = AdvanceChecks::checkValue(valLiq_->text(), &v);
    if (!refused.isEmpty())
        return refused;
    setValue(v);
    // The text is rewritten in the standard format, and the VAT is worked out again because it
    // depends on the value as well as on the code.
    valLiq_->setText(formatValor(v));
    showVat();
    return {};
}

QString AdvanceScreen::checkVat()
{
    // Cleared first, so that a refused code does not leave the previous rate on the screen.
    iva_->clear();
    // vatCode() and vatRate() give access to the advance's own fields, so the check fills them
    // directly.
    const QString refused = AdvanceChecks::checkVat(db::club(), codIva_->text(), &vatCode(), &vatRate());
    if (!refused.isEmpty())
        return refused;
    showVat();
    return {};
}

// Called after a change of value or of VAT code, in whichever order they are typed; code 0 means
// there is no VAT to show.
void AdvanceScreen::showVat()
{
    if (vatCode() == 0) {
        iva_->clear();
        return;
    }
    const double rate = vatRate();
    const VatSplit s = splitVat(value(), rate);
    // A whole rate is shown without decimals and others with two: 23 gives "23 %", while 5.5 keeps
    // its decimals.
    iva_->setText(QStringLiteral("%1 %   %2").arg(formatValor(rate, rate == std::floor(rate) ? 0 : 2), formatValor(s.vat)));
}

// Counts the characters and refuses a line that is too long. On the second line, the last field of
// the screen, it also asks whether to save, so leaving that field is what ends an entry.
QString AdvanceScreen::checkObservation(QLineEdit *e)
{
    if (!entering())
        return {};
    (e == obs1_ ? count1_ : count2_)->setText(QString::number(e->text().size()));
    if (!AdvanceChecks::observationFits(e->text()))
        return tr("As Observações têm no máximo 80 caracteres ...");
    if (e == obs2_) {
        if (Messages::ask(this, tr("Deseja Gravar ? "), Messages::Enter::Yes)) {
            // Put off until the current event is over, because this check is still running for the
            // field being left, while save() checks other fields and next() clears and disables
            // them all.
            rz::ui::afterCurrentEvent(this, [this] { save(); });
        } else {
            // Not saved: the advance stays as typed, on its last line (the next Enter asks again),
            // rather than back at the party as if a new one had started.
            obs2_->setFocus();
            ui::focusLater(obs2_);
        }
    }
    return {};
}

void AdvanceScreen::save()
{
    // The call was deferred, so the advance may have been cancelled in the meantime.
    if (!open())
        return;
    // Every field once more: a value typed and never left is checked too.
    for (QLineEdit *f : std::initializer_list<QLineEdit *>{party_, tipDoc_, datDocLiq_, datVencLiq_, valLiq_, codIva_, banco_})
        if (!checkField(f))
            return;
    // The side's last word before writing; when it refuses, the advance stays open.
    if (!readyToSave())
        return;
    QString refused;
    // A refusal by the rules comes back as text, a database failure as an exception. In both cases
    // the number stays held, so the user can correct and save again, or cancel and release it.
    try {
        refused = writeAdvance();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    if (!refused.isEmpty()) {
        // Nothing written: the advance stays open to be corrected or cancelled.
        Messages::fieldError(this, refused);
        ui::focusLater(banco_);
        return;
    }
    // Must come before anything that may call release(), which would otherwise give back a number
    // now in use. saved() runs with the number already cleared but with the fields as typed, since
    // next() empties them only afterwards.
    setNumber(0);   // saved: the number is used
    saved();
    next();
}

// Opens the list that belongs to the field. A disabled field is ignored, so a look-up cannot fill
// in an advance before its number is reserved. Leaving the list without a choice changes nothing.
void AdvanceScreen::lookup(QWidget *field)
{
    if (!field || !field->isEnabled())
        return;
    if (field == tipDoc_) {
        if (const auto row = tables::refLookup(this, tr("Seleccionar Tipo de Documento"), side_.settlementTypes,
                                               {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("CNTDESCRI"), tr("Descrição Documento")}})) {
            tipDoc_->setText(row->value(QStringLiteral("CODIGO")).toString());
            // Checked at once, as if the code had been typed and the field left, so that what the
            // check sets follows the code chosen.
            checkField(tipDoc_);
        }
    } else if (field == codIva_) {
        if (const auto row = tables::refLookup(this, tr("Procurar"), commercial::lookups::vatCodes(),
                                               {{QStringLiteral("CODIGO"), tr("Cód.Iva")}, {QStringLiteral("PRCIVA"), tr("Taxa")}})) {
            codIva_->setText(row->value(QStringLiteral("CODIGO")).toString());
            checkField(codIva_);
        }
    } else if (field == banco_) {
        if (const auto row = tables::refLookup(this, tr("Procurar"), tables::reftables::bankLookupSql(),
                                               {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("NOME"), tr("Instituição Bancária")}})) {
            banco_->setText(row->value(QStringLiteral("CODIGO")).toString());
            checkField(banco_);
        }
    } else {
        // Fields that the side added through its own searches are handled by the side.
        sideLookup(field);
    }
}

} // namespace rz::treasury::advances
