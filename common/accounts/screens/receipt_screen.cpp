/*
 * Carries the common part of a receipt entry screen: the header fields, the grid of documents to
 * pay, the look-ups and the steps from one receipt to the next. Keyboard focus drives the flow
 * through eventFilter: entering the date starts a new receipt, and entering the grid locks the
 * header and shows what is left to settle. After a payment, endOfPayment closes the receipt, goes
 * back to the grid, or asks what to do with the rest. The stage_ field decides which of these
 * steps apply.
 */
#include "common/accounts/screens/receipt_screen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/tables/rules/reference_tables.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"

namespace rz::accounts {

using ui::Messages;
namespace reftables = rz::tables::reftables;

// Creates the fields and two of the buttons but places none of them. The layout is put together
// through addSharedCaptions, makeGrid, placeButtons and chainFields, and grid_ does not exist
// until makeGrid has run.
ReceiptScreen::ReceiptScreen(QWidget *parent, const char *formName, Captions captions, Widths widths)
    : ui::Screen(parent), captionStyle_(captions)
{
    setObjectName(QLatin1String(formName));
    setWindowTitle(tr("Recebimentos"));

    datRec_ = ui::makeDateField(this, "Edit_DatRec");
    recNro_ = ui::makeField(this, "Edit_RecNro", 90, widths.numberLength);
    tipDoc_ = ui::makeField(this, "Edit_TipDoc", 50, 3);
    tipDocDesc_ = ui::makeLabel(this, "Label_TipDoc", 150);
    docLiq_ = ui::makeField(this, "Edit_DocLiq", 120, 15);
    datDocLiq_ = ui::makeDateField(this, "Edit_DatDocLiq");
    datVencLiq_ = ui::makeDateField(this, "Edit_DatVencLiq");
    valLiq_ = ui::makeField(this, "Edit_ValLiq", widths.amountWidth, widths.amountLength);
    banco_ = ui::makeField(this, "Edit_BncNro", 50, 4);
    nomeBanco_ = ui::makeLabel(this, "Label_Banco", 200);
    depNro_ = ui::makeField(this, "Edit_DepNro", 80, 9);
    datDep_ = ui::makeDateField(this, "Edit_DatDeposito");
    valDoc_ = ui::makeField(this, "Edit_ValDoc", widths.amountWidth, widths.amountLength);
    porLiquidar_ = ui::makeLabel(this, "Label_PorLiquidar", widths.amountWidth);
    porLiquidar_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    terminar_ = new QPushButton(tr("Terminar"), this);
    terminar_->setObjectName(QStringLiteral("BotTerminar"));
    cancelar_ = new QPushButton(tr("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("BotCancelar"));
    connect(terminar_, &QPushButton::clicked, this, [this] { done(Accepted); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { cancelLevel(); });
    // The header's look-ups: Insert on the field, or its pop-up menu.
    for (const auto &[field, caption] : {std::pair<QLineEdit *, QString>{tipDoc_, tr("Seleccionar Tipo de Documento")},
                                         {banco_, tr("Procurar")},
                                         {depNro_, tr("Localizar Depósito")}})
        ui::addSearches(field, {{caption, [this, field = field] { insertLookup(field); }}});
}

// Puts the caption in column col and the field in col + 1. An extra widget, such as the label with
// a code's description, shares the field's cell and takes the spare width.
void ReceiptScreen::addCaptioned(QGridLayout *g, int row, int col, const QString &caption, QWidget *field, QWidget *extra)
{
    auto *c = new QLabel(caption, this);
    if (captionStyle_ == Captions::Coloured)
        c->setAutoFillBackground(true);
    g->addWidget(c, row, col);
    if (extra) {
        auto *h = new QHBoxLayout;
        h->addWidget(field);
        h->addWidget(extra, 1);
        g->addLayout(h, row, col + 1);
    } else {
        g->addWidget(field, row, col + 1, Qt::AlignLeft);
    }
    // eventFilter looks the caption up by its field to highlight it on focus.
    captions_.insert(field, c);
}

// Leaves rows 1 and 2 free on the left, and on the right everything from row 3 down. The receipt
// number, the deposit date, the document value and the remainder are not placed here.
void ReceiptScreen::addSharedCaptions(QGridLayout *g)
{
    addCaptioned(g, 0, 0, tr("Data : "), datRec_);
    addCaptioned(g, 3, 0, tr("Doc.Liquid. : "), tipDoc_, tipDocDesc_);
    addCaptioned(g, 4, 0, tr("Nº Documento : "), docLiq_);
    addCaptioned(g, 5, 0, tr("Data Emissão : "), datDocLiq_);
    addCaptioned(g, 6, 0, tr("Data Venc. : "), datVencLiq_);
    addCaptioned(g, 0, 2, tr("Val.Liquidação : "), valLiq_);
    addCaptioned(g, 1, 2, tr("Banco/Caixa  : "), banco_, nomeBanco_);
    addCaptioned(g, 2, 2, tr("Depósito Nº : "), depNro_);
}

// Creates the list and stores it in grid_. Its payment entry works only while the stage is Open
// and a row is current, so Insert does nothing on an empty list or during a payment.
QTableWidget *ReceiptScreen::makeGrid(const char *name, const QStringList &captions)
{
    grid_ = new QTableWidget(0, int(captions.size()), this);
    grid_->setObjectName(QLatin1String(name));
    grid_->setHorizontalHeaderLabels(captions);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    ui::fitColumns(grid_);
    // "Efectuar Pagamento" (Insert, or the list's pop-up menu) on the current document.
    ui::addPopupMenu(grid_, {{tr("Efectuar Pagamento"), [this] { payCurrent(); }, QKeySequence(Qt::Key_Insert), {},
                              [this] { return stage_ == Stage::Open && grid_->currentRow() >= 0; }}});
    return grid_;
}

void ReceiptScreen::placeButtons(QBoxLayout *top, const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *b : buttons) {
        // In a dialog, Enter in a field would otherwise press an auto-default button.
        b->setAutoDefault(false);
        // Tab passes the buttons by; only a click gives them the focus.
        b->setFocusPolicy(Qt::ClickFocus);
        skipChecksOnFocus(b);
        row->addWidget(b);
    }
    // The stretch goes in after the first button, which stays on the left while the others move to
    // the right.
    row->insertStretch(1);
    top->addLayout(row);
}

// Sets the Tab order and installs the filter that brings these widgets' focus events to
// eventFilter. The date, the bank and the grid belong in the list, because their steps start from
// there.
void ReceiptScreen::chainFields(const QList<QWidget *> &order)
{
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget *w : order)
        w->installEventFilter(this);
}

void ReceiptScreen::setLanguage()
{
    // The screen speaks Portuguese only.
}

void ReceiptScreen::enableEvents()
{
    if (closeNow_) {
        // The close waits for the event loop, so the dialog is not ended from inside this call. No
        // checks are added and no receipt is begun.
        QTimer::singleShot(0, this, [this] { done(Rejected); });
        return;
    }
    addChecks();
    ui::Screen::enableEvents();
    nextReceipt();
}

// The header's fields from the settlement type to the deposit date.
void ReceiptScreen::setHeaderInputs(bool on)
{
    for (QWidget *w : {tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, banco_, depNro_, datDep_})
        w->setEnabled(on);
}

// Empties the whole entry and sets the four dates to the working date. The receipt number is left
// alone; showProposedNumber writes that.
void ReceiptScreen::clearFields()
{
    const QString today = formatData(session::DataTrabalho);
    for (QLineEdit *e : {tipDoc_, docLiq_, valLiq_, banco_, depNro_, valDoc_})
        e->clear();
    for (QLabel *l : {tipDocDesc_, nomeBanco_, porLiquidar_})
        l->clear();
    for (QLineEdit *e : {datRec_, datDocLiq_, datVencLiq_, datDep_})
        e->setText(today);
    grid_->setRowCount(0);
    shown_.clear();
    clearPartyFields();
}

void ReceiptScreen::startNew()
{
    // Focus comes back to the date field in the middle of a receipt too; only an idle screen may
    // begin a new one.
    if (stage_ != Stage::Idle)
        return;
    startingNew();
    clearPartyFields();
    porLiquidar_->clear();
    valLiq_->clear();
    grid_->setRowCount(0);
    terminar_->setEnabled(true);
    drop_->setEnabled(false);
    showProposedNumber();
}

void ReceiptScreen::showProposedNumber()
{
    proposed_ = nextNumber();
    recNro_->setText(QString::number(proposed_));
}

void ReceiptScreen::showRemainder()
{
    porLiquidar_->setText(formatValor(left().toDouble()));
}

// Refills the list from items 0 to count - 1, leaving out those for which `row` returns nothing,
// and keeps the current item current where it can. Columns rightFrom to rightTo, both included,
// are aligned right.
void ReceiptScreen::fillGrid(int count, const std::function<std::optional<QStringList>(int)> &row, int rightFrom, int rightTo, bool fit)
{
    // Has to be read before the rows go. It is the item's index rather than its row, as rows shift
    // when an item drops out; -1 stands for no current item.
    const int current = grid_->currentRow() >= 0 && grid_->currentRow() < shown_.size() ? shown_[grid_->currentRow()] : -1;
    grid_->setRowCount(0);
    shown_.clear();
    for (int i = 0; i < count; ++i) {
        const std::optional<QStringList> cells = row(i);
        if (!cells)
            continue;
        const int r = grid_->rowCount();
        grid_->insertRow(r);
        for (int c = 0; c < cells->size(); ++c) {
            auto *item = new QTableWidgetItem(cells->at(c));
            if (c >= rightFrom && c <= rightTo)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, c, item);
        }
        // shown_ maps each grid row to its item: with item 1 of four left out, it holds 0, 2, 3.
        shown_ << i;
    }
    // If item 2 was current and shown_ is now 2, 3, the selection moves to row 0; if item 2 itself
    // is gone, the first row is taken.
    const int again = shown_.indexOf(current);
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(again >= 0 ? again : 0, 0);
    if (fit)
        ui::fitColumns(grid_);
}

// Decides what follows a payment from what is left of the value and whether documents remain.
void ReceiptScreen::endOfPayment()
{
    // Nothing left ends the receipt even when the list still has documents.
    if (left().isZero()) {
        closeReceipt(false);
        return;
    }
    if (grid_->rowCount() > 0) {
        // There is value left and something to pay with it, so the user goes on in the list.
        grid_->setFocus();
        return;
    }
    // Everything the party owed is paid and part of the value is left.
    if (Messages::ask(this, text(Text::AdvanceQuestion), Messages::Enter::Yes)) {
        closeReceipt(true);
        return;
    }
    // Declining the advance gives up the whole receipt, not only the rest.
    Messages::info(this, text(Text::PaymentsAnnulled));
    annul();
}

bool ReceiptScreen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        // Goes through all the captions on each focus change, so the one lit before goes back to
        // normal. A widget without a caption leaves them all unlit.
        for (auto it = captions_.begin(); it != captions_.end(); ++it) {
            if (captionStyle_ == Captions::Bold) {
                QFont f = it.value()->font();
                f.setBold(it.key() == o);
                it.value()->setFont(f);
            } else {
                it.value()->setStyleSheet(it.key() == o ? QStringLiteral("background-color: rgb(255, 255, 128);")
                                                        : QStringLiteral("background-color: rgb(175, 202, 228);"));
            }
        }
        if (o == datRec_) {
            startNew();
        } else if (o == banco_) {
            // Slips are looked up by bank, so entering the bank field drops the slip chosen
            // earlier.
            setDeposit(0);
            depNro_->clear();
        } else if (o == grid_ && stage_ != Stage::Idle) {
            // While the screen is idle, focus on the grid falls through to focusEntered and locks
            // nothing.
            enteringGrid();
            setHeaderInputs(false);
            terminar_->setEnabled(false);
            // During a payment the remainder and the drop button stay as they are.
            if (stage_ != Stage::Paying) {
                drop_->setEnabled(true);
                showRemainder();
            }
        } else {
            focusEntered(o);
        }
    }
    // The event is passed on in every case, so the widget still gets its focus.
    return ui::Screen::eventFilter(o, e);
}

