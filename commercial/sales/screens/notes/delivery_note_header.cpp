// The note itself: opened on its type and date, its header's fields checked as they are left,
// then closed and printed, abandoned, deleted, or taken again for alteration.
#include "delivery_notes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/screens/entry/table_buttons.h"
#include "note_picker.h"
#include "note_print.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

// Brings the screen back to the state with no note, at the end of closing, cancelling and
// deleting. forgetNote comes first, so that key_ is already empty when the fields are cleared and
// a new number is proposed.
void DeliveryNotesScreen::setIdle()
{
    forgetNote();
    opened_.reset();
    lineMode_ = LineMode::None;
    codprc_ = QStringLiteral("1");
    pages_->setEnabled(false);
    pages_->setCurrentIndex(0);
    tables_->setEnabled(false);
    // The search takes in every line edit below the screen, the customer block and the line fields
    // included, so a field added later is cleared as well. The number and the date are left out
    // because they belong to the next proposal.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != number_ && e != date_)
            e->clear();
    for (QLabel *l : {coddesDesc_, cargaDesc_, descargaDesc_, descLocalidade_})
        l->clear();
    showStock({});
    showPicture({});
    lineFieldsEnabled(false);
    // Without a notes_ object there is nothing to ask for a number, and the screen just stays
    // idle.
    if (notes_)
        propose();
    focusTo(type_);
}

// Any code but "2" becomes "1". The date returns to the working date, so a date typed for the
// other type is not carried over.
void DeliveryNotesScreen::chooseType(const QString &tipdoc)
{
    tipdoc_ = tipdoc == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    showType(tipdoc_ == QLatin1String("2"));
    date_->setText(formatData(session::DataTrabalho));
    if (notes_)
        propose();
}

// The number shown here is only a proposal: acceptDate replaces it with the one in the key that
// open returns. When the call fails, the message is shown and the field keeps its text.
void DeliveryNotesScreen::propose()
{
    attempt([&] { number_->setText(QString::number(notes_->propose(tipdoc_, user_.serie))); });
}

// Opens the new note once its date is accepted. From the moment key_ is set noteOpen() is true and
// the screen refuses to close, so everything that can refuse the note comes before that.
bool DeliveryNotesScreen::acceptDate()
{
    if (!notes_ || key_)
        return false;
    const QDate issue = typedDate(date_->text());
    // Two refusals share this branch: a text that is no date gives "Data Inválida ...", while a
    // real date outside the range gives the range message.
    if (!issue.isValid() || !dateInRange(issue)) {
        ui::Messages::beep();
        ui::Messages::error(this, issue.isValid() ? dateRangeMessage() : tr("Data Inválida ..."));
        focusTo(date_);
        return false;
    }
    // If open throws, the assignment does not happen, so key_ stays empty and the type and date
    // can still be changed.
    if (!attempt([&] { key_ = notes_->open(tipdoc_, user_.serie, issue); }))
        return false;
    isNew_ = true;
    number_->setText(QString::number(key_->docnro));
    // The result is ignored on purpose of order: the note is already open, so a failed log entry
    // is shown but does not undo it.
    attempt([&] { notes_->logOpened(*key_); });
    // Type and date went into open and so are fixed for this note; they stay locked until it is
    // closed, cancelled or deleted.
    type_->setEnabled(false);
    date_->setEnabled(false);
    pages_->setEnabled(true);
    pages_->setCurrentIndex(0);
    tables_->setEnabled(true);
    lineFieldsEnabled(false);
    showDocumentButtons(true);
    dataSaida_->setText(formatData(session::DataTrabalho));
    horaSaida_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    focusTo(cliNro_);
    return true;
}

// Fills the header from the customer's number. A true result lets the entry go on to the name;
// false keeps the focus on the number.
bool DeliveryNotesScreen::acceptCustomer()
{
    const QString t = cliNro_->text().trimmed();
    // An empty number is allowed, and the customer's fields are then typed by hand. In an altered
    // note the customer is not looked up again, so the stored header is not overwritten from the
    // customer's record.
    if (t.isEmpty() || !isNew_) {
        focusTo(cliNom_);
        return true;
    }
    // The whole header as typed so far is handed over, because showHeader afterwards rewrites all
    // the header fields from the result.
    const auto n = notes_->withCustomer(headerFromFields(), t.toInt());
    if (!n) {
        ui::Messages::error(this, tr("CLIENTE INEXISTENTE"));
        focusTo(cliNro_);
        return false;
    }
    codprc_ = priceColumnOf(n->clinro);
    showHeader(*n);
    focusTo(cliNom_);
    return true;
}

bool DeliveryNotesScreen::acceptPostalCode()
{
    const QString cp = codPostal_->text().trimmed();
    if (cp.isEmpty()) {
        localidade_->clear();
        return true;
    }
    const QString loc = locality(cp);
    // Null, and not merely empty, means that the code does not exist: a known code with an empty
    // locality would pass.
    if (loc.isNull()) {
        ui::Messages::beep();
        codPostal_->clear();
        focusTo(codPostal_);
        return false;
    }
    localidade_->setText(loc);
    return true;
}

