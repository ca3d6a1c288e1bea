/*
 * Lets the user choose one sales document of the working year and a fixed series, and ends either
 * accepted with that document's key or rejected without one. Choosing a type refills the document
 * grid, the grid's current row decides which lines are read, and the current line decides which
 * article picture is shown. These steps are chained by selection signals, so code that moves a
 * grid's current row also refreshes what hangs below it. The grid shows only text: the keys and
 * the unfinished flags are kept in two lists addressed by row number. Before a choice is accepted,
 * the document is checked against the database again.
 */
#include "document_picker.h"

#include "commercial/sales/rules/entry/entry_lookups.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/screens/entry/article_picture.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/documents/lines.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/cells.h"
#include "platform/ui/readonly_grid.h"

namespace rz::commercial::sales {

using ui::Messages;

namespace {
// The model is set here, before the caller connects to selectionModel(): a view replaces its
// selection model in setModel(), so a connection made earlier would stay on the old one.
QTableView *grid(QWidget *parent, QStandardItemModel *model, const QString &name)
{
    auto *g = new QTableView(parent);
    g->setObjectName(name);
    g->setModel(model);
    ui::setReadOnlyLook(g);
    return g;
}
} // namespace

SalesDocumentPicker::SalesDocumentPicker(int serie, bool mayAlter, QWidget *parent) : ui::Screen(parent), serie_(serie)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(tr("Vendas Mercado Interno"));
    auto *top = new QVBoxLayout(this);
    auto *types = new QHBoxLayout;
    facturas_ = new QRadioButton(tr("Facturas"), this);
    vendas_ = new QRadioButton(tr("Vendas a Dinheiro"), this);
    creditos_ = new QRadioButton(tr("Notas de Crédito"), this);
    auto *group = new QButtonGroup(this);
    for (QRadioButton *r : {facturas_, vendas_, creditos_}) {
        group->addButton(r);
        types->addWidget(r);
    }
    types->addStretch(1);
    top->addLayout(types);
    top->addWidget(new QLabel(tr("D o c u m  e n t o s"), this));
    docModel_ = new QStandardItemModel(0, 7, this);
    docModel_->setHorizontalHeaderLabels(
        {tr("TD"), tr("Docum.Nº"), tr("Dat.Emis."), tr("Cli. Nº"), tr("Nome do Cliente"), tr("Total Documento"), tr("Situação")});
    docs_ = grid(this, docModel_, QStringLiteral("DBGrid1"));
    top->addWidget(docs_, 2);
    top->addWidget(new QLabel(tr("A r t i g o s  d o  D o c u m e n t o  . . . ."), this));
    lineModel_ = new QStandardItemModel(0, 7, this);
    // The article number must stay at column 3, because the picture connection below reads it back
    // from there. The cells appended in showLines() follow this same order.
    lineModel_->setHorizontalHeaderLabels({tr("Guia.Rem."), tr("Data"), tr("Arm.Nº"), tr("Artigo Nº"), tr("Designação"), tr("Quantid."), tr("Und")});
    lines_ = grid(this, lineModel_, QStringLiteral("DBGrid2"));
    auto *linesRow = new QHBoxLayout;
    linesRow->addWidget(lines_, 1);
    picture_ = new ArticlePicture(QStringLiteral("Image_Artigo"), QSize(120, 90), this);
    linesRow->addWidget(picture_);
    top->addLayout(linesRow, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    alterar_ = new QPushButton(tr("Alterar"), this);
    alterar_->setObjectName(QStringLiteral("BotManut"));
    alterar_->setToolTip(tr("Alterar Documento"));
    // The button is only hidden, not left out, so alterar_ exists in both cases and the layout and
    // the connection below need no null check.
    alterar_->setVisible(mayAlter);
    sair_ = new QPushButton(tr("Sair"), this);
    sair_->setObjectName(QStringLiteral("BotCancelar"));
    sair_->setToolTip(tr("Écran Anterior"));
    skipChecksOnFocus(sair_);
    buttons->addWidget(alterar_);
    buttons->addWidget(sair_);
    top->addLayout(buttons);
    resize(760, 520);

    // Checked before the connections are made, so this does not start a query; the call at the end
    // of the constructor does the first listing, once.
    facturas_->setChecked(true);
    // A change of type toggles two buttons, the one switched off and the one switched on. Testing
    // `on` lists just the new type.
    connect(facturas_, &QRadioButton::toggled, this, [this](bool on) { if (on) listType(TipFactura); });
    connect(vendas_, &QRadioButton::toggled, this, [this](bool on) { if (on) listType(TipVendaDinheiro); });
    connect(creditos_, &QRadioButton::toggled, this, [this](bool on) { if (on) listType(TipNotaCredito); });
    connect(docs_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showLines(); });
    // The picture follows the current line, of the current document.
    connect(lines_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        const QStandardItem *artigo = current.isValid() ? lineModel_->item(current.row(), 3) : nullptr;
        picture_->showArticle(artigo ? artigo->text() : QString());
    });
    connect(alterar_, &QPushButton::clicked, this, &SalesDocumentPicker::pick);
    connect(sair_, &QPushButton::clicked, this, &QDialog::reject);
    listType(TipFactura);
}

