/*
 * Drives a delivery or transport note from opening to close, with key_ telling whether one is
 * open. Leaving the date field opens a note and sets the key; picking a stored one for alteration
 * sets it too. The header pages and the line editor do their own checks and reach back through
 * callbacks handed to them here, while this screen owns the customer fields, the rules objects and
 * the focus. Header values travel as a NoteHeader, read from the stored note and overlaid with the
 * fields. Closing, abandoning or deleting ends in setIdle, which readies the form for the next
 * note.
 */
#include "delivery_notes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/screens/entry/code_lookups.h"
#include "commercial/sales/screens/entry/line_grid_menu.h"
#include "commercial/sales/screens/entry/table_buttons.h"
#include "commercial/tables/screens/party_search.h"
#include "delivery_note_pages.h"
#include "note_line_editor.h"
#include "note_picker.h"
#include "note_print.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/formats.h"
#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/form_codes.h"

namespace rz::commercial::sales {

// The text must match the pattern in full: "05/03/2024" gives 5 March 2024, while "31/02/2024" or
// an empty field gives an invalid QDate. Callers therefore have to test isValid() before using the
// result.
QDate DeliveryNotesScreen::typedDate(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The order of the calls matters: createLinesArea makes editor_, which is laid out right after it,
// and connectSteps needs the pages, the editor and the line buttons to exist. No table is read
// here; notes_ and lineRules_ stay null until openDatasets has run.
DeliveryNotesScreen::DeliveryNotesScreen(QWidget *parent) : KeyedNoteScreen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    v->addWidget(createHeadRow());
    // The buttons that open the maintenance screens of the tables a note names.
    tables_ = new TableButtons({QStringLiteral("Cli"), QStringLiteral("Ent"), QStringLiteral("Cps"), QStringLiteral("Exp"), QStringLiteral("Via"),
                                QStringLiteral("Art")},
                               this);
    tables_->afterScreen = [this](const QString &form) { tableScreenClosed(form); };
    v->addWidget(tables_);
    createHeaderPages();
    v->addWidget(pages_);
    v->addLayout(createLinesArea(), 1);
    v->addWidget(editor_);
    v->addLayout(createButtons());
    connectSteps();
    addLookups();
    ui::lightCaptions(this);
    resize(980, 720);
}

DeliveryNotesScreen::~DeliveryNotesScreen()
{
    // The fields are left as the dialog hides: the parts' steps must not run on a screen half gone.
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        // Only the connections received by the pages and the editor are cut; other receivers of
        // the same field keep theirs.
        disconnect(e, nullptr, pages_, nullptr);
        disconnect(e, nullptr, editor_, nullptr);
    }
    // The grid is no QLineEdit, so the loop above does not reach it.
    disconnect(linesGrid(), nullptr, editor_, nullptr);
}

QWidget *DeliveryNotesScreen::createHeadRow()
{
    // Captions sit left of their fields in grids: the focused field's caption is lit.
    auto *headBox = new QWidget(this);
    auto *head = new QGridLayout(headBox);
    head->setContentsMargins(0, 0, 0, 0);
    createHead(QStringLiteral("GUIA DE REMESSA"), QStringLiteral("1"), QStringLiteral("GUIA DE TRANSPORTE"), QStringLiteral("2"));
    // The number is never typed: propose shows a likely one and acceptDate replaces it with the
    // one taken. Click focus keeps the field out of the Tab order but still lets its text be
    // selected and copied.
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::ClickFocus);
    head->addWidget(new QLabel(tr("Tipo : "), headBox), 0, 0);
    head->addWidget(type_, 0, 1);
    head->addWidget(new QLabel(tr("Doc.Nº : "), headBox), 0, 2);
    head->addWidget(number_, 0, 3);
    head->addWidget(new QLabel(tr("Data : "), headBox), 0, 4);
    head->addWidget(date_, 0, 5);
    // The note's total quantity, as its lines leave it (read only; Enter passes it by).
    totQtd_ = box(headBox, "Edit_TTotQtd", 16, 110);
    totQtd_->setReadOnly(true);
    totQtd_->setFocusPolicy(Qt::ClickFocus);
    totQtd_->setAlignment(Qt::AlignRight);
    head->addWidget(new QLabel(tr("Qtd. Total : "), headBox), 0, 6);
    head->addWidget(totQtd_, 0, 7);
    head->setColumnStretch(8, 1);
    return headBox;
}

