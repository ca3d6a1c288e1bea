#include "sales_documents.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/screens/entry/entry_grants.h"
#include "commercial/sales/screens/entry/table_buttons.h"
#include "commercial/sales/screens/prints/invoice_print.h"
#include "document_picker.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/type_ahead.h"
#include "sales_fields.h"
#include "sales_header_pages.h"
#include "sales_line_editor.h"
#include "sales_totals.h"
#include "shell/rules/rights.h"

namespace rz::commercial::sales {

using ui::Messages;

SalesDocumentsScreen::SalesDocumentsScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    build();
    addDocumentChecks();
}

QString SalesDocumentsScreen::currentTipdoc() const
{
    return documentTypeOfName(type_->currentText());
}

void SalesDocumentsScreen::build()
{
    auto *top = new QVBoxLayout(this);
    buildIdentification(top);
    // The buttons that open the maintenance screens of the tables the document uses.
    panel_ = new TableButtons({QStringLiteral("Cli"), QStringLiteral("Ent"), QStringLiteral("Cps"), QStringLiteral("Pag"), QStringLiteral("Exp"),
                               QStringLiteral("Via"), QStringLiteral("Des"), QStringLiteral("Art"), QStringLiteral("Iva")},
                              this);
    top->addWidget(panel_);
    buildParts(top);
    resize(980, 720);
    connectActions();
}

// The document's type, number and date with its buttons, and its totals.
void SalesDocumentsScreen::buildIdentification(QVBoxLayout *top)
{
    auto *ident = new QHBoxLayout;
    ident->addWidget(new QLabel(tr("Documento : "), this));
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("Edit_TipDoc"));
    type_->addItems({documentTypeName(TipFactura), documentTypeName(TipVendaDinheiro), documentTypeName(TipNotaCredito)});
    ident->addWidget(type_);
    ident->addWidget(new QLabel(tr("Doc.Nº : "), this));
    number_ = SalesFields::edit(this, QStringLiteral("Edit_DocNro"), 9);
    ident->addWidget(number_);
    ident->addWidget(new QLabel(tr("Data : "), this));
    date_ = SalesFields::edit(this, QStringLiteral("Edit_DatDoc"));
    date_->setInputMask(QStringLiteral("99/99/9999;_"));
    ident->addWidget(date_);
    auto docButton = [&](const QString &caption, const QString &name, const QString &hint) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        ident->addWidget(b);
        return b;
    };
    alterDoc_ = docButton(tr("&A"), QStringLiteral("BotManut"), tr("Alterar Documento"));
    cancelDoc_ = docButton(tr("&C"), QStringLiteral("BotCancelar"), tr("Cancelar Documento"));
    deleteDoc_ = docButton(tr("&E"), QStringLiteral("BotDelete"), tr("Eliminar Documento"));
    quit_ = docButton(tr("Terminar"), QStringLiteral("BitTerminar"), tr("Fechar o écran"));
    for (QPushButton *b : {alterDoc_, cancelDoc_, deleteDoc_, quit_})
        skipChecksOnFocus(b);
    ident->addStretch(1);
    top->addLayout(ident);
    // Said beside the number without stopping the clerk: the number was taken in place of the one
    // shown. It stays until the next number is accepted.
    numberNotice_ = new QLabel(this);
    numberNotice_->setObjectName(QStringLiteral("Lbl_AvisoNumero"));
    top->addWidget(numberNotice_);
    totals_ = new SalesTotalsBar(this);
    top->addWidget(totals_);
    ui::lightCaptions(this);
}

// The header pages and the lines, each with what it asks of the document.
void SalesDocumentsScreen::buildParts(QVBoxLayout *top)
{
    SalesHeaderPages::Host header;
    header.documentOpen = [this] { return doc_.has_value(); };
    header.altered = [this] { return altered_; };
    header.typingHeader = [this] { return state_ == State::Header; };
    pages_ = new SalesHeaderPages(this, std::move(header));
    top->addWidget(pages_);

    SalesLineEditor::Host lines;
    lines.document = [this]() -> std::optional<SalesLineEditor::Document> {
        if (!doc_)
            return std::nullopt;
        return SalesLineEditor::Document{*doc_, altered_, loggedDocument()};
    };
    lines.terms = [this] {
        const SalesHeaderPages::LineTerms t = pages_->lineTerms();
        return SalesLineEditor::Terms{t.codprc, t.vatExempt, t.desfix};
    };
    lines.storeHeader = [this] { return storeHeader(); };
    lines.attempt = [this](const std::function<bool()> &work, bool beep) { return attempt(work, beep); };
    editor_ = new SalesLineEditor(this, std::move(lines));
    top->addWidget(editor_, 1);
}

