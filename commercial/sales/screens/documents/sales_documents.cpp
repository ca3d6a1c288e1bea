#include "sales_documents.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "document_picker.h"
#include "commercial/sales/screens/entry/entry_grants.h"
#include "commercial/sales/screens/entry/table_buttons.h"
#include "commercial/tables/rules/params.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/screens/party_search.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/rights_ui.h"

namespace rz::commercial::sales {

using ui::Messages;

namespace {

double number(const QLineEdit *e, bool *ok = nullptr)
{
    return parseValor(e->text(), ok);
}

// Width of a line's designation (FACMOVDET.DESIGNACAO).
constexpr int kDesignacaoMax = 60;

// The payment condition typed, as shown beside its code; nothing when empty or unknown.
std::optional<QString> conditionOf(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    return conditionText(db::club(), typed.toInt());
}

// The locality of a postal code, empty when unknown.
QString localityOf(const QString &codpostal)
{
    return postalLocality(codpostal.trimmed()).value_or(QString());
}

QStandardItem *right(const QString &text)
{
    auto *i = new QStandardItem(text);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

TFACF101::TFACF101(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("TFACF101"));
    build();
    addChecks();
    addLookups();
}

QLineEdit *TFACF101::edit(QWidget *page, const QString &name, int maxLength)
{
    auto *e = new QLineEdit(page);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

void TFACF101::build()
{
    auto *top = new QVBoxLayout(this);
    // Document identification and totals.
    auto *ident = new QHBoxLayout;
    ident->addWidget(new QLabel(tr("Documento : "), this));
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("Edit_TipDoc"));
    type_->addItems({documentTypeName(TipFactura), documentTypeName(TipVendaDinheiro), documentTypeName(TipNotaCredito)});
    ident->addWidget(type_);
    ident->addWidget(new QLabel(tr("Doc.Nº : "), this));
    number_ = edit(this, QStringLiteral("Edit_DocNro"), 9);
    ident->addWidget(number_);
    ident->addWidget(new QLabel(tr("Data : "), this));
    date_ = edit(this, QStringLiteral("Edit_DatDoc"));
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

    auto *totals = new QHBoxLayout;
    auto total = [&](const QString &caption, const QString &name) {
        totals->addWidget(new QLabel(caption, this));
        auto *e = edit(this, name);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        totals->addWidget(e);
        return e;
    };
    valmerc_ = total(tr("Ilíquido"), QStringLiteral("Edit_ValMerc"));
    valdesc_ = total(tr("Descontos"), QStringLiteral("Edit_ValDesc"));
    valiva_ = total(tr("Valor I.V.A."), QStringLiteral("Edit_ValIva"));
    valirs_ = total(tr("Valor I.R.S."), QStringLiteral("Edit_ValIrs"));
    valtot_ = total(tr("Total do Documento"), QStringLiteral("Edit_ValTot"));
    top->addLayout(totals);

    ui::lightCaptions(this);

    // The buttons that open the maintenance screens of the tables the document uses.
    panel_ = new TableButtons({QStringLiteral("Cli"), QStringLiteral("Ent"), QStringLiteral("Cps"), QStringLiteral("Pag"), QStringLiteral("Exp"),
                               QStringLiteral("Via"), QStringLiteral("Des"), QStringLiteral("Art"), QStringLiteral("Iva")},
                              this);
    top->addWidget(panel_);

    // The three header pages.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tbtopo"));
    // The second page shows the descriptions of the codes as the header holds them.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            refreshDescriptions();
    });
    auto page = [&](const QString &caption) {
        auto *w = new QWidget(tabs_);
        new QGridLayout(w);
        tabs_->addTab(w, caption);
        return w;
    };
    auto put = [](QWidget *p, int row, int col, QWidget *w, int span = 1) {
        static_cast<QGridLayout *>(p->layout())->addWidget(w, row, col, 1, span);
    };
    auto caption = [&](QWidget *p, int row, int col, const QString &text) { put(p, row, col, new QLabel(text, p)); };
    // Two address lines from `row` on, then the postal code and its locality; field names from `prefix`.
    auto address = [&](QWidget *p, int row, const QString &street, const QString &postal, const QString &prefix, QLineEdit *&line1,
                       QLineEdit *&line2, QLineEdit *&codpostal, QLabel *&locality) {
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
    horaSaida_->setInputMask(QStringLiteral("99:99:99;_"));
    // Entering the departure time of a new document proposes the time of day.
    tables::refOnFocusIn(horaSaida_, [this] {
        if (!altered_ && state_ == State::Header)
            horaSaida_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    top->addWidget(tabs_);

    // The lines.
    lineArea_ = new QWidget(this);
    auto *la = new QVBoxLayout(lineArea_);
    la->setContentsMargins(0, 0, 0, 0);
    model_ = new QStandardItemModel(0, 11, this);
    model_->setHorizontalHeaderLabels({tr("Lin"), tr("Guia Nº"), tr("Arm."), tr("Código do Artigo"), tr("Designação"), tr("Quantidade"),
                                       tr("Und."), tr("Preço"), tr("Desconto"), tr("%Iva"), tr("Val.Líquido")});
    grid_ = new QTableView(lineArea_);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModel(model_);
    // Moving through the lines shows the stock of each line's article.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        const int row = current.row();
        if (!lineOpen_ && row >= 0 && row < lines_.size() && !lines_[row].artigo.isEmpty())
            showStock(lines_[row].artigo);
    });
    grid_->setToolTip(tr("Tecla <Insert> Inserir Linha"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    ui::fitColumns(grid_);
    la->addWidget(grid_, 1);
    auto *lf = new QWidget(lineArea_);
    auto *lg = new QGridLayout(lf);
    lg->setContentsMargins(0, 0, 0, 0);
    auto lineField = [&](int row, int col, const QString &text, QLineEdit *&e, const QString &name, int max) {
        lg->addWidget(new QLabel(text, lf), row, col);
        e = edit(lf, name, max);
        lg->addWidget(e, row, col + 1);
    };
    lineField(0, 0, tr("G. Remessa: "), guiNro_, QStringLiteral("Edit_GuiNro"), 9);
    lineField(0, 2, tr("Data Guia : "), guiData_, QStringLiteral("Edit_GuiData"), 0);
    guiData_->setInputMask(QStringLiteral("99/99/9999;_"));
    lineField(1, 0, tr("Artigo : "), artigo_, QStringLiteral("Edit_Artigo"), 16);
    lineField(1, 2, tr("Armazem : "), armazem_, QStringLiteral("Edit_Armazem"), 6);
    // One character more than the column, so that going beyond it is seen and said.
    lineField(2, 0, tr("Designação : "), designacao_, QStringLiteral("Edit_Designacao"), kDesignacaoMax + 1);
    lg->addWidget(designLength_ = new QLabel(lf), 2, 2);
    lineField(3, 0, tr("Quantidade : "), quantid_, QStringLiteral("Edit_Quantid"), 12);
    unvend_ = edit(lf, QStringLiteral("Edit_UnVend"), 3);
    lg->addWidget(unvend_, 3, 2);
    lineField(4, 0, tr("Desconto : "), lineCodDes_, QStringLiteral("Edit_LinCodDes"), 6);
    prcDesc_ = edit(lf, QStringLiteral("Edit_PrcDesc"), 8);
    lg->addWidget(prcDesc_, 4, 2);
    lg->addWidget(new QLabel(QStringLiteral("%"), lf), 4, 3);
    lineField(5, 0, tr("Preço  : "), preco_, QStringLiteral("Edit_Preco"), 14);
    lineField(5, 2, tr("I.V.A. : "), codIva_, QStringLiteral("Edit_CodIva"), 4);
    lg->addWidget(prcIva_ = new QLabel(lf), 5, 4);
    stockPanel_ = new QLabel(lf);
    stockPanel_->setObjectName(QStringLiteral("PanelExistencias"));
    stockPanel_->setAutoFillBackground(true);
    stockPanel_->setVisible(false);
    lg->addWidget(stockPanel_, 0, 5, 6, 1);
    picture_ = new QLabel(lf);
    picture_->setObjectName(QStringLiteral("Image_Artigo"));
    picture_->setFixedSize(120, 90);
    picture_->setAlignment(Qt::AlignCenter);
    lg->addWidget(picture_, 0, 6, 6, 1);
    la->addWidget(lf);
    // F1 on the delivery note puts back the last number typed in it.
    tables::refOnKey(guiNro_, Qt::Key_F1, [this] {
        if (guiNro_->isEnabled() && !lastGuia_.isEmpty())
            guiNro_->setText(lastGuia_);
    });
    auto *lb = new QHBoxLayout;
    auto lineButton = [&](const QString &caption, const QString &name, const QString &hint = {}) {
        auto *b = new QPushButton(caption, lineArea_);
        b->setObjectName(name);
        if (!hint.isEmpty())
            b->setToolTip(hint);
        lb->addWidget(b);
        skipChecksOnFocus(b);
        return b;
    };
    cancelLine_ = lineButton(tr("Cancelar"), QStringLiteral("BotCancLinha"));
    deleteLine_ = lineButton(tr("Eliminar Artigo"), QStringLiteral("BotDeleteLinha"));
    closeDoc_ = lineButton(tr("&Fechar"), QStringLiteral("BotGravar"), tr("Fechar Documento"));
    insertLine_ = lineButton(tr("Inserir Artigo"), QStringLiteral("BotInserirLinha"));
    alterLine_ = lineButton(tr("Alterar Artigo"), QStringLiteral("BotAlterarLinha"));
    lb->addStretch(1);
    la->addLayout(lb);
    top->addWidget(lineArea_, 1);
    resize(980, 720);

    connect(alterDoc_, &QPushButton::clicked, this, &TFACF101::openExisting);
    connect(cancelDoc_, &QPushButton::clicked, this, &TFACF101::abandon);
    connect(deleteDoc_, &QPushButton::clicked, this, &TFACF101::deleteDocument);
    connect(quit_, &QPushButton::clicked, this, &QDialog::reject);
    connect(closeDoc_, &QPushButton::clicked, this, &TFACF101::closeDocument);
    connect(insertLine_, &QPushButton::clicked, this, [this] { beginLine(false); });
    connect(alterLine_, &QPushButton::clicked, this, [this] { beginLine(true); });
    connect(deleteLine_, &QPushButton::clicked, this, &TFACF101::deleteLine);
    connect(cancelLine_, &QPushButton::clicked, this, &TFACF101::cancelLine);
    connect(designacao_, &QLineEdit::textChanged, this, [this](const QString &t) {
        designLength_->setText(QString::number(t.size()));
        if (t.size() <= kDesignacaoMax)
            return;
        // Typed or pasted beyond the column: said, and cut to it.
        designacao_->setText(t.left(kDesignacaoMax));
        Messages::beep();
        Messages::warning(this, tr("Excedeu o tamanho de Designação ..."));
    });
    tables::refOnInsertKey(grid_, [this] { if (insertLine_->isEnabled()) beginLine(false); });
    // Enter on the line's last field asks for its save again; it never goes on to "Cancelar".
    QList<QWidget *> line;
    for (QLineEdit *e : lineFields())
        line << e;
    endsOnEnter(line, [this] { queueSave(); });
    // F1 "Morada do Cliente": the customer's address becomes the delivery address.
    for (QLineEdit *field : {locDescarga_, ldMorada1_}) {
        auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), field, nullptr, nullptr, Qt::WidgetShortcut);
        connect(f1, &QShortcut::activated, this, [this, field] {
            ldMorada1_->setText(morada1_->text());
            ldMorada2_->setText(morada2_->text());
            ldCodPostal_->setText(codPostal_->text());
            ldLocalidade_->setText(localidade_->text());
            if (field == locDescarga_)
                deliveryFromCustomer_ = true;
        });
    }
}

QString TFACF101::currentTipdoc() const
{
    return documentTypeOfName(type_->currentText());
}

void TFACF101::setLanguage()
{
    setWindowTitle(tr("Vendas Mercado Interno"));
}

void TFACF101::readGrants()
{
    // A table button shows only for a user who may open that table.
    panel_->readGrants();
    const rights::Grant g = readEntryGrants("Facturacao", insertLine_, cancelLine_, deleteDoc_, deleteLine_);
    mayInsert_ = g.inserir;
    mayDelete_ = g.eliminar;
}

void TFACF101::openDatasets()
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

bool TFACF101::canClose()
{
    if (doc_) {
        Messages::beep();
        Messages::beep();
        return false;
    }
    return true;
}

void TFACF101::toIdle()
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

void TFACF101::toHeader()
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

void TFACF101::toLines()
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

void TFACF101::addChecks()
{
    // A percentage from 0 to 100; empty is 0.
    const auto percentCheck = [this](QLineEdit *field) {
        return [this, field]() -> QString {
            bool ok = false;
            const double v = number(field, &ok);
            return ok && v >= 0 && v <= 100 ? QString() : tr("Percentagem inválida ...");
        };
    };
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
            const AcceptResult r = SalesNumbering(db::club(), session::AnoTrabalho).accept(tipdoc, user_.serie, ok ? typed : 0, provisional_, proposed_);
            if (!r.ok()) {
                if (r.status != AcceptResult::Status::Empty)
                    proposeNumber();
                return r.message;
            }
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
        QTimer::singleShot(0, this, [this] { toHeader(); });
        return {};
    });
    addFieldCheck(cliNro_, [this]() -> QString {
        if (!doc_ || altered_)
            return {};
        const auto f = customerDefaults(db::club(), cliNro_->text().toInt());
        if (!f)
            return tr("Cliente inexistente ...");
        cliNom_->setText(f->clinom);
        morada1_->setText(f->morada1);
        morada2_->setText(f->morada2);
        codPostal_->setText(f->codpostal);
        sigla_->setText(f->sigla);
        nif_->setText(f->nif);
        iseIva_->setText(f->iseiva);
        codPrc_->setText(f->codprc);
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
        if (localidade_->text() != *loc)
            sigla_->clear();
        localidade_->setText(*loc);
        return {};
    });
    addFieldCheck(nif_, [this]() -> QString {
        if (doc_)
            QTimer::singleShot(0, this, [this] {
                tabs_->setCurrentIndex(1);
                (altered_ ? codPrc_ : iseIva_)->setFocus();
            });
        return {};
    });
    addFieldCheck(iseIva_, [this]() -> QString {
        const QString v = iseIva_->text().trimmed().toUpper();
        iseIva_->setText(v.isEmpty() ? QStringLiteral("N") : v);
        return iseIva_->text() == QLatin1String("S") || iseIva_->text() == QLatin1String("N") ? QString() : tr("Digite S ou N ...");
    });
    addFieldCheck(codPrc_, [this]() -> QString {
        const QString v = codPrc_->text().trimmed();
        return v.isEmpty() || (v >= QLatin1String("1") && v <= QLatin1String("4")) ? QString() : tr("Digite de 1 a 4 ...");
    });
    addFieldCheck(codDes_, [this]() -> QString {
        const int code = codDes_->text().toInt();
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
        if (doc_)
            QTimer::singleShot(0, this, [this] {
                tabs_->setCurrentIndex(2);
                locCarga_->setFocus();
            });
        return {};
    });
    addFieldCheck(locCarga_, [this]() -> QString {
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
        if (deliveryFromCustomer_)
            return {};
        const int code = locDescarga_->text().toInt();
        if (code == 0) {
            locDescarga_->clear();
            locDescargaName_->clear();
            return {};
        }
        const auto place = deliveryPlace(db::club(), cliNro_->text().toInt(), code);
        if (!place)
            return tr("Local de Descarga inexistente ...");
        locDescargaName_->setText(place->identificacao);
        ldMorada1_->setText(place->morada1);
        ldMorada2_->setText(place->morada2);
        ldCodPostal_->setText(place->codpostal);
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
        if (doc_ && state_ == State::Header)
            QTimer::singleShot(0, this, [this] { toLines(); });
        return {};
    });

    // Line fields.
    addFieldCheck(guiNro_, [this]() -> QString {
        guiData_->setEnabled(guiNro_->text().toInt() != 0);
        if (guiNro_->text().toInt() != 0) {
            lastGuia_ = guiNro_->text().trimmed();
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
        if (lineAltered_ && lineBefore_ && artigo_->text().trimmed() == lineBefore_->artigo)
            return {};
        if (!saleArticle(db::club(), artigo_->text()))
            return tr("Artigo inexistente ...");
        takeArticle();
        return {};
    });
    addFieldCheck(armazem_, [this]() -> QString {
        if (!lineOpen_ || !armazem_->isEnabled() || armazem_->text().trimmed().isEmpty())
            return {};
        const int arm = armazem_->text().toInt();
        const WarehouseCheck c = UserWarehouses(db::club(), session::UtilActual).check(arm, false);
        if (c == WarehouseCheck::Blocked) {
            QTimer::singleShot(0, this, [this, arm] {
                Messages::warning(this, UserWarehouses::blockedMessage(arm));
                cancelLine();
            });
        } else if (c != WarehouseCheck::Ok) {
            return UserWarehouses::refusal(c, arm);
        }
        return {};
    });
    addFieldCheck(designacao_, [this]() -> QString {
        if (artigo_->text().trimmed().isEmpty())
            queueSave();
        return {};
    });
    addFieldCheck(quantid_, [this]() -> QString {
        bool ok = false;
        const double q = number(quantid_, &ok);
        if (lineOpen_ && (quantid_->text().trimmed().isEmpty() || !ok || !valorInRange(q)))
            return tr("Quantidade inválida ...");
        return {};
    });
    addFieldCheck(lineCodDes_, [this]() -> QString {
        const int code = lineCodDes_->text().toInt();
        if (code == 0) {
            lineCodDes_->clear();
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
        bool ok = false;
        const double v = number(preco_, &ok);
        if (!ok || !valorInRange(v))
            return valorRangeMessage();
        queueSave();
        return {};
    });
    addFieldCheck(codIva_, [this]() -> QString {
        const auto rate = vatRateOf(codIva_->text().toInt());
        if (!rate)
            return tr("Código de I.V.A. inexistente ...");
        prcIva_->setText(shortNumber(*rate));
        return {};
    });
}

void TFACF101::addLookups()
{
    // A lookup puts the chosen code into its field; a cancelled one leaves the field as it was.
    auto lookup = [this](QLineEdit *field, const QString &sql, const QList<tables::RefLookupColumn> &cols, const QString &key,
                         const db::Params &params = {}) {
        tables::refOnInsertKey(field, [this, field, sql, cols, key, params] {
            if (!field->isEnabled() || field->isReadOnly())
                return;
            const auto row = tables::refLookup(this, tr("Localizar"), sql, cols, params);
            if (row)
                field->setText(row->value(key).toString().trimmed());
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
        const lookups::Read read = UserWarehouses::lookup(session::UtilActual);
        const auto row = tables::refLookup(this, tr("Localizar"), read.sql,
                                           {{QStringLiteral("ARMAZEM"), tr("Armazem")}, {QStringLiteral("NOME"), tr("Nome")}}, read.params);
        if (row)
            armazem_->setText(row->value(QStringLiteral("ARMAZEM")).toString());
        armazem_->setFocus();
    });
}

void TFACF101::proposeNumber()
{
    const QString tipdoc = currentTipdoc();
    if (tipdoc.isEmpty() || !settings_.found)
        return;
    try {
        proposed_ = SalesNumbering(db::club(), session::AnoTrabalho).propose(tipdoc, user_.serie).docnro;
        number_->setText(QString::number(proposed_));
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

QList<std::pair<QLineEdit *, QString HeaderFields::*>> TFACF101::headerTexts() const
{
    return {{cliNom_, &HeaderFields::clinom},           {morada1_, &HeaderFields::morada1},         {morada2_, &HeaderFields::morada2},
            {codPostal_, &HeaderFields::codpostal},     {sigla_, &HeaderFields::sigla},             {nif_, &HeaderFields::nif},
            {iseIva_, &HeaderFields::iseiva},           {codPrc_, &HeaderFields::codprc},           {observ1_, &HeaderFields::observ1},
            {observ2_, &HeaderFields::observ2},         {tipoFactura_, &HeaderFields::tipoFactura}, {ldMorada1_, &HeaderFields::descMorada1},
            {ldMorada2_, &HeaderFields::descMorada2},   {ldCodPostal_, &HeaderFields::descCodpostal},
            {metExpedicao_, &HeaderFields::metexpedicao}, {viatura_, &HeaderFields::viatura}};
}

QList<std::pair<QLineEdit *, int HeaderFields::*>> TFACF101::headerCodes() const
{
    return {{cliNro_, &HeaderFields::clinro}, {codDes_, &HeaderFields::coddes},       {cndPgt_, &HeaderFields::cndpgt},
            {banco_, &HeaderFields::banco},   {locCarga_, &HeaderFields::localcarga}, {locDescarga_, &HeaderFields::localdescarga}};
}

void TFACF101::showHeader()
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

bool TFACF101::storeHeader()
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

bool TFACF101::attempt(const std::function<bool()> &work, bool beep)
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

void TFACF101::refreshTotals()
{
    if (!doc_)
        return;
    const auto t = shownTotals(db::club(), *doc_);
    if (!t)
        return;
    valmerc_->setText(formatValor(t->valmerc));
    valdesc_->setText(formatValor(t->valdesc));
    valiva_->setText(formatValor(t->valiva));
    valirs_->setText(formatValor(t->irsValor));
    valtot_->setText(formatValor(t->valtot));
    // The document as the user now has it, after the user's own changes.
    if (altered_)
        picked_ = readStamp(db::club(), *doc_);
}

void TFACF101::refreshLines()
{
    model_->removeRows(0, model_->rowCount());
    if (!doc_)
        return;
    try {
        lines_ = readLines(db::club(), *doc_);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    for (const SalesLine &l : std::as_const(lines_)) {
        const bool obs = l.tiporeg == QLatin1String("O");
        model_->appendRow({right(QString::number(l.detail)), right(l.guinro ? QString::number(l.guinro) : QString()),
                           right(l.armazem ? QString::number(l.armazem) : QString()), new QStandardItem(l.artigo),
                           new QStandardItem(l.designacao), right(obs ? QString() : shortNumber(l.quantid)), new QStandardItem(l.unvend),
                           right(obs ? QString() : formatValor(l.precovenda, std::max(2, settings_.prcDecimais))),
                           new QStandardItem(l.prcdescri), right(obs ? QString() : shortNumber(l.prciva)),
                           right(obs ? QString() : formatValor(l.valliquido, std::max(2, settings_.prcDecimais)))});
    }
    ui::fitColumns(grid_);
    if (!lines_.isEmpty())
        grid_->selectRow(int(lines_.size()) - 1);
    refreshTotals();
}

QList<QLineEdit *> TFACF101::lineFields() const
{
    return {guiNro_, guiData_, artigo_, armazem_, designacao_, quantid_, unvend_, lineCodDes_, prcDesc_, preco_, codIva_};
}

void TFACF101::setLineFieldsEnabled(bool on)
{
    for (QLineEdit *e : lineFields())
        e->setEnabled(on);
    grid_->setEnabled(!on);
    insertLine_->setEnabled(!on && mayInsert_);
    alterLine_->setEnabled(!on);
    deleteLine_->setEnabled(!on && mayDelete_);
    closeDoc_->setEnabled(!on);
}

void TFACF101::refreshDescriptions()
{
    codDesName_->clear();
    cndPgtName_->clear();
    bancoName_->clear();
    if (const int code = codDes_->text().toInt(); code != 0)
        if (const auto d = readDiscountCode(db::club(), code))
            codDesName_->setText(d->descri);
    if (const auto text = conditionOf(cndPgt_->text()))
        cndPgtName_->setText(*text);
    if (const int code = banco_->text().toInt(); code != 0)
        if (const auto name = bankName(db::club(), code))
            bancoName_->setText(*name);
}

void TFACF101::showPicture(const QString &artigo)
{
    picture_->clear();
    // The path comes from the article's code through the pictures folder: nothing in the code
    // can lead outside it.
    const QString path = artigo.isEmpty() ? QString() : commercial::picturePath(artigo);
    QPixmap pix;
    if (!path.isEmpty() && QFileInfo::exists(path) && pix.load(path))
        picture_->setPixmap(pix.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFACF101::clearLineFields()
{
    stockPanel_->setVisible(false);
    picture_->clear();
    for (QLineEdit *e : lineFields())
        e->clear();
    prcIva_->clear();
}

void TFACF101::beginLine(bool alter)
{
    if (!doc_ || !storeHeader())
        return;
    clearLineFields();
    lineBefore_.reset();
    if (alter) {
        const int row = grid_->currentIndex().row();
        if (row < 0 || row >= lines_.size())
            return;
        const SalesLine &l = lines_[row];
        lineBefore_ = l;
        guiNro_->setText(l.guinro ? QString::number(l.guinro) : QString());
        guiData_->setText(formatData(l.guidata));
        artigo_->setText(l.artigo);
        armazem_->setText(l.armazem ? QString::number(l.armazem) : QString());
        designacao_->setText(l.designacao);
        quantid_->setText(shortNumber(l.quantid));
        unvend_->setText(l.unvend);
        lineCodDes_->setText(l.coddes ? QString::number(l.coddes) : QString());
        prcDesc_->setText(l.prcdesc != 0 ? shortNumber(l.prcdesc) : QString());
        preco_->setText(shortNumber(l.precovenda));
        codIva_->setText(QString::number(l.codiva));
        prcIva_->setText(shortNumber(l.prciva));
        proposedWarehouse_ = l.armazem;
    } else if (settings_.postsStock(doc_->tipdoc)) {
        const int arm = proposedWarehouse_ > 0 ? proposedWarehouse_ : user_.armazem;
        if (warehouseExists(db::club(), arm))
            armazem_->setText(QString::number(arm));
    }
    lineOpen_ = true;
    lineAltered_ = alter;
    setLineFieldsEnabled(true);
    if (alter && lineBefore_->tiporeg == QLatin1String("O"))
        designacao_->setFocus();
    else
        guiNro_->setFocus();
}

void TFACF101::takeArticle()
{
    const auto a = saleArticle(db::club(), artigo_->text());
    if (!a)
        return;
    designacao_->setText(a->designacao.left(kDesignacaoMax));
    unvend_->setText(a->unvenda);
    showPicture(artigo_->text().trimmed());
    const int prc = codPrc_->text().toInt();
    if (prc >= 1 && prc <= 4)
        preco_->setText(shortNumber(a->price(prc)));
    if (iseIva_->text() != QLatin1String("S")) {
        codIva_->setText(QString::number(a->codiva));
        codIva_->setEnabled(true);
        prcIva_->setText(shortNumber(a->prciva));
    } else {
        codIva_->setText(QStringLiteral("0"));
        prcIva_->setText(QStringLiteral("0"));
        codIva_->setEnabled(false);
    }
    lineCodDes_->clear();
    const double desfix = roundDecimals(number(desFix_), 3);
    prcDesc_->setText(desfix > 0 ? shortNumber(desfix) : QString());
    const bool moves = settings_.postsStock(doc_->tipdoc)
                       && StockEngine(db::club(), settings_.calculoPmc, settings_.stkProdutos).articleMoves(a->tipoartigo);
    armazem_->setEnabled(moves);
    showStock(moves ? artigo_->text().trimmed() : QString());
    if (moves && armazem_->text().isEmpty())
        armazem_->setText(QString::number(proposedWarehouse_ > 0 ? proposedWarehouse_ : user_.armazem));
}

void TFACF101::showStock(const QString &artigo)
{
    stockPanel_->setVisible(!artigo.isEmpty());
    if (artigo.isEmpty())
        return;
    QStringList rows{tr("Existências"), tr("Armz.") + QStringLiteral("  ") + tr("Exi.Qtd.")};
    const PanelStock stock = articleStock(db::club(), artigo, session::AnoTrabalho);
    for (const auto &w : stock.byWarehouse)
        rows << QStringLiteral("%1  %2").arg(w.first, 5).arg(shortNumber(w.second), 10);
    const double total = stock.total;
    rows << QStringLiteral("%1  %2").arg(tr("Total"), 5).arg(shortNumber(total), 10);
    stockPanel_->setText(rows.join(QLatin1Char('\n')));
    QPalette pal = stockPanel_->palette();
    pal.setColor(QPalette::Window, total < 0 ? Qt::red : Qt::white);
    pal.setColor(QPalette::WindowText, total < 0 ? Qt::white : Qt::black);
    stockPanel_->setPalette(pal);
}

void TFACF101::queueSave()
{
    if (!lineOpen_ || saveQueued_)
        return;
    saveQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        saveQueued_ = false;
        saveCurrentLine();
    });
}

void TFACF101::saveCurrentLine()
{
    if (!lineOpen_ || !doc_)
        return;
    const bool article = !artigo_->text().trimmed().isEmpty();
    if (article) {
        if (!Messages::ask(this, tr("GRAVAÇÃO !!! Confirma ?"))) {
            // The line stays as typed, the focus in it: on its last field, where Enter asks again.
            const QList<QLineEdit *> fields = lineFields();
            QWidget *f = QApplication::focusWidget();
            if (!fields.contains(qobject_cast<QLineEdit *>(f))) {
                for (auto it = fields.rbegin(); it != fields.rend(); ++it)
                    if ((*it)->isEnabled()) {
                        (*it)->setFocus();
                        break;
                    }
            }
            return;
        }
        if (number(preco_) == 0) {
            Messages::beep();
            if (!Messages::ask(this, tr("Preço de venda = 0, Confirma gravação ?"))) {
                preco_->setFocus();
                return;
            }
        }
    }
    SalesLine l;
    if (lineAltered_ && lineBefore_)
        l.detail = lineBefore_->detail;
    l.guinro = guiNro_->text().toInt();
    l.guidata = parseData(guiData_->text());
    l.artigo = artigo_->text().trimmed();
    l.armazem = armazem_->text().toInt();
    l.designacao = designacao_->text();
    l.quantid = number(quantid_);
    l.unvend = unvend_->text();
    l.coddes = lineCodDes_->text().toInt();
    l.prcdesc = roundDecimals(number(prcDesc_), 3);
    l.prcdescri = l.coddes ? readDiscountCode(db::club(), l.coddes).value_or(DiscountCode{}).descri : percentText(l.prcdesc);
    l.precovenda = ui::moneyOf(preco_->text()).value_or(Money8());
    l.codiva = codIva_->text().toInt();
    l.prciva = vatRateOf(l.codiva).value_or(0);
    const bool saved = attempt(
        [&] {
            const SalesLine saved = SalesLines(db::club(), settings_, session::UtilActual).save(*doc_, l);
            if (altered_ && lineAltered_ && lineBefore_ && lineBefore_->precovenda != saved.precovenda && article)
                writeSalesLog({priceChanged(loggedDocument(), saved.artigo, lineBefore_->precovenda, saved.precovenda)}, logOptions_);
            proposedWarehouse_ = saved.armazem;
            return true;
        },
        true);
    if (!saved)
        return;
    lineOpen_ = false;
    lineAltered_ = false;
    lineBefore_.reset();
    clearLineFields();
    setLineFieldsEnabled(false);
    refreshLines();
    grid_->setFocus();
}

void TFACF101::cancelLine()
{
    // Nothing of an open line is written before its save: dropping it is enough.
    lineOpen_ = false;
    lineAltered_ = false;
    lineBefore_.reset();
    clearLineFields();
    setLineFieldsEnabled(false);
    grid_->setFocus();
}

void TFACF101::deleteLine()
{
    const int row = grid_->currentIndex().row();
    if (!doc_ || row < 0 || row >= lines_.size())
        return;
    if (!Messages::ask(this, tr("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?")))
        return;
    const SalesLine l = lines_[row];
    attempt(
        [&] {
            if (!SalesLines(db::club(), settings_, session::UtilActual).remove(*doc_, l.detail))
                Messages::warning(this, tr("A linha %1 do documento já não existe ...").arg(l.detail));
            else if (settings_.trsOf(doc_->tipdoc) != 0 && l.tiporeg == QLatin1String("A"))
                writeSalesLog({lineDeleted(loggedDocument(), l.artigo, l.quantid, l.valliquido)}, logOptions_);
            return true;
        },
        true);
    refreshLines();
    grid_->setFocus();
}

void TFACF101::openExisting()
{
    std::optional<DocKey> picked;
    if (pickerAnswer) {
        picked = pickerAnswer(currentTipdoc(), user_.serie);
    } else {
        TFACF101DOCUM picker(user_.serie, mayInsert_, this);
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

void TFACF101::abandon()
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

SalesClosing TFACF101::closing() const
{
    return SalesClosing(db::club(), settings_, session::DataTrabalho, session::UtilActual, logOptions_);
}

LoggedDocument TFACF101::loggedDocument() const
{
    return LoggedDocument{doc_->tipdoc, doc_->docnro, cliNro_->text().toInt()};
}

void TFACF101::closeDocument()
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

void TFACF101::deleteDocument()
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
