/*
 * Runs a job over a list of candidates that the user ticks. openDatasets() calls start(), which
 * checks the job's parameters, cautions and anomalies, has the job build its work table and shows
 * it. Ticks stay pending in the work dataset until the grid loses the focus or the user confirms;
 * confirm() then lets the job process the ticked rows. The job supplies statements, keys and
 * rules, the Spec the captions and columns, and the two buttons work only after showWork() has
 * enabled them.
 */
#include "yearend_job_screen.h"

#include <QEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "members/accounts/rules/documents/kinds.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/screens/spreadsheet_export.h"

namespace rz::members {

namespace {

// Columns fitted to their captions and values; the name column takes the width the others leave.
void sizeColumns(QTableView *g, const QList<ui::DatasetModel::Column> &cols)
{
    ui::GridFit fit;
    // The loop ends at the first match, so a single column stretches: with SOCIONRO, NOME, NRDIAS
    // it is column 1.
    for (int i = 0; i < cols.size() && fit.stretchColumn < 0; ++i)
        if (cols[i].field.startsWith(QLatin1String("NOME")))
            fit.stretchColumn = i;
    ui::fitColumns(g, fit);
}

// The work grid's model: the last column is the "Processa ?" tick ("S" ticked, "N" not).
class TickModel : public ui::DatasetModel {
public:
    using ui::DatasetModel::DatasetModel;
    // Holds only while PROCESSA is the last column set. With four columns of the job's own plus
    // the tick, the result is 4.
    int tick() const { return int(columns().size()) - 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.column() == tick()) {
            // Anything other than "S", an empty value included, shows as not ticked.
            const bool on = dataset()->value(index.row(), QStringLiteral("PROCESSA")).toString() == QLatin1String("S");
            if (role == Qt::CheckStateRole)
                return on ? Qt::Checked : Qt::Unchecked;
            // The cell gives no text, so the letter "S" or "N" does not appear beside the check
            // box.
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return QVariant();
            if (role == Qt::TextAlignmentRole)
                return int(Qt::AlignCenter);
        }
        return ui::DatasetModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex &) const override
    {
        // The cells are not user-checkable, so the view does not change a tick by itself. Clicks
        // and the space bar go through toggle(), which keeps a single place where PROCESSA
        // changes.
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
};

} // namespace

// Creates the widgets and prepares the datasets without opening them; start() reads the data. The
// job parameter has been moved from by the time the body runs, so the body must use job_.
YearEndJobScreen::YearEndJobScreen(QWidget *parent, const QString &formName, std::unique_ptr<YearEndJob> job, const Spec &spec)
    : ui::Screen(parent), job_(std::move(job)), spec_(spec)
{
    setObjectName(formName);
    setWindowTitle(spec.caption);
    setFixedSize(spec.size);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    // The job calls this while it works, with the event loop waiting, so repaint() draws the text
    // at once where update() would wait. progress_ is created further down, so the job must not
    // report before the constructor ends.
    job_->progress = [this](const QString &text) {
        progress_->setText(text);
        progress_->repaint();
    };

    work_ = new Dataset(db::Club, this);
    work_->setSql(job_->workSql());
    work_->setParam(QStringLiteral(":WUTIL"), job_->context().user);
    // The table and key by which the ticks are written back. UTIL leads the key, so rows of
    // different users with the same job key stay apart.
    work_->setUpdateTable(job_->workTable(), QStringList{QStringLiteral("UTIL")} + job_->workKey());

    auto *v = new QVBoxLayout(this);
    obs_ = new QLabel(this);
    obs_->setObjectName(QStringLiteral("Label_Obs"));
    QFont bold = obs_->font();
    bold.setBold(true);
    obs_->setFont(bold);
    v->addWidget(obs_);
    date_ = new QLabel(this);
    date_->setObjectName(QStringLiteral("Label_Data"));
    date_->setVisible(spec.showDate);
    v->addWidget(date_);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DbGridWork"));
    auto *model = new TickModel(work_, grid_);
    QList<ui::DatasetModel::Column> cols = spec.columns;
    cols.append({QStringLiteral("PROCESSA"), tr("Processa ?"), Qt::AlignCenter});
    model->setColumns(cols);
    // Read after setColumns(), because the position depends on the number of columns.
    tickColumn_ = model->tick();
    grid_->setModel(model);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->verticalHeader()->hide();
    sizeColumns(grid_, cols);
    grid_->installEventFilter(this);
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == tickColumn_)
            toggle(i.row());
    });
    v->addWidget(grid_, 3);

    // A job without an anomaly statement gets no anomaly grid, dataset or Excel button. It must
    // then report no anomalies, since start() uses all three when it does.
    if (!job_->anomalySql().isEmpty()) {
        auto *title = new QLabel(tr("ANOMALIAS DETECTADAS"), this);
        title->setObjectName(QStringLiteral("LabelAnomalias"));
        title->setFont(bold);
        title->setStyleSheet(QStringLiteral("color: red"));
        auto *what = new QLabel(spec.anomalyText, this);
        what->setObjectName(QStringLiteral("LabelAnomaliasTexto"));
        auto *h = new QHBoxLayout;
        h->addWidget(title);
        h->addWidget(what, 1);
        excel_ = new QPushButton(tr("Excel"), this);
        excel_->setObjectName(QStringLiteral("BotExcel"));
        excel_->setToolTip(tr("Exportar para Excel"));
        excel_->setEnabled(false);
        connect(excel_, &QPushButton::clicked, this, &YearEndJobScreen::exportAnomalies);
        h->addWidget(excel_);
        v->addLayout(h);
        anomalies_ = new Dataset(db::Club, this);
        anomalies_->setSql(job_->anomalySql());
        anomalies_->setRowKey(job_->anomalyKey());
        for (const auto &[name, value] : job_->anomalyParams())
            anomalies_->setParam(name, value);
        anomalyGrid_ = new QTableView(this);
        anomalyGrid_->setObjectName(QStringLiteral("DBGrid1"));
        auto *am = new ui::DatasetModel(anomalies_, anomalyGrid_);
        am->setColumns(spec.anomalyColumns);
        anomalyGrid_->setModel(am);
        anomalyGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        anomalyGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        anomalyGrid_->verticalHeader()->setDefaultSectionSize(20);
        anomalyGrid_->verticalHeader()->hide();
        sizeColumns(anomalyGrid_, spec.anomalyColumns);
        anomalyGrid_->setEnabled(false);
        v->addWidget(anomalyGrid_, 1);
    }

    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("LabelNCred"));
    v->addWidget(progress_);
    auto *buttons = new QHBoxLayout;
    ok_ = new QPushButton(tr("&Confirmar"), this);
    ok_->setObjectName(QStringLiteral("BotOk"));
    cancel_ = new QPushButton(tr("&Cancelar"), this);
    cancel_->setObjectName(QStringLiteral("BotCancelar"));
    cancel_->setStyleSheet(QStringLiteral("QPushButton:enabled { color: red }"));
    auto *end = new QPushButton(tr("Terminar"), this);
    end->setObjectName(QStringLiteral("BotTerminar"));
    skipChecksOnFocus(cancel_);
    skipChecksOnFocus(end);
    // Both buttons stay disabled until showWork() has a list to offer, so a refused start or a
    // list of anomalies leaves nothing to confirm.
    ok_->setEnabled(false);
    cancel_->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(end);
    v->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &YearEndJobScreen::confirm);
    connect(cancel_, &QPushButton::clicked, this, &YearEndJobScreen::cancelEdits);
    connect(end, &QPushButton::clicked, this, &QDialog::reject);
}