void SalesDocumentsScreen::connectActions()
{
    connect(alterDoc_, &QPushButton::clicked, this, &SalesDocumentsScreen::openExisting);
    connect(cancelDoc_, &QPushButton::clicked, this, &SalesDocumentsScreen::abandon);
    connect(deleteDoc_, &QPushButton::clicked, this, &SalesDocumentsScreen::deleteDocument);
    connect(quit_, &QPushButton::clicked, this, &QDialog::reject);
    connect(editor_->closeButton(), &QPushButton::clicked, this, &SalesDocumentsScreen::closeDocument);
    connect(editor_, &SalesLineEditor::linesRead, this, &SalesDocumentsScreen::refreshTotals);
    connect(pages_, &SalesHeaderPages::headerDone, this, &SalesDocumentsScreen::toLines);
}

void SalesDocumentsScreen::addDocumentChecks()
{
    addFieldCheck(type_, [this]() -> QString {
        if (doc_)
            return {};
        if (user_.serie <= 0) {
            QTimer::singleShot(0, this, [this] {
                Messages::warning(this, SalesNumbering::noSeriesMessage());
                reject();
            });
            return {};
        }
        alterDoc_->setVisible(false);
        if (currentTipdoc().isEmpty())
            return SalesNumbering::invalidTypeMessage();
        proposeNumber();
        return {};
    });
    addFieldCheck(number_, [this]() -> QString {
        if (doc_)
            return {};   // the number of an open document is locked
        const QString tipdoc = currentTipdoc();
        if (tipdoc.isEmpty() || user_.serie <= 0)
            return {};
        bool ok = false;
        const qint64 typed = number_->text().trimmed().toLongLong(&ok);
        try {
            return acceptNumber(tipdoc, ok ? typed : 0);
        } catch (const db::DbError &e) {
            return e.message;
        }
    });
    addFieldCheck(date_, [this]() -> QString {
        if (!doc_ || state_ != State::Idle)
            return {};
        const QDate d = parseData(date_->text());
        if (!d.isValid() || !dateInRange(d))
            return dateRangeMessage();
        try {
            SalesNumbering n(db::club(), session::AnoTrabalho);
            const QString refusal = n.checkDate(*doc_, d);
            if (!refusal.isEmpty())
                return refusal;
            StockEngine stock(db::club(), settings_.calculoPmc, settings_.stkProdutos);
            n.setDate(*doc_, d, settings_.postsStock(doc_->tipdoc) ? &stock : nullptr);
        } catch (const SalesError &e) {
            return e.message;
        } catch (const db::DbError &e) {
            return e.message;
        }
        provisional_ = d;
        rz::ui::afterCurrentEvent(this, [this] { toHeader(); });
        return {};
    });
}

QString SalesDocumentsScreen::acceptNumber(const QString &tipdoc, qint64 typed)
{
    SalesNumbering numbering(db::club(), session::AnoTrabalho);
    AcceptResult r = numbering.accept(tipdoc, user_.serie, typed, provisional_, proposed_);
    // The number shown was the proposal and another workstation took it, or gave one back, before
    // it was accepted: the series' next number is taken in its place (again while others move it),
    // and the clerk is told beside the number, not stopped: the keys typed for the document go on
    // into it.
    for (int tries = 0; r.status == AcceptResult::Status::ProposalMoved && r.proposal > 0 && tries < 5; ++tries)
        r = numbering.accept(tipdoc, user_.serie, r.proposal, provisional_, r.proposal);
    if (!r.ok()) {
        if (r.status != AcceptResult::Status::Empty)
            proposeNumber();
        return r.message;
    }
    numberNotice_->setText(r.key.docnro == typed ? QString() : numberMovedNotice(tipdoc, typed, r.key.docnro));
    doc_ = r.key;
    altered_ = false;
    number_->setText(QString::number(r.key.docnro));
    number_->setReadOnly(true);
    type_->setEnabled(false);
    return {};
}

QString SalesDocumentsScreen::numberMovedNotice(const QString &tipdoc, qint64 shown, int taken)
{
    return tr("Nº de %1 %2 já não era o seguinte da série (tomado noutro posto de trabalho): o documento fica com o nº %3.")
        .arg(documentTypeName(tipdoc))
        .arg(shown)
        .arg(taken);
}

void SalesDocumentsScreen::setLanguage()
{
    setWindowTitle(tr("Vendas Mercado Interno"));
}

void SalesDocumentsScreen::readGrants()
{
    // A table button shows only for a user who may open that table.
    panel_->readGrants();
    const rights::Grant g =
        readEntryGrants("Facturacao", editor_->insertButton(), editor_->cancelButton(), deleteDoc_, editor_->deleteButton());
    mayInsert_ = g.inserir;
    mayDelete_ = g.eliminar;
    editor_->setGrants(mayInsert_, mayDelete_);
}

