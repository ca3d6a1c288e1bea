#include "delivery_notes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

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
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

namespace {

QLabel *caption(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QDate typedDate(const QString &t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")); }
QString dateText(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
double number(const QLineEdit *e) { return parseValor(e->text(), nullptr); }

} // namespace

TFACF103::TFACF103(QWidget *parent) : NoteScreen(parent)
{
    setObjectName(QStringLiteral("TFACF103"));
    auto *v = new QVBoxLayout(this);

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
    v->addWidget(headBox);

    // The buttons that open the maintenance screens of the tables a note names.
    tables_ = new TableButtons({QStringLiteral("Cli"), QStringLiteral("Ent"), QStringLiteral("Cps"), QStringLiteral("Exp"), QStringLiteral("Via"),
                                QStringLiteral("Art")},
                               this);
    tables_->afterScreen = [this](const QString &form) { tableScreenClosed(form); };
    v->addWidget(tables_);

    pages_ = new QTabWidget(this);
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
    pages_->addTab(p1, tr("Identificação"));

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
    r = 0;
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
    pages_->addTab(p2, tr("Condições de Entrega"));
    v->addWidget(pages_);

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
    v->addLayout(mid, 1);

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
    v->addWidget(linePanel_);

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
    v->addLayout(b);

    connect(insLine_, &QPushButton::clicked, this, &TFACF103::newLine);
    connect(altLine_, &QPushButton::clicked, this, &TFACF103::alterLine);
    connect(eliLine_, &QPushButton::clicked, this, &TFACF103::deleteLine);
    connect(canLine_, &QPushButton::clicked, this, &TFACF103::cancelLine);
    connect(customerAddress_, &QPushButton::clicked, this, &TFACF103::useCustomerAddress);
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
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->installEventFilter(this);
    addLookups();
    ui::lightCaptions(this);
    resize(980, 720);
}

void TFACF103::addLookups()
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
            menu.addAction(tr("Cancelar"), this, &TFACF103::cancelLine);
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
            menu.addAction(tr("Morada do Cliente"), this, &TFACF103::useCustomerAddress);
            menu.exec(f->mapToGlobal(at));
        });
    }
}

void TFACF103::searchArticle(int order, bool fromArticleField)
{
    if (lineMode_ == LineMode::None)
        return;
    QList<tables::RefLookupColumn> cols = {{QStringLiteral("CODIGO"), tr("Código")},
                                           {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                           {QStringLiteral("CODBARRAS"), tr("Cod.Barras")}};
    if (order == 1)
        cols = {cols[2], cols[1], cols[0]};
    else if (order == 2)
        cols = {cols[1], cols[2], cols[0]};
    const auto row = tables::refLookup(this, tr("Localizar"),
                                       lookups::articles(order == 1   ? lookups::ArticleOrder::BarCode
                                                         : order == 2 ? lookups::ArticleOrder::Designation
                                                                      : lookups::ArticleOrder::Code),
                                       cols);
    if (!row)
        return;
    artigo_->setText(row->value(QStringLiteral("CODIGO")).toString().trimmed());
    const QString barcode = row->value(QStringLiteral("CODBARRAS")).toString().trimmed();
    if (!barcode.isEmpty() || !fromArticleField)
        codBarras_->setText(barcode);
    focusTo(artigo_);
}

TFACF103::~TFACF103() = default;

QLineEdit *TFACF103::field(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name));
}

void TFACF103::setLanguage()
{
    setWindowTitle(tr("Guias de Remessa e Transporte"));
}

void TFACF103::readGrants()
{
    tables_->readGrants();
    readNoteGrants("Guias de Remessa e Transp", insLine_, canLine_, eliLine_);
}

void TFACF103::openDatasets()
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

QString TFACF103::priceColumnOf(int clinro) const
{
    const std::optional<HeaderFields> c = customerDefaults(db::club(), clinro);
    return c ? c->codprc : QString();
}

void TFACF103::focusTo(QWidget *w)
{
    focusSet_ = true;
    w->setFocus();
}

