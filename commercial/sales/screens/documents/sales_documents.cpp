#include "sales_documents.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "document_picker.h"
#include "commercial/sales/screens/entry/entry_grants.h"
#include "commercial/sales/screens/entry/table_buttons.h"
#include "platform/core/formats.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"

namespace rz::commercial::sales {

using ui::Messages;

double SalesDocumentsScreen::number(const QLineEdit *e, bool *ok)
{
    return parseNumber(e->text(), ok);
}

std::optional<QString> SalesDocumentsScreen::conditionOf(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    return conditionText(db::club(), typed.toInt());
}

SalesDocumentsScreen::SalesDocumentsScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    build();
    addChecks();
    addLookups();
}

QLineEdit *SalesDocumentsScreen::edit(QWidget *page, const QString &name, int maxLength)
{
    auto *e = new QLineEdit(page);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QString SalesDocumentsScreen::currentTipdoc() const
{
    return documentTypeOfName(type_->currentText());
}

void SalesDocumentsScreen::setLanguage()
{
    setWindowTitle(tr("Vendas Mercado Interno"));
}

void SalesDocumentsScreen::readGrants()
{
    // A table button shows only for a user who may open that table.
    panel_->readGrants();
    const rights::Grant g = readEntryGrants("Facturacao", insertLine_, cancelLine_, deleteDoc_, deleteLine_);
    mayInsert_ = g.inserir;
    mayDelete_ = g.eliminar;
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
    state_ = State::Idle;
    doc_.reset();
    picked_.reset();
    altered_ = false;
    lineOpen_ = false;
    lineBefore_.reset();
    proposedWarehouse_ = 0;
    deliveryFromCustomer_ = false;
    openedCustomer_ = 0;
    type_->setEnabled(true);
    number_->setEnabled(true);
    number_->setReadOnly(false);
    number_->clear();
    proposed_ = 0;
    date_->setEnabled(true);
    date_->setText(formatData(provisional_));
    tabs_->setCurrentIndex(0);
    tabs_->setEnabled(false);
    panel_->setEnabled(false);
    lineArea_->setEnabled(false);
    cancelDoc_->setEnabled(false);
    deleteDoc_->setEnabled(false);
    alterDoc_->setVisible(true);
    alterDoc_->setEnabled(true);
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != number_ && e != date_)
            e->clear();
    for (QLabel *l : {localidade_, codDesName_, cndPgtName_, bancoName_, locCargaName_, locDescargaName_, ldLocalidade_, prcIva_})
        l->clear();
    model_->removeRows(0, model_->rowCount());
    lines_.clear();
    type_->setFocus();
}

void SalesDocumentsScreen::toHeader()
{
    state_ = State::Header;
    type_->setEnabled(false);
    number_->setEnabled(false);
    date_->setEnabled(false);
    tabs_->setEnabled(true);
    tabs_->setCurrentIndex(0);
    panel_->setEnabled(true);
    lineArea_->setEnabled(true);
    setLineFieldsEnabled(false);
    cancelDoc_->setEnabled(true);
    alterDoc_->setVisible(false);
    deleteDoc_->setEnabled(altered_ && mayDelete_);
    for (QLineEdit *e : {cliNro_, cliNom_, iseIva_, desFix_, codDes_})
        e->setEnabled(!altered_);
    refreshLines();
    if (altered_)
        morada1_->setFocus();
    else
        cliNro_->setFocus();
}