YearEndJobScreen::~YearEndJobScreen() = default;

void YearEndJobScreen::openDatasets()
{
    start();
}

void YearEndJobScreen::closeLater()
{
    // The timer fires once control is back in the event loop, so start() can finish before the
    // dialog is rejected. With this as its context, it is dropped if the screen is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { reject(); });
}

// The order matters: parameters, cautions and anomalies are settled before the work table is
// touched, and each early return leaves it as it was.
void YearEndJobScreen::start()
{
    progress_->clear();
    date_->setText(tr("Data de Processamento : ") + formatData(job_->context().workingDate));
    try {
        // An empty text means that the parameters are accepted; any other is the reason to show.
        const QString refused = job_->checkParameters();
        if (!refused.isEmpty()) {
            ui::Messages::beep();
            ui::Messages::error(this, refused);
            closeLater();
            return;
        }
        const QStringList cautions = job_->cautions();
        if (!cautions.isEmpty()) {
            ui::Messages::beep();
            for (const QString &c : cautions)
                ui::Messages::warning(this, c);
            // All cautions are shown first and a single question follows, with No as the answer to
            // Enter.
            if (!ui::Messages::ask(this, tr("Deseja Continuar ?"), ui::Messages::Enter::No)) {
                closeLater();
                return;
            }
        }
        // Set after the parameter check, because some screens put the job's limits into this text.
        obs_->setText(observation());
        // Anomalies stop the run here: they can be read and exported, but the work table is not
        // built and confirming stays disabled.
        if (job_->hasAnomalies()) {
            anomalies_->open();
            anomalyGrid_->setEnabled(true);
            excel_->setEnabled(true);
            grid_->setEnabled(false);
            anomalyGrid_->setFocus();
            return;
        }
        if (job_->countCandidates() == 0) {
            ui::Messages::beep();
            ui::Messages::info(this, job_->nothingToProcess());
            closeLater();
            return;
        }
        job_->rebuildWork();
        showWork();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        closeLater();
    }
}

