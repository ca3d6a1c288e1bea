// Customer delivery places: the customer list on top drives the list of that customer's places;
// a place is numbered within its customer and starts with the customer's name as identification.
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "place_fields.h"
#include "small_tables.h"

#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/grids.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::commercial {

using namespace smalltable;

namespace {

// The customer list and what it shows of the current customer.
struct Customers {
    // Null until the factory below assigns it. The propose and keyExists callbacks capture this
    // object before the dataset exists, so current() and name() test the pointer as well as the
    // row.
    Dataset *ds = nullptr;
    QTableView *grid = nullptr;
    QLabel *info = nullptr;
    // Returns 0 when there is no dataset yet or no current row. The rest of the screen treats 0 as
    // "no customer": toPlaces does nothing with it and an insert is refused.
    int current() const { return ds && ds->current() >= 0 ? ds->value(QStringLiteral("CODIGO")).toInt() : 0; }
    QString name() const { return ds && ds->current() >= 0 ? ds->value(QStringLiteral("NOME")).toString() : QString(); }
};
} // namespace

// Builds one screen over two datasets: the usual reference table holds the places, and a second
// dataset with its own grid holds the customers. Moving in the customer grid sets the customer of
// the places query and runs it again. The current customer also supplies the half of a place's key
// that the user does not type.
RefTableScreen *createDeliveryPlacesScreen(QWidget *parent)
{
    // Shared ownership, because the callbacks stored in the configuration and the connected
    // handlers run long after this function has returned. The struct does not own its pointers:
    // the dataset, grid and label belong to their Qt parents.
    auto customers = std::make_shared<Customers>();
    RefTableConfig c = base(forms::deliveryPlaces, QT_TRANSLATE_NOOP("ArticleTables", "Locais de Entrega (Clientes)"),
                            QStringLiteral("Locais Entrega (Clientes)"), QStringLiteral("LOCDESCARGA"), QStringLiteral("CODIGO"));
    c.context = articleTablesContext;
    c.selectSql = lookups::deliveryPlacesRows();
    c.codeMin = 1;
    c.codeMax = DeliveryCodeMax;
    c.storableMax = DeliveryCodeMax;
    c.codeLabel = QT_TRANSLATE_NOOP("ArticleTables", "Código : ");
    // The limits are written out in this text and not taken from the constants, so a new
    // DeliveryCodeMax needs a new text and new translations too.
    c.invalidCodeMessage = QT_TRANSLATE_NOOP("ArticleTables", "Código Inválido INVÁLIDO... DIGITE DE [1] a [9999]");
    c.existsMessage = QT_TRANSLATE_NOOP("ArticleTables", "LOCAL DE DESCARGA JÁ FOI ABERTO ... <ENTER>");
    // The customer is read when the callback runs, not when it is set up, so the number continues
    // the series of the customer who is current at that moment.
    c.propose = [customers](RefTableScreen &) { return nextDeliveryCode(customers->current()); };
    // The screen passes only the place code; the customer has to be added here. Place 1 of
    // customer 5 does not make place 1 of customer 8 a duplicate.
    c.keyExists = [customers](RefTableScreen &, const QVariant &key) { return deliveryPlaceExists(customers->current(), key.toInt()); };
    c.finishOnlyBrowsing = true;
    c.writeOnClose = true;
    c.fields = {textField(QStringLiteral("IDENTIFICACAO"), QT_TRANSLATE_NOOP("ArticleTables", "Ident.Empresa : "), DeliveryIdentMax),
                textField(QStringLiteral("MORADA1"), QT_TRANSLATE_NOOP("ArticleTables", "Morada : "), 30),
                textField(QStringLiteral("MORADA2"), "", 30),
                place_fields::postalCode(QT_TRANSLATE_NOOP("ArticleTables", "Código Postal : ")),
                textField(QStringLiteral("TELEFONE"), QT_TRANSLATE_NOOP("ArticleTables", "Telefone : "), 20),
                textField(QStringLiteral("TELEFONE2"), "", 20),
                textField(QStringLiteral("FAX"), QT_TRANSLATE_NOOP("ArticleTables", "Fax : "), 20),
                textField(QStringLiteral("EMAIL"), QT_TRANSLATE_NOOP("ArticleTables", "EMail : "), 30),
                textField(QStringLiteral("CONTACTO"), QT_TRANSLATE_NOOP("ArticleTables", "Contacto : "), 30)};
    c.columns = {{QStringLiteral("CLINRO"), QT_TRANSLATE_NOOP("ArticleTables", "Cliente Nº"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("ArticleTables", "Cód.Morada"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("IDENTIFICACAO"), QT_TRANSLATE_NOOP("ArticleTables", "Identificação da Empresa")}};
    c.printPreview = nullptr;
    auto *s = new RefTableScreen(c, parent);
    // Both columns are needed to pick out one row. CODIGO starts again for each customer, so with
    // CODIGO alone a change to place 1 would match place 1 of other customers as well.
    s->dataset()->setUpdateTable(QStringLiteral("LOCDESCARGA"), {QStringLiteral("CLINRO"), QStringLiteral("CODIGO")});
    // Gives the places query a customer before the screen opens; 0 is also what current() returns
    // while there is none.
    lookups::setDeliveryPlacesCustomer(*s->dataset(), 0);
    s->grid()->setToolTip(QCoreApplication::translate("ArticleTables", "Click 2 x para  escolher cliente"));

    // The customers: moving in their list shows the customer and that customer's places.
    auto *box = new QGroupBox(QCoreApplication::translate("ArticleTables", "Identificação do Cliente :"), s);
    auto *bl = new QVBoxLayout(box);
    customers->ds = new Dataset(db::Club, s);
    customers->ds->setSql(lookups::customersForPlaces());
    customers->ds->setRowKey({QStringLiteral("CODIGO")});
    customers->grid = new QTableView(box);
    customers->grid->setObjectName(QStringLiteral("DBGridClient"));
    customers->grid->setToolTip(QCoreApplication::translate("ArticleTables", "Click 2 x para Local de Entrega"));
    auto *model = new rz::ui::DatasetModel(customers->ds, customers->grid);
    model->setColumns({{QStringLiteral("CODIGO"), QCoreApplication::translate("ArticleTables", "Código")}, {QStringLiteral("NOME"), QCoreApplication::translate("ArticleTables", "Nome")}});
    customers->grid->setModel(model);
    customers->grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    customers->grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    customers->grid->setSelectionMode(QAbstractItemView::SingleSelection);
    rz::ui::fitColumns(customers->grid);
    customers->grid->setMaximumHeight(160);
    customers->info = new QLabel(box);
    customers->info->setObjectName(QStringLiteral("Label_Cliente"));
    bl->addWidget(customers->grid);
    bl->addWidget(customers->info);
    // Position 0 puts the customer box ahead of anything else in the extra area.
    s->extraArea()->insertWidget(0, box);

    // Fills the label from the current customer and then, only while browsing, reloads the places.
    // It reads the dataset and not the grid, so the dataset must already stand on the right row
    // when this is called.
    auto showCustomer = [s, customers] {
        const Dataset *cd = customers->ds;
        if (cd->current() < 0) {
            customers->info->clear();
        } else {
            const QString postal = cd->value(QStringLiteral("CODPOSTAL")).toString();
            QString locality;
            // The locality is an extra: when the lookup fails or finds nothing, it stays empty and
            // the rest of the address is still shown.
            try {
                locality = postalLocality(postal).value_or(QString());
            } catch (const db::DbError &) {
            }
            // The arguments go in with a single arg() call, which replaces the markers in one
            // pass, so a "%1" inside a name or address stays as it is. Customer 12 named Silva
            // gives "12  Silva" on the first line, and the postal code and locality share the last
            // one.
            customers->info->setText(QStringLiteral("%1  %2\n%3\n%4\n%5 %6")
                                         .arg(cd->value(QStringLiteral("CODIGO")).toString(), cd->value(QStringLiteral("NOME")).toString().trimmed(),
                                              cd->value(QStringLiteral("MORADA1")).toString().trimmed(),
                                              cd->value(QStringLiteral("MORADA2")).toString().trimmed(), postal.trimmed(), locality));
        }
        // During an insert or a change the places dataset holds the record being edited, and
        // reopening it would pull that record away. The label above has been refreshed by then.
        if (s->state() != RefTableScreen::State::Browsing)
            return;
        // The customer is set first so that the reopened query uses it. The empty key asks for no
        // particular row, since a place code of the previous customer means nothing in the new
        // list.
        lookups::setDeliveryPlacesCustomer(*s->dataset(), customers->current());
        s->reopenAt(QVariant());
    };
    // This must come after setModel(), which gives the view a new selection model; a connection
    // made earlier would listen to the old one.
    QObject::connect(customers->grid->selectionModel(), &QItemSelectionModel::currentRowChanged, s,
                     [customers, showCustomer](const QModelIndex &cur) {
                         // Brings the dataset to the row chosen in the grid before showCustomer
                         // reads it. An invalid index, as when the list is emptied, leaves the
                         // dataset where it is.
                         if (cur.isValid() && cur.row() != customers->ds->current())
                             customers->ds->setCurrent(cur.row());
                         showCustomer();
                     });
    // A double click (or Insert) on a customer goes to the places; one on a place goes back.
    auto toPlaces = [s, customers] {
        // Without a customer there is no list of places to go to, and during an edit the focus has
        // to stay with the fields.
        if (customers->current() == 0 || s->state() != RefTableScreen::State::Browsing)
            return;
        s->grid()->setFocus();
    };
    QObject::connect(customers->grid, &QTableView::doubleClicked, s, toPlaces);
    rz::ui::addPopupMenu(customers->grid, {{QCoreApplication::translate("ArticleTables", "Inserir Morada"), toPlaces,
                                            QKeySequence(Qt::Key_Insert), QStringLiteral("InserirMorada"), [s, customers] {
                                                // The same test as in toPlaces, given to the menu
                                                // entry as its condition; keep the two in step.
                                                return customers->current() != 0 && s->state() == RefTableScreen::State::Browsing;
                                            }}});
    QObject::connect(s->grid(), &QTableView::doubleClicked, s, [s, customers] {
        if (s->state() == RefTableScreen::State::Browsing)
            customers->grid->setFocus();
    });

    s->onOpen = [customers, showCustomer](RefTableScreen &scr) {
        try {
            customers->ds->open();
        } catch (const db::DbError &e) {
            // If the customers cannot be read, the opening stops here: no customer becomes
            // current, so an insert is refused later on.
            rz::ui::Messages::error(&scr, e.message);
            return;
        }
        // Selecting the first row normally fires currentRowChanged and so runs showCustomer. The
        // direct call below covers an empty list and the case where the current row does not
        // change.
        if (customers->ds->rowCount() > 0)
            customers->grid->setCurrentIndex(customers->grid->model()->index(0, 0));
        showCustomer();
        scr.botPrint()->hide();
        customers->grid->setFocus();
    };
    // Completes a new place with what depends on the customer. CLINRO is part of the key but is
    // not among the entry fields, so this is the one place on the screen where it gets its value.
    s->onInsertStarted = [customers](RefTableScreen &scr) {
        const int customer = customers->current();
        // Also catches the 0 that current() returns when no customer is selected.
        if (customer < 1 || customer > DeliveryCustomerMax) {
            rz::ui::Messages::fieldError(&scr, QCoreApplication::translate("ArticleTables", "Cliente Inválido INVÁLIDO... DIGITE DE [1] a [99999999]"));
            // The zero timer puts off the abandon until control is back in the event loop, so the
            // insert is not cancelled while it is still being started. With the screen as context,
            // the timer does not fire once the screen is destroyed.
            QTimer::singleShot(0, &scr, [&scr] { scr.abandon(); });
            return;
        }
        scr.dataset()->setValue(QStringLiteral("CLINRO"), customer);
        // The proposal made from the customer's name goes into the record and into its box alike,
        // so both start with the same text and the user can type over it.
        const QString ident = proposedIdentification(customers->name());
        scr.dataset()->setValue(QStringLiteral("IDENTIFICACAO"), ident);
        scr.lineEdit(QStringLiteral("IDENTIFICACAO"))->setText(ident);
    };
    place_fields::attachPostalCode(s);
    // The list of uses is empty: no table is named here as one that could hold a place back from
    // deletion.
    guard(s, QList<Use>{}, QT_TRANSLATE_NOOP("SmallTables", "ELIMINAÇÃO !!! Confirma ?"));
    return s;
}

} // namespace rz::commercial
