/*
 * Shows a sortable list of customers beside the account of the one selected. openDatasets reads
 * the overview once into rows_, and the first customer's account into first_. After that setOrder
 * sorts rows_ in place, fill resets the model over it, and showDetails passes the current customer
 * to the detail_ panel. The model only refers to rows_, so a change to that vector has to be
 * followed by ListModel::changed. The realTime_ box decides whether moving in the list loads the
 * account at once or waits for begin_.
 */
#include "treasury/accounts/screens/reports/all_customers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractTableModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/account_party_fields.h"
#include "treasury/accounts/screens/reports/account_detail.h"

namespace rz::treasury::accounts {

using ui::Messages;

namespace {

// The documents the account beside the list shows: every due date up to two years ahead.
const QDate kFirstDue(1899, 12, 31);
// A function and not a constant, because the working date is read at each call. The 730 days are
// not calendar years: from 1 March 2023 they end on 28 February 2025, as 2024 has a leap day.
QDate lastDue()
{
    return session::DataTrabalho.addDays(730);
}

} // namespace

// The list over the rows read, in the order they are sorted: nothing copied into items, so a list
// of any length shows at once and a new order is one reset.
class AllCustomersScreen::ListModel : public QAbstractTableModel {
public:
    ListModel(const QVector<CustomerOverview> &rows, const QStringList &captions, QObject *parent)
        : QAbstractTableModel(parent), rows_(rows), captions_(captions) {}
    // A valid parent gets 0 rows and 0 columns, which is how a flat table tells Qt that its cells
    // have no children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(captions_.size()); }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return captions_.value(section);
        return QAbstractTableModel::headerData(section, o, role);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        // Columns 0 and 1, the overdue mark and the customer, are text and go left; from column 2
        // on they are figures and go right.
        if (role == Qt::TextAlignmentRole)
            return index.column() >= 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const CustomerOverview &r = rows_.at(index.row());
        // The case numbers follow the order of the captions given in the constructor; a column
        // added or moved there has to be changed here too.
        switch (index.column()) {
        case 0: return r.atraso;
        case 1: return r.sigla;
        case 2: return formatValor(r.valtot);
        case 3: return formatValor(r.valorAtraso);
        case 4: return QString::number(r.atz12);
        case 5: return QString::number(r.atz6);
        case 6: return QString::number(r.atz3);
        }
        return {};
    }
    // The rows have already been replaced or sorted when this runs. The reset makes the view drop
    // its current index and ask for everything again, so the caller has to select a row
    // afterwards.
    void changed()
    {
        beginResetModel();
        endResetModel();
    }

private:
    // A reference to the screen's own vector, not a copy: sorting it there changes what data()
    // returns here.
    const QVector<CustomerOverview> &rows_;
    QStringList captions_;
};

