/*
 * Dialog for printing a run of sales documents of one type, chosen by customer, series, number and
 * date ranges. Changing a filter field, the type or the reprint box re-reads the document list;
 * the list's current row decides which lines are shown, and the current line decides the article
 * picture. The document type also loads up to eight copy names with their ticks, which printing
 * pairs by position. Printing checks the typed selection, reads the list afresh, queues the ticked
 * copies and lays out the pages, then marks the documents as printed only if the pages were
 * delivered. The list in memory and the rows on the grid must stay in the same order, because a
 * row number is used directly as an index.
 */
#include "batch_issue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commercial/sales/rules/prints/invoice_print.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/screens/entry/article_picture.h"
#include "commercial/tables/rules/parties.h"
#include "commercial/tables/screens/party_search.h"
#include "invoice_print.h"
#include "platform/core/dates.h"
#include "platform/core/formats.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/ui/grids.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"

namespace rz::commercial::sales {

// Builds the widgets and wires the signals but reads no documents; the filters get their first
// values and the list its first content in openDatasets.
BatchIssueScreen::BatchIssueScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    auto *types = new QHBoxLayout;
    fact_ = new QRadioButton(tr("Facturas"), this);
    fact_->setObjectName(QStringLiteral("ChkFactura"));
    vd_ = new QRadioButton(tr("V/ Dinheiro"), this);
    vd_->setObjectName(QStringLiteral("ChkVDinh"));
    nc_ = new QRadioButton(tr("N/Crédito"), this);
    nc_->setObjectName(QStringLiteral("ChkNCred"));
    // Checked before the toggled signals are connected further down, so construction does not run
    // setType and touch the database.
    fact_->setChecked(true);
    for (QRadioButton *b : {fact_, vd_, nc_})
        types->addWidget(b);
    types->addStretch();
    v->addLayout(types);
    auto mk = [this](const char *name, int len) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(len);
        e->setMaximumWidth(120);
        return e;
    };
    cli_ = mk("Edit_CliNro", 8);
    serie1_ = mk("Edit_Serie1", 4);
    serie2_ = mk("Edit_Serie2", 4);
    doc1_ = mk("Edit_DocNro1", 10);
    doc2_ = mk("Edit_DocNro2", 10);
    data1_ = mk("Edit_Data1", 10);
    data2_ = mk("Edit_Data2", 10);
    // The mask requires a digit in each position, so a half-typed date is not acceptable input and
    // leaving the field does not emit editingFinished; the list then stays as it was.
    data1_->setInputMask(QStringLiteral("99/99/9999;_"));
    data2_->setInputMask(QStringLiteral("99/99/9999;_"));
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(tr("Cliente Nº : "), this), 0, 0);
    g->addWidget(cli_, 0, 1);
    cliNome_ = new QLabel(this);
    cliNome_->setObjectName(QStringLiteral("Label_CliNome"));
    g->addWidget(cliNome_, 0, 2, 1, 2);
    // "Procura Simples" (Insert) and "Procura Alfabética" (Ctrl+Insert) on the customer, in its
    // pop-up menu too: the customer chosen is named and the selection read again.
    addPartySearches(cli_, PartyKind::Customer, [this](PartySearch, int) {
        showCustomerName();
        rebuildList();
    });
    g->addWidget(new QLabel(tr("Da Série Nº : "), this), 1, 0);
    g->addWidget(serie1_, 1, 1);
    g->addWidget(serie2_, 1, 2);
    g->addWidget(new QLabel(tr("Do Doc.Nº : "), this), 2, 0);
    g->addWidget(doc1_, 2, 1);
    g->addWidget(doc2_, 2, 2);
    g->addWidget(new QLabel(tr("Limite Datas : "), this), 3, 0);
    g->addWidget(data1_, 3, 1);
    g->addWidget(data2_, 3, 2);
    reprint_ = new QCheckBox(tr("Reimpressão ?"), this);
    reprint_->setObjectName(QStringLiteral("ChkImpress"));
    g->addWidget(reprint_, 4, 1);
    // Slot i is one printed copy: its tick and its read-only name share an index in ticks_, vias_
    // and names_. The object names count from 1, so vias_[0] is Edit_Via1.
    for (int i = 0; i < 8; ++i) {
        vias_[i] = new QLineEdit(this);
        vias_[i]->setObjectName(QStringLiteral("Edit_Via%1").arg(i + 1));
        vias_[i]->setReadOnly(true);
        ticks_[i] = new QCheckBox(this);
        ticks_[i]->setObjectName(QStringLiteral("ChkVia%1").arg(i + 1));
        g->addWidget(ticks_[i], i, 4);
        g->addWidget(vias_[i], i, 5);
    }
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    list_ = new QTableWidget(this);
    list_->setObjectName(QStringLiteral("DBGrid1"));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->verticalHeader()->hide();
    v->addWidget(list_, 1);
    // The lines of the current document, and the picture of the current line's article.
    auto *linesRow = new QHBoxLayout;
    lines_ = new QTableWidget(this);
    lines_->setObjectName(QStringLiteral("DBGrid2"));
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->verticalHeader()->hide();
    linesRow->addWidget(lines_, 1);
    picture_ = new ArticlePicture(QStringLiteral("Image_Artigo"), QSize(120, 90), this);
    linesRow->addWidget(picture_);
    v->addLayout(linesRow, 1);
    auto *b = new QHBoxLayout;
    print_ = new QPushButton(tr("Imprimir"), this);
    print_->setObjectName(QStringLiteral("BitPreview"));
    close_ = new QPushButton(tr("Terminar"), this);
    close_->setObjectName(QStringLiteral("BitTerminar"));
    b->addStretch();
    b->addWidget(print_);
    b->addWidget(close_);
    v->addLayout(b);
    // Switching type toggles two buttons, the one going off and the one coming on. Testing "on"
    // makes setType run once per change.
    connect(fact_, &QRadioButton::toggled, this, [this](bool on) { if (on) setType(QStringLiteral("1")); });
    connect(vd_, &QRadioButton::toggled, this, [this](bool on) { if (on) setType(QStringLiteral("2")); });
    connect(nc_, &QRadioButton::toggled, this, [this](bool on) { if (on) setType(QStringLiteral("3")); });
    connect(reprint_, &QCheckBox::toggled, this, &BatchIssueScreen::rebuildList);
    // Connected before the loop below, and Qt runs slots in connection order, so on leaving the
    // customer field the name is shown first and the list read after.
    connect(cli_, &QLineEdit::editingFinished, this, &BatchIssueScreen::showCustomerName);
    for (QLineEdit *e : {cli_, serie1_, serie2_, doc1_, doc2_, data1_, data2_})
        connect(e, &QLineEdit::editingFinished, this, &BatchIssueScreen::rebuildList);
    connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) { showLines(row); });
    // A row of -1 or a missing cell gives an empty article number. Column 0 must therefore stay
    // the article column that showLines fills.
    connect(lines_, &QTableWidget::currentCellChanged, this, [this](int row) {
        const QTableWidgetItem *artigo = row >= 0 ? lines_->item(row, 0) : nullptr;
        picture_->showArticle(artigo ? artigo->text() : QString());
    });
    connect(print_, &QPushButton::clicked, this, &BatchIssueScreen::print);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 600);
}