// Returns an empty text when the date is good, otherwise the message to show; `*date` is written
// only on success. A good date is also copied over the settlement, due and deposit dates,
// replacing whatever they held.
QString ReceiptScreen::readDate(QDate *date)
{
    const QDate d = parseData(datRec_->text());
    if (ui::blankDate(datRec_) || !d.isValid())
        return text(Text::DateMissing);
    if (!dateInRange(d))
        return dateRangeMessage();
    *date = d;
    for (QLineEdit *e : {datDocLiq_, datVencLiq_, datDep_})
        e->setText(datRec_->text());
    return {};
}

// Handles its outcomes itself and returns an empty text in each case. A number above zero is taken
// as the slip, dated with the working date.
QString ReceiptScreen::checkDepNro()
{
    if (headerChecksOff())
        return {};
    // A blank or non-numeric text gives 0 and so leads to the question below.
    const int n = depNro_->text().trimmed().toInt();
    if (n > 0) {
        setDeposit(n);
        datDep_->setText(formatData(session::DataTrabalho));
        return {};
    }
    // Yes goes back to the field for a number; No goes on to the list without a deposit.
    if (Messages::ask(this, text(Text::DepositQuestion), Messages::Enter::No)) {
        ui::focusLater(depNro_);
        return {};
    }
    setDeposit(0);
    depNro_->clear();
    ui::focusLater(grid_);
    return {};
}

