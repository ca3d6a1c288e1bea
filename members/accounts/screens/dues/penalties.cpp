/*
 * Shows a member's late-payment penalties in a grid where amounts can be changed, and charges them
 * from there. checkPenalties is the way in: it has Penalties work out a total for the receipt date
 * and opens the screen only when that total is not zero. openDatasets then loads rows_ and fills
 * the grid from it, one grid row per entry in the same order, and confirm relies on that when it
 * pairs them by index. The amounts and ticks read back go to Penalties in a copy of the rows, and
 * the confirm button closes the dialog only if that call succeeds.
 */
#include "penalties.h"
#include "shell/rules/setup_paths.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "members/accounts/rules/documents/kinds.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"

namespace rz::members::accounts {

using ui::Messages;

namespace {

// Grid column positions, in the order of the header labels and matching the 8 columns made in the
// constructor. The seven text columns are filled by position from a list, so adding a column means
// changing the enum, the labels, the count and that list together.
enum PenaltyColumn { ColTipo, ColEmissao, ColVenc, ColDias, ColValor, ColPenal, ColDebitar, ColProcessa };

} // namespace

PenaltiesScreen::PenaltiesScreen(int socio, QWidget *parent) : ui::Screen(parent), socio_(socio)
{
    setObjectName(QString::fromLatin1(formCode));
    auto *v = new QVBoxLayout(this);
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("Label_Socio"));
    v->addWidget(header_);
    grid_ = new QTableWidget(0, 8, this);
    grid_->setObjectName(QStringLiteral("Grid_Penalidades"));
    grid_->setHorizontalHeaderLabels({tr("Documento"), tr("Data Emissão"), tr("Data Venc."), tr("NºDias"), tr("Documento"),
                                      tr("Penalidade"), tr("A Debitar"), tr("S/N")});
    grid_->verticalHeader()->hide();
    // Applies to the whole grid; the item flags set in openDatasets are what limit typing to
    // ColDebitar.
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    v->addWidget(grid_);
    auto *b = new QHBoxLayout;
    b->addStretch();
    auto *ok = new QPushButton(tr("&Confirmar"), this);
    ok->setObjectName(QStringLiteral("BotOk"));
    ok->setToolTip(tr("Confirmar Lançamento da Jóia"));
    auto *cancel = new QPushButton(tr("&Cancelar"), this);
    cancel->setObjectName(QStringLiteral("BotCancelar"));
    cancel->setToolTip(tr("Cancelar lançamento da Jóia"));
    b->addWidget(ok);
    b->addWidget(cancel);
    v->addLayout(b);
    // A refused amount or a failed charge makes confirm return false, so the dialog stays open
    // with the user's entries.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (confirm())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 360);
}

void PenaltiesScreen::setLanguage()
{
    setWindowTitle(tr("Penalidades"));
}

void PenaltiesScreen::openDatasets()
{
    try {
        // Both parameter rows must exist; the message is shown to Portuguese sessions only.
        for (const bool joia : {true, false}) {
            if (!readPenaltyParams(db::club(), joia)) {
                Messages::beep();
                if (session::LinguaActiva == 0)
                    Messages::warning(this, joia ? tr("Parametrização de Joias Inexistente ... <Enter>") + QLatin1Char('\n')
                                                       + shell::setup::joiningFeeParameters()
                                                 : tr("Parametrização de Quotas Inexistente ... <Enter>") + QLatin1Char('\n')
                                                       + shell::setup::duesParameters());
                // The zero timer puts the reject off until the event loop runs, so the screen is
                // not closed in the middle of its own opening. The early return leaves the grid
                // without rows.
                QTimer::singleShot(0, this, &QDialog::reject);
                return;
            }
        }
        // A member that is not found gives default particulars instead of an error, so the number
        // still shows in the header.
        const MemberParticulars m = readMemberParticulars(db::club(), socio_).value_or(MemberParticulars());
        header_->setText(tr("Sócio Nº : ") + QString::number(socio_) + QStringLiteral("    ") + tr("Nome : ") + m.nome
                         + QStringLiteral("    ") + tr("Apelido Familiar : ") + m.apelidoFamiliar);
        rows_ = Penalties(db::club(), session::UtilActual, session::DataTrabalho).rows(socio_);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    grid_->setRowCount(int(rows_.size()));
    for (int i = 0; i < rows_.size(); ++i) {
        const PenaltyRow &r = rows_.at(i);
        const QStringList cells = {r.tipdoc + QLatin1Char(' ') + QString::number(r.docnro), formatData(r.datemi),
                                   formatData(r.datvenc), QString::number(r.nrdias), formatValor(r.valor), formatValor(r.penalidade),
                                   formatValor(r.valorFinal)};
        for (int col = 0; col < cells.size(); ++col) {
            auto *item = new QTableWidgetItem(cells.at(col));
            // Every text column except the amount to charge is read-only.
            if (col != ColDebitar)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (col >= ColDias)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(i, col, item);
        }
        auto *tick = new QTableWidgetItem;
        // Without ItemIsEditable the cell takes a tick but no text.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        tick->setCheckState(r.processa ? Qt::Checked : Qt::Unchecked);
        grid_->setItem(i, ColProcessa, tick);
    }
    ui::fitColumns(grid_);
    grid_->setFocus();
}

bool PenaltiesScreen::confirm()
{
    // Works on a copy, so rows_ keeps the proposed amounts when a later row is refused or the
    // charge fails. Rows without a tick are checked too: a bad amount there also stops the
    // confirmation.
    QList<PenaltyRow> rows = rows_;
    for (int i = 0; i < rows.size(); ++i) {
        const std::optional<Money8> v = ui::moneyOf(grid_->item(i, ColDebitar)->text());
        // A text that gives no amount skips this test and is caught by the next one.
        if (v && !valorInRange(*v)) {
            Messages::fieldError(this, valorRangeMessage());
            grid_->setCurrentCell(i, ColDebitar);
            return false;
        }
        // Zero is accepted; only a missing or negative amount is refused.
        if (!v || *v < Money8()) {
            Messages::fieldError(this, tr("Valor a debitar inválido ... <Enter>"));
            grid_->setCurrentCell(i, ColDebitar);
            return false;
        }
        // The amount is cut down to Money4 at cents only after both checks have passed.
        rows[i].valorFinal = toMoney4(*v, Rounding::cents());
        rows[i].processa = grid_->item(i, ColProcessa)->checkState() == Qt::Checked;
    }
    try {
        // The whole list is passed, unticked rows included; processa tells them apart.
        Penalties(db::club(), session::UtilActual, session::DataTrabalho).confirm(socio_, rows);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return false;
    } catch (const AccountError &e) {
        Messages::error(this, e.message);
        return false;
    }
    return true;
}

void checkPenalties(QWidget *parent, int socio, const QDate &receipt)
{
    Money4 total;
    try {
        // A database error ends the step here, with its message shown and no screen opened.
        total = Penalties(db::club(), session::UtilActual, session::DataTrabalho).propose(socio, receipt);
    } catch (const db::DbError &e) {
        Messages::error(parent, e.message);
        return;
    }
    if (total.isZero())
        return;
    Messages::info(parent, QCoreApplication::translate("rz::members::accounts::PenaltiesScreen",
                                                       "EXISTEM PENALIDADES A APLICAR POR ATRASO NOS PAGAMENTOS !!!"));
    // The result of exec is dropped and nothing is returned, so the caller does not learn whether
    // the user confirmed or cancelled.
    PenaltiesScreen screen(socio, parent);
    screen.exec();
}

} // namespace rz::members::accounts
