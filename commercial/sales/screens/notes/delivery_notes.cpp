#include "delivery_notes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/core/amounts.h"
#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "note_picker.h"
#include "note_print.h"
#include "commercial/sales/screens/entry/table_buttons.h"
#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/screens/party_search.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/rules/form_codes.h"

namespace rz::commercial::sales {

namespace {

QLabel *caption(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

QDate DeliveryNotesScreen::typedDate(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

double DeliveryNotesScreen::number(const QLineEdit *e)
{
    return parseNumber(e->text(), nullptr);
}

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
    pages_ = new QTabWidget(this);
    pages_->addTab(createIdentificationPage(), tr("Identificação"));
    pages_->addTab(createDeliveryPage(), tr("Condições de Entrega"));
    v->addWidget(pages_);
    v->addLayout(createLinesArea(), 1);
    createLinePanel();
    v->addWidget(linePanel_);
    v->addLayout(createButtons());
    connectSteps();
    addLookups();
    ui::lightCaptions(this);
    resize(980, 720);
}

QWidget *DeliveryNotesScreen::createHeadRow()
{
    // Captions sit left of their fields in grids: the focused field's caption is lit.
    auto *headBox = new QWidget(this);
    auto *head = new QGridLayout(headBox);
    head->setContentsMargins(0, 0, 0, 0);
    createHead(QStringLiteral("GUIA DE REMESSA"), QStringLiteral("1"), QStringLiteral("GUIA DE TRANSPORTE"), QStringLiteral("2"));
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::ClickFocus);
    head->addWidget(new QLabel(tr("Tipo : "), headBox), 0, 0);
    head->addWidget(type_, 0, 1);
    head->addWidget(new QLabel(tr("Doc.Nº : "), headBox), 0, 2);
    head->addWidget(number_, 0, 3);
    head->addWidget(new QLabel(tr("Data : "), headBox), 0, 4);
    head->addWidget(date_, 0, 5);
    head->setColumnStretch(6, 1);
    return headBox;
}

QWidget *DeliveryNotesScreen::createIdentificationPage()
{
    auto *p1 = new QWidget(pages_);
    auto *g = new QGridLayout(p1);
    createCustomerFields(p1);
    createConditionFields(p1);
    coddes_ = box(p1, "Edit_CodDes", 4, 60);
    coddesDesc_ = caption(p1, "Edit_CodDesDesc");
    desfix_ = box(p1, "Edit_DesFix", 8, 80);
    observ1_ = box(p1, "Edit_Observ1", 90);
    observ2_ = box(p1, "Edit_Observ2", 90);
    int r = 0;
    addCustomerRows(g, p1, r);
    addConditionRow(g, p1, r);
    g->addWidget(new QLabel(tr("Cód.Desconto : "), p1), r, 0);
    g->addWidget(coddes_, r, 1);
    g->addWidget(coddesDesc_, r, 2);
    g->addWidget(new QLabel(tr("Desc.Fixo : "), p1), r, 3);
    g->addWidget(desfix_, r++, 4);
    g->addWidget(new QLabel(tr("Observações : "), p1), r, 0);
    g->addWidget(observ1_, r++, 1, 1, 4);
    g->addWidget(observ2_, r++, 1, 1, 4);
    return p1;
}

QWidget *DeliveryNotesScreen::createDeliveryPage()
{
    auto *p2 = new QWidget(pages_);
    auto *g2 = new QGridLayout(p2);
    localCarga_ = box(p2, "Edit_LocalCarga", 6, 80);
    cargaDesc_ = caption(p2, "Edit_LocalCargaDesc");
    localDescarga_ = box(p2, "Edit_LocalDescarga", 6, 80);
    descargaDesc_ = caption(p2, "Edit_LocalDescargaDesc");
    customerAddress_ = new QPushButton(tr("Morada do Cliente"), p2);
    customerAddress_->setObjectName(QStringLiteral("BotMoradaCliente"));
    customerAddress_->setFocusPolicy(Qt::ClickFocus);   // Enter passes it by on its way to the address
    descMorada1_ = box(p2, "Edit_DescMorada1", 30);
    descMorada2_ = box(p2, "Edit_DescMorada2", 30);
    descCodPostal_ = box(p2, "Edit_DescCodPostal", 8, 100);
    descLocalidade_ = caption(p2, "Edit_DescLocalidade");
    metExp_ = box(p2, "Edit_MetExpedicao", 20);
    viatura_ = box(p2, "Edit_Viatura", 10, 120);
    dataSaida_ = box(p2, "Edit_DataSaida", 10, 110);
    horaSaida_ = box(p2, "Edit_HoraSaida", 8, 90);
    int r = 0;
    g2->addWidget(new QLabel(tr("Local de Carga : "), p2), r, 0);
    g2->addWidget(localCarga_, r, 1);
    g2->addWidget(cargaDesc_, r++, 2, 1, 2);
    g2->addWidget(new QLabel(tr("Local de Descarga : "), p2), r, 0);
    g2->addWidget(localDescarga_, r, 1);
    g2->addWidget(descargaDesc_, r, 2);
    g2->addWidget(customerAddress_, r++, 3);
    addAddressRows(g2, p2, r, descMorada1_, descMorada2_, descCodPostal_, descLocalidade_, 3);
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

QLayout *DeliveryNotesScreen::createLinesArea()
{
    auto *mid = new QHBoxLayout;
    createLinesGrid();
    mid->addWidget(lines_, 1);
    // The stock of the current article per warehouse, its total below: red when negative.
    stockBox_ = new QWidget(this);
    stockBox_->setObjectName(QStringLiteral("PanelExistencias"));
    stockBox_->setMaximumWidth(160);
    auto *sb = new QVBoxLayout(stockBox_);
    sb->setContentsMargins(0, 0, 0, 0);
    sb->addWidget(new QLabel(tr("Existências"), stockBox_));
    stock_ = new QListWidget(stockBox_);
    stock_->setObjectName(QStringLiteral("DBGridStock"));
    stock_->setFocusPolicy(Qt::NoFocus);
    sb->addWidget(stock_, 1);
    stockTotal_ = new QLabel(stockBox_);
    stockTotal_->setObjectName(QStringLiteral("PanelStockTotal"));
    stockTotal_->setAutoFillBackground(true);
    stockTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sb->addWidget(stockTotal_);
    stockBox_->setVisible(false);
    mid->addWidget(stockBox_);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("ImageFoto"));
    picture_->setFixedSize(160, 160);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setToolTip(tr("Foto"));
    mid->addWidget(picture_);
    return mid;
}

void DeliveryNotesScreen::createLinePanel()
{
    linePanel_ = new QWidget(this);
    auto *lp = new QGridLayout(linePanel_);
    lp->setContentsMargins(0, 0, 0, 0);
    codBarras_ = box(linePanel_, "Edit_CodBarras", 20, 140);
    artigo_ = box(linePanel_, "Edit_Artigo", 16, 140);
    armazem_ = box(linePanel_, "Edit_Armazem", 6, 60);
    design_ = box(linePanel_, "Edit_Design", 60);
    quantid_ = box(linePanel_, "Edit_Quantid", 12, 90);
    unvend_ = box(linePanel_, "Edit_UnVend", 3, 50);
    preco_ = box(linePanel_, "Edit_Preco", 14, 100);
    lineCoddes_ = box(linePanel_, "Edit_Desconto", 4, 60);
    prcdesc_ = box(linePanel_, "Edit_DescFixo", 8, 80);
    // Each caption left of its field, in the order Enter takes them.
    const struct {
        QString caption;
        QLineEdit *field;
        int row, col, span;
    } fields[] = {{tr("Cód.Barras"), codBarras_, 0, 0, 1}, {tr("Artigo"), artigo_, 0, 2, 1},   {tr("Arm."), armazem_, 0, 4, 1},
                  {tr("Designação"), design_, 1, 0, 5},    {tr("Quantid."), quantid_, 2, 0, 1}, {tr("Und."), unvend_, 2, 2, 1},
                  {tr("Preço"), preco_, 2, 4, 1},          {tr("Desc."), lineCoddes_, 3, 0, 1}, {tr("% Desc."), prcdesc_, 3, 2, 1}};
    for (const auto &f : fields) {
        lp->addWidget(new QLabel(f.caption, linePanel_), f.row, f.col);
        lp->addWidget(f.field, f.row, f.col + 1, 1, f.span);
    }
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
    addDocumentButtons(b, tr("Fech"), {[this] { closeNote(); }, [this] { alterNote(); }, [this] { deleteNote(); }, [this] { cancelNote(); }},
                       {insLine_, altLine_, eliLine_, canLine_});
    return b;
}

void DeliveryNotesScreen::connectSteps()
{
    connect(insLine_, &QPushButton::clicked, this, &DeliveryNotesScreen::newLine);
    // "Tecla <Insert> Inserir Linha" on the lines grid.
    ui::keyButton(insLine_, QKeySequence(Qt::Key_Insert), linesGrid());
    connect(altLine_, &QPushButton::clicked, this, &DeliveryNotesScreen::alterLine);
    connect(eliLine_, &QPushButton::clicked, this, &DeliveryNotesScreen::deleteLine);
    connect(canLine_, &QPushButton::clicked, this, &DeliveryNotesScreen::cancelLine);
    connect(customerAddress_, &QPushButton::clicked, this, &DeliveryNotesScreen::useCustomerAddress);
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
    connect(coddes_, &QLineEdit::editingFinished, this, [this] { if (key_) acceptDiscount(); });
    connect(localCarga_, &QLineEdit::editingFinished, this, [this] { if (key_) acceptLoadingPlace(); });
    connect(localDescarga_, &QLineEdit::editingFinished, this, [this] { if (key_) acceptDeliveryPlace(); });
    connect(descCodPostal_, &QLineEdit::editingFinished, this, [this] {
        if (!key_ || descCodPostal_->text().trimmed().isEmpty())
            return;
        const QString loc = locality(descCodPostal_->text().trimmed());
        if (loc.isNull()) {
            ui::Messages::beep();
            descCodPostal_->clear();
            focusTo(descCodPostal_);
        }
        descLocalidade_->setText(loc);
    });
    connect(codBarras_, &QLineEdit::editingFinished, this, [this] { if (lineMode_ != LineMode::None) acceptBarcode(); });
    connect(artigo_, &QLineEdit::editingFinished, this, [this] { if (lineMode_ != LineMode::None) acceptArticle(); });
    connect(armazem_, &QLineEdit::editingFinished, this, [this] { if (lineMode_ != LineMode::None) acceptWarehouse(); });
    connect(design_, &QLineEdit::returnPressed, this, [this] { if (lineMode_ != LineMode::None && artigo_->text().trimmed().isEmpty()) saveLine(); });
    connect(prcdesc_, &QLineEdit::returnPressed, this, [this] { if (lineMode_ != LineMode::None) saveLine(); });
    // Enter on the line's last field asks for its save again and never goes on to "Can".
    endsOnEnter({codBarras_, artigo_, armazem_, design_, quantid_, unvend_, preco_, lineCoddes_, prcdesc_});
    connect(lines_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (lineMode_ != LineMode::None)
            return;
        const QString artigo = row >= 0 && lines_->item(row, 2) ? lines_->item(row, 2)->text() : QString();
        showStock(artigo);
        showPicture(artigo);
    });
    connect(dataSaida_, &QLineEdit::editingFinished, this, [this] {
        if (!key_ || dataSaida_->text().trimmed().isEmpty())
            return;
        const QDate d = typedDate(dataSaida_->text());
        if (!d.isValid() || !dateInRange(d)) {
            ui::Messages::beep();
            ui::Messages::error(this, d.isValid() ? dateRangeMessage() : tr("Data Inválida ..."));
            focusTo(dataSaida_);
        }
    });
    // Enter in a field: its step may place the focus itself (or keep it on a refused field).
    watchEnter();
}

void DeliveryNotesScreen::addLookups()
{
    // A lookup puts the chosen code into its field; a cancelled one leaves the field as it was.
    auto lookup = [this](QLineEdit *field, const QString &sql, const QList<tables::RefLookupColumn> &cols, const QString &key,
                         std::function<db::Params()> params = {}) {
        tables::refOnInsertKey(field, [this, field, sql, cols, key, params] {
            if (!field->isEnabled() || field->isReadOnly())
                return;
            const auto row = tables::refLookup(this, tr("Localizar"), sql, cols, params ? params() : db::Params{});
            if (row)
                field->setText(row->value(key).toString().trimmed());
            focusTo(field);
        });
    };
    commercial::addPartySearches(cliNro_, commercial::PartyKind::Customer, {});
    for (QLineEdit *f : {codPostal_, descCodPostal_})
        lookup(f, lookups::postalCodes(),
               {{QStringLiteral("CODPOSTAL"), tr("COD.POSTAL")}, {QStringLiteral("LOCALIDADE"), tr("LOCALIDADE")}}, QStringLiteral("CODPOSTAL"));
    lookup(cndpgt_, lookups::paymentConditions(),
           {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NRDIAS"), tr("NR.DIAS")}, {QStringLiteral("DESCRI"), tr("DESCRIÇÃO")},
            {QStringLiteral("PRCDESC"), tr("%DESCTO.")}},
           QStringLiteral("CODIGO"));
    for (QLineEdit *f : {coddes_, lineCoddes_})
        lookup(f, lookups::merchandiseDiscounts(),
               {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("DESCRI"), tr("DESCONTO")}}, QStringLiteral("CODIGO"));
    lookup(localCarga_, lookups::loadingPlaces(),
           {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NOME"), tr("LOCAL")}, {QStringLiteral("MORADA1"), tr("MORADA1")},
            {QStringLiteral("MORADA2"), tr("MORADA2")}},
           QStringLiteral("CODIGO"));
    lookup(localDescarga_, lookups::deliveryPlacesOf(0).sql,
           {{QStringLiteral("IDENTIFICACAO"), tr("Identificação")}, {QStringLiteral("MORADA1"), tr("Morada - 1")},
            {QStringLiteral("MORADA2"), tr("Morada - 2")}},
           QStringLiteral("CODIGO"), [this] { return lookups::deliveryPlacesOf(cliNro_->text().trimmed().toInt()).params; });
    lookup(metExp_, lookups::shippingMethods(),
           {{QStringLiteral("METEXPEDICAO"), tr("DESCRIÇÃO")}}, QStringLiteral("METEXPEDICAO"));
    lookup(viatura_, lookups::vehicles(),
           {{QStringLiteral("VIATURA"), tr("VIATURA")}, {QStringLiteral("MARCA"), tr("MARCA")}, {QStringLiteral("MODELO"), tr("MODELO")}},
           QStringLiteral("VIATURA"));
    lookup(armazem_, UserWarehouses::lookup(QString()).sql,
           {{QStringLiteral("ARMAZEM"), tr("Arm.Nº")}, {QStringLiteral("NOME"), tr("Nome do Armazém")}}, QStringLiteral("ARMAZEM"),
           [] { return UserWarehouses::lookup(session::UtilActual).params; });
    // The bar-code and article fields: three article searches and "Cancelar".
    for (QLineEdit *f : {codBarras_, artigo_}) {
        f->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(f, &QWidget::customContextMenuRequested, this, [this, f](const QPoint &at) {
            QMenu menu(f);
            menu.addAction(tr("Busca por Artigo"), this, [this, f] { searchArticle(0, f == artigo_); });
            menu.addAction(tr("Busca por Codigo Barras"), this, [this, f] { searchArticle(1, f == artigo_); });
            menu.addAction(tr("Busca por Designação"), this, [this, f] { searchArticle(2, f == artigo_); });
            menu.addAction(tr("Cancelar"), this, &DeliveryNotesScreen::cancelLine);
            menu.exec(f->mapToGlobal(at));
        });
        tables::refOnInsertKey(f, [this, f] { searchArticle(f == artigo_ ? 0 : 1, f == artigo_); });
    }
    // "Condições de Entrega" on the customer's address: straight to the delivery conditions.
    morada1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(morada1_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(morada1_);
        menu.addAction(tr("Condições de Entrega"), this, [this] {
            pages_->setCurrentIndex(1);
            localCarga_->setFocus();
        });
        menu.exec(morada1_->mapToGlobal(at));
    });
    // "Morada do Cliente" on the delivery place and the delivery address.
    for (QLineEdit *f : {localDescarga_, descMorada1_}) {
        f->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(f, &QWidget::customContextMenuRequested, this, [this, f](const QPoint &at) {
            QMenu menu(f);
            menu.addAction(tr("Morada do Cliente"), this, &DeliveryNotesScreen::useCustomerAddress);
            menu.exec(f->mapToGlobal(at));
        });
    }
}