// The condition is required: an empty field is treated like an unknown code, with a beep, both
// texts cleared and the focus put back.
bool DeliveryNotesScreen::acceptCondition()
{
    const QString typed = cndpgt_->text().trimmed();
    const std::optional<QString> text = typed.isEmpty() ? std::nullopt : conditionText(db::club(), typed.toInt());
    if (!text) {
        ui::Messages::beep();
        cndpgt_->clear();
        cndpgtDesc_->clear();
        focusTo(cndpgt_);
        return false;
    }
    cndpgtDesc_->setText(*text);
    return true;
}

bool DeliveryNotesScreen::acceptDiscount()
{
    // toInt gives 0 for an empty or non-numeric text, so either counts as no code. The fixed
    // discount in desfix_ is left as it was, since it may also be typed directly.
    const int code = coddes_->text().trimmed().toInt();
    if (code == 0) {
        coddes_->clear();
        coddesDesc_->clear();
        return true;
    }
    const std::optional<DiscountCode> d = readDiscountCode(db::club(), code);
    if (!d) {
        ui::Messages::beep();
        coddes_->clear();
        coddesDesc_->clear();
        focusTo(coddes_);
        return false;
    }
    coddesDesc_->setText(d->descri);
    // The code's combined percentage becomes the fixed discount (none when its first is not above 0).
    if (d->percent > 0)
        desfix_->setText(shortNumber(d->percent));
    return true;
}

// An empty place is accepted. After a refusal the typed number stays in the field to be corrected,
// unlike the postal code and the condition, which are cleared.
bool DeliveryNotesScreen::acceptLoadingPlace()
{
    const QString t = localCarga_->text().trimmed();
    if (t.isEmpty()) {
        cargaDesc_->clear();
        return true;
    }
    const std::optional<QString> name = loadingPlaceName(db::club(), t.toInt());
    if (!name) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("LOCAL DE CARGA INVÁLIDO"));
        focusTo(localCarga_);
        return false;
    }
    cargaDesc_->setText(*name);
    return true;
}

bool DeliveryNotesScreen::acceptDeliveryPlace()
{
    const QString t = localDescarga_->text().trimmed();
    // "0" means no delivery place, the same as empty. Only the code and its name are cleared; the
    // delivery address below stays, so a typed one is kept.
    if (t.isEmpty() || t == QLatin1String("0")) {
        localDescarga_->clear();
        descargaDesc_->clear();
        return true;
    }
    // The place is looked up under the customer's number, so the same code can be valid for one
    // customer and refused for another.
    const std::optional<DeliveryPlace> place = deliveryPlace(db::club(), cliNro_->text().trimmed().toInt(), t.toInt());
    if (!place) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("LOCAL DE DESCARGA INVÁLIDO"));
        focusTo(localDescarga_);
        return false;
    }
    descargaDesc_->setText(place->identificacao);
    descMorada1_->setText(place->morada1);
    descMorada2_->setText(place->morada2);
    descCodPostal_->setText(place->codpostal.trimmed());
    descLocalidade_->setText(locality(descCodPostal_->text()));
    focusTo(metExp_);
    return true;
}

// Only the fields change here: the address reaches the database when writeHeader next saves the
// header.
void DeliveryNotesScreen::useCustomerAddress()
{
    if (!key_)
        return;
    const NoteHeader h = DeliveryNotes::withCustomerAddress(headerFromFields(), locality(codPostal_->text().trimmed()));
    showHeader(h);
    focusTo(metExp_);
}

// Gathers the header for saving, or for a rule that completes it. It reads the database when a
// note is open, so a caller outside attempt has no handler for a failure there.
NoteHeader DeliveryNotesScreen::headerFromFields() const
{
    NoteHeader h;
    if (key_) {
        // Starting from the stored header keeps the values that have no field on the screen, such
        // as the issue date, which would otherwise be saved empty.
        if (const auto stored = notes_->header(*key_))
            h = *stored;
        h.key = *key_;
    }
    readCustomerFields(h);
    h.coddes = coddes_->text().trimmed().toInt();
    h.desfix = number(desfix_);
    h.observ1 = observ1_->text();
    h.observ2 = observ2_->text();
    h.localcarga = localCarga_->text().trimmed().toInt();
    h.localdescarga = localDescarga_->text().trimmed().toInt();
    h.descMorada1 = descMorada1_->text();
    h.descMorada2 = descMorada2_->text();
    h.descCodpostal = descCodPostal_->text().trimmed();
    h.descLocalidade = descLocalidade_->text();
    h.metexpedicao = metExp_->text();
    h.viatura = viatura_->text();
    h.datasaida = typedDate(dataSaida_->text());
    const QTime t = QTime::fromString(horaSaida_->text().trimmed(), QStringLiteral("HH:mm:ss"));
    // The time needs a day to be stored with: the departure date, or the issue date when that one
    // is missing or invalid. "08:30:00" with an empty departure date becomes 08:30 on the issue
    // date; a time that does not parse is stored as none.
    h.horasaida = t.isValid() ? QDateTime(h.datasaida.isValid() ? h.datasaida : h.datemi, t) : QDateTime();
    return h;
}

