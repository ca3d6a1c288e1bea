/*
 * Shows users, chapters and the grants of the chosen pair in three linked grids, and writes ticked
 * flags back without a save button. A row chosen in a list moves its dataset, whose currentChanged
 * signal runs userSwitch() or chapterSwitch(); both write pending ticks first and only then load
 * other grants. shownUser_ and shownChapter_ record whose grants the right-hand grid holds, so a
 * list can return there when the write fails. watching_ is switched off while the code itself
 * moves the rows, to keep those moves from starting another switch.
 */
#include "grants_screen.h"

#include "platform/core/dataset.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/catalogue.h"
#include "shell/screens/update_error_form.h"
#include "tools/users/rules/grants.h"
#include "tools/users/rules/users.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::users {

using rz::ui::Messages;

namespace {
const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");
} // namespace

// ---- GrantsModel -----------------------------------------------------------------------------

bool GrantsModel::isFlagColumn(int column) const
{
    // Every column except the program's name is treated as an S/N flag, so a plain text column
    // added to the grid would turn into a checkbox too.
    return column >= 0 && column < columns().size() && columns().at(column).field != QLatin1String("PROGRAMA");
}

QVariant GrantsModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && isFlagColumn(index.column())) {
        if (role == Qt::CheckStateRole) {
            const QString v = dataset()->value(index.row(), columns().at(index.column()).field).toString().trimmed();
            // Anything but "S", an empty value included, shows as unticked.
            return v == S ? Qt::Checked : Qt::Unchecked;
        }
        // The empty value leaves just the checkbox in the cell, without the letter beside it.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QVariant();
    }
    return DatasetModel::data(index, role);
}

bool GrantsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.isValid() && isFlagColumn(index.column()) && role == Qt::CheckStateRole) {
        const bool on = value.toInt() == Qt::Checked;
        // Changes only the dataset's row; the database sees it when writeBack() applies the
        // pending updates.
        dataset()->setValue(index.row(), columns().at(index.column()).field, on ? S : N);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    return DatasetModel::setData(index, value, role);
}