void DeliveryNotesScreen::createHeaderPages()
{
    // The pages know nothing of this class; what they need from it goes through these callbacks,
    // which read the current state at each call rather than a copy made now.
    DeliveryNoteHeaderPages::Host host;
    // The customer block the notes and the notices share, first on the identification page.
    host.customerRows = [this](QWidget *page, QGridLayout *g, int &r) {
        // The fields are created before they are laid out. The row r is shared by reference, so
        // the payment condition follows on from where the customer block stopped.
        createCustomerFields(page);
        createConditionFields(page);
        addCustomerRows(g, page, r);
        addConditionRow(g, page, r);
    };
    host.noteOpen = [this] { return key_.has_value(); };
    // Text that is empty or not a number gives 0.
    host.customer = [this] { return cliNro_->text().trimmed().toInt(); };
    host.focusTo = [this](QWidget *w) { focusTo(w); };
    pages_ = new DeliveryNoteHeaderPages(std::move(host), this);
}

QLayout *DeliveryNotesScreen::createLinesArea()
{
    auto *mid = new QHBoxLayout;
    // The grid has to exist before the editor, which is handed lines_ in its constructor.
    createLinesGrid();
    NoteLineEditor::Host host;
    // The note's data are gathered afresh at each call, so a customer, price column or fixed
    // discount changed since the last line is taken into account. An empty result tells the editor
    // that no note is open.
    host.note = [this]() -> std::optional<NoteLineEditor::Note> {
        if (!key_)
            return std::nullopt;
        return NoteLineEditor::Note{*key_, isNew_, cliNro_->text().toInt(), codprc_, pages_->fixedDiscount()};
    };
    host.writeHeader = [this] { return writeHeader(); };
    host.focusTo = [this](QWidget *w) { focusTo(w); };
    host.attempt = [this](const std::function<void()> &work, bool beepRefusal) { return attempt(work, beepRefusal); };
    editor_ = new NoteLineEditor(lines_, std::move(host), this);
    mid->addWidget(lines_, 1);
    mid->addWidget(editor_->stockBox());
    mid->addWidget(editor_->picture());
    return mid;
}

QLayout *DeliveryNotesScreen::createButtons()
{
    auto *b = new QHBoxLayout;
    insLine_ = new QPushButton(tr("Ins"), this);
    insLine_->setObjectName(QStringLiteral("BotInserirLinha"));
    insLine_->setToolTip(tr("Inserir Linha"));
    altLine_ = new QPushButton(tr("Alt"), this);
    altLine_->setObjectName(QStringLiteral("BotAlterarLinha"));
    altLine_->setToolTip(tr("Alterar Linha"));
    eliLine_ = new QPushButton(tr("Eli"), this);
    eliLine_->setObjectName(QStringLiteral("BotDeleteLinha"));
    eliLine_->setToolTip(tr("Eliminar Linha"));
    canLine_ = new QPushButton(tr("Can"), this);
    canLine_->setObjectName(QStringLiteral("BotCancLinha"));
    canLine_->setToolTip(tr("Cancelar Linha"));
    // The four actions go by position: close, alter, delete, abandon. The lambdas drop the bool
    // each step returns, as a button has no use for it.
    addDocumentButtons(b, tr("Fech"), {[this] { closeNote(); }, [this] { alterNote(); }, [this] { deleteNote(); }, [this] { cancelNote(); }},
                       {insLine_, altLine_, eliLine_, canLine_});
    return b;
}

