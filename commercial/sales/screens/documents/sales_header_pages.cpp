/*
 * Builds the three tabbed pages of a document header and attaches checks, lookups and an F1
 * command to their fields. A check runs as its field is left: it refuses the value with a message,
 * or fills in what depends on it and may move the focus on, until the departure time emits
 * headerDone. HeaderFields comes in through showHeader and goes out through readInto. refusedField
 * goes through storedChecks, which repeat the refusals without filling in descriptions.
 * filledCustomer_ and deliveryFromCustomer_ hold for one document, so clear must run before the
 * next one.
 */
#include "sales_header_pages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/screens/entry/code_lookups.h"
#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/screens/party_search.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/formats.h"
#include "platform/ui/fields.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/type_ahead.h"
#include "sales_fields.h"

namespace rz::commercial::sales {

namespace {

// The locality of a postal code, empty when unknown.
QString localityOf(const QString &codpostal)
{
    return postalLocality(codpostal.trimmed()).value_or(QString());
}

QLineEdit *edit(QWidget *page, const QString &name, int maxLength = 0)
{
    return SalesFields::edit(page, name, maxLength);
}

} // namespace

// build comes first: the later steps attach themselves to the fields it creates, and those
// pointers are null until then.
SalesHeaderPages::SalesHeaderPages(ui::Screen *screen, Host host) : QTabWidget(screen), host_(std::move(host)), screen_(screen)
{
    setObjectName(QStringLiteral("tbtopo"));
    build();
    addCustomerChecks(screen);
    addConditionChecks(screen);
    addDeliveryChecks(screen);
    addLookups();
    addCustomerAddressKeys();
}

void SalesHeaderPages::build()
{
    // The second page shows the descriptions of the codes as the header holds them.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        // Testing for index 1 also matters while the pages are being built: adding the first tab
        // makes index 0 current, when the fields that refreshDescriptions reads do not exist yet.
        if (index == 1)
            refreshDescriptions();
    });
    // Tabs are numbered in the order of these calls, 0 to 2. The setCurrentIndex calls and the
    // page numbers in storedChecks rely on that order.
    auto page = [&](const QString &caption) {
        auto *w = new QWidget(this);
        new QGridLayout(w);
        addTab(w, caption);
        return w;
    };
    // The cast holds because page gives each tab a QGridLayout. A widget takes one row and, unless
    // span says otherwise, one column.
    auto put = [](QWidget *p, int row, int col, QWidget *w, int span = 1) {
        static_cast<QGridLayout *>(p->layout())->addWidget(w, row, col, 1, span);
    };
    auto caption = [&](QWidget *p, int row, int col, const QString &text) { put(p, row, col, new QLabel(text, p)); };
    // Two address lines from `row` on, then the postal code and its locality; field names from `prefix`.
    auto address = [&](QWidget *p, int row, const QString &street, const QString &postal, const QString &prefix, QLineEdit *&line1,
                       QLineEdit *&line2, QLineEdit *&codpostal, QLabel *&locality) {
        // The pointers come in by reference, so each call fills its own set of members. With row 2
        // the block takes rows 2 to 4, which is why both callers continue at row 5; the prefix
        // "Edit_Cli" gives names such as "Edit_CliMorada1".
        caption(p, row, 0, street);
        put(p, row, 1, line1 = edit(p, prefix + QStringLiteral("Morada1"), 30), 3);
        put(p, row + 1, 1, line2 = edit(p, prefix + QStringLiteral("Morada2"), 30), 3);
        caption(p, row + 2, 0, postal);
        put(p, row + 2, 1, codpostal = edit(p, prefix + QStringLiteral("CodPostal"), 8));
        put(p, row + 2, 2, locality = new QLabel(p), 2);
    };

    QWidget *cli = page(tr(" Inform.Cliente "));
    caption(cli, 0, 0, tr("Cliente Nº : "));
    put(cli, 0, 1, cliNro_ = edit(cli, QStringLiteral("Edit_CliNro"), 9));
    caption(cli, 1, 0, tr("Nome : "));
    put(cli, 1, 1, cliNom_ = edit(cli, QStringLiteral("Edit_CliNom"), 60), 3);
    address(cli, 2, tr("Morada : "), tr("Cód.Postal : "), QStringLiteral("Edit_Cli"), morada1_, morada2_, codPostal_, localidade_);
    caption(cli, 5, 0, tr("N.I.F. : "));
    put(cli, 5, 1, sigla_ = edit(cli, QStringLiteral("Edit_CliSigla"), 3));
    put(cli, 5, 2, nif_ = edit(cli, QStringLiteral("Edit_CliNif"), 12));

    QWidget *cond = page(tr(" Condições Venda "));
    caption(cond, 0, 0, tr("Isento Iva ? "));
    put(cond, 0, 1, iseIva_ = edit(cond, QStringLiteral("Edit_IseIva"), 1));
    caption(cond, 0, 2, tr("(S..N)"));
    caption(cond, 1, 0, tr("Cód. Preço : "));
    put(cond, 1, 1, codPrc_ = edit(cond, QStringLiteral("Edit_CodPrc"), 1));
    caption(cond, 1, 2, tr("(1..4)"));
    caption(cond, 2, 0, tr("Cód.Desconto : "));
    put(cond, 2, 1, codDes_ = edit(cond, QStringLiteral("Edit_CodDes"), 6));
    put(cond, 2, 2, codDesName_ = new QLabel(cond), 2);
    caption(cond, 3, 0, tr("% Desc.Fixo : "));
    put(cond, 3, 1, desFix_ = edit(cond, QStringLiteral("Edit_DesFix"), 8));
    caption(cond, 4, 0, tr("Cond.Pagto : "));
    put(cond, 4, 1, cndPgt_ = edit(cond, QStringLiteral("Edit_CndPgt"), 6));
    put(cond, 4, 2, cndPgtName_ = new QLabel(cond), 2);
    caption(cond, 5, 0, tr("Banco : "));
    put(cond, 5, 1, banco_ = edit(cond, QStringLiteral("Edit_Banco"), 6));
    put(cond, 5, 2, bancoName_ = new QLabel(cond), 2);
    // The descriptions are read whole: room for them beside their codes.
    for (QLabel *l : {codDesName_, cndPgtName_, bancoName_})
        l->setMinimumWidth(260);
    caption(cond, 6, 0, tr("Observações : "));
    put(cond, 6, 1, observ1_ = edit(cond, QStringLiteral("Edit_Observ1"), 90), 3);
    put(cond, 7, 1, observ2_ = edit(cond, QStringLiteral("Edit_Observ2"), 90), 3);
    caption(cond, 8, 0, tr("Alienação de Activos ?  : "));
    put(cond, 8, 1, tipoFactura_ = edit(cond, QStringLiteral("Edit_TipoFactura"), 1));
    caption(cond, 8, 2, tr("(S..N)"));

    QWidget *del = page(tr(" Cond.Entrega "));
    caption(del, 0, 0, tr("Local de Carga :"));
    put(del, 0, 1, locCarga_ = edit(del, QStringLiteral("Edit_LocCarga"), 6));
    put(del, 0, 2, locCargaName_ = new QLabel(del), 2);
    caption(del, 1, 0, tr("Local de Descarga :"));
    put(del, 1, 1, locDescarga_ = edit(del, QStringLiteral("Edit_LDLocDescarga"), 6));
    put(del, 1, 2, locDescargaName_ = new QLabel(del), 2);
    address(del, 2, tr("Morada :"), tr("Cód.Postal :"), QStringLiteral("Edit_Ld"), ldMorada1_, ldMorada2_, ldCodPostal_, ldLocalidade_);
    caption(del, 5, 0, tr("Mét.de Expedição :"));
    put(del, 5, 1, metExpedicao_ = edit(del, QStringLiteral("Edit_MetExpedicao"), 20));
    caption(del, 6, 0, tr("Viatura :"));
    put(del, 6, 1, viatura_ = edit(del, QStringLiteral("Edit_Viatura"), 10));
    caption(del, 7, 0, tr("Hora de Saída :"));
    put(del, 7, 1, horaSaida_ = edit(del, QStringLiteral("Edit_HorSai")));
    // The mask takes digits only and keeps the colons in the text, so a field left blank reads
    // "::" and not an empty string. readInto depends on that not being a valid time.
    horaSaida_->setInputMask(QStringLiteral("99:99:99;_"));
    // Entering the departure time of a new document proposes the time of day.
    tables::refOnFocusIn(horaSaida_, [this] {
        // A document opened for alteration keeps its stored time, and nothing is proposed once the
        // lines are being typed.
        if (!host_.altered() && host_.typingHeader())
            horaSaida_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
}

// The customer's page: the number fills the customer's particulars, the postal code its locality.
void SalesHeaderPages::addCustomerChecks(ui::Screen *screen)
{
    // The check does nothing for an altered document, whose customer is fixed by lockCustomer.
    // Otherwise the number must exist, and the particulars are filled only when it differs from
    // filledCustomer_.
    screen->addFieldCheck(cliNro_, [this]() -> QString {
        if (!host_.documentOpen() || host_.altered())
            return {};
        // Empty or non-numeric text becomes 0 and is looked up like another number.
        const int number = cliNro_->text().toInt();
        const auto f = customerDefaults(db::club(), number);
        if (!f)
            return tr("Cliente inexistente ...");
        // The particulars come once per customer chosen: passing through the number again (a page
        // changed, a click) keeps what the clerk typed over them.
        if (number == filledCustomer_)
            return {};
        // Set only for a customer that was found. After 12, typing an unknown 999 is refused and
        // leaves 12 here, so going back to 12 keeps the clerk's changes; choosing 15 and then 12
        // fills the particulars anew both times.
        filledCustomer_ = number;
        cliNom_->setText(f->clinom);
        morada1_->setText(f->morada1);
        morada2_->setText(f->morada2);
        codPostal_->setText(f->codpostal);
        sigla_->setText(f->sigla);
        nif_->setText(f->nif);
        iseIva_->setText(f->iseiva);
        codPrc_->setText(f->codprc);
        // Code 0 means no condition and is shown as an empty field, as showHeader does.
        cndPgt_->setText(f->cndpgt ? QString::number(f->cndpgt) : QString());
        metExpedicao_->setText(f->metexpedicao);
        // The locality is set here directly because filling the postal code by program is not the
        // same as leaving its field, which is when its own check works.
        localidade_->setText(localityOf(f->codpostal));
        return {};
    });
    screen->addFieldCheck(codPostal_, [this]() -> QString {
        if (!host_.documentOpen())
            return {};
        const auto loc = postalLocality(codPostal_->text().trimmed());
        if (!loc) {
            codPostal_->clear();
            return tr("Código Postal inexistente ...");
        }
        // This comparison must come before the label is replaced. sigla_ is cleared only when the
        // new code belongs to another locality, so changing between two codes of the same locality
        // keeps it.
        if (localidade_->text() != *loc)
            sigla_->clear();
        localidade_->setText(*loc);
        return {};
    });
    // This check refuses nothing; it only leads on to the second page.
    screen->addFieldCheck(nif_, [this]() -> QString {
        if (host_.documentOpen())
            rz::ui::afterCurrentEvent(this, [this] {
                // The move is put off until the current event is over, because this check runs
                // while the focus is already changing. An altered document starts at codPrc_,
                // since lockCustomer has disabled iseIva_.
                setCurrentIndex(1);
                (host_.altered() ? codPrc_ : iseIva_)->setFocus();
            });
        return {};
    });
}

// The conditions of the sale: VAT exemption, price code, discounts, payment condition, bank.
void SalesHeaderPages::addConditionChecks(ui::Screen *screen)
{
    screen->addFieldCheck(iseIva_, [this]() -> QString { return iseIvaRefusal(); });
    screen->addFieldCheck(codPrc_, [this]() -> QString { return codPrcRefusal(); });
    // Three outcomes: code 0 clears the field and is accepted, an unknown code clears it and is
    // refused, and a known code fills in its description and percentage.
    screen->addFieldCheck(codDes_, [this]() -> QString {
        const int code = codDes_->text().toInt();
        // The refusal is worked out before the field is cleared, because codDesRefusal reads the
        // code from the field itself.
        const QString refusal = codDesRefusal();
        if (code == 0 || !refusal.isEmpty()) {
            codDes_->clear();
            codDesName_->clear();
            return refusal;
        }
        // The result is used without a test because codDesRefusal has just found the same code.
        const auto d = readDiscountCode(db::club(), code);
        codDesName_->setText(d->descri);
        // The code's percentage replaces whatever stood in the fixed discount, so a percentage
        // typed by hand lasts only if it is typed after the code is left.
        desFix_->setText(shortNumber(d->percent));
        return {};
    });
    screen->addFieldCheck(desFix_, SalesFields::percentCheck(desFix_));
    screen->addFieldCheck(cndPgt_, [this]() -> QString {
        const auto text = SalesFields::conditionOf(cndPgt_->text());
        // Both an empty field and an unknown code give no text, so both are refused here.
        // storedChecks is milder and accepts an empty condition.
        if (!text) {
            cndPgt_->clear();
            cndPgtName_->clear();
            return conditionMessage();
        }
        cndPgtName_->setText(*text);
        return {};
    });
    screen->addFieldCheck(banco_, [this]() -> QString {
        const int code = banco_->text().toInt();
        if (code == 0) {
            banco_->clear();
            bancoName_->clear();
            return {};
        }
        // An unknown bank is refused with the typed code left in place, unlike the discount code,
        // which is cleared.
        if (const QString refusal = bancoRefusal(); !refusal.isEmpty())
            return refusal;
        // bancoRefusal has just found this bank, so the name can be used without a test.
        bancoName_->setText(*bankName(db::club(), code));
        return {};
    });
    screen->addFieldCheck(tipoFactura_, [this]() -> QString {
        // The refusal comes first, so the move to the delivery page happens only with S or N in
        // the field; an empty one has become "N" by then.
        if (const QString refusal = tipoFacturaRefusal(); !refusal.isEmpty())
            return refusal;
        if (host_.documentOpen())
            rz::ui::afterCurrentEvent(this, [this] {
                setCurrentIndex(2);
                locCarga_->setFocus();
            });
        return {};
    });
}

// The delivery page; leaving its last field goes on to the lines.
void SalesHeaderPages::addDeliveryChecks(ui::Screen *screen)
{
    // A loading place is optional: an empty field is accepted and only its description is cleared.
    screen->addFieldCheck(locCarga_, [this]() -> QString {
        if (locCarga_->text().trimmed().isEmpty()) {
            locCargaName_->clear();
            return {};
        }
        if (const QString refusal = locCargaRefusal(); !refusal.isEmpty())
            return refusal;
        // locCargaRefusal has just found this place from the same trimmed text, so the name is
        // there.
        locCargaName_->setText(*loadingPlaceName(db::club(), locCarga_->text().toInt()));
        return {};
    });
    // A place found, or the customer's address taken for this document: on to the shipping method.
    screen->addFieldCheck(locDescarga_, [this]() -> QString {
        // Once the customer's address has been taken, the code is neither looked up nor refused.
        // Otherwise the lookup further down could overwrite the copied address with that of a
        // place.
        if (deliveryFromCustomer_) {
            if (host_.documentOpen())
                rz::ui::focusLater(metExpedicao_);
            return {};
        }
        const int code = locDescarga_->text().toInt();
        if (code == 0) {
            locDescarga_->clear();
            locDescargaName_->clear();
            return {};
        }
        // A place is looked up by customer and code together, so the customer's number has to be
        // in its field first. The same code may be found for one customer and refused for another.
        const auto place = deliveryPlace(db::club(), cliNro_->text().toInt(), code);
        if (!place)
            return locDescargaMessage();
        // Reached only with a place found; a refused code leaves the previous name and address as
        // they were.
        locDescargaName_->setText(place->identificacao);
        ldMorada1_->setText(place->morada1);
        ldMorada2_->setText(place->morada2);
        ldCodPostal_->setText(place->codpostal);
        ldLocalidade_->setText(localityOf(place->codpostal));
        rz::ui::focusLater(metExpedicao_);
        return {};
    });
    screen->addFieldCheck(ldCodPostal_, [this]() -> QString {
        // A delivery postal code may stay empty and is then not looked up.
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
    // The signal goes out after the current event, so that whoever receives it can move the focus
    // without disturbing the change in progress. It is held back when no document is open or the
    // header is no longer being typed.
    screen->addFieldCheck(horaSaida_, [this]() -> QString {
        if (host_.documentOpen() && host_.typingHeader())
            rz::ui::afterCurrentEvent(this, [this] { emit headerDone(); });
        return {};
    });
}

// The values of the yes-or-no fields as their checks leave them: upper case, "N" when empty.
QString SalesHeaderPages::yesNoRefusal(QLineEdit *field, const QString &message)
{
    // The field is rewritten even when the value is then refused: " s" becomes "S" and passes,
    // empty becomes "N" and passes, while "x" becomes "X" and brings the message. Callers that
    // compare with "S" rely on this upper case.
    const QString v = field->text().trimmed().toUpper();
    field->setText(v.isEmpty() ? QStringLiteral("N") : v);
    return field->text() == QLatin1String("S") || field->text() == QLatin1String("N") ? QString() : message;
}

QString SalesHeaderPages::iseIvaRefusal() { return yesNoRefusal(iseIva_, tr("Digite S ou N ...")); }

QString SalesHeaderPages::tipoFacturaRefusal()
{
    return yesNoRefusal(tipoFactura_, tr("Indique se o documento se refere a Venda ou Devolução de Activos do Imobilizado ..."));
}

QString SalesHeaderPages::codPrcRefusal() const
{
    const QString v = codPrc_->text().trimmed();
    // The comparison is between texts, not numbers: "10" would sort between "1" and "4" and pass.
    // It works because build limits this field to one character. An empty field is accepted and
    // means no price column.
    return v.isEmpty() || (v >= QLatin1String("1") && v <= QLatin1String("4")) ? QString() : tr("Digite de 1 a 4 ...");
}

QString SalesHeaderPages::codDesRefusal() const
{
    const int code = codDes_->text().toInt();
    // Text that is not a number also gives 0 here, and so counts as no discount code.
    return code == 0 || readDiscountCode(db::club(), code) ? QString() : tr("Código de Desconto inexistente ...");
}

QString SalesHeaderPages::conditionMessage() { return tr("Condição de Pagamento inexistente ..."); }

QString SalesHeaderPages::bancoRefusal() const
{
    const int code = banco_->text().toInt();
    // Code 0 stands for no bank and passes without a lookup.
    return code == 0 || bankName(db::club(), code) ? QString() : tr("Banco inexistente ...");
}

QString SalesHeaderPages::locCargaRefusal() const
{
    const QString typed = locCarga_->text().trimmed();
    // Emptiness is tested on the text, not on the number, so a typed "0" is looked up like other
    // codes.
    return typed.isEmpty() || loadingPlaceName(db::club(), typed.toInt()) ? QString() : tr("Local de Carga inexistente ...");
}

QString SalesHeaderPages::locDescargaMessage() { return tr("Local de Descarga inexistente ..."); }

// The order of this list decides which refused field is shown first, and it follows the pages.
// Each entry holds a function, so a lookup is made only when the entry is reached. The yes-or-no
// entries still rewrite their fields, which is why the method is not const.
QList<SalesHeaderPages::StoredCheck> SalesHeaderPages::storedChecks()
{
    // A postal code typed is one the table knows.
    const auto postal = [](QLineEdit *field) {
        // The field pointer is captured by value because the returned function outlives this call.
        return [field]() -> QString {
            const QString typed = field->text().trimmed();
            return typed.isEmpty() || postalLocality(typed) ? QString() : tr("Código Postal inexistente ...");
        };
    };
    const auto desFix = SalesFields::percentCheck(desFix_);
    return {
        {cliNro_, 0,
         [this]() -> QString {
             // An altered document keeps its customer even if that customer is no longer found.
             return host_.altered() || customerDefaults(db::club(), cliNro_->text().toInt()) ? QString() : tr("Cliente inexistente ...");
         }},
        {codPostal_, 0, postal(codPostal_)},
        {iseIva_, 1, [this] { return iseIvaRefusal(); }},
        {codPrc_, 1, [this] { return codPrcRefusal(); }},
        {codDes_, 1, [this] { return codDesRefusal(); }},
        {desFix_, 1, [this, desFix] { return desFix_->text().trimmed().isEmpty() ? QString() : desFix(); }},
        {cndPgt_, 1,
         [this]() -> QString {
             return cndPgt_->text().trimmed().isEmpty() || SalesFields::conditionOf(cndPgt_->text()) ? QString() : conditionMessage();
         }},
        {banco_, 1, [this] { return bancoRefusal(); }},
        {tipoFactura_, 1, [this] { return tipoFacturaRefusal(); }},
        {locCarga_, 2, [this] { return locCargaRefusal(); }},
        {locDescarga_, 2,
         [this]() -> QString {
             // The code is read when the check runs, and the conditions follow those of leaving
             // the field: an address taken from the customer, or no code, needs no place.
             const int code = locDescarga_->text().toInt();
             return deliveryFromCustomer_ || code == 0 || deliveryPlace(db::club(), cliNro_->text().toInt(), code) ? QString()
                                                                                                                    : locDescargaMessage();
         }},
        {ldCodPostal_, 2, postal(ldCodPostal_)},
    };
}

QLineEdit *SalesHeaderPages::refusedField()
{
    // isEnabledTo(this) looks at the field and its parents below this widget, not at the widget
    // itself. Fields are therefore still checked when the header is disabled as a whole, while
    // those disabled one by one in lockCustomer are skipped.
    for (const StoredCheck &c : storedChecks()) {
        // A field the document keeps as it was opened (an altered one's customer) is not typed.
        if (!c.field->isEnabledTo(this) || c.refusal().isEmpty())
            continue;
        // The header may be disabled as a whole at this point, and a disabled field cannot take
        // the focus. It must be enabled, and the right page shown, before the field is checked on
        // the screen.
        setEnabled(true);
        setCurrentIndex(c.page);
        screen_->checkField(c.field);
        return c.field;
    }
    return nullptr;
}

// Most lookups are fixed once attached. The one for delivery places takes its SQL text here, built
// with customer 0, but gets its parameters from a function that calls customer(), so it follows
// the number in the field at that moment.
void SalesHeaderPages::addLookups()
{
    // The customer: "Procura Simples" (Insert) and "Procura Alfabética" (Ctrl+Insert); the code is
    // checked when the field is left.
    commercial::addPartySearches(cliNro_, commercial::PartyKind::Customer, {});
    const CodeLookups lookups(this, [](QWidget *field) { field->setFocus(); });
    for (QLineEdit *f : {codPostal_, ldCodPostal_})
        lookups.postalCode(f);
    lookups.merchandiseDiscount(codDes_);
    lookups.paymentCondition(cndPgt_);
    lookups.add(banco_, lookups::banks(), {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NOME"), tr("NOME")}},
                QStringLiteral("CODIGO"), {}, tr("Procurar Banco"));
    lookups.add(locCarga_, lookups::loadingPlaces(),
                {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NOME"), tr("LOCAL")}, {QStringLiteral("MORADA1"), tr("MORADA1")},
                 {QStringLiteral("MORADA2"), tr("MORADA2")}},
                QStringLiteral("CODIGO"));
    // The delivery places of the document's customer.
    lookups.add(locDescarga_, lookups::deliveryPlacesOf(0).sql,
                {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("IDENTIFICACAO"), tr("Identificação")}}, QStringLiteral("CODIGO"),
                [this] { return lookups::deliveryPlacesOf(customer()).params; });
    lookups.shippingMethod(metExpedicao_);
    lookups.vehicle(viatura_);
}

void SalesHeaderPages::addCustomerAddressKeys()
{
    // "Morada do Cliente" (F1, and in the pop-up menu): the customer's address becomes the
    // delivery address; taken on the delivery place, that place is not checked for this document.
    for (QLineEdit *field : {locDescarga_, ldMorada1_}) {
        ui::PopupEntry e;
        e.caption = tr("Morada do Cliente");
        e.key = QKeySequence(Qt::Key_F1);
        e.objectName = QStringLiteral("MoradaCliente");
        e.run = [this, field] {
            // The command does nothing on a disabled field.
            if (!field->isEnabled())
                return;
            // The values are copied once; later changes to the customer's address do not reach the
            // delivery address. The locality is copied from its label, so no lookup is needed.
            ldMorada1_->setText(morada1_->text());
            ldMorada2_->setText(morada2_->text());
            ldCodPostal_->setText(codPostal_->text());
            ldLocalidade_->setText(localidade_->text());
            // Taken from the address line instead, the copy leaves the flag alone and the place
            // code is still checked.
            if (field == locDescarga_)
                deliveryFromCustomer_ = true;
        };
        ui::addPopupMenu(field, {e});
    }
}

// Clearing first means that an empty or unknown code leaves no old description behind. Unlike the
// check on codDes_, this does not touch desFix_, so merely turning to the page keeps a fixed
// discount that differs from the code's percentage.
void SalesHeaderPages::refreshDescriptions()
{
    codDesName_->clear();
    cndPgtName_->clear();
    bancoName_->clear();
    if (const int code = codDes_->text().toInt(); code != 0)
        if (const auto d = readDiscountCode(db::club(), code))
            codDesName_->setText(d->descri);
    if (const auto text = SalesFields::conditionOf(cndPgt_->text()))
        cndPgtName_->setText(*text);
    if (const int code = banco_->text().toInt(); code != 0)
        if (const auto name = bankName(db::club(), code))
            bancoName_->setText(*name);
}

void SalesHeaderPages::clear()
{
    deliveryFromCustomer_ = false;
    // Without this reset, choosing the same customer in the next document would look like passing
    // through the number again, and the particulars would stay empty.
    filledCustomer_ = 0;
    // The search goes down through all the pages, so a line edit added in build is cleared without
    // being named here. Labels have to be named, because the fixed captions are labels too and
    // would be wiped.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    for (QLabel *l : {localidade_, codDesName_, cndPgtName_, bancoName_, locCargaName_, locDescargaName_, ldLocalidade_})
        l->clear();
}

// Passing false enables the fields again, which matters because the same widgets serve the next
// document.
void SalesHeaderPages::lockCustomer(bool altered)
{
    for (QLineEdit *e : {cliNro_, cliNom_, iseIva_, desFix_, codDes_})
        e->setEnabled(!altered);
}

// The customer's number and name are disabled in an altered document, so the first field that can
// take the focus there is the address.
void SalesHeaderPages::focusFirst(bool altered)
{
    (altered ? morada1_ : cliNro_)->setFocus();
}

// Only plain texts belong here. The fixed discount, the delivery locality and the departure time
// need their own handling, which showHeader and readInto each give them.
QList<std::pair<QLineEdit *, QString HeaderFields::*>> SalesHeaderPages::headerTexts() const
{
    return {{cliNom_, &HeaderFields::clinom},           {morada1_, &HeaderFields::morada1},         {morada2_, &HeaderFields::morada2},
            {codPostal_, &HeaderFields::codpostal},     {sigla_, &HeaderFields::sigla},             {nif_, &HeaderFields::nif},
            {iseIva_, &HeaderFields::iseiva},           {codPrc_, &HeaderFields::codprc},           {observ1_, &HeaderFields::observ1},
            {observ2_, &HeaderFields::observ2},         {tipoFactura_, &HeaderFields::tipoFactura}, {ldMorada1_, &HeaderFields::descMorada1},
            {ldMorada2_, &HeaderFields::descMorada2},   {ldCodPostal_, &HeaderFields::descCodpostal},
            {metExpedicao_, &HeaderFields::metexpedicao}, {viatura_, &HeaderFields::viatura}};
}

// Only whole numbers for which 0 means none belong here, since showHeader displays 0 as empty and
// readInto turns empty back into 0.
QList<std::pair<QLineEdit *, int HeaderFields::*>> SalesHeaderPages::headerCodes() const
{
    return {{cliNro_, &HeaderFields::clinro}, {codDes_, &HeaderFields::coddes},       {cndPgt_, &HeaderFields::cndpgt},
            {banco_, &HeaderFields::banco},   {locCarga_, &HeaderFields::localcarga}, {locDescarga_, &HeaderFields::localdescarga}};
}

void SalesHeaderPages::showHeader(const HeaderFields &f)
{
    for (const auto &[field, value] : headerTexts())
        field->setText(f.*value);
    // For example, 12 is shown as "12" and read back as 12, while 0 is shown as nothing and read
    // back as 0.
    for (const auto &[field, value] : headerCodes())
        field->setText(f.*value ? QString::number(f.*value) : QString());
    desFix_->setText(f.desfix != 0 ? shortNumber(f.desfix) : QString());
    ldLocalidade_->setText(f.descLocalidade);
    // An invalid date and time is shown as an empty time.
    horaSaida_->setText(f.horasaida.isValid() ? f.horasaida.time().toString(QStringLiteral("HH:mm:ss")) : QString());
}

void SalesHeaderPages::readInto(HeaderFields &f) const
{
    // Texts are taken exactly as they stand in the fields, without trimming.
    for (const auto &[field, value] : headerTexts())
        f.*value = field->text();
    for (const auto &[field, value] : headerCodes())
        f.*value = field->text().toInt();
    // Left empty, the yes-or-no fields say no.
    for (QString *yesNo : {&f.iseiva, &f.tipoFactura})
        if (yesNo->isEmpty())
            *yesNo = QStringLiteral("N");
    // The stored discount is rounded to three decimals, while lineTerms passes on the number
    // unrounded.
    f.desfix = roundDecimals(SalesFields::number(desFix_), 3);
    f.descLocalidade = ldLocalidade_->text();
    // A blank or incomplete time, such as "::" or "12:30:", does not parse, and f then keeps the
    // departure time it came with.
    const QTime t = QTime::fromString(horaSaida_->text(), QStringLiteral("HH:mm:ss"));
    if (t.isValid())
        f.horasaida = QDateTime(QDate(), t);
}

// Reads the fields as they are now, without waiting for readInto. An empty price code gives 0, and
// only an exact upper-case "S" counts as exempt, the form that yesNoRefusal leaves.
SalesHeaderPages::LineTerms SalesHeaderPages::lineTerms() const
{
    LineTerms t;
    t.codprc = codPrc_->text().toInt();
    t.vatExempt = iseIva_->text() == QLatin1String("S");
    t.desfix = SalesFields::number(desFix_);
    return t;
}

// Gives 0 when the field is empty or does not hold a number.
int SalesHeaderPages::customer() const
{
    return cliNro_->text().toInt();
}

} // namespace rz::commercial::sales