AllCustomersScreen::AllCustomersScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    resize(1150, 700);
    auto *body = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    body->addLayout(left, 2);

    auto *orderBox = new QGroupBox(this);
    auto *ol = new QHBoxLayout(orderBox);
    const QStringList names = {tr("Nome"), tr("Resp.Total"), tr("Val.Atrazo"), tr("12 Meses"), tr("6 Meses"), tr("3 Meses")};
    const char *objects[] = {"RadNome", "RadRespTotal", "RadValAtrazo", "Rad12Meses", "Rad6Meses", "Rad3Meses"};
    // The position i is cast to OverviewOrder, so names and objects must stay in the order of that
    // enum. openDatasets indexes orders_ by the same values.
    for (int i = 0; i < names.size(); ++i) {
        auto *r = new QRadioButton(names[i], orderBox);
        r->setObjectName(QString::fromLatin1(objects[i]));
        connect(r, &QRadioButton::clicked, this, [this, i] { setOrder(OverviewOrder(i)); });
        orders_ << r;
        ol->addWidget(r);
    }
    left->addWidget(orderBox);

    model_ = new ListModel(rows_, {tr("Atrs?"), tr("Cliente"), tr("Valor Total"), tr("Val. Atrz."), tr("12"), tr("06"), tr("03")}, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGridClientes"));
    grid_->setModel(model_);
    ui::setReadOnlyLook(grid_);
    ui::fitColumns(grid_);
    // The selection model exists only after setModel, so the connection has to come later.
    // realTime_ is created further down, but the lambda reads it when a row changes, and the list
    // has no rows until openDatasets.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (realTime_->isChecked())
            showDetails();
    });
    auto *avg = new QLabel(tr("Média") + QStringLiteral(" - ") + tr("Atrs, dias"), this);
    avg->setAlignment(Qt::AlignRight);
    left->addWidget(avg);
    left->addWidget(grid_, 1);

    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(tr("Total Empresa : "), this));
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("Label_Total"));
    overdue_ = new QLabel(this);
    overdue_->setObjectName(QStringLiteral("Label_Atraso"));
    totals->addWidget(total_);
    totals->addWidget(overdue_);
    totals->addStretch();
    left->addLayout(totals);

    auto *buttons = new QHBoxLayout;
    realTime_ = new QCheckBox(tr("Tempo Real ?"), this);
    realTime_->setObjectName(QStringLiteral("RadTempoReal"));
    realTime_->setToolTip(tr("Em tempo real não necessita do Botão Iniciar"));
    history_ = new QCheckBox(tr(" Histórico ? "), this);
    history_->setObjectName(QStringLiteral("ChkHistorico"));
    begin_ = reportButton(this, QStringLiteral("BotBegin"), tr("&Iniciar"), tr("Iniciar Consulta"));
    auto *fim = reportButton(this, QStringLiteral("BotTerminar"), tr("Terminar"));
    buttons->addWidget(realTime_);
    buttons->addWidget(history_);
    buttons->addStretch();
    buttons->addWidget(begin_);
    buttons->addWidget(fim);
    left->addLayout(buttons);
    connect(fim, &QPushButton::clicked, this, &QDialog::accept);
    connect(begin_, &QPushButton::clicked, this, [this] { showDetails(); });
    connect(realTime_, &QCheckBox::clicked, this, [this] { realTimeChanged(); });

    detail_ = new AccountDetail(Side::Customer, this);
    body->addWidget(detail_, 3);
}

void AllCustomersScreen::setLanguage()
{
    setWindowTitle(tr("Consulta de C/ Correntes ( CLIENTES )"));
}

void AllCustomersScreen::readGrants()
{
    const auto g = rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Consulta C/Corrente, todos Clientes"));
    begin_->setVisible(g.aceder);
}

