// Reconciliation: the movements of one bank account ticked off against the bank's own
// statement, each with its value date, moving the bank's reconciled balance.
#include "reconciliation.h"

#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "screens.h"
#include "shell/rules/rights.h"
#include "shell/rules/form_codes.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rz::treasury {

using ui::Messages;

// Gives the value date for a movement about to be reconciled, or nothing when the user cancels.
// The dialog can only be accepted with a date that is present and in range.
std::optional<QDate> askValueDate(QWidget *parent)
{
    // A set hook replaces the dialog entirely, so its answer does not pass through the date tests
    // below.
    if (valueDateAnswer)
        return valueDateAnswer();
    // The dialog lives on the stack and owns its children, so the date field must be read before
    // this function returns.
    QDialog d(parent, Qt::FramelessWindowHint | Qt::Dialog);
    d.setObjectName(QLatin1String(forms::valueDate));
    d.setWindowTitle(QStringLiteral("Digite a Data Valor"));
    auto *lay = new QVBoxLayout(&d);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Data Valor : "), &d));
    auto *date = ui::makeDateField(&d, QStringLiteral("Edit_DataValor"), session::DataTrabalho);
    row->addWidget(date);
    lay->addLayout(row);
    lay->addWidget(new QLabel(QStringLiteral("Tecla <INSERT> para confirmar ..."), &d));
    auto *box = new QDialogButtonBox(&d);
    auto *ok = box->addButton(QStringLiteral("Confirmar"), QDialogButtonBox::AcceptRole);
    auto *cancel = box->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    ok->setShortcut(QKeySequence(Qt::Key_Insert));
    cancel->setShortcut(QKeySequence(Qt::Key_F7));
    lay->addWidget(box);
    // The date's pop-up menu: "Confirmar" (Insert) and "Cancelar" (F7), as the buttons.
    ui::addPopupMenu(date, {ui::buttonEntry(ok, QStringLiteral("Confirmar"), QKeySequence(Qt::Key_Insert)),
                            ui::buttonEntry(cancel, QStringLiteral("Cancelar"), QKeySequence(Qt::Key_F7))});
    // The confirm button goes through this test instead of straight to accept(), so a missing or
    // out-of-range date leaves the dialog open for correction.
    QObject::connect(box, &QDialogButtonBox::accepted, &d, [&] {
        if (!ui::datesGiven(&d, {date}))
            return;
        if (!dateInRange(date->date())) {
            ui::Messages::fieldError(&d, dateRangeMessage());
            return;
        }
        d.accept();
    });
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return date->date();
}

