// The checks of the sales entry screen's fields, run as each field is left, and the look-ups of
// its coded fields.
#include "sales_documents.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/screens/party_search.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/type_ahead.h"

namespace rz::commercial::sales {

using ui::Messages;

namespace {

// The locality of a postal code, empty when unknown.
QString localityOf(const QString &codpostal)
{
    // An unknown code gives an empty text instead of a refusal, so filling the fields from a
    // customer or a delivery place goes through even when the postal code has no locality.
    return postalLocality(codpostal.trimmed()).value_or(QString());
}

} // namespace

// Each check returns an empty text to let the field go, or the message that refuses its value. The
// checks also carry the entry forward: the date opens the header, the last field of a page opens
// the next page, and the last delivery field goes on to the lines.
void SalesDocumentsScreen::addChecks()
{
    addDocumentChecks();
    addCustomerChecks();
    addConditionChecks();
    addDeliveryChecks();
    addLineChecks();
}

// The field is captured as a pointer and read when the check runs, not when it is built, so the
// field must live as long as the check.
std::function<QString()> SalesDocumentsScreen::percentCheck(QLineEdit *field)
{
    // A percentage from 0 to 100; empty is 0.
    return [this, field]() -> QString {
        bool ok = false;
        const double v = number(field, &ok);
        // The reading is tested before the value, so text that is not a number is refused whatever
        // value came back. Both ends are allowed: 0 and 100 pass, 100.5 and -1 do not.
        return ok && v >= 0 && v <= 100 ? QString() : tr("Percentagem inválida ...");
    };
}

// The type proposes the series' next number, the number writes the document's header (then it is
// locked), the date is checked against the type's order of dates and opens the header.
void SalesDocumentsScreen::addDocumentChecks()
{
    addFieldCheck(type_, [this]() -> QString {
        // An open document already has its number, and a new proposal would overwrite the one
        // shown.
        if (doc_)
            return {};
        // Without a series there is no number to propose. The warning and the closing wait for the
        // event loop, so the dialog is not closed from inside a check of one of its own fields;
        // the check itself passes meanwhile.
        if (user_.serie <= 0) {
            QTimer::singleShot(0, this, [this] {
                Messages::warning(this, SalesNumbering::noSeriesMessage());
                reject();
            });
            return {};
        }
        // Leaving the type starts a new document, so opening an existing one is no longer offered;
        // toIdle shows the button again.
        alterDoc_->setVisible(false);
        if (currentTipdoc().isEmpty())
            return SalesNumbering::invalidTypeMessage();
        // This fills the number field and proposed_, which the number's check hands on to accept
        // together with what was typed.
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
        // Text that is not a whole number is handed on as 0: "12a" and an empty field both give 0,
        // "120" gives 120.
        const qint64 typed = number_->text().trimmed().toLongLong(&ok);
        try {
            const AcceptResult r = SalesNumbering(db::club(), session::AnoTrabalho).accept(tipdoc, user_.serie, ok ? typed : 0, provisional_, proposed_);
            if (!r.ok()) {
                // After a refusal the field gets a fresh proposal, so the clerk need not find a
                // free number; an empty entry is refused without one. The message is returned in
                // both cases.
                if (r.status != AcceptResult::Status::Empty)
                    proposeNumber();
                return r.message;
            }
            // From here the document is open: canClose refuses to leave the screen until doc_ is
            // reset. altered_ false marks it as new, which lets the customer's check fill in the
            // defaults.
            doc_ = r.key;
            altered_ = false;
            number_->setReadOnly(true);
            type_->setEnabled(false);
        } catch (const db::DbError &e) {
            return e.message;
        }
        return {};
    });
    addFieldCheck(date_, [this]() -> QString {
        // The date is handled once for each document, between the accepted number and the opening
        // of the header; toHeader moves the state out of Idle and the check then passes at once.
        if (!doc_ || state_ != State::Idle)
            return {};
        const QDate d = parseData(date_->text());
        if (!d.isValid() || !dateInRange(d))
            return dateRangeMessage();
        try {
            SalesNumbering n(db::club(), session::AnoTrabalho);
            // The order of dates is checked before setDate is called, so a refused date is never
            // handed on to be set.
            const QString refusal = n.checkDate(*doc_, d);
            if (!refusal.isEmpty())
                return refusal;
            StockEngine stock(db::club(), settings_.calculoPmc, settings_.stkProdutos);
            // The stock engine goes along only for a document type that posts stock under the
            // settings; for the others a null pointer is passed.
            n.setDate(*doc_, d, settings_.postsStock(doc_->tipdoc) ? &stock : nullptr);
        } catch (const SalesError &e) {
            return e.message;
        } catch (const db::DbError &e) {
            return e.message;
        }
        // The accepted date outlives the document: toIdle puts it back into the date field, so the
        // next document starts from it.
        provisional_ = d;
        // toHeader disables the date field and moves the focus, so it waits until the event that
        // is leaving this field has finished.
        rz::ui::afterCurrentEvent(this, [this] { toHeader(); });
        return {};
    });
}

// The customer's page: the number fills the customer's particulars, the postal code its locality.
void SalesDocumentsScreen::addCustomerChecks()
{
    addFieldCheck(cliNro_, [this]() -> QString {
        // A document opened for alteration keeps the particulars and terms it was stored with; the
        // customer's defaults would overwrite them.
        if (!doc_ || altered_)
            return {};
        const auto f = customerDefaults(db::club(), cliNro_->text().toInt());
        if (!f)
            return tr("Cliente inexistente ...");
        // The defaults replace whatever these fields hold. On a new document, passing through the
        // customer number again therefore puts the customer's terms back over the ones typed.
        cliNom_->setText(f->clinom);
        morada1_->setText(f->morada1);
        morada2_->setText(f->morada2);
        codPostal_->setText(f->codpostal);
        sigla_->setText(f->sigla);
        nif_->setText(f->nif);
        iseIva_->setText(f->iseiva);
        codPrc_->setText(f->codprc);
        // Payment condition 0 means none and is shown as an empty field, not as a zero.
        cndPgt_->setText(f->cndpgt ? QString::number(f->cndpgt) : QString());
        metExpedicao_->setText(f->metexpedicao);
        localidade_->setText(localityOf(f->codpostal));
        return {};
    });
    addFieldCheck(codPostal_, [this]() -> QString {
        if (!doc_)
            return {};
        const auto loc = postalLocality(codPostal_->text().trimmed());
        if (!loc) {
            codPostal_->clear();
            return tr("Código Postal inexistente ...");
        }
        // This comparison must come before the new locality is written. The same locality leaves
        // sigla_ alone; a different one clears it, as it belonged to the previous place.
        if (localidade_->text() != *loc)
            sigla_->clear();
        localidade_->setText(*loc);
        return {};
    });
    addFieldCheck(nif_, [this]() -> QString {
        // This is the last field of the first page. The page changes after the current event,
        // since hiding the page of a field while it is being left would disturb the focus. An
        // altered document enters at the price code, a new one at the VAT exemption.
        if (doc_)
            rz::ui::afterCurrentEvent(this, [this] {
                tabs_->setCurrentIndex(1);
                (altered_ ? codPrc_ : iseIva_)->setFocus();
            });
        return {};
    });
}

// The conditions of the sale: VAT exemption, price code, discounts, payment condition, bank.
void SalesDocumentsScreen::addConditionChecks()
{
    addFieldCheck(iseIva_, [this]() -> QString {
        const QString v = iseIva_->text().trimmed().toUpper();
        // The normalised value is written back before it is tested: "s" becomes "S" and an empty
        // field becomes "N", so both pass. Anything else stays visible, in capitals, with the
        // refusal.
        iseIva_->setText(v.isEmpty() ? QStringLiteral("N") : v);
        return iseIva_->text() == QLatin1String("S") || iseIva_->text() == QLatin1String("N") ? QString() : tr("Digite S ou N ...");
    });
    addFieldCheck(codPrc_, [this]() -> QString {
        const QString v = codPrc_->text().trimmed();
        return v.isEmpty() || (v >= QLatin1String("1") && v <= QLatin1String("4")) ? QString() : tr("Digite de 1 a 4 ...");
    });
    addFieldCheck(codDes_, [this]() -> QString {
        const int code = codDes_->text().toInt();
        // No code, or text that reads as 0, clears the code and its name but leaves the
        // percentage, so a discount typed by hand survives without a code.
        if (code == 0) {
            codDes_->clear();
            codDesName_->clear();
            return {};
        }
        const auto d = readDiscountCode(db::club(), code);
        if (!d) {
            codDes_->clear();
            codDesName_->clear();
            return tr("Código de Desconto inexistente ...");
        }
        codDesName_->setText(d->descri);
        // The code's percentage replaces the one shown. It is a starting value: the percentage
        // field can still be changed, and its own check then accepts 0 to 100.
        desFix_->setText(shortNumber(d->percent));
        return {};
    });
    addFieldCheck(desFix_, percentCheck(desFix_));
    addFieldCheck(cndPgt_, [this]() -> QString {
        const auto text = conditionOf(cndPgt_->text());
        if (!text) {
            cndPgt_->clear();
            cndPgtName_->clear();
            return tr("Condição de Pagamento inexistente ...");
        }
        cndPgtName_->setText(*text);
        return {};
    });
    addFieldCheck(banco_, [this]() -> QString {
        const int code = banco_->text().toInt();
        // The bank is optional: 0 or an empty field clears the code and the name and passes.
        if (code == 0) {
            banco_->clear();
            bancoName_->clear();
            return {};
        }
        const auto name = bankName(db::club(), code);
        if (!name)
            return tr("Banco inexistente ...");
        bancoName_->setText(*name);
        return {};
    });
    addFieldCheck(tipoFactura_, [this]() -> QString {
        const QString v = tipoFactura_->text().trimmed().toUpper();
        tipoFactura_->setText(v.isEmpty() ? QStringLiteral("N") : v);
        if (tipoFactura_->text() != QLatin1String("S") && tipoFactura_->text() != QLatin1String("N"))
            return tr("Indique se o documento se refere a Venda ou Devolução de Activos do Imobilizado ...");
        // A value other than S or N has already returned, so the move to the delivery page happens
        // just for an accepted one, and just with a document open.
        if (doc_)
            rz::ui::afterCurrentEvent(this, [this] {
                tabs_->setCurrentIndex(2);
                locCarga_->setFocus();
            });
        return {};
    });
}

// The delivery page; leaving its last field goes on to the lines.
void SalesDocumentsScreen::addDeliveryChecks()
{
    addFieldCheck(locCarga_, [this]() -> QString {
        // Emptiness is judged by the text and not by the number, so a typed 0 is looked up as a
        // loading place instead of being taken as none.
        if (locCarga_->text().trimmed().isEmpty()) {
            locCargaName_->clear();
            return {};
        }
        const auto name = loadingPlaceName(db::club(), locCarga_->text().toInt());
        if (!name)
            return tr("Local de Carga inexistente ...");
        locCargaName_->setText(*name);
        return {};
    });
    addFieldCheck(locDescarga_, [this]() -> QString {
        // While this flag is set the code is not looked up, and the delivery address in the fields
        // is left untouched.
        if (deliveryFromCustomer_)
            return {};
        const int code = locDescarga_->text().toInt();
        if (code == 0) {
            locDescarga_->clear();
            locDescargaName_->clear();
            return {};
        }
        // The place is looked up by customer and code together, so the customer number must
        // already be filled in; the same code under another customer is a different search.
        const auto place = deliveryPlace(db::club(), cliNro_->text().toInt(), code);
        if (!place)
            return tr("Local de Descarga inexistente ...");
        locDescargaName_->setText(place->identificacao);
        ldMorada1_->setText(place->morada1);
        ldMorada2_->setText(place->morada2);
        ldCodPostal_->setText(place->codpostal);
        // An unknown postal code empties the locality here, so one from a previously chosen place
        // does not remain beside the new address.
        ldLocalidade_->setText(localityOf(place->codpostal));
        return {};
    });
    addFieldCheck(ldCodPostal_, [this]() -> QString {
        if (ldCodPostal_->text().trimmed().isEmpty())
            return {};
        const auto loc = postalLocality(ldCodPostal_->text().trimmed());
        if (!loc) {
            ldCodPostal_->clear();
            return tr("Código Postal inexistente ...");
        }
        ldLocalidade_->setText(*loc);
        return {};
    });
    addFieldCheck(horaSaida_, [this]() -> QString {
        // Leaving this field ends the header. toLines stores the header first and stays on it when
        // that is refused. The state test keeps a later passage through the field from starting
        // the lines again.
        if (doc_ && state_ == State::Header)
            rz::ui::afterCurrentEvent(this, [this] { toLines(); });
        return {};
    });
}

void SalesDocumentsScreen::addLineChecks()
{
    addFieldCheck(guiNro_, [this]() -> QString {
        // The note's date can be typed just when there is a note number; an empty field reads as 0
        // and disables the date.
        guiData_->setEnabled(guiNro_->text().toInt() != 0);
        if (guiNro_->text().toInt() != 0) {
            lastGuia_ = guiNro_->text().trimmed();
            // A known note fills in its date. For an unknown one the date is left as it stands,
            // and the date's own check then asks for a valid one.
            if (const auto d = deliveryNoteDate(db::club(), guiNro_->text().toInt()))
                guiData_->setText(formatData(*d));
        }
        return {};
    });
    addFieldCheck(guiData_, [this]() -> QString {
        if (guiNro_->text().toInt() != 0 && !parseData(guiData_->text()).isValid())
            return tr("Insira a data da Guia de Remessa ..");
        return {};
    });
    addFieldCheck(artigo_, [this]() -> QString {
        if (!lineOpen_ || artigo_->text().trimmed().isEmpty())
            return {};
        // On a line being altered, an unchanged article passes without being taken again; a
        // different one is looked up and taken as on a new line.
        if (lineAltered_ && lineBefore_ && artigo_->text().trimmed() == lineBefore_->artigo)
            return {};
        if (!saleArticle(db::club(), artigo_->text()))
            return tr("Artigo inexistente ...");
        // The article is taken after it has been found, so a refused code changes nothing else on
        // the line.
        takeArticle();
        return {};
    });
    addFieldCheck(armazem_, [this]() -> QString {
        if (!lineOpen_ || !armazem_->isEnabled() || armazem_->text().trimmed().isEmpty())
            return {};
        const int arm = armazem_->text().toInt();
        const WarehouseCheck c = UserWarehouses(db::club(), session::UtilActual).check(arm, false);
        // A blocked warehouse ends the line instead of holding the focus: the check passes, and
        // the warning and the cancelling follow once the event is over. The number is captured by
        // value, because the field may have changed by then. Other refusals keep the clerk in the
        // field.
        if (c == WarehouseCheck::Blocked) {
            rz::ui::afterCurrentEvent(this, [this, arm] {
                Messages::warning(this, UserWarehouses::blockedMessage(arm));
                cancelLine();
            });
        } else if (c != WarehouseCheck::Ok) {
            return UserWarehouses::refusal(c, arm);
        }
        return {};
    });
    addFieldCheck(designacao_, [this]() -> QString {
        // A line without an article is complete with its description, so its save is queued here;
        // a line with an article goes on to the price, whose check queues it.
        if (artigo_->text().trimmed().isEmpty())
            queueSave();
        return {};
    });
    addFieldCheck(quantid_, [this]() -> QString {
        bool ok = false;
        const double q = number(quantid_, &ok);
        // The empty field is tested apart, because an empty text reads as 0 and could otherwise
        // pass as a quantity.
        if (lineOpen_ && (quantid_->text().trimmed().isEmpty() || !ok || !valorInRange(q)))
            return tr("Quantidade inválida ...");
        return {};
    });
    addFieldCheck(lineCodDes_, [this]() -> QString {
        const int code = lineCodDes_->text().toInt();
        if (code == 0) {
            lineCodDes_->clear();
            // With no line code, the line's percentage is cleared just when the document has no
            // fixed discount. With 5 in the header's discount, for instance, the line's percentage
            // stays as it is.
            if (number(desFix_) == 0)
                prcDesc_->clear();
            return {};
        }
        const auto d = readDiscountCode(db::club(), code);
        if (!d) {
            lineCodDes_->clear();
            return tr("Código de Desconto inexistente ...");
        }
        prcDesc_->setText(shortNumber(d->percent));
        return {};
    });
    addFieldCheck(prcDesc_, percentCheck(prcDesc_));
    addFieldCheck(preco_, [this]() -> QString {
        const std::optional<Money8> price = parseMoney(preco_->text());
        // An unreadable price and one out of range get the same message, and neither reaches the
        // save below.
        if (!price || !valorInRange(*price))
            return valorRangeMessage();
        queueSave();
        return {};
    });
    addFieldCheck(codIva_, [this]() -> QString {
        // The code is not optional here: an empty field is looked up as code 0 and refused when no
        // rate answers to it.
        const auto rate = vatRateOf(codIva_->text().toInt());
        if (!rate)
            return tr("Código de I.V.A. inexistente ...");
        prcIva_->setText(shortNumber(*rate));
        return {};
    });
}

void SalesDocumentsScreen::addLookups()
{
    // A lookup puts the chosen code into its field; a cancelled one leaves the field as it was.
    auto lookup = [this](QLineEdit *field, const QString &sql, const QList<tables::RefLookupColumn> &cols, const QString &key,
                         const db::Params &params = {}) {
        // The SQL, columns and parameters are captured by value, since the handler runs on a later
        // key press, long after this method has returned.
        tables::refOnInsertKey(field, [this, field, sql, cols, key, params] {
            // A locked field ignores the key, so a lookup cannot change a value that typing could
            // not.
            if (!field->isEnabled() || field->isReadOnly())
                return;
            const auto row = tables::refLookup(this, tr("Localizar"), sql, cols, params);
            if (row)
                field->setText(row->value(key).toString().trimmed());
            // The focus returns to the field after a choice and after a cancel alike, so the
            // chosen code still goes through the field's check when it is left.
            field->setFocus();
        });
    };
    // The customer: "Procura Simples" (Insert) and "Procura Alfabética" (Ctrl+Insert); the code is
    // checked when the field is left.
    commercial::addPartySearches(cliNro_, commercial::PartyKind::Customer, {});
    for (QLineEdit *f : {codPostal_, ldCodPostal_})
        lookup(f, lookups::postalCodes(),
               {{QStringLiteral("CODPOSTAL"), tr("COD.POSTAL")}, {QStringLiteral("LOCALIDADE"), tr("LOCALIDADE")}}, QStringLiteral("CODPOSTAL"));
    for (QLineEdit *f : {codDes_, lineCodDes_})
        lookup(f, lookups::merchandiseDiscounts(), {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("DESCRI"), tr("DESCONTO")}},
               QStringLiteral("CODIGO"));
    lookup(cndPgt_, lookups::paymentConditions(),
           {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NRDIAS"), tr("NR.DIAS")}, {QStringLiteral("DESCRI"), tr("DESCRIÇÃO")},
            {QStringLiteral("PRCDESC"), tr("%DESCTO.")}},
           QStringLiteral("CODIGO"));
    lookup(banco_, lookups::banks(), {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NOME"), tr("NOME")}},
           QStringLiteral("CODIGO"));
    lookup(locCarga_, lookups::loadingPlaces(), {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NOME"), tr("LOCAL")}},
           QStringLiteral("CODIGO"));
    lookup(metExpedicao_, lookups::shippingMethods(),
           {{QStringLiteral("METEXPEDICAO"), tr("DESCRIÇÃO")}}, QStringLiteral("METEXPEDICAO"));
    lookup(viatura_, lookups::vehicles(),
           {{QStringLiteral("VIATURA"), tr("VIATURA")}, {QStringLiteral("MARCA"), tr("MARCA")}, {QStringLiteral("MODELO"), tr("MODELO")}},
           QStringLiteral("VIATURA"));
    lookup(artigo_, saleArticlesLookup(),
           {{QStringLiteral("CODIGO"), tr("CODIGO")}, {QStringLiteral("DESIGNACAO"), tr("DESIGNAÇÃO")}}, QStringLiteral("CODIGO"));
    lookup(codIva_, lookups::vatCodes(), {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("PRCIVA"), tr("TAXA")}},
           QStringLiteral("CODIGO"));
    tables::refOnInsertKey(armazem_, [this] {
        // The warehouses are read for the current user, so the query and its parameters are built
        // at each key press and must be used together; this is why the field has its own handler.
        const lookups::Read read = UserWarehouses::lookup(session::UtilActual);
        const auto row = tables::refLookup(this, tr("Localizar"), read.sql,
                                           {{QStringLiteral("ARMAZEM"), tr("Armazem")}, {QStringLiteral("NOME"), tr("Nome")}}, read.params);
        if (row)
            armazem_->setText(row->value(QStringLiteral("ARMAZEM")).toString());
        armazem_->setFocus();
    });
}

} // namespace rz::commercial::sales
