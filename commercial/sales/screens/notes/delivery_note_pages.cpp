/*
 * Builds the two tabs of a delivery note's header, one for identification and one for delivery
 * conditions, and moves their values to and from a NoteHeader. Discount, place, postal code and
 * date fields are checked as they are left, and a valid code fills in its description or address.
 * The owning screen is reached through the Host functions, which supply the customer rows, the
 * current customer, the focus and whether a note is open. The fields are created in the
 * constructor before signals and lookups are attached to them, and the other methods rely on that.
 */
#include "delivery_note_pages.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/screens/entry/code_lookups.h"
#include "commercial/sales/screens/entry/note_screen.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/formats.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"

namespace rz::commercial::sales {

namespace {

// Makes an empty label, owned by its parent, whose text is set later when a code is accepted. The
// object name allows it to be found from outside.
QLabel *caption(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Used both to write and to read the departure time, so the two always agree. Seconds are
// required: 14:30:00 is read, 14:30 is not.
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

} // namespace

// Gives an invalid date for text that does not fit or does not exist: 05/03/2024 is 5 March, while
// 31/02/2024 is invalid.
QDate DeliveryNoteHeaderPages::typedDate(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// host_ must be set before the pages are built, since the first page calls it for the customer
// rows. The order of the addTab calls also matters, because toDelivery goes to the second page by
// its index.
DeliveryNoteHeaderPages::DeliveryNoteHeaderPages(Host host, QWidget *screen) : QTabWidget(screen), host_(std::move(host))
{
    addTab(createIdentificationPage(), tr("Identificação"));
    addTab(createDeliveryPage(), tr("Condições de Entrega"));
    connectSteps();
    addLookups();
}

QWidget *DeliveryNoteHeaderPages::createIdentificationPage()
{
    auto *p1 = new QWidget(this);
    auto *g = new QGridLayout(p1);
    int r = 0;
    // The customer rows share this grid and its row counter, so the rows below go on from wherever
    // r then stands.
    host_.customerRows(p1, g, r);
    coddes_ = NoteScreen::box(p1, "Edit_CodDes", 4, 60);
    coddesDesc_ = caption(p1, "Edit_CodDesDesc");
    desfix_ = NoteScreen::box(p1, "Edit_DesFix", 8, 80);
    observ1_ = NoteScreen::box(p1, "Edit_Observ1", 90);
    observ2_ = NoteScreen::box(p1, "Edit_Observ2", 90);
    g->addWidget(new QLabel(tr("Cód.Desconto : "), p1), r, 0);
    g->addWidget(coddes_, r, 1);
    g->addWidget(coddesDesc_, r, 2);
    g->addWidget(new QLabel(tr("Desc.Fixo : "), p1), r, 3);
    // The counter moves on with the last cell of each row; a cell added after this one would land
    // in the next row.
    g->addWidget(desfix_, r++, 4);
    g->addWidget(new QLabel(tr("Observações : "), p1), r, 0);
    g->addWidget(observ1_, r++, 1, 1, 4);
    g->addWidget(observ2_, r++, 1, 1, 4);
    return p1;
}

QWidget *DeliveryNoteHeaderPages::createDeliveryPage()
{
    auto *p2 = new QWidget(this);
    auto *g2 = new QGridLayout(p2);
    localCarga_ = NoteScreen::box(p2, "Edit_LocalCarga", 6, 80);
    cargaDesc_ = caption(p2, "Edit_LocalCargaDesc");
    localDescarga_ = NoteScreen::box(p2, "Edit_LocalDescarga", 6, 80);
    descargaDesc_ = caption(p2, "Edit_LocalDescargaDesc");
    customerAddress_ = new QPushButton(tr("Morada do Cliente"), p2);
    customerAddress_->setObjectName(QStringLiteral("BotMoradaCliente"));
    customerAddress_->setFocusPolicy(Qt::ClickFocus);   // Enter passes it by on its way to the address
    descMorada1_ = NoteScreen::box(p2, "Edit_DescMorada1", 30);
    descMorada2_ = NoteScreen::box(p2, "Edit_DescMorada2", 30);
    descCodPostal_ = NoteScreen::box(p2, "Edit_DescCodPostal", 8, 100);
    descLocalidade_ = caption(p2, "Edit_DescLocalidade");
    metExp_ = NoteScreen::box(p2, "Edit_MetExpedicao", 20);
    viatura_ = NoteScreen::box(p2, "Edit_Viatura", 10, 120);
    dataSaida_ = NoteScreen::box(p2, "Edit_DataSaida", 10, 110);
    horaSaida_ = NoteScreen::box(p2, "Edit_HoraSaida", 8, 90);
    int r = 0;
    g2->addWidget(new QLabel(tr("Local de Carga : "), p2), r, 0);
    g2->addWidget(localCarga_, r, 1);
    g2->addWidget(cargaDesc_, r++, 2, 1, 2);
    g2->addWidget(new QLabel(tr("Local de Descarga : "), p2), r, 0);
    g2->addWidget(localDescarga_, r, 1);
    g2->addWidget(descargaDesc_, r, 2);
    g2->addWidget(customerAddress_, r++, 3);
    // The address rows take the same counter, and the shipping rows follow from its value.
    NoteScreen::addAddressRows(g2, p2, r, descMorada1_, descMorada2_, descCodPostal_, descLocalidade_, 3);
    g2->addWidget(new QLabel(tr("Expedição : "), p2), r, 0);
    g2->addWidget(metExp_, r, 1);
    g2->addWidget(new QLabel(tr("Viatura : "), p2), r, 2);
    g2->addWidget(viatura_, r++, 3);
    g2->addWidget(new QLabel(tr("Data Saída : "), p2), r, 0);
    g2->addWidget(dataSaida_, r, 1);
    g2->addWidget(new QLabel(tr("Hora Saída : "), p2), r, 2);
    g2->addWidget(horaSaida_, r++, 3);
    return p2;
}

// editingFinished comes on Enter and also when the focus is lost, so every check first asks
// whether a note is open; otherwise merely leaving a field would raise errors with no note on
// screen.
void DeliveryNoteHeaderPages::connectSteps()
{
    connect(customerAddress_, &QPushButton::clicked, this, &DeliveryNoteHeaderPages::customerAddressAsked);
    connect(coddes_, &QLineEdit::editingFinished, this, [this] { if (host_.noteOpen()) acceptDiscount(); });
    connect(localCarga_, &QLineEdit::editingFinished, this, [this] { if (host_.noteOpen()) acceptLoadingPlace(); });
    connect(localDescarga_, &QLineEdit::editingFinished, this, [this] { if (host_.noteOpen()) acceptDeliveryPlace(); });
    connect(descCodPostal_, &QLineEdit::editingFinished, this, [this] {
        if (!host_.noteOpen() || descCodPostal_->text().trimmed().isEmpty())
            return;
        const QString loc = NoteScreen::locality(descCodPostal_->text().trimmed());
        // A null locality means the postal code was refused, which is not the same as an empty
        // name. The code is cleared, and the label is emptied by the null text set below.
        if (loc.isNull()) {
            ui::Messages::beep();
            descCodPostal_->clear();
            host_.focusTo(descCodPostal_);
        }
        descLocalidade_->setText(loc);
    });
    connect(dataSaida_, &QLineEdit::editingFinished, this, [this] {
        if (!host_.noteOpen() || dataSaida_->text().trimmed().isEmpty())
            return;
        const QDate d = typedDate(dataSaida_->text());
        // Text that is no date and a date out of range get different messages. The typed text
        // stays so that it can be corrected.
        if (!d.isValid() || !dateInRange(d)) {
            ui::Messages::beep();
            ui::Messages::error(this, d.isValid() ? dateRangeMessage() : tr("Data Inválida ..."));
            host_.focusTo(dataSaida_);
        }
    });
}

void DeliveryNoteHeaderPages::addLookups()
{
    // This variable does not hide the namespace of the same name: before :: the language looks
    // only for namespaces and types, so lookups::loadingPlaces() still works.
    const CodeLookups lookups(this, host_.focusTo);
    lookups.postalCode(descCodPostal_);
    lookups.merchandiseDiscount(coddes_);
    lookups.add(localCarga_, lookups::loadingPlaces(),
                {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NOME"), tr("LOCAL")}, {QStringLiteral("MORADA1"), tr("MORADA1")},
                 {QStringLiteral("MORADA2"), tr("MORADA2")}},
                QStringLiteral("CODIGO"));
    // Only the query text is taken here, and the 0 is a placeholder. The parameters come from the
    // function passed at the end, which asks for the customer when it is called, as none is
    // settled while the pages are being built.
    lookups.add(localDescarga_, lookups::deliveryPlacesOf(0).sql,
                {{QStringLiteral("IDENTIFICACAO"), tr("Identificação")}, {QStringLiteral("MORADA1"), tr("Morada - 1")},
                 {QStringLiteral("MORADA2"), tr("Morada - 2")}},
                QStringLiteral("CODIGO"), [this] { return lookups::deliveryPlacesOf(host_.customer()).params; });
    lookups.shippingMethod(metExp_);
    lookups.vehicle(viatura_);
    // "Morada do Cliente" in the pop-up menus of the delivery place (after its list) and of the
    // delivery address.
    for (QLineEdit *f : {localDescarga_, descMorada1_}) {
        ui::PopupEntry e;
        e.caption = tr("Morada do Cliente");
        e.objectName = QStringLiteral("MoradaCliente");
        // The menu entry sends the same signal as the button, so whoever handles
        // customerAddressAsked serves both.
        e.run = [this] { emit customerAddressAsked(); };
        ui::addPopupMenu(f, {e});
    }
}

// Empties every edit below the tabs, including those customerRows places there. Labels are named
// one by one because the fixed captions must stay. Clearing by code does not emit editingFinished,
// so no checks run.
void DeliveryNoteHeaderPages::clear()
{
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    for (QLabel *l : {coddesDesc_, cargaDesc_, descargaDesc_, descLocalidade_})
        l->clear();
}

// The date is the session's working date but the time is the computer's clock, so together they
// need not be the present moment.
void DeliveryNoteHeaderPages::proposeDeparture()
{
    dataSaida_->setText(formatData(session::DataTrabalho));
    horaSaida_->setText(QTime::currentTime().toString(kTimeFormat));
}

double DeliveryNoteHeaderPages::fixedDiscount() const
{
    return parseNumber(desfix_->text(), nullptr);
}

// Copies the fields into the header without checking them: a blank or non-numeric code becomes 0.
// The caller must have set h.datemi already, as the departure time may need it.
void DeliveryNoteHeaderPages::readInto(NoteHeader &h) const
{
    h.coddes = coddes_->text().trimmed().toInt();
    h.desfix = fixedDiscount();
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
    const QTime t = QTime::fromString(horaSaida_->text().trimmed(), kTimeFormat);
    // A time without a departure date takes the note's own date: 14:30:00 with a blank date and
    // datemi of 5 March gives 5 March at 14:30. A blank or unreadable time gives a null value.
    h.horasaida = t.isValid() ? QDateTime(h.datasaida.isValid() ? h.datasaida : h.datemi, t) : QDateTime();
}

// The reverse of readInto, with zero codes and a zero discount shown as blanks. The descriptions
// beside the discount code and the two places are not filled in here.
void DeliveryNoteHeaderPages::showHeader(const NoteHeader &h)
{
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
    // A missing date or time leaves the field as it is, so clear() has to come first when the
    // field may hold another note's value.
    if (h.datasaida.isValid())
        dataSaida_->setText(formatData(h.datasaida));
    if (h.horasaida.isValid())
        horaSaida_->setText(h.horasaida.time().toString(kTimeFormat));
}

// Blank, 0 and non-numeric text all count as no code and are accepted; the fixed discount already
// typed is then left alone. An unknown code is cleared and refused.
bool DeliveryNoteHeaderPages::acceptDiscount()
{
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
        host_.focusTo(coddes_);
        return false;
    }
    coddesDesc_->setText(d->descri);
    // The code's combined percentage becomes the fixed discount (none when its first is not above 0).
    if (d->percent > 0)
        desfix_->setText(shortNumber(d->percent));
    return true;
}

// A blank is accepted as no loading place. Anything else is looked up, including 0, and an unknown
// code stays in the field for correction.
bool DeliveryNoteHeaderPages::acceptLoadingPlace()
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
        host_.focusTo(localCarga_);
        return false;
    }
    cargaDesc_->setText(*name);
    return true;
}