void AllCustomersScreen::openDatasets()
{
    try {
        if (!CurrentAccountParameters::exists(db::club(), ParamSide::Customers, session::AnoTrabalho)) {
            Messages::beep();
            Messages::error(this, tr("Parâmetros Teesouraia Inexistentes ..."));
            // The close is queued with a zero timer, so it takes place in the event loop after
            // this method has returned.
            QTimer::singleShot(0, this, &QDialog::reject);
            return;
        }
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    // The figures are read once, when the screen opens; the order buttons only sort them. The
    // read runs under a gauge with "Parar": a stop shows no list and the screen closes.
    db::ErrorText error;
    // The inner block ends the Batch before any message is shown or the list is filled, so the
    // outcome is carried out of it in error and stopped.
    bool stopped = false;
    {
        ui::Batch batch(this, objectName());
        if (!batch.started()) {
            QTimer::singleShot(0, this, &QDialog::reject);
            return;
        }
        batch.allowStop();
        try {
            rows_ = customerOverview(db::club(), OverviewOrder::ValAtraso, session::DataTrabalho,
                                     batch.gauge(tr("A ler as contas dos clientes ...")), batch.stopQuestion());
            // Runs under the same Batch, so a stop during this second read also arrives at the
            // Stopped handler below and discards the list as well.
            readFirstAccount(batch.stopQuestion());
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Stopped &) {
            stopped = true;
        }
    }
    // Both outcomes drop what was read. After a database error the screen stays open with an empty
    // list and zero rows to total; after a stop it closes.
    if (!error.isEmpty() || stopped) {
        rows_.clear();
        first_.reset();
        if (!error.isEmpty())
            Messages::error(this, error);
    }
    if (stopped) {
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    orders_[int(OverviewOrder::ValAtraso)]->setChecked(true);
    // realTime_ is still unticked here, so this call fills the list without loading an account.
    // The single load comes from realTimeChanged below; setChecked does not emit clicked, so it
    // has to be called by hand.
    setOrder(OverviewOrder::ValAtraso);
    const OverviewTotals t = overviewTotals(rows_);
    total_->setText(formatValor(t.valtot));
    overdue_->setText(formatValor(t.valorAtraso));
    realTime_->setChecked(true);
    realTimeChanged();
    grid_->setFocus();
}

void AllCustomersScreen::setOrder(OverviewOrder order)
{
    order_ = order;
    fill();
    if (realTime_->isChecked())
        showDetails();
    else
        begin_->setEnabled(true);
}

void AllCustomersScreen::fill()
{
    sortOverview(rows_, order_);
    // Keeps setCurrentIndex from emitting currentRowChanged, which would load the account here and
    // again in setOrder. Only the selection model is silenced; the reset still reaches the view.
    const QSignalBlocker block(grid_->selectionModel());
    model_->changed();
    ui::fitColumns(grid_);
    if (!rows_.isEmpty())
        grid_->setCurrentIndex(model_->index(0, 0));
}

void AllCustomersScreen::readFirstAccount(const StopAsked &stop)
{
    // The list's first customer in the order it opens in, as the details will show him. A failure
    // here is left for that read, which says it.
    first_.reset();
    // Sorted here because the first row decides whose account is read, before setOrder has run for
    // the first time.
    sortOverview(rows_, OverviewOrder::ValAtraso);
    if (rows_.isEmpty())
        return;
    const int cliente = rows_.first().cliente;
    const bool history = history_->isChecked();
    try {
        // The history flag is stored with the account, since showDetails may use it only for the
        // same customer and the same flag. Stopped is not caught here and goes on to openDatasets.
        first_ = FirstAccount{cliente, history,
                              readPartyAccount(db::club(), Side::Customer, cliente, history, session::DataTrabalho, kFirstDue, lastDue(), stop)};
    } catch (const db::DbError &) {
    }
}

// Returns 0 when no row is current, which showDetails takes as no customer.
int AllCustomersScreen::currentCustomer() const
{
    const int row = grid_->currentIndex().row();
    return row >= 0 && row < rows_.size() ? rows_[row].cliente : 0;
}

// Ticking the box loads the current account and disables begin_, as moves in the list now do its
// work; unticking enables it again. showDetails comes first because it may itself enable begin_
// for an empty account.
void AllCustomersScreen::realTimeChanged()
{
    if (realTime_->isChecked()) {
        showDetails();
        begin_->setEnabled(false);
    } else {
        begin_->setEnabled(true);
    }
}

void AllCustomersScreen::showDetails()
{
    const int cliente = currentCustomer();
    if (cliente == 0) {
        detail_->clear();
        // The message is for a list without rows while real time is on; with real time off the
        // panel is just cleared.
        if (rows_.isEmpty() && realTime_->isChecked()) {
            Messages::beep();
            Messages::info(this, tr("Cliente Inexistente ..."));
        }
        return;
    }
    const bool history = history_->isChecked();
    AccountView v;
    // Uses the account read during opening if customer and history flag both match; otherwise the
    // panel reads it itself.
    if (first_ && first_->cliente == cliente && first_->history == history)
        v = detail_->show(cliente, first_->account);
    else
        v = detail_->show(cliente, history, kFirstDue, lastDue());
    // Used once at most: coming back to the first customer later reads the account afresh.
    first_.reset();
    // An empty result counts as a customer without an account only if the view is complete; one
    // that is not complete brings no such message.
    if (v.complete() && v.lines.isEmpty()) {
        Messages::info(this, tr("Cliente s/ C/Corrente ..."));
        detail_->clear();
        history_->setChecked(false);
        begin_->setEnabled(true);
        return;
    }
    if (!realTime_->isChecked())
        begin_->setEnabled(false);
}

} // namespace rz::treasury::accounts