void DeliveryNotesScreen::connectSteps()
{
    connect(insLine_, &QPushButton::clicked, this, &DeliveryNotesScreen::newLine);
    // "Tecla <Insert> Inserir Linha" on the lines grid.
    ui::keyButton(insLine_, QKeySequence(Qt::Key_Insert), linesGrid());
    // The menu takes its buttons as insert, delete, alter, while createButtons passes insert,
    // alter, delete; keep the two orders apart when changing either.
    LineGridMenu::add(linesGrid(), {insLine_, eliLine_, altLine_, QKeySequence(Qt::Key_Insert), {}, {}});
    connect(altLine_, &QPushButton::clicked, this, &DeliveryNotesScreen::alterLine);
    connect(eliLine_, &QPushButton::clicked, this, &DeliveryNotesScreen::deleteLine);
    connect(canLine_, &QPushButton::clicked, this, &DeliveryNotesScreen::cancelLine);
    connect(pages_, &DeliveryNoteHeaderPages::customerAddressAsked, this, &DeliveryNotesScreen::useCustomerAddress);
    connect(editor_, &NoteLineEditor::editingChanged, this, &DeliveryNotesScreen::lineFieldsEnabled);
    // Whenever the editor has shown the lines again, the total is read again, so the two stay in
    // step.
    connect(editor_, &NoteLineEditor::linesShown, this, &DeliveryNotesScreen::showTotal);
    // From the first article line on, the note can only be closed.
    connect(editor_, &NoteLineEditor::articleSaved, this, [this] {
        // lineFieldsEnabled does not touch these two buttons, so they stay disabled when the
        // line's fields close again.
        cancel_->setEnabled(false);
        delete_->setEnabled(false);
    });
    skipChecksOnFocus(canLine_);
    // The field steps run as the fields are left.
    connect(date_, &QLineEdit::editingFinished, this, [this] { if (!key_) acceptDate(); });
    connect(cliNro_, &QLineEdit::editingFinished, this, [this] { if (key_) acceptCustomer(); });
    connect(codPostal_, &QLineEdit::editingFinished, this, [this] { if (key_) acceptPostalCode(); });
    // An empty name is told, twice beeped, and the focus moves on.
    connect(cliNom_, &QLineEdit::editingFinished, this, [this] {
        if (!key_ || !cliNom_->isEnabled() || !cliNom_->text().trimmed().isEmpty())
            return;
        ui::Messages::beep();
        ui::Messages::beep();
        ui::Messages::warning(this, tr("O NOME DO CLIENTE DEVERÁ SER PREENCHIDO"));
    });
    connect(cndpgt_, &QLineEdit::editingFinished, this, [this] { if (key_) acceptCondition(); });
    // Enter on the line's last field asks for its save again and never goes on to "Can".
    endsOnEnter(editor_->fields());
    // Enter in a field: its step may place the focus itself (or keep it on a refused field).
    watchEnter();
}

void DeliveryNotesScreen::addLookups()
{
    // The object returned is kept because the total's pop-up menu, built below, borrows its
    // captions and runs its searches.
    tables::PartyNumberField *customer = commercial::addPartySearches(cliNro_, commercial::PartyKind::Customer, {});
    const CodeLookups lookups(this, [this](QWidget *w) { focusTo(w); });
    lookups.postalCode(codPostal_);
    lookups.paymentCondition(cndpgt_);
    // "Condições de Entrega" on the customer's address: straight to the delivery conditions.
    ui::PopupEntry delivery;
    delivery.caption = tr("Condições de Entrega");
    delivery.objectName = QStringLiteral("CondicoesEntrega");
    delivery.run = [this] { pages_->toDelivery(); };
    ui::addPopupMenu(morada1_, {delivery});
    // The total quantity carries the customer's searches too, while the customer's number may be
    // typed: the number chosen goes into it, which takes the focus (and is checked as it is left).
    const auto search = [this, customer](const tables::NumberSearch &s, PartySearch how) {
        // Each entry copies the caption and name now, but asks whether it may be offered through a
        // callback, since that changes as notes open and close.
        ui::PopupEntry e;
        e.caption = s.caption;
        e.objectName = s.objectName;
        e.run = [customer, how] { customer->search(how); };
        e.offered = [this] { return key_.has_value() && cliNro_->isEnabled() && !cliNro_->isReadOnly(); };
        return e;
    };
    const tables::NumberFieldPolicy &p = customer->policy();
    ui::addSearches(totQtd_, {search(p.simple, PartySearch::Simple), search(p.alphabetical, PartySearch::Alphabetical)});
}