bool TFACF103::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QLineEdit *>(o)) {
            enterField_ = static_cast<QWidget *>(o);
            focusSet_ = false;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

void TFACF103::keyPressEvent(QKeyEvent *e)
{
    QWidget *from = enterField_;
    enterField_ = nullptr;
    if (from && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (focusSet_) {   // the field's step moved the focus, or kept it on a refused value
            focusSet_ = false;
            e->accept();
            return;
        }
        if (key_ && from == observ2_) {   // on to the delivery conditions
            pages_->setCurrentIndex(1);
            localCarga_->setFocus();
            e->accept();
            return;
        }
        if (key_ && from == horaSaida_) {
            toLines();
            e->accept();
            return;
        }
    }
    ui::Screen::keyPressEvent(e);
}

void TFACF103::toLines()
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

void TFACF103::tableScreenClosed(const QString &form)
{
    if (form == QLatin1String("TFACF032") || form == QLatin1String("TFACF035")) {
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
    if (form == QLatin1String("TFACF035")) {
        QString artigo = artigo_->text().trimmed();
        if (lineMode_ == LineMode::None && lines_->currentRow() >= 0 && lines_->item(lines_->currentRow(), 2))
            artigo = lines_->item(lines_->currentRow(), 2)->text();
        showStock(artigo);
    }
}

void TFACF103::lineFieldsEnabled(bool on)
{
    linePanel_->setEnabled(on);
    lines_->setEnabled(!on && key_.has_value());
    insLine_->setEnabled(!on && key_.has_value());
    altLine_->setEnabled(!on && key_.has_value());
    eliLine_->setEnabled(!on && key_.has_value());
    canLine_->setEnabled(on);
    fechar_->setEnabled(!on && key_.has_value());
}

void TFACF103::setIdle()
{
    key_.reset();
    opened_.reset();
    isNew_ = false;
    lineMode_ = LineMode::None;
    authorisedBy_.clear();
    codprc_ = QStringLiteral("1");
    type_->setEnabled(true);
    date_->setEnabled(true);
    pages_->setEnabled(false);
    pages_->setCurrentIndex(0);
    tables_->setEnabled(false);
    cliNro_->setEnabled(true);
    cliNom_->setEnabled(true);
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != number_ && e != date_)
            e->clear();
    for (QLabel *l : {localidade_, cndpgtDesc_, coddesDesc_, cargaDesc_, descargaDesc_, descLocalidade_})
        l->clear();
    lines_->setRowCount(0);
    showStock({});
    showPicture({});
    lineFieldsEnabled(false);
    cancel_->setEnabled(false);
    delete_->setEnabled(false);
    manut_->setVisible(true);
    manut_->setEnabled(true);
    if (notes_)
        propose();
    focusTo(type_);
}

void TFACF103::chooseType(const QString &tipdoc)
{
    tipdoc_ = tipdoc == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    showType(tipdoc_ == QLatin1String("2"));
    date_->setText(dateText(session::DataTrabalho));
    if (notes_)
        propose();
}

void TFACF103::propose()
{
    try {
        number_->setText(QString::number(notes_->propose(tipdoc_, user_.serie)));
    } catch (const db::DbError &e) {
        failed(e.message);
    }
}

bool TFACF103::acceptDate()
{
    if (!notes_ || key_)
        return false;
    const QDate issue = typedDate(date_->text());
    if (!issue.isValid() || !dateInRange(issue)) {
        ui::Messages::beep();
        ui::Messages::error(this, issue.isValid() ? dateRangeMessage() : tr("Data Inválida ..."));
        focusTo(date_);
        return false;
    }
    if (!attempt([&] { key_ = notes_->open(tipdoc_, user_.serie, issue); }))
        return false;
    isNew_ = true;
    number_->setText(QString::number(key_->docnro));
    try {
        notes_->logOpened(*key_);
    } catch (const db::DbError &e) {
        failed(e.message);
    }
    type_->setEnabled(false);
    date_->setEnabled(false);
    pages_->setEnabled(true);
    pages_->setCurrentIndex(0);
    tables_->setEnabled(true);
    lineFieldsEnabled(false);
    cancel_->setEnabled(true);
    delete_->setEnabled(mayDelete_);
    manut_->setVisible(false);
    dataSaida_->setText(dateText(session::DataTrabalho));
    horaSaida_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    focusTo(cliNro_);
    return true;
}

bool TFACF103::acceptCustomer()
{
    const QString t = cliNro_->text().trimmed();
    if (t.isEmpty() || !isNew_) {
        focusTo(cliNom_);
        return true;
    }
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

bool TFACF103::acceptPostalCode()
{
    const QString cp = codPostal_->text().trimmed();
    if (cp.isEmpty()) {
        localidade_->clear();
        return true;
    }
    const QString loc = locality(cp);
    if (loc.isNull()) {
        ui::Messages::beep();
        codPostal_->clear();
        focusTo(codPostal_);
        return false;
    }
    localidade_->setText(loc);
    return true;
}

bool TFACF103::acceptCondition()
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

bool TFACF103::acceptDiscount()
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
        focusTo(coddes_);
        return false;
    }
    coddesDesc_->setText(d->descri);
    // The code's combined percentage becomes the fixed discount (none when its first is not above 0).
    if (d->percent > 0)
        desfix_->setText(shortNumber(d->percent));
    return true;
}