DeliveryNotesScreen::~DeliveryNotesScreen() = default;

QLineEdit *DeliveryNotesScreen::field(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

void DeliveryNotesScreen::setLanguage()
{
    setWindowTitle(tr("Guias de Remessa e Transporte"));
}

void DeliveryNotesScreen::readGrants()
{
    tables_->readGrants();
    readNoteGrants("Guias de Remessa e Transp", insLine_, canLine_, eliLine_);
}

void DeliveryNotesScreen::openDatasets()
{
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
    const NoteSettings &s = notes_->settings();
    if (!s.found) {
        ui::Messages::error(this, tr("<PARAMETROS GERAIS> INEXISTENTES"));
        closeSoon();
        return;
    }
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
    chooseType(QStringLiteral("1"));
    setIdle();
}

QString DeliveryNotesScreen::priceColumnOf(int clinro) const
{
    const std::optional<HeaderFields> c = customerDefaults(db::club(), clinro);
    return c ? c->codprc : QString();
}

bool DeliveryNotesScreen::enterHandled(QWidget *from)
{
    if (focusPlaced())   // the field's step moved the focus, or kept it on a refused value
        return true;
    if (key_ && from == observ2_) {   // on to the delivery conditions
        pages_->setCurrentIndex(1);
        localCarga_->setFocus();
        return true;
    }
    if (key_ && from == horaSaida_) {
        toLines();
        return true;
    }
    return false;
}

void DeliveryNotesScreen::toLines()
{
    const QString t = horaSaida_->text().trimmed();
    if (!t.isEmpty() && !QTime::fromString(t, QStringLiteral("HH:mm:ss")).isValid()) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("Hora Inválida ..."));
        horaSaida_->setFocus();
        return;
    }
    // The header is done: the lines take over.
    pages_->setCurrentIndex(0);
    pages_->setEnabled(false);
    lineFieldsEnabled(false);
    lines_->setFocus();
    if (lines_->rowCount() > 0 && lines_->currentRow() < 0)
        lines_->setCurrentCell(0, 0);
}

void DeliveryNotesScreen::tableScreenClosed(const QString &form)
{
    if (form == QLatin1String(forms::customers) || form == QLatin1String(forms::articles)) {
        bool found = false;
        try {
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
    if (form == QLatin1String(forms::articles)) {
        QString artigo = artigo_->text().trimmed();
        if (lineMode_ == LineMode::None && lines_->currentRow() >= 0 && lines_->item(lines_->currentRow(), 2))
            artigo = lines_->item(lines_->currentRow(), 2)->text();
        showStock(artigo);
    }
}

} // namespace rz::commercial::sales