void DeliveryNotesScreen::showTotal()
{
    // The total comes from the stored header, not from adding up the grid. If there is no note, or
    // the read fails, h stays empty and the field is blanked rather than left with an old figure.
    std::optional<NoteHeader> h;
    if (key_)
        attempt([&] { h = notes_->header(*key_); });
    totQtd_->setText(h ? shortNumber(h->ttotqtd) : QString());
}

QLineEdit *DeliveryNotesScreen::field(const char *name) const
{
    // The search goes down through all descendants, so fields inside the header pages are found as
    // well. A name that matches nothing gives null.
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

void DeliveryNotesScreen::setLanguage()
{
    setWindowTitle(tr("Guias de Remessa e Transporte"));
}

void DeliveryNotesScreen::readGrants()
{
    tables_->readGrants();
    // The form's name passed here is not the window title set in setLanguage, so changing the
    // title must leave this text alone. newLine and deleteNote also test the resulting flags.
    readNoteGrants("Guias de Remessa e Transp", insLine_, canLine_, eliLine_);
}

void DeliveryNotesScreen::openDatasets()
{
    // Each failure below tells the user, asks for the screen to close and returns before setIdle.
    // Since the closing is not immediate, other steps can still be called with notes_ null, hence
    // their tests on it.
    try {
        user_ = readNoteUser(db::general(), session::UtilActual);
        if (!user_.found) {
            ui::Messages::beep();
            ui::Messages::error(this, tr("Utilizador %1 foi eliminado ...").arg(session::UtilActual));
            closeSoon();
            return;
        }
        notes_ = std::make_unique<DeliveryNotes>(db::club(), session::AnoTrabalho, session::UtilActual);
        lineRules_ = std::make_unique<NoteLines>(db::club(), notes_->settings(), session::UtilActual);
    } catch (const db::DbError &e) {
        failed(e.message);
        closeSoon();
        return;
    }
    // The editor only borrows these pointers. The members of this class are destroyed before its
    // child widgets, so the editor must not use the rules while it is being destroyed.
    editor_->setRules(notes_.get(), lineRules_.get(), user_.armazem);
    const NoteSettings &s = notes_->settings();
    if (!s.found) {
        ui::Messages::error(this, tr("<PARAMETROS GERAIS> INEXISTENTES"));
        closeSoon();
        return;
    }
    // Missing stock parameters stop the screen only where notes post stock; otherwise it works
    // without them.
    if (s.postsStock() && !s.stockParamsFound) {
        ui::Messages::beep();
        ui::Messages::error(this, DeliveryNotes::noStockParamsMessage());
        closeSoon();
        return;
    }
    // A user without a note series works in none: refused as on the sales documents.
    if (!user_.hasSeries()) {
        ui::Messages::warning(this, DeliveryNotes::noSeriesMessage());
        closeSoon();
        return;
    }
    // chooseType must run as well as setIdle: it alone fills in the working date, which setIdle
    // deliberately leaves in place.
    chooseType(QStringLiteral("1"));
    setIdle();
}

QString DeliveryNotesScreen::priceColumnOf(int clinro) const
{
    const std::optional<HeaderFields> c = customerDefaults(db::club(), clinro);
    // An unknown customer gives an empty column, which differs from the default "1" that setIdle
    // sets.
    return c ? c->codprc : QString();
}

bool DeliveryNotesScreen::enterHandled(QWidget *from)
{
    // This test comes first so that a refusal wins. With an unknown postal code, for example,
    // acceptPostalCode has already put the focus back on the field, and Enter must not move it on.
    if (focusPlaced())   // the field's step moved the focus, or kept it on a refused value
        return true;
    if (key_ && pages_->isLastObservation(from)) {   // on to the delivery conditions
        pages_->toDelivery();
        return true;
    }
    if (key_ && pages_->isDepartureTime(from)) {
        // Enter counts as handled even when toLines refuses the time, so the focus stays where the
        // refusal left it.
        toLines();
        return true;
    }
    return false;
}

void DeliveryNotesScreen::toLines()
{
    if (!pages_->departureTimeValid())
        return;
    // The header is done: the lines take over.
    pages_->setCurrentIndex(0);
    pages_->setEnabled(false);
    lineFieldsEnabled(false);
    lines_->setFocus();
    // A grid without a current row reports -1. The first row is then made current, so that "Alt"
    // and "Eli" have a row to work on; a row already chosen is kept.
    if (lines_->rowCount() > 0 && lines_->currentRow() < 0)
        lines_->setCurrentCell(0, 0);
}

void DeliveryNotesScreen::lineFieldsEnabled(bool on)
{
    // Editing a line and working on the grid exclude each other. With on true, the editor and
    // "Can" are enabled and the rest is off; with on false it is the reverse, but only while a
    // note is open. With no note and on false, everything here is disabled, so key_ must be
    // settled before the call.
    editor_->setEnabled(on);
    lines_->setEnabled(!on && key_.has_value());
    insLine_->setEnabled(!on && key_.has_value());
    altLine_->setEnabled(!on && key_.has_value());
    eliLine_->setEnabled(!on && key_.has_value());
    canLine_->setEnabled(on);
    fechar_->setEnabled(!on && key_.has_value());
}

void DeliveryNotesScreen::tableScreenClosed(const QString &form)
{
    if (form == QLatin1String(forms::customers) || form == QLatin1String(forms::articles)) {
        bool found = false;
        try {
            // Only the presence of the parameters is checked; the settings read here are not
            // handed to notes_ or lineRules_.
            found = readNoteSettings(db::club(), session::AnoTrabalho).found;
        } catch (const db::DbError &e) {
            failed(e.message);
            return;
        }
        if (!found) {
            ui::Messages::error(this, tr("<PARAMETROS GERAIS> INEXISTENTES"));
            // An open note is closed first; the screen ends at once only when none is.
            if (!key_)
                closeSoon();
            return;
        }
    }
    // The article may have been changed in the screen just closed, so its stock is shown afresh.
    if (form == QLatin1String(forms::articles))
        editor_->showStock(editor_->currentArticle());
}

// The note itself: opened on its type and date, its header's fields checked as they are left,
// then closed and printed, abandoned, deleted, or taken again for alteration.

void DeliveryNotesScreen::setIdle()
{
    // The note is forgotten first because lineFieldsEnabled, further down, reads key_ to decide
    // which buttons stay on.
    forgetNote();
    opened_.reset();
    // Column "1" holds until a customer is accepted or a stored note is shown.
    codprc_ = QStringLiteral("1");
    pages_->setEnabled(false);
    pages_->setCurrentIndex(0);
    tables_->setEnabled(false);
    // The sweep takes in the fields of the pages and the editor too. The date survives, so the
    // next note starts from the one last used. Clearing by code does not finish an edit, so no
    // field step runs.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != number_ && e != date_)
            e->clear();
    pages_->clear();
    editor_->reset();
    lineFieldsEnabled(false);
    if (notes_)
        propose();
    focusTo(type_);
}

void DeliveryNotesScreen::chooseType(const QString &tipdoc)
{
    // Any value other than "2" counts as "1". Changing the type also puts the date back to the
    // working date, so a date typed before is lost.
    tipdoc_ = tipdoc == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    showType(tipdoc_ == QLatin1String("2"));
    date_->setText(formatData(session::DataTrabalho));
    if (notes_)
        propose();
}

void DeliveryNotesScreen::propose()
{
    // This number is only shown, not taken: notes_->open gives the real one in acceptDate, which
    // then overwrites it.
    attempt([&] { number_->setText(QString::number(notes_->propose(tipdoc_, user_.serie))); });
}

bool DeliveryNotesScreen::acceptDate()
{
    if (!notes_ || key_)
        return false;
    const QDate issue = typedDate(date_->text());
    // A malformed date and a real one outside the accepted range are both refused, each with its
    // own message, and the note stays unopened.
    if (!issue.isValid() || !dateInRange(issue)) {
        ui::Messages::beep();
        ui::Messages::error(this, issue.isValid() ? dateRangeMessage() : tr("Data Inválida ..."));
        focusTo(date_);
        return false;
    }
    // Nothing on the form changes until the note has been opened, so a failure leaves the type and
    // date free for another try.
    if (!attempt([&] { key_ = notes_->open(tipdoc_, user_.serie, issue); }))
        return false;
    isNew_ = true;
    number_->setText(QString::number(key_->docnro));
    // The result is ignored on purpose of the flow: a failed log entry does not undo the opening.
    attempt([&] { notes_->logOpened(*key_); });
    type_->setEnabled(false);
    date_->setEnabled(false);
    pages_->setEnabled(true);
    pages_->setCurrentIndex(0);
    tables_->setEnabled(true);
    lineFieldsEnabled(false);
    showDocumentButtons(true);
    pages_->proposeDeparture();
    showTotal();
    focusTo(cliNro_);
    return true;
}

bool DeliveryNotesScreen::acceptCustomer()
{
    const QString t = cliNro_->text().trimmed();
    // An empty number is let through, and an altered note keeps its customer data: neither looks
    // the customer up, so the fields and the price column stay as they are.
    if (t.isEmpty() || !isNew_) {
        focusTo(cliNom_);
        return true;
    }
    // Starting from the fields carries along what is already typed on both pages, because
    // showHeader then writes the whole header back over them.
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
    // Null and empty differ here: a null text means an unknown code and is refused, while a known
    // code with an empty locality passes.
    if (loc.isNull()) {
        ui::Messages::beep();
        codPostal_->clear();
        focusTo(codPostal_);
        return false;
    }
    localidade_->setText(loc);
    return true;
}

bool DeliveryNotesScreen::acceptCondition()
{
    const QString typed = cndpgt_->text().trimmed();
    // An empty field ends up like an unknown code: it is refused and keeps the focus. The postal
    // code, by contrast, may be left empty.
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

void DeliveryNotesScreen::useCustomerAddress()
{
    if (!key_)
        return;
    // As in acceptCustomer, the header makes a round trip through the fields, so nothing is
    // written to the database until writeHeader runs.
    const NoteHeader h = DeliveryNotes::withCustomerAddress(headerFromFields(), locality(codPostal_->text().trimmed()));
    showHeader(h);
    pages_->focusShipping();
}

NoteHeader DeliveryNotesScreen::headerFromFields() const
{
    NoteHeader h;
    if (key_) {
        // The stored header is the base, so values that no field holds are not blanked when the
        // result is saved. The fields go on top, which makes the last typed value win.
        if (const auto stored = notes_->header(*key_))
            h = *stored;
        h.key = *key_;
    }
    readCustomerFields(h);
    pages_->readInto(h);
    return h;
}

void DeliveryNotesScreen::showHeader(const NoteHeader &h)
{
    showCustomerFields(h);
    pages_->showHeader(h);
}

bool DeliveryNotesScreen::writeHeader()
{
    // The fields are gathered inside attempt because headerFromFields reads the stored note, so a
    // failed read is handled like a failed save.
    return attempt([&] { notes_->saveHeader(headerFromFields()); });
}

bool DeliveryNotesScreen::closeNote()
{
    if (!key_ || editor_->editing())
        return false;
    // A copy is needed because key_ is reset before the note is printed.
    const NoteKey key = *key_;
    // The header is stored first, and the note is closed only if that worked. When either fails,
    // key_ is still set and the user can try again.
    if (!writeHeader() || !attempt([&] { notes_->close(key, isNew_, opened_ ? &*opened_ : nullptr); }))
        return false;
    // With the key gone, the field steps guarded by it stay quiet if the focus moves during
    // printing.
    key_.reset();
    printNote(this, *notes_, key);
    setIdle();
    return true;
}

bool DeliveryNotesScreen::cancelNote()
{
    if (!key_ || editor_->editing())
        return false;
    // Two outcomes are kept apart: attempt returns false when the work failed, while cancelled
    // turns false when the rules declined to abandon the note. In both cases the note stays open.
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
    if (!key_ || !mayDelete_ || editor_->editing())
        return false;
    // Enter answers No, so a stray key press does not delete the note.
    if (!ui::Messages::ask(this, tr("ELIMINAR DOCUMENTO !!! Confirma ?"), ui::Messages::Enter::No))
        return false;
    int missing = 0;
    if (!attempt([&] { missing = notes_->remove(*key_); }))
        return false;
    // By now the removal has gone through; a count above zero only brings a warning and does not
    // bring the note back.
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
    // The supervisor flag is passed as a callback, so it is read when the picker asks for it.
    const auto a = pickForAlteration(*notes_, user_.serie, tipdoc_, [this] { return user_.supervisor; });
    if (!a.key) {
        // Left without a note: the note screen ends too.
        if (a.pickerLeft)
            closeSoon();
        return false;
    }
    if (!attempt([&] {
            // The header is read before the alteration is recorded, so a note that can no longer
            // be found leaves no record. The final test on opened_ catches that case, since
            // attempt itself succeeded.
            opened_ = notes_->header(*a.key);
            if (opened_)
                notes_->recordAlteration(*a.key, a.authorisedBy);
        })
        || !opened_)
        return false;
    // The key is set only once the header is in hand, because showNote uses both key_ and opened_
    // without testing them.
    key_ = a.key;
    isNew_ = false;
    authorisedBy_ = a.authorisedBy;
    editor_->clearPicture();
    showNote();
    return true;
}

void DeliveryNotesScreen::showNote()
{
    // The type follows the note picked, so the heading and later proposals agree with it.
    tipdoc_ = key_->tipdoc;
    showAlteredHead(tipdoc_ == QLatin1String("2"), key_->docnro, opened_->datemi);
    showHeader(*opened_);
    // The column is looked up from the customer as stored now, not taken from the note.
    codprc_ = priceColumnOf(opened_->clinro);
    pages_->setEnabled(true);
    tables_->setEnabled(true);
    editor_->showLines();
    lineFieldsEnabled(false);
    // The focus skips the customer's number, which acceptCustomer does not look up on an altered
    // note.
    focusTo(morada1_);
}

// The line steps are the line editor's; inserting takes the grant.

void DeliveryNotesScreen::newLine()
{
    // Without the grant the call does nothing and says nothing. The test sits here, so it holds
    // for every caller of this step.
    if (mayInsert_)
        editor_->newLine();
}

bool DeliveryNotesScreen::acceptBarcode()
{
    // The editor decides, and its answer is passed on unchanged; false means refused, as with the
    // header steps.
    return editor_->acceptBarcode();
}

bool DeliveryNotesScreen::acceptArticle()
{
    return editor_->acceptArticle();
}

bool DeliveryNotesScreen::acceptWarehouse()
{
    return editor_->acceptWarehouse();
}

void DeliveryNotesScreen::searchArticle(int order)
{
    editor_->searchArticle(order, true);
}

bool DeliveryNotesScreen::saveLine()
{
    return editor_->saveLine();
}

bool DeliveryNotesScreen::alterLine()
{
    return editor_->alterLine();
}

void DeliveryNotesScreen::cancelLine()
{
    editor_->cancelLine();
}

bool DeliveryNotesScreen::deleteLine()
{
    // The total is not refreshed here: showTotal runs on the editor's linesShown signal.
    return editor_->deleteLine();
}

} // namespace rz::commercial::sales