bool TFACF103::acceptLoadingPlace()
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

bool TFACF103::acceptDeliveryPlace()
{
    const QString t = localDescarga_->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        localDescarga_->clear();
        descargaDesc_->clear();
        return true;
    }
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

void TFACF103::useCustomerAddress()
{
    if (!key_)
        return;
    const NoteHeader h = DeliveryNotes::withCustomerAddress(headerFromFields(), locality(codPostal_->text().trimmed()));
    showHeader(h);
    focusTo(metExp_);
}

NoteHeader TFACF103::headerFromFields() const
{
    NoteHeader h;
    if (key_) {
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
    h.horasaida = t.isValid() ? QDateTime(h.datasaida.isValid() ? h.datasaida : h.datemi, t) : QDateTime();
    return h;
}

void TFACF103::showHeader(const NoteHeader &h)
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
    if (h.datasaida.isValid())
        dataSaida_->setText(dateText(h.datasaida));
    if (h.horasaida.isValid())
        horaSaida_->setText(h.horasaida.time().toString(QStringLiteral("HH:mm:ss")));
}

bool TFACF103::writeHeader()
{
    return attempt([&] { notes_->saveHeader(headerFromFields()); });
}

void TFACF103::showLines()
{
    QList<NoteLine> ls;
    if (key_) {
        try {
            ls = lineRules_->lines(*key_);
        } catch (const db::DbError &e) {
            failed(e.message);
        }
    }
    lines_->clear();
    lines_->setColumnCount(8);
    lines_->setHorizontalHeaderLabels({tr("LIn"), tr("Arm"), tr("Artigo"), tr("Designação"), tr("Quantid."), tr("Und."), tr("Preço"), tr("Descto.")});
    lines_->setRowCount(int(ls.size()));
    for (int r = 0; r < ls.size(); ++r) {
        const NoteLine &l = ls[r];
        const bool text = l.tiporeg == QLatin1String("O");
        const QStringList cells = {QString::number(l.detail),
                                   text ? QString() : QString::number(l.armazem),
                                   l.artigo,
                                   l.designacao,
                                   text ? QString() : shortNumber(l.quantid),
                                   l.unvend,
                                   text ? QString() : report::formatValue(l.precovenda.toDouble(), report::Format::Money),
                                   l.prcdescri};
        for (int c = 0; c < cells.size(); ++c)
            lines_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    ui::fitColumns(lines_);
}

void TFACF103::showStock(const QString &artigo)
{
    stock_->clear();
    stockTotal_->clear();
    stockBox_->setVisible(false);
    if (!lineRules_ || artigo.isEmpty())
        return;
    try {
        // Shown only for an article whose lines move stock.
        const auto a = lineRules_->article(artigo);
        if (!a || !lineRules_->postsStock(a->tipoartigo))
            return;
        const PanelStock stock = articleStock(db::club(), artigo, session::AnoTrabalho);
        for (const auto &s : stock.byWarehouse)
            stock_->addItem(tr("Armz. %1 : %2").arg(s.first).arg(shortNumber(s.second)));
        const double total = stock.total;
        stockTotal_->setText(tr("Total") + QStringLiteral(" : ") + shortNumber(total));
        QPalette pal = stockTotal_->palette();
        pal.setColor(QPalette::Window, total < 0 ? Qt::red : palette().color(QPalette::Window));
        pal.setColor(QPalette::WindowText, total < 0 ? Qt::white : palette().color(QPalette::WindowText));
        stockTotal_->setPalette(pal);
        stockBox_->setVisible(true);
    } catch (const db::DbError &e) {
        failed(e.message);
    }
}

void TFACF103::showPicture(const QString &artigo)
{
    picture_->clear();
    // The path comes from the article's code through the pictures folder: no code leads outside it.
    const QString path = artigo.isEmpty() ? QString() : commercial::picturePath(artigo);
    QPixmap pix;
    if (!path.isEmpty() && QFileInfo::exists(path) && pix.load(path))
        picture_->setPixmap(pix.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFACF103::newLine()
{
    if (!key_ || lineMode_ != LineMode::None || !mayInsert_)
        return;
    lineMode_ = LineMode::New;
    lineDetail_ = 0;
    tipoArtigo_.clear();
    for (QLineEdit *e : {codBarras_, artigo_, armazem_, design_, quantid_, unvend_, preco_, lineCoddes_, prcdesc_})
        e->clear();
    // The warehouse of the line last shown, else the user's.
    armazem_->setText(QString::number(lastWarehouse_ > 0 ? lastWarehouse_ : user_.armazem));
    const double desfix = number(desfix_);
    if (desfix > 0)
        prcdesc_->setText(shortNumber(desfix));
    lineFieldsEnabled(true);
    focusTo(codBarras_);
}

bool TFACF103::acceptBarcode()
{
    const QString code = codBarras_->text().trimmed();
    if (code.isEmpty()) {
        focusTo(artigo_);
        return true;
    }
    QList<NoteArticle> hits;
    try {
        hits = lineRules_->byBarcode(code);
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    if (hits.isEmpty()) {
        ui::Messages::error(this, NoteLines::unknownBarcodeMessage());
        focusTo(codBarras_);
        return false;
    }
    QString chosen = hits.first().codigo;
    if (hits.size() > 1) {
        if (chooseArticle) {
            chosen = chooseArticle(hits);
        } else {
            QStringList items;
            for (const NoteArticle &a : hits)
                items << a.codigo + QStringLiteral(" - ") + a.designacao;
            bool ok = false;
            const QString item = QInputDialog::getItem(this, tr("Localizar"), tr("Designação"), items, 0, false, &ok);
            if (!ok)
                return false;
            chosen = hits.at(int(items.indexOf(item))).codigo;
        }
    }
    artigo_->setText(chosen);
    return acceptArticle();
}

bool TFACF103::acceptArticle()
{
    const QString code = artigo_->text().trimmed();
    if (code.isEmpty()) {
        tipoArtigo_.clear();
        focusTo(design_);
        return true;
    }
    std::optional<NoteArticle> a;
    try {
        a = lineRules_->article(code, codprc_);
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    if (!a) {
        ui::Messages::beep();
        ui::Messages::error(this, NoteLines::unknownArticleMessage());
        focusTo(artigo_);
        return false;
    }
    tipoArtigo_ = a->tipoartigo;
    if (lineMode_ == LineMode::New) {
        design_->setText(a->designacao);
        unvend_->setText(a->unvend.trimmed());
        preco_->setText(shortNumber(a->preco));
        if (codBarras_->text().trimmed().isEmpty())
            codBarras_->setText(a->codbarras);
    }
    showStock(a->codigo);
    showPicture(a->codigo);
    const bool stock = lineRules_->postsStock(a->tipoartigo);
    armazem_->setEnabled(stock);
    if (stock)
        focusTo(armazem_);
    else
        focusTo(design_);
    return true;
}

bool TFACF103::acceptWarehouse()
{
    if (!lineRules_->postsStock(tipoArtigo_) || artigo_->text().trimmed().isEmpty())
        return true;
    const int arm = armazem_->text().trimmed().toInt();
    WarehouseCheck c = WarehouseCheck::Ok;
    try {
        c = lineRules_->checkWarehouse(arm);
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    if (c == WarehouseCheck::Ok) {
        focusTo(design_);
        return true;
    }
    ui::Messages::beep();
    ui::Messages::error(this, NoteLines::warehouseMessage(c, arm));
    if (c == WarehouseCheck::Blocked) {
        cancelLine();
        return false;
    }
    focusTo(armazem_);
    return false;
}

bool TFACF103::saveLine()
{
    if (!key_ || lineMode_ == LineMode::None)
        return false;
    const bool article = !artigo_->text().trimmed().isEmpty();
    if (article && quantid_->text().trimmed().isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, NoteLines::quantityMessage());
        focusTo(quantid_);
        return false;
    }
    if (article && !ui::Messages::ask(this, tr("GRAVAÇÃO !!! Confirma ?"), true))
        return false;
    NoteLine l;
    l.detail = lineDetail_;
    l.artigo = artigo_->text().trimmed();
    l.designacao = design_->text();
    l.armazem = armazem_->text().trimmed().toInt();
    l.quantid = article ? number(quantid_) : 0;
    l.unvend = unvend_->text();
    l.precovenda = article ? ui::moneyOf(preco_->text()).value_or(Money8()) : Money8();
    l.coddes = lineCoddes_->text().trimmed().toInt();
    l.prcdesc = number(prcdesc_);
    if (!valorInRange(l.precovenda) || !valorInRange(l.quantid)) {
        ui::Messages::error(this, valorRangeMessage());
        return false;
    }
    const bool altered = lineMode_ == LineMode::Alter;
    NoteLineResult r;
    try {
        if (!writeHeader())
            return false;
        r = lineRules_->save(*key_, l);
        if (r.movementMissing) {
            ui::Messages::beep();
            ui::Messages::warning(this, StockEngine::missingMessage());
        }
        if (altered && !isNew_ && alterPrice_ != l.precovenda)
            notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Preço Venda"),
                        QStringLiteral("No Artigo : %1, passou o Preço de : %2 para o Preço : %3")
                            .arg(l.artigo, shortNumber(alterPrice_), shortNumber(l.precovenda)));
        else if (isNew_ && article)
            notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Criação "),
                        QStringLiteral("Criação de Linha nº : %1 Artigo : %2 Qtd : %3 Preço : %4")
                            .arg(QString::number(r.detail), l.artigo, shortNumber(l.quantid), shortNumber(l.precovenda)));
    } catch (const SalesError &e) {
        ui::Messages::beep();
        ui::Messages::error(this, e.message);
        return false;
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    if (article) {
        // From the first article line on, the note can only be closed.
        cancel_->setEnabled(false);
        delete_->setEnabled(false);
    }
    lastWarehouse_ = l.armazem;
    lineMode_ = LineMode::None;
    lineFieldsEnabled(false);
    picture_->clear();
    showLines();
    focusTo(lines_);
    return true;
}

bool TFACF103::alterLine()
{
    const int row = lines_->currentRow();
    if (!key_ || lineMode_ != LineMode::None || row < 0 || !lines_->item(row, 0))
        return false;
    const auto l = lineRules_->line(*key_, lines_->item(row, 0)->text().toInt());
    if (!l)
        return false;
    lineMode_ = LineMode::Alter;
    lineDetail_ = l->detail;
    alterPrice_ = l->precovenda;
    notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Alteração "),
                QStringLiteral("Alteração Linha nº : %1 Artigo : %2").arg(QString::number(l->detail), l->artigo));
    codBarras_->clear();
    artigo_->setText(l->artigo);
    armazem_->setText(QString::number(l->armazem));
    design_->setText(l->designacao);
    quantid_->setText(shortNumber(l->quantid));
    unvend_->setText(l->unvend.trimmed());
    preco_->setText(shortNumber(l->precovenda));
    lineCoddes_->setText(l->coddes ? QString::number(l->coddes) : QString());
    prcdesc_->setText(l->prcdesc != 0 ? shortNumber(l->prcdesc) : QString());
    const auto a = lineRules_->article(l->artigo);
    tipoArtigo_ = a ? a->tipoartigo : QString();
    lineFieldsEnabled(true);
    armazem_->setEnabled(lineRules_->postsStock(tipoArtigo_) && l->tiporeg == QLatin1String("A"));
    focusTo((l->tiporeg == QLatin1String("O") ? design_ : artigo_));
    return true;
}

void TFACF103::cancelLine()
{
    if (lineMode_ == LineMode::None)
        return;
    // Nothing of the line was written yet: the line and its stock stay as stored.
    if (key_)
        notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Cancelamento "),
                    QStringLiteral("Cancelamento Linha nº : %1 Artigo : %2 Qtd : %3 Preço : %4")
                        .arg(QString::number(lineDetail_), artigo_->text().trimmed(), quantid_->text().trimmed(), preco_->text().trimmed()));
    lineMode_ = LineMode::None;
    lineFieldsEnabled(false);
    focusTo(lines_);
}

bool TFACF103::deleteLine()
{
    const int row = lines_->currentRow();
    if (!key_ || lineMode_ != LineMode::None || row < 0 || !lines_->item(row, 0))
        return false;
    if (!ui::Messages::ask(this, tr("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?")))
        return false;
    const int detail = lines_->item(row, 0)->text().toInt();
    try {
        const auto l = lineRules_->line(*key_, detail);
        const NoteLineResult r = lineRules_->remove(*key_, detail);
        if (r.movementMissing) {
            ui::Messages::beep();
            ui::Messages::warning(this, StockEngine::missingMessage());
        }
        if (l)
            notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Elim. Artigo"),
                        QStringLiteral("Artigo : %1, foi Eliminado, Qtd : %2 c/ o Preço : %3€")
                            .arg(l->artigo, shortNumber(l->quantid), shortNumber(l->precovenda)));
    } catch (const SalesError &e) {
        ui::Messages::beep();
        ui::Messages::error(this, e.message);
        return false;
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    showLines();
    focusTo(lines_);
    return true;
}

bool TFACF103::closeNote()
{
    if (!key_ || lineMode_ != LineMode::None)
        return false;
    const NoteKey key = *key_;
    try {
        if (!writeHeader())
            return false;
        notes_->close(key, isNew_, opened_ ? &*opened_ : nullptr);
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    key_.reset();
    printNote(this, *notes_, key);
    setIdle();
    return true;
}

bool TFACF103::cancelNote()
{
    if (!key_ || lineMode_ != LineMode::None)
        return false;
    try {
        // An altered note stays as it was stored: its lines were written one by one.
        if (!isNew_)
            notes_->logCancelled(*key_, cliNro_->text().toInt());
        else if (!notes_->cancel(*key_)) {
            ui::Messages::beep();
            return false;
        }
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    setIdle();
    return true;
}

bool TFACF103::deleteNote()
{
    if (!key_ || !mayDelete_ || lineMode_ != LineMode::None)
        return false;
    if (!ui::Messages::ask(this, tr("ELIMINAR DOCUMENTO !!! Confirma ?")))
        return false;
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

bool TFACF103::alterNote()
{
    if (key_ || !notes_)
        return false;
    const auto by = authoriseAlteration([this] { return user_.supervisor; }, authorise);
    if (!by)
        return false;
    TFACF103DOCUM picker(*notes_, user_.serie, mayInsert_, this);
    picker.setType(tipdoc_);
    const auto chosen = pickNote(picker, pick);
    if (!chosen) {
        // Left without a note: the note screen ends too.
        closeSoon();
        return false;
    }
    try {
        opened_ = notes_->header(*chosen);
        if (!opened_)
            return false;
        notes_->recordAlteration(*chosen, *by);
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    key_ = chosen;
    isNew_ = false;
    authorisedBy_ = *by;
    showPicture({});
    showNote();
    return true;
}

void TFACF103::showNote()
{
    tipdoc_ = key_->tipdoc;
    showType(tipdoc_ == QLatin1String("2"));
    number_->setText(QString::number(key_->docnro));
    date_->setText(dateText(opened_->datemi));
    showHeader(*opened_);
    codprc_ = priceColumnOf(opened_->clinro);
    type_->setEnabled(false);
    date_->setEnabled(false);
    pages_->setEnabled(true);
    tables_->setEnabled(true);
    cliNro_->setEnabled(false);
    cliNom_->setEnabled(false);
    cancel_->setEnabled(true);
    delete_->setEnabled(mayDelete_);
    manut_->setVisible(false);
    showLines();
    lineFieldsEnabled(false);
    focusTo(morada1_);
}

} // namespace rz::commercial::sales
