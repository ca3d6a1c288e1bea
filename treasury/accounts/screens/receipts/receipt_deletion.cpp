/*
 * Shows receipts that can be deleted in a read-only grid, lets the user walk through them, and
 * hands the chosen one to the deletion rules. One class serves two variants, ordinary receipts and
 * advances, and the advances flag picks the captions, the grant row, the opening checks and the
 * list. Opening first reads the settings; a missing one sets a close flag, which the later
 * enabling step turns into a rejected dialog. The grid and the list of rows behind it are refilled
 * together in the same order, so a grid row number is also the index of its receipt.
 */
#include "treasury/accounts/screens/receipts/receipt_deletion.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/accounts/screens/account_report_helpers.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/rights_ui.h"
#include "treasury/accounts/rules/receipts/receipts.h"

namespace rz::treasury::accounts {

using ui::Messages;

// The public constructor gives the ordinary deletion; the advances variant has to come through the
// protected one with true.
ReceiptDeletionScreen::ReceiptDeletionScreen(QWidget *parent) : ReceiptDeletionScreen(parent, false) {}

ReceiptDeletionScreen::ReceiptDeletionScreen(QWidget *parent, bool advances) : ui::Screen(parent), advances_(advances)
{
    setObjectName(QLatin1String(formCode));   // a variant names its own key
    auto *top = new QVBoxLayout(this);
    // The nine columns follow the order of the cells built in openReceipts, so a column added or
    // moved here must change there and in both header lists.
    grid_ = new QTableWidget(0, 9, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    if (advances)
        grid_->setHorizontalHeaderLabels({tr("Recibo Nº"), tr("Data Emis."), tr("Cliente Nº"), tr("Nome do Cliente"), tr("Valor Recibo"),
                                          tr("Data Depos."), tr("Nº Depósito"), tr("Banco"), tr("Doc.Nº (Tesour)")});
    else
        grid_->setHorizontalHeaderLabels({tr("Recibo Nº"), tr("Data Emis."), tr("Cliente"), tr("Nome do Cliente"), tr("Total Recibo"), tr("Data Dep."),
                                          tr("Nº Depósito"), tr("Banco"), tr("Doc.Nº (Tesour)")});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    ui::fitColumns(grid_);
    top->addWidget(grid_, 1);

    auto *buttons = new QHBoxLayout;
    // A step of -1 or 1 moves relative to the current row, while -2 and 2 are markers for the
    // first and last row, not distances.
    const struct {
        const char *name;
        QString text;
        int step;
    } nav[] = {{"BotPrimeiro", tr("Primeiro Registo"), -2}, {"BotAnterior", tr("Registo Anterior"), -1},
               {"BotProximo", tr("Próximo Registo"), 1},    {"BotUltimo", tr("Último Registo"), 2}};
    for (const auto &n : nav) {
        auto *b = new QPushButton(n.text, this);
        b->setObjectName(QLatin1String(n.name));
        b->setAutoDefault(false);
        skipChecksOnFocus(b);
        // Copied to a local because nav and its entries are gone once the constructor returns,
        // while the click handler lives on.
        const int step = n.step;
        connect(b, &QPushButton::clicked, this, [this, step] {
            const int last = grid_->rowCount() - 1;
            // An empty grid has to leave here, since std::clamp needs its upper bound to be no
            // lower than 0.
            if (last < 0)
                return;
            // With five rows last is 4: Next on row 4 gives 5 and is clamped back to 4. With no
            // current row (-1), Previous gives -2 and lands on row 0.
            const int row = step == -2 ? 0 : step == 2 ? last : std::clamp(grid_->currentRow() + step, 0, last);
            grid_->setCurrentCell(row, 0);
        });
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    const rz::accounts::DeleteButtons foot =
        rz::accounts::addDeleteButtons(this, buttons, advances ? tr("Eliminar Recibo") : tr("&Eliminar"), tr("Terminar"));
    delete_ = foot.remove;
    delete_->setToolTip(advances ? tr("Eliminar Recibo") : tr("Eliminar"));
    terminar_ = foot.close;
    top->addLayout(buttons);
    connect(delete_, &QPushButton::clicked, this, &ReceiptDeletionScreen::deleteCurrent);
    connect(terminar_, &QPushButton::clicked, this, [this] { done(Accepted); });
    resize(900, 520);
}

void ReceiptDeletionScreen::setLanguage()
{
    setWindowTitle(advances_ ? tr("Eliminação de Recibos (Adiantamentos)") : tr("Eliminação de Recibos"));
}

void ReceiptDeletionScreen::readGrants()
{
    if (advances_) {
        // The advances' deletion reads its grant row and hides nothing by it: the menu's grant
        // that opened the screen is the gate.
        rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Cli.adiantamentos"), QStringLiteral("Eliminacao Recibos"));
        delete_->setVisible(true);
        return;
    }
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Eliminacao de Recibos"));
    // Only the delete button is handed over, so the grant governs deletion while listing and
    // moving stay available. deleteCurrent relies on the resulting hidden state.
    rights::DisableAcessosBotoes(g, nullptr, nullptr, delete_, nullptr);
}

// The checks run in order of need: the bank setting comes first because the later calls take it.
// Each failure shows its message, sets closeNow_ and returns before any receipt is read.
void ReceiptDeletionScreen::openDatasets()
{
    const QSqlDatabase db = db::club();
    const auto flag = CustomerReceipts::banksInUse(db, session::AnoTrabalho);
    // No value means the year's parameters are missing, which ends the screen; a value of false is
    // a good answer meaning banks are not in use.
    if (!flag) {
        Messages::fieldError(this, advances_ ? tr("Parâmetros Gerais  (Facturação) não estão definidos ...")
                                             : tr("Parâmetros Gerais <Facturação>, não definidos ..."));
        closeNow_ = true;
        return;
    }
    banks_ = *flag;
    // Only the advances variant needs an advance document type, and type 0 counts as not defined.
    if (advances_ && CustomerReceipts(db, session::DataTrabalho, banks_).advanceType(session::AnoTrabalho) == 0) {
        Messages::fieldError(this, tr("Parâmetros Gerais  (Adiantamentos) não estão definidos ..."));
        closeNow_ = true;
        return;
    }
    // The treasury parameters are demanded only when banks are in use.
    if (banks_ && !CustomerReceipts::treasuryParametersExist(db)) {
        Messages::fieldError(this, advances_ ? tr("Parâmetros gerais de tesouraria Inexistente") : tr("Parâmetros Gerais de <Tesouraria> Inexistentes ..."));
        closeNow_ = true;
        return;
    }
    openReceipts();
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(grid_->rowCount() - 1, 0);
    grid_->setFocus();
}

void ReceiptDeletionScreen::enableEvents()
{
    // The zero timer puts the close into the event loop, so the dialog is dismissed after this
    // call has returned. The base step is skipped because the screen is not going to be used.
    if (closeNow_) {
        QTimer::singleShot(0, this, [this] { done(Rejected); });
        return;
    }
    ui::Screen::enableEvents();
}

void ReceiptDeletionScreen::openReceipts()
{
    // Replaces the rows behind the grid before the grid is rebuilt from them. Turning on sorting
    // in the grid would break the match between row number and index that deleteCurrent depends
    // on.
    rows_ = ReceiptDeletion(db::club(), session::DataTrabalho, banks_).list(advances_);
    grid_->setRowCount(0);
    for (const DeletableReceipt &r : std::as_const(rows_)) {
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        // An invalid deposit date and a zero deposit or treasury document number become empty
        // cells, so a receipt without them does not show a 0.
        const QStringList cells = {QString::number(r.recibo),
                                   formatData(r.datemi),
                                   QString::number(r.cliente),
                                   r.sigla,
                                   formatValor(r.valtot),
                                   r.datdeposito.isValid() ? formatData(r.datdeposito) : QString(),
                                   r.nrodeposito ? QString::number(r.nrodeposito) : QString(),
                                   r.bancoSigla,
                                   r.tesdocnro ? QString::number(r.tesdocnro) : QString()};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // The number and amount columns are right-aligned; dates and names keep the default.
            if (c == 0 || c == 2 || c == 4 || c == 6 || c == 8)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(row, c, item);
        }
    }
    ui::fitColumns(grid_);
}

void ReceiptDeletionScreen::deleteCurrent()
{
    const int row = grid_->currentRow();
    // This method is public, so it tests the button's state itself instead of counting on a click.
    // isHidden is true only when the button was explicitly hidden, as for a refused grant, and not
    // merely because its window is not showing yet.
    if (row < 0 || row >= rows_.size() || delete_->isHidden()) {
        Messages::beep();
        return;
    }
    if (!Messages::ask(this, tr("Eliminação do Recibo !!! Confirma ?"), Messages::Enter::No))
        return;
    // A copy, so the receipt being removed does not depend on rows_, which openReceipts replaces
    // below.
    const DeletableReceipt picked = rows_[row];
    try {
        // The rules answer with messages, shown one by one; a database failure comes as an
        // exception instead and is shown by the handler.
        for (const QString &m : ReceiptDeletion(db::club(), session::DataTrabalho, banks_).remove(picked, advances_))
            Messages::fieldError(this, m);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    // Reloaded after a failure as well, so the grid shows what the database now holds.
    openReceipts();
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(std::min(row, grid_->rowCount() - 1), 0);
}

} // namespace rz::treasury::accounts