// Row n of the grid, keys_[n] and unfinished_[n] describe the same document, so all three are
// emptied and filled together. Sorting or filtering the grid alone would make pick() return
// another document's key.
void SalesDocumentPicker::listType(const QString &tipdoc)
{
    tipdoc_ = tipdoc;
    docModel_->removeRows(0, docModel_->rowCount());
    keys_.clear();
    unfinished_.clear();
    try {
        for (const ListedDocument &d : documentsOfYear(db::club(), tipdoc, serie_, session::AnoTrabalho.toInt())) {
            keys_ << d.key;
            unfinished_ << d.unfinished;
            // Customer number 0 stands for no customer and is shown as a blank cell.
            docModel_->appendRow({new QStandardItem(tipdoc), ui::rightAlignedItem(QString::number(d.key.docnro)),
                                  new QStandardItem(formatData(d.datemi)),
                                  ui::rightAlignedItem(d.clinro ? QString::number(d.clinro) : QString()), new QStandardItem(d.clinom),
                                  ui::rightAlignedItem(formatValor(d.valtot)),
                                  new QStandardItem(d.unfinished ? unfinishedText() : QString())});
        }
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    ui::fitColumns(docs_);
    // Rows are numbered from 0: with 3 documents row 2 becomes current. An empty list selects
    // nothing.
    if (!keys_.isEmpty())
        docs_->selectRow(int(keys_.size()) - 1);
    // With an empty list no row becomes current, so the lines and the picture are emptied by this
    // call and not left to the selection signal.
    showLines();
    docs_->setFocus();
}

int SalesDocumentPicker::rowCount() const { return int(keys_.size()); }

void SalesDocumentPicker::selectRow(int row) { docs_->selectRow(row); }

void SalesDocumentPicker::showLines()
{
    lineModel_->removeRows(0, lineModel_->rowCount());
    // Without a current row the index is invalid and its row is -1, so the test below skips the
    // query and the line grid stays empty.
    const int row = docs_->currentIndex().row();
    if (row >= 0 && row < keys_.size()) {
        try {
            for (const SalesLine &l : readLines(db::club(), keys_[row]))
                lineModel_->appendRow({ui::rightAlignedItem(l.guinro ? QString::number(l.guinro) : QString()),
                                       new QStandardItem(formatData(l.guidata)),
                                       ui::rightAlignedItem(l.armazem ? QString::number(l.armazem) : QString()),
                                       new QStandardItem(l.artigo), new QStandardItem(l.designacao),
                                       ui::rightAlignedItem(shortNumber(l.quantid)), new QStandardItem(l.unvend)});
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
    }
    ui::fitColumns(lines_);
    // Selecting the first line brings up its picture through the signal; without lines nothing is
    // selected, so the picture is cleared directly.
    if (lineModel_->rowCount() > 0)
        lines_->selectRow(0);
    else
        picture_->showArticle(QString());
}

// The refusal is tested before the question, so the user is not asked to take up a document that
// would then be refused. A refusal, a database error or a "no" leaves the screen open on the same
// row; only a missing row or a number of 0 or less closes it as a cancel.
void SalesDocumentPicker::pick()
{
    const int row = docs_->currentIndex().row();
    if (row < 0 || row >= keys_.size() || keys_[row].docnro <= 0) {
        reject();
        return;
    }
    try {
        // Settings and refusal are read at the click, not kept from the listing, so a change made
        // since the grid was filled still counts.
        const QString refusal = alterationRefusal(db::club(), readSalesSettings(db::club(), session::AnoTrabalho), keys_[row]);
        if (!refusal.isEmpty()) {
            Messages::beep();
            Messages::warning(this, refusal);
            docs_->setFocus();
            return;
        }
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    // Nothing marks a document that a workstation is entering right now: the user is told.
    if (unfinished_.value(row) && !Messages::ask(this, takeUpQuestion(keys_[row].docnro), Messages::Enter::Yes)) {
        docs_->setFocus();
        return;
    }
    // Set only here, after the checks, so picked() stays empty when the screen is cancelled.
    picked_ = keys_[row];
    accept();
}

QString SalesDocumentPicker::unfinishedText() { return tr("Por fechar"); }

QString SalesDocumentPicker::takeUpQuestion(int docnro)
{
    // The number replaces %1: for 125 the text starts "O documento nº 125 nunca foi fechado". A
    // translation has to keep the %1.
    return tr("O documento nº %1 nunca foi fechado: pode estar a ser digitado noutro posto de trabalho. Retomar o documento "
              "(para o fechar, ou eliminar para o anular) ?").arg(docnro);
}

} // namespace rz::commercial::sales