void SalesDocumentsScreen::toLines()
{
    if (!storeHeader())
        return;
    state_ = State::Lines;
    tabs_->setCurrentIndex(0);
    tabs_->setEnabled(false);
    setLineFieldsEnabled(false);
    insertLine_->setEnabled(true);
    closeDoc_->setEnabled(true);
    grid_->setFocus();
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

QList<std::pair<QLineEdit *, QString HeaderFields::*>> SalesDocumentsScreen::headerTexts() const
{
    return {{cliNom_, &HeaderFields::clinom},           {morada1_, &HeaderFields::morada1},         {morada2_, &HeaderFields::morada2},
            {codPostal_, &HeaderFields::codpostal},     {sigla_, &HeaderFields::sigla},             {nif_, &HeaderFields::nif},
            {iseIva_, &HeaderFields::iseiva},           {codPrc_, &HeaderFields::codprc},           {observ1_, &HeaderFields::observ1},
            {observ2_, &HeaderFields::observ2},         {tipoFactura_, &HeaderFields::tipoFactura}, {ldMorada1_, &HeaderFields::descMorada1},
            {ldMorada2_, &HeaderFields::descMorada2},   {ldCodPostal_, &HeaderFields::descCodpostal},
            {metExpedicao_, &HeaderFields::metexpedicao}, {viatura_, &HeaderFields::viatura}};
}

QList<std::pair<QLineEdit *, int HeaderFields::*>> SalesDocumentsScreen::headerCodes() const
{
    return {{cliNro_, &HeaderFields::clinro}, {codDes_, &HeaderFields::coddes},       {cndPgt_, &HeaderFields::cndpgt},
            {banco_, &HeaderFields::banco},   {locCarga_, &HeaderFields::localcarga}, {locDescarga_, &HeaderFields::localdescarga}};
}

void SalesDocumentsScreen::showHeader()
{
    const auto f = readHeaderFields(db::club(), *doc_);
    if (!f)
        return;
    for (const auto &[field, value] : headerTexts())
        field->setText((*f).*value);
    for (const auto &[field, value] : headerCodes())
        field->setText((*f).*value ? QString::number((*f).*value) : QString());
    desFix_->setText(f->desfix != 0 ? shortNumber(f->desfix) : QString());
    ldLocalidade_->setText(f->descLocalidade);
    horaSaida_->setText(f->horasaida.isValid() ? f->horasaida.time().toString(QStringLiteral("HH:mm:ss")) : QString());
}

bool SalesDocumentsScreen::storeHeader()
{
    if (!doc_)
        return false;
    HeaderFields f;
    if (const auto stored = readHeaderFields(db::club(), *doc_))
        f = *stored;
    for (const auto &[field, value] : headerTexts())
        f.*value = field->text();
    for (const auto &[field, value] : headerCodes())
        f.*value = field->text().toInt();
    // Left empty, the yes-or-no fields say no.
    for (QString *yesNo : {&f.iseiva, &f.tipoFactura})
        if (yesNo->isEmpty())
            *yesNo = QStringLiteral("N");
    f.desfix = roundDecimals(number(desFix_), 3);
    f.descLocalidade = ldLocalidade_->text();
    const QTime t = QTime::fromString(horaSaida_->text(), QStringLiteral("HH:mm:ss"));
    if (t.isValid())
        f.horasaida = QDateTime(QDate(), t);
    return attempt(
        [&] {
            writeHeaderFields(db::club(), *doc_, f);
            return true;
        },
        true);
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
    {
        try {
            SalesNumbering(db::club(), session::AnoTrabalho).abandon(*doc_, session::UtilActual);
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
    }
    toIdle();
}

SalesClosing SalesDocumentsScreen::closing() const
{
    return SalesClosing(db::club(), settings_, session::DataTrabalho, session::UtilActual, logOptions_);
}

LoggedDocument SalesDocumentsScreen::loggedDocument() const
{
    return LoggedDocument{doc_->tipdoc, doc_->docnro, cliNro_->text().toInt()};
}

void SalesDocumentsScreen::closeDocument()
{
    if (!doc_ || lineOpen_ || !storeHeader())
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
                if (!Messages::ask(this, SalesClosing::zeroQuestion())) {
                    grid_->setFocus();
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
    if (closed)
        toIdle();
}

void SalesDocumentsScreen::deleteDocument()
{
    if (!doc_ || !picked_ || !Messages::ask(this, SalesClosing::deleteQuestion()))
        return;
    const bool deleted = attempt(
        [&] {
            SalesClosing closing = this->closing();
            DeleteResult r = closing.remove(*doc_, *picked_, false);
            if (r.status == DeleteResult::Status::NeedsPostedConfirmation) {
                if (!Messages::ask(this, SalesClosing::postedQuestion()))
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