// Builds the screen and wires each change of account, filter or order to openList, which does all
// the reading of movements. Nothing is queried here; the list stays closed until one of those
// events or a date check asks for it.
ReconciliationScreen::ReconciliationScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(QStringLiteral("Reconciliação de Movimentos"));
    auto *lay = new QVBoxLayout(this);
    panel_ = new BankPanel(this, true);
    lay->addWidget(panel_->widget());
    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Da Data : "), this));
    data1_ = ui::makeDateField(this, QStringLiteral("Edit_DataValor1"), session::DataTrabalho);
    filters->addWidget(data1_);
    filters->addWidget(new QLabel(QStringLiteral("à Data : "), this));
    data2_ = ui::makeDateField(this, QStringLiteral("Edit_DataValor2"), session::DataTrabalho);
    filters->addWidget(data2_);
    auto *box = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto *bl = new QHBoxLayout(box);
    auto *group = new QButtonGroup(this);
    const QStringList names{QStringLiteral("Ambos"), QStringLiteral("Só os não Reconciliados"), QStringLiteral("Só Reconciliados")};
    // The enum values serve as button ids, so the idClicked handler can cast the id straight back.
    // Names and ids are paired by position and must be kept in the same order.
    const int ids[] = {int(ReconFilter::Both), int(ReconFilter::Unreconciled), int(ReconFilter::Reconciled)};
    for (int i = 0; i < 3; ++i) {
        auto *rb = new QRadioButton(names[i], box);
        rb->setObjectName(QStringLiteral("RadSim%1").arg(i));
        group->addButton(rb, ids[i]);
        bl->addWidget(rb);
        // setChecked does not emit idClicked, so this only marks the button; filter_ has to start
        // with the same choice on its own.
        if (ids[i] == int(ReconFilter::Unreconciled))
            rb->setChecked(true);
    }
    // Changing the filter keeps order_, so a list sorted by an earlier search stays in that order.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        filter_ = ReconFilter(id);
        openList();
    });
    filters->addWidget(box);
    filters->addStretch();
    lay->addLayout(filters);
    movs_ = new Dataset(db::Club, this);
    // DOCNRO identifies a movement throughout this screen: it finds the row again after a reread,
    // a search or a change.
    movs_->setRowKey({QStringLiteral("DOCNRO")});
    grid_ = makeGrid(this, movs_,
                     {{QStringLiteral("DATAUX"), QStringLiteral("Data Doc.")}, {QStringLiteral("TIPOENT"), QStringLiteral("T")},
                      {QStringLiteral("ENTNOME"), QStringLiteral("Nome da Entidade")}, {QStringLiteral("TIPOMOVSIGLA"), QStringLiteral("Tipo Mov.")},
                      {QStringLiteral("DOCAUX"), QStringLiteral("Docum. Aux.")}, {QStringLiteral("VALDEB"), QStringLiteral("Pagamento"), 2},
                      {QStringLiteral("VALCRE"), QStringLiteral("Recebimento"), 2}, {QStringLiteral("RECONCILIADO"), QStringLiteral("R")},
                      {QStringLiteral("DATAVALOR"), QStringLiteral("Data Valor")}},
                     QStringLiteral("DBGrid1"));
    grid_->setMinimumSize(820, 240);
    // "Procurar por : " the five orders, F1 to F5 on the list.
    const QStringList orders{QStringLiteral("Data Documento"), QStringLiteral("Entidade"), QStringLiteral("Tipo de Movimento"),
                             QStringLiteral("Valor Pagamento"), QStringLiteral("Valor Recebimento")};
    QList<ui::PopupEntry> searches;
    // The index gives both the key and the order: i = 2 is F3 and calls search(2), the movement
    // type. It is captured by value because the loop variable is gone when the key is pressed.
    for (int i = 0; i < orders.size(); ++i)
        searches.append({QStringLiteral("Procurar por : ") + orders[i], [this, i] { search(i); }, QKeySequence(Qt::Key_F1 + i)});
    ui::addPopupMenu(grid_, searches);
    lay->addWidget(grid_, 1);
    auto *bottom = new QHBoxLayout;
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Label_NrMovimentos"));
    bottom->addWidget(count_);
    bottom->addWidget(docNumberLabel(this, movs_));
    bottom->addStretch();
    print_ = addPrintAndFinish(this, bottom);
    lay->addLayout(bottom);
    connect(print_, &QPushButton::clicked, this, &ReconciliationScreen::printList);
    actOnKeys(grid_, QStringLiteral("Reconciliar / Anular Reconciliação"), [this] { toggleCurrent(); });
    connect(panel_, &BankPanel::accountChanged, this, [this] { openList(); });
    connect(panel_, &BankPanel::chosen, this, [this] { openList(); });
    // Without an account the rows and the count would belong to the previous one, so both are
    // removed.
    connect(panel_, &BankPanel::cleared, this, [this] {
        movs_->close();
        count_->clear();
    });
}