// Cuts the connections from the line edits to this screen. Members such as docs_ are destroyed
// before the base class deletes the child widgets, so a late editingFinished must not reach
// rebuildList or showCustomerName.
BatchIssueScreen::~BatchIssueScreen()
{
    // The fields are left as the dialog hides: the list must not be read again on a screen half gone.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        disconnect(e, nullptr, this, nullptr);
}

void BatchIssueScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Facturação ( Mercado Interno )"));
}

// Without the print right the button is hidden, while the filters, the list and the lines stay
// available for consultation.
void BatchIssueScreen::readGrants()
{
    print_->setVisible(rights::ReadAcessosUtil(QStringLiteral("RerAre - Vendas"), QStringLiteral("Emissao de Facturacao")).imprimir);
}

// Fills the default selection: the user's own series as both ends of the range, document numbers 1
// to 999999999, and the working date as both dates. If the user setup cannot be read, the error is
// shown and the series stays 0.
void BatchIssueScreen::openDatasets()
{
    int serie = 0;
    try {
        serie = readUserSetup(db::general(), session::UtilActual).serie;
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    cli_->setText(QStringLiteral("0"));
    serie1_->setText(QString::number(serie));
    serie2_->setText(QString::number(serie));
    doc1_->setText(QStringLiteral("1"));
    doc2_->setText(QStringLiteral("999999999"));
    const QString today = formatData(session::DataTrabalho);
    data1_->setText(today);
    data2_->setText(today);
    reprint_->setChecked(false);
    // Must come last: it ends in rebuildList, which reads the fields set above. Setting text from
    // code emits no editingFinished, so this call is what first fills the list.
    setType(QStringLiteral("1"));
}

// Zero, blank or non-numeric text converts to 0 and skips the look-up. The label is then emptied,
// as it is for an unknown number or a failed read, so an old name never stays beside a new number.
void BatchIssueScreen::showCustomerName()
{
    const int number = cli_->text().trimmed().toInt();
    std::optional<PartyInfo> customer;
    try {
        if (number > 0)
            customer = findParty(PartyKind::Customer, number);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    cliNome_->setText(customer ? customer->nome : QString());
}

// Reloads the copy names for the type and resets the ticks, dropping those the user changed by
// hand. If no copy setup is stored or the read fails, all eight names are blank and unticked, and
// the document list is still rebuilt.
void BatchIssueScreen::setType(const QString &tipdoc)
{
    tipdoc_ = tipdoc;
    QStringList names(8);
    try {
        if (const std::optional<QStringList> stored = SalesPrintQueue::copySlots(db::club(), session::AnoTrabalho, tipdoc)) {
            // value(n) returns an empty string past the end of the list, so a shorter stored list
            // is accepted: with three non-blank names, slots 1 to 3 are ticked and 4 to 8 are
            // blank and clear.
            for (int n = 0; n < 8; ++n)
                names[n] = stored->value(n).trimmed();
        } else {
            ui::Messages::beep();
            ui::Messages::error(this, tr("ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO"));
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    names_ = names;
    for (int n = 0; n < 8; ++n) {
        vias_[n]->setText(names[n]);
        ticks_[n]->setChecked(!names[n].isEmpty());
    }
    rebuildList();
}

// Takes the fields as typed, without judging them: text that is not a number becomes 0 and an
// incomplete or impossible date becomes an invalid QDate. BatchIssue::check decides what is
// acceptable.
BatchSelection BatchIssueScreen::typedSelection() const
{
    BatchSelection s;
    s.tipdoc = tipdoc_;
    s.customer = cli_->text().trimmed().toInt();
    s.firstSerie = serie1_->text().trimmed().toInt();
    s.lastSerie = serie2_->text().trimmed().toInt();
    s.firstNumber = doc1_->text().trimmed().toInt();
    s.lastNumber = doc2_->text().trimmed().toInt();
    s.firstDate = QDate::fromString(data1_->text(), QStringLiteral("dd/MM/yyyy"));
    s.lastDate = QDate::fromString(data2_->text(), QStringLiteral("dd/MM/yyyy"));
    s.reprint = reprint_->isChecked();
    return s;
}

// Used by print, where a refused selection must be explained to the user. It fills s even when it
// returns false.
bool BatchIssueScreen::readSelection(BatchSelection &s)
{
    s = typedSelection();
    const QString msg = BatchIssue::check(s);
    if (!msg.isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, msg);
        return false;
    }
    return true;
}

// Runs each time a filter field is left, so a selection that check refuses just gives an empty
// list, with no message; readSelection gives the message on printing.
void BatchIssueScreen::rebuildList()
{
    const BatchSelection s = typedSelection();
    docs_.clear();
    if (BatchIssue::check(s).isEmpty()) {
        try {
            docs_ = BatchIssue::select(db::club(), s);
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
        }
    }
    // clear() also removes the header texts, which is why the columns are labelled again on each
    // call.
    list_->clear();
    list_->setColumnCount(4);
    list_->setHorizontalHeaderLabels({tr("Doc.Nº"), tr("Data Emissão"), tr("Cliente Nº"), tr("Imp?")});
    list_->setRowCount(int(docs_.size()));
    for (int r = 0; r < docs_.size(); ++r) {
        list_->setItem(r, 0, new QTableWidgetItem(QString::number(docs_[r].key.serie) + QStringLiteral(" - ") + QString::number(docs_[r].key.docnro)));
        list_->setItem(r, 1, new QTableWidgetItem(formatData(docs_[r].datemi)));
        list_->setItem(r, 2, new QTableWidgetItem(QString::number(docs_[r].clinro)));
        list_->setItem(r, 3, new QTableWidgetItem(docs_[r].printe));
    }
    ui::fitColumns(list_);
    if (!docs_.isEmpty())
        list_->selectRow(0);
    // With no documents no row is selected and no signal arrives, so this explicit call with row
    // -1 is what empties the lines grid.
    showLines(list_->currentRow());
}

// The row is an index into docs_, checked against its size because it is -1 when nothing is
// current. A bad row or a failed read leaves an empty grid.
void BatchIssueScreen::showLines(int row)
{
    QList<SalesLine> lines;
    if (row >= 0 && row < docs_.size()) {
        const SalesDocKey &k = docs_[row].key;
        try {
            lines = readLines(db::club(), DocKey{k.tipdoc, k.serie, k.docnro});
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
        }
    }
    lines_->clear();
    lines_->setColumnCount(4);
    lines_->setHorizontalHeaderLabels({tr("Artigo Nº"), tr("Designação"), tr("Quantid."), tr("Und")});
    lines_->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const SalesLine &l = lines[r];
        lines_->setItem(r, 0, new QTableWidgetItem(l.artigo));
        lines_->setItem(r, 1, new QTableWidgetItem(l.designacao));
        // Lines whose tiporeg is "O" show a blank quantity instead of a number.
        auto *q = new QTableWidgetItem(l.tiporeg == QLatin1String("O") ? QString() : shortNumber(l.quantid));
        q->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lines_->setItem(r, 2, q);
        lines_->setItem(r, 3, new QTableWidgetItem(l.unvend));
    }
    ui::fitColumns(lines_);
    // Done after the cells are filled, since selecting the row triggers the handler that reads the
    // article from column 0. An empty grid sends no such signal, so the picture is cleared
    // directly.
    if (!lines.isEmpty())
        lines_->selectRow(0);
    else
        picture_->showArticle(QString());
}

// Returns true only when the pages were delivered; a refused selection, a batch that did not start
// or a database error returns false.
bool BatchIssueScreen::print()
{
    BatchSelection s;
    if (!readSelection(s))
        return false;
    // The list on screen may be older than the database, so docs_ is read again just before it is
    // queued.
    rebuildList();
    QList<bool> ticks;
    for (QCheckBox *t : ticks_)
        ticks << t->isChecked();
    const QSqlDatabase db = db::club();
    bool delivered = false;
    try {
        // The queue and the pages of the whole run are made under the batch (busy cursor, gauge,
        // no second start); the preview comes after.
        QList<QueuedSalesCopy> queue;
        report::Document pages;
        {
            // The inner block ends the batch before delivery; queue and pages are declared outside
            // it because they are needed afterwards.
            ui::Batch batch(this, objectName());
            if (!batch.started())
                return false;
            queue = BatchIssue::queue(db, session::UtilActual, docs_, names_, ticks, batch.gauge(windowTitle()));
            const SalesFormSettings settings = salesFormSettings(db, session::AnoTrabalho, SalesForm::Invoice);
            auto report = salesDocumentReport(SalesDocumentPrintData::copies(db, queue), settings);
            pages = report->layout();
        }
        delivered = deliverSalesPages(std::move(pages), this);
        if (delivered) {
            // The queue holds each document's copies together.
            QList<SalesDocKey> keys;
            // Comparing with the last key is enough to drop repeats because copies are grouped:
            // copies of documents 10, 10 and 11 in the same series give two keys.
            for (const QueuedSalesCopy &c : queue)
                if (keys.isEmpty() || !(keys.last() == c.doc))
                    keys << c.doc;
            SalesPrintQueue::markPrinted(db, keys);
        }
        // The user's queue is emptied whether or not the pages were delivered, so an abandoned
        // preview leaves no copies behind.
        SalesPrintQueue::clear(db, session::UtilActual);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return false;
    }
    // Read again so that the list reflects the documents just marked.
    rebuildList();
    cli_->setFocus();
    return delivered;
}

} // namespace rz::commercial::sales