// Finds the place by customer and code together, so the same number may mean another address for
// another customer. Blank and 0 both mean no place and leave the typed address untouched.
bool DeliveryNoteHeaderPages::acceptDeliveryPlace()
{
    const QString t = localDescarga_->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        localDescarga_->clear();
        descargaDesc_->clear();
        return true;
    }
    const std::optional<DeliveryPlace> place = deliveryPlace(db::club(), host_.customer(), t.toInt());
    if (!place) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("LOCAL DE DESCARGA INVÁLIDO"));
        host_.focusTo(localDescarga_);
        return false;
    }
    descargaDesc_->setText(place->identificacao);
    // An accepted place overwrites the whole address, including lines typed by hand.
    descMorada1_->setText(place->morada1);
    descMorada2_->setText(place->morada2);
    descCodPostal_->setText(place->codpostal.trimmed());
    // Reads the postal code just set above, so the two lines must keep this order.
    descLocalidade_->setText(NoteScreen::locality(descCodPostal_->text()));
    // With the address filled in, the entry skips its fields and goes on to the shipping method.
    focusShipping();
    return true;
}

// Compares pointers only, so a null or unrelated widget gives false. The screen can recognise the
// field without being given access to it.
bool DeliveryNoteHeaderPages::isLastObservation(const QWidget *w) const
{
    return w == observ2_;
}

bool DeliveryNoteHeaderPages::isDepartureTime(const QWidget *w) const
{
    return w == horaSaida_;
}

// Index 1 is the delivery page, by the order in which the constructor adds the tabs.
void DeliveryNoteHeaderPages::toDelivery()
{
    setCurrentIndex(1);
    localCarga_->setFocus();
}

// A blank time is accepted. Something like 25:00:00 is refused here, because readInto would
// quietly store no time for it.
bool DeliveryNoteHeaderPages::departureTimeValid()
{
    const QString t = horaSaida_->text().trimmed();
    if (t.isEmpty() || QTime::fromString(t, kTimeFormat).isValid())
        return true;
    ui::Messages::beep();
    ui::Messages::error(this, tr("Hora Inválida ..."));
    horaSaida_->setFocus();
    return false;
}

void DeliveryNoteHeaderPages::focusShipping()
{
    host_.focusTo(metExp_);
}

} // namespace rz::commercial::sales