void ReconciliationScreen::readGrants()
{
    // Printing is the one right read here; without it the button is hidden, not disabled.
    print_->setVisible(rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Reconciliacao de Movimentos")).imprimir);
}

void ReconciliationScreen::openDatasets()
{
    panel_->edit()->setFocus();
}

void ReconciliationScreen::enableEvents()
{
    ui::Screen::enableEvents();
    panel_->addBankCheck();
    // Leaving the first date rereads the list without comparing the two dates; that comparison is
    // made in the check of the second date.
    addFieldCheck(data1_, [this]() -> QString {
        if (!data1_->date().isValid())
            return ui::DateField::invalidMessage();
        // Order 0 is the document date, so a new date drops the order left by an earlier F-key
        // search.
        order_ = 0;
        openList();
        return {};
    });
    addFieldCheck(data2_, [this]() -> QString {
        if (!data2_->date().isValid())
            return ui::DateField::invalidMessage();
        // The list is reread only when the panel accepts the two dates as a period.
        if (panel_->periodHolds(data1_, data2_)) {
            order_ = 0;
            openList();
        }
        return {};
    });
}

// The single place where the list is read, from the panel's account, the two dates, filter_ and
// order_; callers set those first. A positive docnro asks for that movement to be current again,
// otherwise the first row is taken.
void ReconciliationScreen::openList(int docnro)
{
    if (!data1_->date().isValid() || !data2_->date().isValid())
        return;   // the list stays as it was until both ends hold dates
    // Closing comes before the bank test so that no bank means a closed list. Callers rely on this
    // and check isOpen() before touching rows.
    movs_->close();
    if (!panel_->bank())
        return;
    // The statement changes with filter and order, so it is set anew each time, before its
    // parameters.
    movs_->setSql(Reconciliation::listSql(filter_, order_));
    movs_->setParam(QStringLiteral("WBANCO"), panel_->bank());
    movs_->setParam(QStringLiteral("WCLASS"), panel_->classif());
    movs_->setParam(QStringLiteral("WDATA1"), data1_->date());
    movs_->setParam(QStringLiteral("WDATA2"), data2_->date());
    try {
        movs_->open();
        // Every row is fetched so that rowCount() below is the full number of movements and locate
        // can reach any of them.
        movs_->fetchAll();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    count_->setText(QStringLiteral("Nº de Movimentos : %1").arg(movs_->rowCount()));
    if (docnro > 0)
        movs_->locate({QStringLiteral("DOCNRO")}, {docnro});
    else if (movs_->rowCount() > 0)
        movs_->setCurrent(0);
}

// The order is an index from 0 to 4 into both the menu captions and the column list below, so the
// two lists must stay parallel.
void ReconciliationScreen::search(int order)
{
    // The list in the new order, then "Localizar" over it with the order's column first.
    if (!ui::datesGiven(this, {data1_, data2_}))
        return;
    order_ = order;
    openList();
    // openList leaves the dataset closed when there is no bank or the query failed, and then there
    // is nothing to search.
    if (!movs_->isOpen())
        return;
    static const QList<QPair<QString, QString>> all{
        {QStringLiteral("DATAUX"), QStringLiteral("Data Aux.")},          {QStringLiteral("ENTNOME"), QStringLiteral("Nome da Entidade")},
        {QStringLiteral("TIPOMOVSIGLA"), QStringLiteral("Tipo Movimento")}, {QStringLiteral("VALDEB"), QStringLiteral("Valor Deb.")},
        {QStringLiteral("VALCRE"), QStringLiteral("Valor Cre.")}};
    // The chosen column comes first, then the entity number, then the other four in their usual
    // sequence. For order 1 that is ENTNOME, ENTIDADE, DATAUX, TIPOMOVSIGLA, VALDEB, VALCRE.
    QList<QPair<QString, QString>> cols{all.at(order)};
    cols << qMakePair(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade Nº"));
    for (int i = 0; i < all.size(); ++i)
        if (i != order)
            cols << all.at(i);
    // There are six columns at this point, so this inserts at index 4. For order 1 DEBCRE lands
    // just before VALDEB; for order 3 it lands before TIPOMOVSIGLA, since VALDEB has moved to the
    // front.
    cols.insert(cols.size() - 2, qMakePair(QStringLiteral("DEBCRE"), QStringLiteral("Pag/Rec")));
    // Uses the same statement and parameters as openList, so a movement picked here can be found
    // in the grid by its DOCNRO. Keep the two sets of parameters in step.
    const auto r = lookup(this, Reconciliation::listSql(filter_, order_), cols,
                          {{QStringLiteral("WBANCO"), panel_->bank()}, {QStringLiteral("WCLASS"), panel_->classif()},
                           {QStringLiteral("WDATA1"), data1_->date()}, {QStringLiteral("WDATA2"), data2_->date()}});
    if (r)
        movs_->locate({QStringLiteral("DOCNRO")}, {r->value(QStringLiteral("DOCNRO"))});
}

// Reconciles the current movement or undoes it, depending on its present mark, then rereads
// everything that the change affects.
void ReconciliationScreen::toggleCurrent()
{
    if (!movs_->isOpen() || movs_->current() < 0)
        return;
    const int n = movs_->value(QStringLiteral("DOCNRO")).toInt();
    // A null or non-numeric DOCNRO converts to 0 and stops here too.
    if (n < 1)
        return;
    QString m;
    try {
        // Only "X" counts as reconciled; a blank or null mark leads to reconciling, which needs a
        // value date, while undoing needs none.
        if (movs_->value(QStringLiteral("RECONCILIADO")).toString().trimmed() != QLatin1String("X")) {
            const auto d = askValueDate(this);
            // Cancelling leaves before anything is written or reread, so the list keeps its place.
            if (!d)
                return;
            m = Reconciliation::reconcile(db::club(), n, *d);
        } else {
            m = Reconciliation::undo(db::club(), n);
        }
    } catch (const db::DbError &e) {
        // A database error ends the action here, whereas a refusal returned as text is shown and
        // the screen is still reread below.
        Messages::error(this, e.message);
        return;
    }
    if (!m.isEmpty())
        Messages::fieldError(this, m);
    // The bank's reconciled balance moves with the tick, so the panel is read again along with the
    // list.
    panel_->read(panel_->bank());
    order_ = 0;
    // Passing n asks for the same movement to be current again, instead of jumping to the first
    // row.
    openList(n);
}

// Prints the same movements as the grid, for the chosen bank, period and filter; without a bank or
// both dates it does nothing.
void ReconciliationScreen::printList()
{
    if (!panel_->bank() || !ui::datesGiven(this, {data1_, data2_}))
        return;
    // The report takes its rows from the grid's own dataset, so the list is first reread in
    // document date order. The grid is left in that order as well.
    order_ = 0;
    openList();
    using namespace report;
    Report r(QStringLiteral("Reconciliação de Movimentos"));
    r.setSource(*movs_);
    // The last text covers the remaining choice, ReconFilter::Both.
    const QString filter = filter_ == ReconFilter::Reconciled ? QStringLiteral("Só Reconciliados")
                           : filter_ == ReconFilter::Unreconciled ? QStringLiteral("Só os não Reconciliados")
                                                                  : QStringLiteral("Todos os Movimentos");
    panel_->printHeader(r, data1_->date(), data2_->date()).label({100, 15, 90, 5}, filter).bold();
    // Headings and detail fields are tied only by their horizontal positions, for example 64 for
    // the entity and 108 for the payment in both bands. Moving or widening a column means changing
    // both.
    Band &ch = r.columnHeader(6);
    ch.label({0, 0, 22, 5}, QStringLiteral("T.Movimto")).bold();
    ch.label({22, 0, 20, 5}, QStringLiteral("Data Movim.")).bold();
    ch.label({43, 0, 20, 5}, QStringLiteral("Número")).bold();
    ch.label({64, 0, 45, 5}, QStringLiteral("Entidade")).bold();
    ch.label({108, 0, 20, 5}, QStringLiteral("Pagamento")).bold().right();
    ch.label({129, 0, 20, 5}, QStringLiteral("Recebimento")).bold().right();
    ch.label({150, 0, 18, 5}, QStringLiteral("Saldo")).bold().right();
    ch.label({169, 0, 4, 5}, QStringLiteral("X")).bold();
    ch.label({174, 0, 18, 5}, QStringLiteral("Data Valor")).bold();
    Band &d = r.detail(5);
    d.field({0, 0, 22, 5}, QStringLiteral("TIPOMOVSIGLA")).size(8);
    d.date({22, 0, 20, 5}, QStringLiteral("DATDOC")).size(8);
    d.field({43, 0, 20, 5}, QStringLiteral("DOCAUX")).size(8);
    // The party is computed for each row by printedParty instead of being read from one column.
    d.expr({64, 0, 44, 5}, printedParty).size(8);
    d.money({108, 0, 20, 5}, QStringLiteral("VALDEB")).size(8);
    d.money({129, 0, 20, 5}, QStringLiteral("VALCRE")).size(8);
    d.money({150, 0, 18, 5}, QStringLiteral("SALDO")).size(8);
    d.field({169, 0, 4, 5}, QStringLiteral("RECONCILIADO")).size(8);
    d.date({174, 0, 18, 5}, QStringLiteral("DATAVALOR")).size(8);
    addStandardFooter(r);
    showReport(r, this);
}

// Lets callers open the screen as a plain QWidget; a given parent owns it.
QWidget *createReconciliationScreen(QWidget *parent)
{
    return new ReconciliationScreen(parent);
}

} // namespace rz::treasury