void YearEndJobScreen::showWork()
{
    // The work table has just been rebuilt, so an open dataset is closed and read again.
    if (work_->isOpen())
        work_->close();
    work_->open();
    // All rows are fetched now, so that rowCount(), which toggle() checks against, covers the
    // whole list.
    work_->fetchAll();
    ok_->setEnabled(true);
    cancel_->setEnabled(true);
    grid_->setEnabled(true);
    // An empty list has no cell to make current.
    if (work_->rowCount() > 0)
        grid_->setCurrentIndex(grid_->model()->index(0, 0));
    grid_->setFocus();
}

void YearEndJobScreen::toggle(int row)
{
    // Rejects clicks on a disabled grid and rows outside the list, such as -1 for no row.
    if (!grid_->isEnabled() || row < 0 || row >= work_->rowCount())
        return;
    const bool on = work_->value(row, QStringLiteral("PROCESSA")).toString() == QLatin1String("S");
    // The new value is only pending in the dataset; writeTicks() sends it to the table.
    work_->setValue(row, QStringLiteral("PROCESSA"), on ? QStringLiteral("N") : QStringLiteral("S"));
    const QModelIndex i = grid_->model()->index(row, tickColumn_);
    // The value was set on the dataset and not through the model, so the view is told here to
    // redraw the tick.
    emit grid_->model()->dataChanged(i, i);
}

// Returns true also when there is nothing to write; false means that the database failed and the
// message has been shown. confirm() relies on this to stop.
bool YearEndJobScreen::writeTicks()
{
    if (!work_->isOpen() || !work_->updatesPending())
        return true;
    try {
        work_->applyUpdates();
        return true;
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return false;
    }
}

void YearEndJobScreen::cancelEdits()
{
    if (!cancel_->isEnabled())
        return;
    // Dropping the pending ticks is not enough, because earlier ones may have been written when
    // the grid lost the focus. The job therefore builds the work table again and the list is
    // reloaded.
    work_->cancelUpdates();
    try {
        job_->rebuildWork();
        showWork();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void YearEndJobScreen::confirm()
{
    if (!ok_->isEnabled())
        return;
    // The last ticks must be in the table before the job counts and processes the ticked rows.
    if (!writeTicks())
        return;
    if (job_->tickedCount() == 0) {
        ui::Messages::beep();
        ui::Messages::info(this, tr("Não há registos seleccionados para processar ... <Enter>"));
        grid_->setFocus();
        return;
    }
    if (!ui::Messages::ask(this, spec_.question, ui::Messages::Enter::No))
        return;
    try {
        // Either error clears the progress text and leaves the dialog open with its list, so the
        // user can try again or leave. accept() is reached only when the job has finished.
        job_->confirm();
    } catch (const db::DbError &e) {
        progress_->clear();
        ui::Messages::error(this, e.message);
        return;
    } catch (const accounts::AccountError &e) {
        progress_->clear();
        ui::Messages::error(this, e.message);
        return;
    }
    progress_->clear();
    accept();
}

void YearEndJobScreen::exportAnomalies()
{
    // The grid exists only for jobs that have an anomaly statement.
    if (!anomalyGrid_)
        return;
    // The export shows its own message when it cannot write the workbook.
    shell::ExportGridToSpreadsheet(anomalyGrid_, session::NomeEmpresa, spec_.excelTitle2, spec_.excelTitle3);
}

bool YearEndJobScreen::eventFilter(QObject *o, QEvent *e)
{
    if (o == grid_) {
        // The ticks are written as the focus leaves, and the event still goes on to the base
        // class.
        if (e->type() == QEvent::FocusOut)
            writeTicks();
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            const QModelIndex cur = grid_->currentIndex();
            // Space toggles the current row whichever column the cursor is in.
            if (k->key() == Qt::Key_Space && cur.isValid()) {
                toggle(cur.row());
                return true;
            }
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && cur.isValid()) {
                // Enter moves from cell to cell.
                const int cols = grid_->model()->columnCount();
                int r = cur.row(), c = cur.column() + 1;
                if (c >= cols) {
                    c = 0;
                    // With five columns, Enter on row 2, column 4 goes to row 3, column 0. On the
                    // last row the row number is held, so the cursor returns to the first column
                    // of that row.
                    r = std::min(r + 1, grid_->model()->rowCount() - 1);
                }
                grid_->setCurrentIndex(grid_->model()->index(r, c));
                // The key counts as handled, so it does not reach the dialog, where Enter could
                // press the default button.
                return true;
            }
        }
    }
    return ui::Screen::eventFilter(o, e);
}

} // namespace rz::members