// Codes and discounts of 0 are shown as empty fields, and headerFromFields reads an empty code
// back as 0, so showing and saving agree.
void DeliveryNotesScreen::showHeader(const NoteHeader &h)
{
    showCustomerFields(h);
    coddes_->setText(h.coddes ? QString::number(h.coddes) : QString());
    desfix_->setText(h.desfix != 0 ? shortNumber(h.desfix) : QString());
    observ1_->setText(h.observ1);
    observ2_->setText(h.observ2);
    localCarga_->setText(h.localcarga ? QString::number(h.localcarga) : QString());
    localDescarga_->setText(h.localdescarga ? QString::number(h.localdescarga) : QString());
    descMorada1_->setText(h.descMorada1);
    descMorada2_->setText(h.descMorada2);
    descCodPostal_->setText(h.descCodpostal.trimmed());
    descLocalidade_->setText(h.descLocalidade);
    metExp_->setText(h.metexpedicao);
    viatura_->setText(h.viatura);
    // A header without a departure date or time leaves these two fields alone, so the values
    // acceptDate put there are not wiped.
    if (h.datasaida.isValid())
        dataSaida_->setText(formatData(h.datasaida));
    if (h.horasaida.isValid())
        horaSaida_->setText(h.horasaida.time().toString(QStringLiteral("HH:mm:ss")));
}

bool DeliveryNotesScreen::writeHeader()
{
    return attempt([&] { notes_->saveHeader(headerFromFields()); });
}

// Refused while a line is being entered or changed. The header is saved before the note is closed,
// and a failure in either leaves the note open with its fields intact.
bool DeliveryNotesScreen::closeNote()
{
    if (!key_ || lineMode_ != LineMode::None)
        return false;
    // Copied because key_ is emptied before printing, which still needs to know the note.
    const NoteKey key = *key_;
    if (!writeHeader() || !attempt([&] { notes_->close(key, isNew_, opened_ ? &*opened_ : nullptr); }))
        return false;
    key_.reset();
    printNote(this, *notes_, key);
    setIdle();
    return true;
}

// Abandons the open note. Cancelling a new note may be refused, with a beep and the note still
// open; for an altered one only a log entry is written.
bool DeliveryNotesScreen::cancelNote()
{
    if (!key_ || lineMode_ != LineMode::None)
        return false;
    bool cancelled = true;
    if (!attempt([&] {
            // An altered note stays as it was stored: its lines were written one by one.
            if (!isNew_)
                notes_->logCancelled(*key_, cliNro_->text().toInt());
            else
                cancelled = notes_->cancel(*key_);
        }))
        return false;
    if (!cancelled) {
        ui::Messages::beep();
        return false;
    }
    setIdle();
    return true;
}

bool DeliveryNotesScreen::deleteNote()
{
    if (!key_ || !mayDelete_ || lineMode_ != LineMode::None)
        return false;
    if (!ui::Messages::ask(this, tr("ELIMINAR DOCUMENTO !!! Confirma ?")))
        return false;
    // The count comes back from a deletion that has already been done: above 0 it brings a
    // warning, but the deletion stands and the screen goes idle all the same.
    int missing = 0;
    if (!attempt([&] { missing = notes_->remove(*key_); }))
        return false;
    if (missing > 0) {
        ui::Messages::beep();
        ui::Messages::warning(this, StockEngine::missingMessage());
    }
    setIdle();
    return true;
}

bool DeliveryNotesScreen::alterNote()
{
    if (key_ || !notes_)
        return false;
    const auto a = pickForAlteration(*notes_, user_.serie, tipdoc_, [this] { return user_.supervisor; });
    // An empty key has two causes: nobody authorised the alteration, and this screen stays; or the
    // picker was left, which sets pickerLeft and ends this screen too.
    if (!a.key) {
        // Left without a note: the note screen ends too.
        if (a.pickerLeft)
            closeSoon();
        return false;
    }
    // The header is read before the alteration is recorded, so nothing is recorded for a note that
    // is no longer there. key_ is set only after both have succeeded, so a failure leaves no note
    // open.
    if (!attempt([&] {
            opened_ = notes_->header(*a.key);
            if (opened_)
                notes_->recordAlteration(*a.key, a.authorisedBy);
        })
        || !opened_)
        return false;
    key_ = a.key;
    isNew_ = false;
    authorisedBy_ = a.authorisedBy;
    showPicture({});
    showNote();
    return true;
}

// Needs key_ and opened_ both set, as alterNote leaves them. The price column is worked out again
// from the stored customer, because acceptCustomer does not do it for an altered note.
void DeliveryNotesScreen::showNote()
{
    tipdoc_ = key_->tipdoc;
    showAlteredHead(tipdoc_ == QLatin1String("2"), key_->docnro, opened_->datemi);
    showHeader(*opened_);
    codprc_ = priceColumnOf(opened_->clinro);
    pages_->setEnabled(true);
    tables_->setEnabled(true);
    showLines();
    lineFieldsEnabled(false);
    // The customer's number and name are locked in an altered note, so the first address line is
    // where typing can begin.
    focusTo(morada1_);
}


} // namespace rz::commercial::sales