Qt::ItemFlags GrantsModel::flags(const QModelIndex &index) const
{
    // No cell gets ItemIsEditable, so no text editor opens and the checkboxes are the way to
    // change a flag.
    if (index.isValid() && isFlagColumn(index.column()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---- GrantsScreen ----------------------------------------------------------------------------

GrantsScreen::GrantsScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    util_ = usersByNameDataset();
    cap_ = chaptersDataset(CodAplicacao);
    // Has no user or chapter yet; chapterSwitch() sets them before it opens this dataset.
    workDet_ = grantsDataset();
    workDet_->setUpdateErrorHandler(rz::shell::updateErrorHandler(this));

    // Users and chapters are read-only lists; the grants grid edits its flags in place.
    gridUtil_ = new QTableView(this);
    gridUtil_->setObjectName(QStringLiteral("DBGrid1"));
    rz::ui::setReadOnlyLook(gridUtil_);
    utilModel_ = new rz::ui::DatasetModel(util_.get(), this);
    gridUtil_->setModel(utilModel_);
    gridCap_ = new QTableView(this);
    gridCap_->setObjectName(QStringLiteral("DBGrid4"));
    rz::ui::setReadOnlyLook(gridCap_);
    capModel_ = new rz::ui::DatasetModel(cap_.get(), this);
    gridCap_->setModel(capModel_);
    gridDet_ = new QTableView(this);
    gridDet_->setObjectName(QStringLiteral("DBGridWorkDet"));
    gridDet_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDet_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridDet_->verticalHeader()->hide();
    detModel_ = new GrantsModel(workDet_.get(), this);
    gridDet_->setModel(detModel_);
    // The title row of a grid turns light yellow while the grid has the focus.
    for (QTableView *g : {gridUtil_, gridCap_, gridDet_})
        g->installEventFilter(this);
    rz::ui::fitColumns(gridUtil_);
    rz::ui::fitColumns(gridCap_);

    terminar_ = new QPushButton(this);
    terminar_->setObjectName(QStringLiteral("BitTerminar"));
    terminar_->setAutoDefault(false);
    skipChecksOnFocus(terminar_);
    connect(terminar_, &QPushButton::clicked, this, &QDialog::accept);

    auto *grids = new QHBoxLayout;
    grids->addWidget(gridUtil_, 2);
    grids->addWidget(gridCap_, 3);
    grids->addWidget(gridDet_, 7);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(terminar_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grids, 1);
    main->addLayout(buttons);
    resize(1100, 520);
}

GrantsScreen::~GrantsScreen()
{
    // The datasets are members and go before the child widgets, which the base class deletes
    // later. Signals or focus events raised in between would reach handlers that use destroyed
    // members, so the flags, filters and connections are taken down first.
    watching_ = false;
    setFieldChecksEnabled(false);
    for (QTableView *g : {gridUtil_, gridCap_, gridDet_})
        g->removeEventFilter(this);
    for (auto *d : {util_.get(), cap_.get()})
        d->disconnect(this);
    gridUtil_->selectionModel()->disconnect(this);
    gridCap_->selectionModel()->disconnect(this);
}

void GrantsScreen::setLanguage()
{
    setWindowTitle(tr("Privilégios por Utilizador"));
    utilModel_->setColumns({{QStringLiteral("NRO"), tr("Utilizador")}});
    capModel_->setColumns({{QStringLiteral("CAPITULO"), tr("Capítulos")}});
    detModel_->setColumns({{QStringLiteral("PROGRAMA"), tr("Programa")},
                           {QStringLiteral("ACEDER"), tr("Aceder"), Qt::AlignCenter},
                           {QStringLiteral("INSERIR"), tr("Inserir"), Qt::AlignCenter},
                           {QStringLiteral("ELIMINAR"), tr("Eliminar"), Qt::AlignCenter},
                           {QStringLiteral("IMPRIMIR"), tr("Imprimir"), Qt::AlignCenter}});
    rz::ui::fitColumns(gridDet_, {.stretchColumn = 0});
    terminar_->setText(tr("Terminar"));
}

void GrantsScreen::openDatasets()
{
    try {
        // The catalogue of the main program, so that every program can be granted even before
        // the main program has run on this installation (missing rows only).
        rights::seedCatalogue(CodAplicacao);
        cap_->open();
        util_->open();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

void GrantsScreen::enableEvents()
{
    Screen::enableEvents();
    // The two grid connections ignore watching_: a row set by code still moves the dataset, while
    // the switch that would follow is held back.
    connect(gridUtil_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { if (i.isValid()) chooseUser(i.row()); });
    connect(gridCap_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { if (i.isValid()) chooseChapter(i.row()); });
    connect(util_.get(), &Dataset::currentChanged, this, [this] { if (watching_) userSwitch(); });
    connect(cap_.get(), &Dataset::currentChanged, this, [this] { if (watching_) chapterSwitch(); });
    watching_ = true;
    // The users were opened before the connections existed, so the first user's grants are loaded
    // by a direct call.
    if (util_->isOpen() && util_->rowCount() > 0)
        userSwitch();
    gridUtil_->setFocus();
}

void GrantsScreen::chooseUser(int row)
{
    // userSwitch() also sets the grid's row, which comes back here; finding the row unchanged ends
    // the circle.
    if (row != util_->current())
        util_->setCurrent(row);
}

void GrantsScreen::chooseChapter(int row)
{
    if (row != cap_->current())
        cap_->setCurrent(row);
}

void GrantsScreen::userSwitch()
{
    const int r = util_->current();
    if (r < 0)
        return;
    const QString nro = util_->value(r, QStringLiteral("NRO")).toString();
    // Comes before anything is closed or seeded, since the pending ticks still belong to
    // shownUser_.
    if (!writeBack()) {
        // The grants shown could not be written: the list goes back to their user, so that what
        // is ticked next is never taken for the grants of the user just clicked.
        watching_ = false;
        if (util_->locate({QStringLiteral("NRO")}, {shownUser_}))
            gridUtil_->setCurrentIndex(utilModel_->index(util_->current(), 0));
        watching_ = true;
        return;
    }
    // Reopening the chapters and selecting the first one could each run chapterSwitch(); with
    // watching_ off it runs once, at the end.
    watching_ = false;
    try {
        cap_->close();
        cap_->open();
        // Closed before the new user's rows are seeded, so chapterSwitch() below finds nothing
        // pending and opens a fresh selection.
        workDet_->close();
        seedGrantsForUser(CodAplicacao, nro);
    } catch (const db::DbError &e) {
        Messages::error(this, tr("Erro ao criar os privilégios do utilizador: %1").arg(e.message));
    }
    if (gridUtil_->currentIndex().row() != r)
        gridUtil_->setCurrentIndex(utilModel_->index(r, 0));
    // Setting the grid's row also moves cap_ to it through chooseChapter(), so chapterSwitch()
    // below reads the first chapter.
    if (cap_->rowCount() > 0)
        gridCap_->setCurrentIndex(capModel_->index(0, 0));
    watching_ = true;
    chapterSwitch();
}

void GrantsScreen::chapterSwitch()
{
    const int u = util_->current();
    const int c = cap_->current();
    if (!writeBack()) {
        // As for the user: the chapters list goes back to the chapter whose grants are shown.
        watching_ = false;
        if (cap_->locate({QStringLiteral("CAPITULO")}, {shownChapter_}))
            gridCap_->setCurrentIndex(capModel_->index(cap_->current(), 0));
        watching_ = true;
        return;
    }
    workDet_->close();
    if (u < 0 || c < 0)
        return;
    shownChapter_ = cap_->value(c, QStringLiteral("CAPITULO")).toString();
    shownUser_ = util_->value(u, QStringLiteral("NRO")).toString();
    selectGrants(*workDet_, CodAplicacao, shownChapter_, shownUser_);
    try {
        workDet_->open();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

bool GrantsScreen::writeBack()
{
    // Nothing open or nothing pending counts as success, so callers need not test for it. On false
    // the caller must keep workDet_ open, or the unsaved ticks are lost.
    if (!workDet_->isOpen() || !workDet_->updatesPending())
        return true;
    try {
        workDet_->applyUpdates();
        return true;
    } catch (const db::DbError &e) {
        Messages::error(this, tr("Erro ao gravar os privilégios: %1").arg(e.message));
        return false;
    }
}

bool GrantsScreen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && qobject_cast<QTableView *>(o)) {
        // Enter moves from a list to the next control (users, chapters, grants, "Terminar").
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (auto *g = qobject_cast<QTableView *>(o); g && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        g->horizontalHeader()->setStyleSheet(e->type() == QEvent::FocusIn
                                                 ? QStringLiteral("QHeaderView::section { background: #FFFFC0; }")
                                                 : QString());
    // Leaving the grants grid saves them at once. A switch to another window or a popup does not
    // count as leaving, and this also covers the message writeBack() itself opens, which could
    // otherwise start a second write. The result is not used here: ticks still pending are tried
    // again by the next switch or by canClose().
    if (o == gridDet_ && e->type() == QEvent::FocusOut && fieldChecksEnabled()) {
        const auto r = static_cast<QFocusEvent *>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            writeBack();
    }
    return Screen::eventFilter(o, e);
}

bool GrantsScreen::canClose()
{
    if (writeBack())
        return true;
    // Enter answers No here, so unsaved grants are not dropped by a stray key press.
    if (Messages::ask(this, tr("As alterações não foram gravadas. Abandonar as alterações ?"), Messages::Enter::No)) {
        workDet_->cancelUpdates();
        return true;
    }
    return false;
}

void GrantsScreen::closeDatasets()
{
    // Closing a dataset can move its current row, and no switch may reopen the grants now. Pending
    // ticks are not written here; writing or dropping them is the part of canClose().
    watching_ = false;
    workDet_->close();
    cap_->close();
    util_->close();
}

} // namespace rz::users