// Runs the query and lets the user pick a row, returning the text of its first column, so the key
// has to be the first entry in `columns`. Each entry pairs a database field with its heading. A
// database error, a cancelled dialog and an empty list all return nothing.
std::optional<QString> ReceiptScreen::chooseRow(const QString &title, const QString &sql, const QList<QPair<QString, QString>> &columns,
                                                const QVariantMap &params)
{
    Dataset ds(db::Club);
    ds.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        ds.setParam(it.key(), it.value());
    QList<QStringList> rows;
    try {
        ds.open();
        ds.fetchAll();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return std::nullopt;
    }
    for (int r = 0; r < ds.rowCount(); ++r) {
        QStringList cells;
        for (const auto &c : columns) {
            const QVariant v = ds.value(r, c.first);
            // Doubles are shown as amounts; other values are shown as trimmed text.
            cells << (v.typeId() == QMetaType::Double ? formatValor(v.toDouble()) : v.toString().trimmed());
        }
        rows << cells;
    }
    // When lookupAnswer is set, it gets the rows and chooses in place of the dialog.
    if (lookupAnswer)
        return lookupAnswer(title, rows);
    QDialog dlg(this);
    dlg.setWindowTitle(title);
    auto *lay = new QVBoxLayout(&dlg);
    auto *table = new QTableWidget(0, int(columns.size()), &dlg);
    QStringList captions;
    for (const auto &c : columns)
        captions << c.second;
    table->setHorizontalHeaderLabels(captions);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    for (const QStringList &cells : std::as_const(rows)) {
        const int row = table->rowCount();
        table->insertRow(row);
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    // The dialog opens on the last row.
    if (table->rowCount() > 0)
        table->setCurrentCell(table->rowCount() - 1, 0);
    ui::fitColumns(table);
    lay->addWidget(table);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    lay->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    connect(table, &QTableWidget::cellDoubleClicked, &dlg, &QDialog::accept);
    dlg.resize(520, 400);
    // Ok on an empty table leaves the current row at -1, which counts as no choice.
    if (dlg.exec() != QDialog::Accepted || table->currentRow() < 0)
        return std::nullopt;
    return table->item(table->currentRow(), 0)->text();
}

void ReceiptScreen::insertLookup(QWidget *field)
{
    if (field == tipDoc_) {
        if (const auto code = chooseRow(tr("Seleccionar Tipo de Documento"), reftables::settlementTypeLookupSql(false),
                                        {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("CNTDESCRI"), tr("Descrição Documento")}})) {
            tipDoc_->setText(*code);
            // setText alone does not run the field's check, so it is called for the chosen code.
            checkField(tipDoc_);
        }
    } else if (field == banco_) {
        if (const auto code = chooseRow(tr("Procurar"), reftables::bankLookupSql(),
                                        {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("NOME"), tr("Instituição Bancária")}})) {
            banco_->setText(*code);
            checkField(banco_);
        }
    } else if (field == depNro_) {
        // A blank bank field gives 0, and the query runs with that.
        const int bank = banco_->text().toInt();
        if (const auto n = chooseRow(tr("Localizar Depósito"), reftables::depositSlipLookupSql(),
                                     {{QStringLiteral("DEPNRO"), tr("Dep.Nº")},
                                      {QStringLiteral("DATDEP"), tr("Data Depósito")},
                                      {QStringLiteral("BANCONOME"), tr("Nome do Banco")},
                                      {QStringLiteral("VALOR"), tr("Valor")}},
                                     {{QStringLiteral(":WBANCO"), bank}})) {
            depNro_->setText(*n);
            // The slip is identified by bank and number together; if no valid date comes back, the
            // deposit date keeps its text.
            const QDate d = reftables::depositSlipDate(bank, n->toInt());
            if (d.isValid())
                datDep_->setText(formatData(d));
            // Unlike the other two look-ups, this one runs no check here but puts the focus on the
            // field.
            depNro_->setFocus();
        }
    }
}

} // namespace rz::accounts