void SalesDocumentsScreen::openDatasets()
{
    QString refusal;
    try {
        settings_ = readSalesSettings(db::club(), session::AnoTrabalho);
        if (!settings_.found)
            refusal = tr("Parametros Gerais,  Inexistentes ...");
        else if (settings_.stocks == QLatin1String("S") && !settings_.stockParamsFound)
            refusal = tr("Parametrização de Stocks inexistente ...");
        user_ = readUserSetup(db::general(), session::UtilActual);
        logOptions_ = rz::commercial::logOptions(session::AnoTrabalho);
    } catch (const db::DbError &e) {
        refusal = e.message;
    }
    if (!refusal.isEmpty())
        Messages::fieldError(this, refusal);
    if (!refusal.isEmpty() || !user_.found) {
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    editor_->setUp(settings_, user_, logOptions_);
    provisional_ = session::DataTrabalho;
    toIdle();
}

bool SalesDocumentsScreen::canClose()
{
    if (doc_) {
        Messages::beep();
        Messages::beep();
        return false;
    }
    return true;
}

void SalesDocumentsScreen::toIdle()
{
    // The document is done with (closed, deleted, abandoned): its fields are emptied and the focus
    // goes to the type without their checks, which would refuse again, over the emptied screen, a
    // value the close refused and the clerk did not mend.
    const bool checks = fieldChecksEnabled();
    setFieldChecksEnabled(false);
    state_ = State::Idle;
    doc_.reset();
    picked_.reset();
    altered_ = false;
    openedCustomer_ = 0;
    type_->setEnabled(true);
    number_->setEnabled(true);
    number_->setReadOnly(false);
    number_->clear();
    proposed_ = 0;
    date_->setEnabled(true);
    date_->setText(formatData(provisional_));
    pages_->setCurrentIndex(0);
    pages_->setEnabled(false);
    panel_->setEnabled(false);
    editor_->setEnabled(false);
    cancelDoc_->setEnabled(false);
    deleteDoc_->setEnabled(false);
    alterDoc_->setVisible(true);
    alterDoc_->setEnabled(true);
    totals_->clear();
    pages_->clear();
    editor_->reset();
    type_->setFocus();
    setFieldChecksEnabled(checks);
}

void SalesDocumentsScreen::toHeader()
{
    state_ = State::Header;
    type_->setEnabled(false);
    number_->setEnabled(false);
    date_->setEnabled(false);
    pages_->setEnabled(true);
    pages_->setCurrentIndex(0);
    panel_->setEnabled(true);
    editor_->setEnabled(true);
    editor_->setLineFieldsEnabled(false);
    cancelDoc_->setEnabled(true);
    alterDoc_->setVisible(false);
    deleteDoc_->setEnabled(altered_ && mayDelete_);
    pages_->lockCustomer(altered_);
    editor_->refreshLines();
    pages_->focusFirst(altered_);
}

void SalesDocumentsScreen::toLines()
{
    if (!storeHeader())
        return;
    state_ = State::Lines;
    // The focus goes to the lines before the header's pages change: were it still in a field of
    // the page being hidden, it would pass through the customer's field, whose check would put
    // the customer's terms back over the ones typed.
    editor_->enterLines();
    pages_->setCurrentIndex(0);
    pages_->setEnabled(false);
}

void SalesDocumentsScreen::proposeNumber()
{
    const QString tipdoc = currentTipdoc();
    if (tipdoc.isEmpty() || !settings_.found)
        return;
    try {
        proposed_ = SalesNumbering(db::club(), session::AnoTrabalho).propose(tipdoc, user_.serie).docnro;
        // None when no free number above the year's highest fits: the user types one.
        number_->setText(proposed_ > 0 ? QString::number(proposed_) : QString());
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

void SalesDocumentsScreen::showHeader()
{
    if (const auto f = readHeaderFields(db::club(), *doc_))
        pages_->showHeader(*f);
}

bool SalesDocumentsScreen::storeHeader()
{
    if (!doc_)
        return false;
    // Every save and close stores the fields as their checks take them: a value a check refuses
    // (typed in a field the close was pressed from, whose check never ran) is refused there.
    if (pages_->refusedField()) {
        if (state_ == State::Lines)
            state_ = State::Header;
        return false;
    }
    HeaderFields f;
    if (const auto stored = readHeaderFields(db::club(), *doc_))
        f = *stored;
    pages_->readInto(f);
    return attempt(
        [&] {
            writeHeaderFields(db::club(), *doc_, f);
            return true;
        },
        true);
}

void SalesDocumentsScreen::refreshTotals()
{
    if (!doc_)
        return;
    const auto t = shownTotals(db::club(), *doc_);
    if (!t)
        return;
    totals_->showTotals(*t);
    // The document as the user now has it, after the user's own changes.
    if (altered_)
        picked_ = readStamp(db::club(), *doc_);
}

bool SalesDocumentsScreen::attempt(const std::function<bool()> &work, bool beep)
{
    try {
        return work();
    } catch (const SalesError &e) {
        if (beep)
            Messages::beep();
        Messages::warning(this, e.message);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    return false;
}

void SalesDocumentsScreen::openExisting()
{
    std::optional<DocKey> picked;
    if (pickerAnswer) {
        picked = pickerAnswer(currentTipdoc(), user_.serie);
    } else {
        SalesDocumentPicker picker(user_.serie, mayInsert_, this);
        if (picker.exec() == QDialog::Accepted)
            picked = picker.picked();
    }
    if (!picked) {
        // "Sair" leaves the picker only: back to a new document.
        toIdle();
        return;
    }
    const auto h = readHeader(db::club(), *picked);
    if (!h)
        return;
    doc_ = picked;
    altered_ = true;
    numberNotice_->clear();
    picked_ = readStamp(db::club(), *picked);
    opened_ = HeaderValues{h->coddes, h->desfix, h->cndpgt};
    openedCustomer_ = h->clinro;
    type_->setCurrentText(documentTypeName(picked->tipdoc));
    number_->setText(QString::number(picked->docnro));
    number_->setReadOnly(true);
    date_->setText(formatData(h->datemi));
    provisional_ = h->datemi;
    showHeader();
    toHeader();
}

void SalesDocumentsScreen::abandon()
{
    if (!doc_)
        return;
    // A document never closed and without lines gives its number back (a closed one stays).
    try {
        SalesNumbering(db::club(), session::AnoTrabalho).abandon(*doc_, session::UtilActual);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    toIdle();
}

SalesClosing SalesDocumentsScreen::closing() const
{
    return SalesClosing(db::club(), settings_, session::DataTrabalho, session::UtilActual, logOptions_);
}

LoggedDocument SalesDocumentsScreen::loggedDocument() const
{
    return LoggedDocument{doc_->tipdoc, doc_->docnro, pages_->customer()};
}

void SalesDocumentsScreen::closeDocument()
{
    if (!doc_ || editor_->lineOpen() || !storeHeader())
        return;
    CloseRequest req;
    req.key = *doc_;
    if (altered_) {
        req.opened = opened_;
        req.openedCustomer = openedCustomer_;
    }
    const bool closed = attempt(
        [&] {
            SalesClosing closing = this->closing();
            CloseResult r = closing.close(req);
            if (r.status == CloseResult::Status::NeedsZeroConfirmation) {
                if (!Messages::ask(this, SalesClosing::zeroQuestion(), Messages::Enter::No)) {
                    editor_->grid()->setFocus();
                    return false;
                }
                req.confirmZero = true;
                r = closing.close(req);
            }
            for (const QString &m : std::as_const(r.messages))
                Messages::warning(this, m);
            return true;
        },
        false);
    if (!closed)
        return;
    // The print step of the document just closed, its close committed: the question, then the
    // preview of its copies; marked printed once its pages reach a printer or a PDF.
    const DocKey done = *doc_;
    printSalesDocument(this, {done.tipdoc, done.serie, done.docnro}, SalesForm::Invoice, tr("Emissão do Documento !!! Confirma ?"));
    toIdle();
}

void SalesDocumentsScreen::deleteDocument()
{
    if (!doc_ || !picked_ || !Messages::ask(this, SalesClosing::deleteQuestion(), Messages::Enter::No))
        return;
    const bool deleted = attempt(
        [&] {
            SalesClosing closing = this->closing();
            DeleteResult r = closing.remove(*doc_, *picked_, false);
            if (r.status == DeleteResult::Status::NeedsPostedConfirmation) {
                if (!Messages::ask(this, SalesClosing::postedQuestion(), Messages::Enter::No))
                    return false;
                r = closing.remove(*doc_, *picked_, true);
            }
            if (!r.ok()) {
                Messages::beep();
                Messages::warning(this, r.message);
                return false;
            }
            for (const QString &w : std::as_const(r.warnings)) {
                Messages::beep();
                Messages::warning(this, w);
            }
            if (r.annulled)
                Messages::info(this, SalesClosing::keptAnnulledMessage());
            return true;
        },
        false);
    if (deleted)
        toIdle();
}

} // namespace rz::commercial::sales
