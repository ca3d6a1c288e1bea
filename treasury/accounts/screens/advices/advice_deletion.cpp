/*
 * Lists payment advices in a grid, moves through them with four buttons and deletes the current
 * one through the AdviceDeletion rules. The advances_ flag, fixed at construction, switches the
 * query, the fourth column, the grant row and several texts. rows_ holds the records and model_
 * their display text in the same order, so a grid row number indexes both, and reload() refills
 * the two together. Once a deletion has been tried, the list is read again whatever the outcome.
 */
#include "advice_deletion.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/rules/params.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/parameters/parameters.h"

namespace rz::treasury::accounts {

AdviceDeletionScreen::AdviceDeletionScreen(QWidget *parent) : AdviceDeletionScreen(parent, false) {}

AdviceDeletionScreen::AdviceDeletionScreen(QWidget *parent, bool advances) : ui::Screen(parent), advances_(advances)
{
    setObjectName(QLatin1String(formCode));   // a variant names its own key
    auto *v = new QVBoxLayout(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    model_ = new QStandardItemModel(0, 7, this);
    grid_->setModel(model_);
    v->addWidget(grid_, 1);
    auto *b = new QHBoxLayout;
    // Steps of -2 and 2 are markers for the first and last row, while -1 and 1 move by one and are
    // clamped: with 5 rows, next on row 4 stays on row 4. With no current row the move counts from
    // row 0.
    auto nav = [this, b](const char *text, const char *name, int step) {
        auto *p = new QPushButton(QString::fromUtf8(text), this);
        p->setObjectName(QLatin1String(name));
        p->setAutoDefault(false);
        b->addWidget(p);
        connect(p, &QPushButton::clicked, this, [this, step] {
            const int n = model_->rowCount();
            // An empty grid must leave here, because std::clamp is undefined when its upper bound,
            // here -1, is below its lower bound 0.
            if (n == 0)
                return;
            int r = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
            r = step == -2 ? 0 : step == 2 ? n - 1 : std::clamp(r + step, 0, n - 1);
            grid_->selectRow(r);
        });
        return p;
    };
    first_ = nav("|<", "NavFirst", -2);
    prior_ = nav("<", "NavPrior", -1);
    next_ = nav(">", "NavNext", 1);
    last_ = nav(">|", "NavLast", 2);
    b->addStretch();
    const rz::accounts::DeleteButtons ends = rz::accounts::addDeleteButtons(this, b, tr("&Eliminar"), tr("Terminar"), QStringLiteral("BotEliminar"));
    delete_ = ends.remove;
    close_ = ends.close;
    v->addLayout(b);
    connect(delete_, &QPushButton::clicked, this, &AdviceDeletionScreen::deleteCurrent);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 480);
}

void AdviceDeletionScreen::setLanguage()
{
    setWindowTitle(tr("Eliminação de Pagamentos"));
    // The labels must keep the column order in which reload() appends its items.
    model_->setHorizontalHeaderLabels({tr("Aviso Nº"), tr("Data Emissão"), tr("Forn. Nº"), advances_ ? tr("Nome Fornecedor") : tr("Valor Descto."),
                                       tr("Retensao IRS"), tr("Valor Total"), tr("Doc.Nº (Tesour)")});
    first_->setToolTip(tr("Primeiro Registo"));
    prior_->setToolTip(tr("Registo Anterior"));
    next_->setToolTip(tr("Próximo Registo"));
    last_->setToolTip(tr("Último Registo"));
    delete_->setToolTip(advances_ ? tr("Eliminar Recibo") : tr("Eliminar"));
}

void AdviceDeletionScreen::readGrants()
{
    if (advances_) {
        // The advances' deletion reads its grant row and hides nothing by it: the menu's grant
        // that opened the screen is the gate.
        rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Frn.adiantamentos"), QStringLiteral("Eliminacao Av.Pagamento"));
        delete_->setEnabled(true);
        return;
    }
    // deleteCurrent() tests the button's enabled state, so this grant also holds for calls that do
    // not come from a click.
    delete_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Eliminacao Pagamentos")).eliminar);
}

namespace {
// The supplier advance document type of a year's parameters; 0 when none.
int advanceType(const QString &ano)
{
    const auto p = CurrentAccountParameters::supplier(db::club(), ano);
    return p ? p->descAdiant : 0;
}
} // namespace

// The general parameters of the working year are checked first, then for advances the document
// type, and the list is read only when these pass. A refusal or a database error shows its message
// and closes the screen.
void AdviceDeletionScreen::openDatasets()
{
    bool refused = false;
    try {
        refused = !commercial::parGerExists(session::AnoTrabalho);
        if (refused) {
            ui::Messages::fieldError(this, advances_ ? tr("PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!")
                                                     : tr("Parâmetros Gerais, Gestão Comercial não definidos ..."));
        } else if (advances_ && advanceType(session::AnoTrabalho) == 0) {
            ui::Messages::fieldError(this, tr("Parâmetros Gerais  (Adiantamentos) não estão definidos ..."));
            refused = true;
        } else {
            reload();
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        refused = true;
    }
    if (refused) {
        // The zero timer delays the reject until control is back in the event loop, so the dialog
        // is not closed in the middle of its own opening.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    if (model_->rowCount() > 0)
        grid_->selectRow(model_->rowCount() - 1);
    grid_->setFocus();
}

void AdviceDeletionScreen::reload()
{
    // Taken before rows_ is replaced, since current() finds the advice number through the old
    // list.
    const int keep = current();
    rows_ = AdviceDeletion::list(db::club(), advances_);
    model_->removeRows(0, model_->rowCount());
    auto num = [](const QString &t) {
        auto *i = new QStandardItem(t);
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return i;
    };
    for (const AdviceListRow &r : rows_)
        model_->appendRow({num(QString::number(r.avisopag)), new QStandardItem(formatData(r.datemi)), num(QString::number(r.fornecedor)),
                           advances_ ? new QStandardItem(r.sigla) : num(formatValor(r.valdesc)), num(formatValor(r.retensaoIrs)), num(formatValor(r.valtot)),
                           num(QString::number(r.tesdocnro))});
    ui::fitColumns(grid_);
    // An advice that is gone cannot be selected again, so the cursor goes to the last row: after
    // deleting 12 from 10, 12, 15 it lands on 15.
    if (!select(keep) && model_->rowCount() > 0)
        grid_->selectRow(model_->rowCount() - 1);
}

int AdviceDeletionScreen::current() const
{
    const QModelIndex i = grid_->currentIndex();
    // reload() replaces rows_ before it empties the model, so a grid row can briefly lie past the
    // end of the list; it then counts as no advice.
    if (!i.isValid() || i.row() >= rows_.size())
        return 0;
    return rows_[i.row()].avisopag;
}

bool AdviceDeletionScreen::select(int avisopag)
{
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].avisopag == avisopag) {
            grid_->selectRow(r);
            return true;
        }
    return false;
}

bool AdviceDeletionScreen::deleteCurrent()
{
    const int n = current();
    if (n == 0 || !delete_->isEnabled())
        return false;
    // A copy, so that remove() gets the very advice the question was asked about, whatever happens
    // to rows_ while the question is open.
    const AdviceListRow picked = rows_[grid_->currentIndex().row()];
    if (!ui::Messages::ask(this, advances_ ? tr("ELIMINAÇÃO DO DOCUMENTO !!! Confirma ?") : AdviceDeletion::confirmQuestion(), ui::Messages::Enter::No))
        return false;
    AdviceDeletionResult res;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        res = AdviceDeletion(db::club(), session::DataTrabalho).remove(picked, advances_);
    } catch (const db::DbError &e) {
        // Override cursors stack, so each path restores the one set above exactly once, and does
        // it before a message box appears.
        QApplication::restoreOverrideCursor();
        ui::Messages::error(this, e.message);
        reload();
        return false;
    }
    QApplication::restoreOverrideCursor();
    // Messages are shown whether or not the advice was deleted; only res.deleted decides the
    // return value.
    if (!res.messages.isEmpty())
        ui::Messages::fieldError(this, res.messages.join(QLatin1Char('\n')));
    reload();
    return res.deleted;
}

} // namespace rz::treasury::accounts
