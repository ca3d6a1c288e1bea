/*
 * Shows the recorded changes of one owner from a chosen date and lets the user justify them,
 * withdraw a justification, export or print. One Dataset, window_, feeds three grids that differ
 * in the description column, and its current row is the shared state that the grids, the
 * navigation buttons and the justification fields follow. enter() sets the date and opens the
 * window, and reopen() runs the query again whenever the date or a row has changed. The commands
 * take the key of the current row, write through history_, then reload and look for that row
 * again. The print runs its own query instead of using the window.
 */
#include "history_page.h"

#include "platform/core/dates.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "shell/screens/spreadsheet_export.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::members {

namespace {
// The value arrives as text and must match the pattern exactly: "2024-03-05 14:07:09" gives the
// formatted date followed by "14:07", without the seconds. Text that does not parse is shown
// trimmed as it stands, so an unusual value stays visible and a blank one stays blank.
QString justificationMoment(const QVariant &v)
{
    // "YYYY-MM-DD HH:MM:SS" shown as the screens show dates and times.
    const QDateTime t = QDateTime::fromString(v.toString().trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? formatData(t.date()) + QLatin1Char(' ') + t.time().toString(QStringLiteral("HH:mm"))
                       : v.toString().trimmed();
}
// The history grid shows the moment of each change with its time.
class HistoryModel : public ui::DatasetModel {
public:
    using DatasetModel::DatasetModel;
    // Steps in only for the display text of the DATAHORA column. Other roles and columns go to the
    // base class, so alignment and the remaining values keep their usual handling.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (role == Qt::DisplayRole && index.isValid() && index.column() < columns().size()
            && columns().at(index.column()).field == QLatin1String("DATAHORA")) {
            const QVariant v = dataset()->value(index.row(), QStringLiteral("DATAHORA"));
            QDateTime t = v.toDateTime();
            // The value may be text that QVariant cannot convert. The first 19 characters are the
            // length of "2024-03-05T14:07:09", so a fraction of a second after them is cut off
            // before parsing.
            if (!t.isValid())
                t = QDateTime::fromString(v.toString().left(19), Qt::ISODate);
            // A value that still gives no valid moment falls through to the base class and is
            // shown as the dataset delivers it.
            if (t.isValid())
                return formatData(t.date()) + QLatin1Char(' ') + t.time().toString(QStringLiteral("HH:mm"));
        }
        return DatasetModel::data(index, role);
    }
};
} // namespace

HistoryPage::HistoryPage(ChangeHistory history, int owner, const QString &justifyForm, const QString &printTitle,
                         QWidget *parent)
    : QWidget(parent), history_(std::move(history)), owner_(owner), justifyForm_(justifyForm), printTitle_(printTitle)
{
    // The dataset gets its SQL here but is not opened. The query needs the owner and the date,
    // which reopen() binds.
    window_ = new Dataset(db::Club, this);
    window_->setSql(history_.windowSql());

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("A partir de : ")));
    editDataHist_ = rz::ui::makeDateField(nullptr, QStringLiteral("Edit_DataHist"));
    top->addWidget(editDataHist_);
    top->addStretch();
    // A typed date counts once the field is left or Enter pressed; one that is no date (a blank
    // field included, which never finishes its editing) is refused when the field is left.
    connect(editDataHist_, &QLineEdit::editingFinished, this, [this] {
        // Before enter() or after leave() the window is closed, and a finished edit then changes
        // only the field. The date is used at the next reopen().
        if (editDataHist_->date().isValid() && window_->isOpen())
            reopen();
    });
    rz::ui::refuseBlankWhenLeft(editDataHist_);

    // The index is the session language, in the same order as grids_ and visibleGrid(). The other
    // columns are the same in the three grids.
    const QString captionField[3] = {QStringLiteral("CAMPO_DESCRI_L0"), QStringLiteral("CAMPO_DESCRI_L1"),
                                     QStringLiteral("CAMPO_DESCRI_L2")};
    const char *gridNames[3] = {"DBGrid3", "DBGrid3A", "DBGrid3B"};
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(top);
    for (int i = 0; i < 3; ++i) {
        // Each grid has its own model, but they share window_, so a row number means the same
        // record in all three. The mirroring of the current row below relies on this.
        auto *model = new HistoryModel(window_, this);
        model->setColumns({{QStringLiteral("DATAHORA"), tr("Data/Hora")},
                           {QStringLiteral("UTILIZADOR"), tr("Utilizador")},
                           {QStringLiteral("TIPO"), tr("Tipo"), Qt::AlignHCenter | Qt::AlignVCenter},
                           {captionField[i], tr("Alteração")},
                           {QStringLiteral("OLDVALOR"), tr("Antes")},
                           {QStringLiteral("NEWVALOR"), tr("Depois")},
                           {QStringLiteral("JUSTIFICADO"), tr("Justif?"), Qt::AlignHCenter | Qt::AlignVCenter}});
        auto *g = new QTableView;
        g->setObjectName(QLatin1String(gridNames[i]));
        g->setModel(model);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
        // Columns that show a whole date and time and keep "Justif?" in view.
        ui::fitColumns(g);
        // This must come after setModel(), because a view receives its selection model together
        // with its model. Connected earlier, there would be nothing to listen to.
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &c) {
                    // An invalid index means the grid has lost its current row, for instance when
                    // the model resets. The dataset's position must not be overwritten by that.
                    if (c.isValid())
                        window_->setCurrent(c.row());
                });
        grids_[i] = g;
        lay->addWidget(g, 1);
        // A starting state only; enter() and exportGrid() choose the grid again from the session
        // language.
        g->setVisible(i == 0);
    }
    // This is the way back from the dataset to the grids: moving in one grid sets the dataset's
    // row, and this handler carries it to the other two. Grids already on the row are skipped,
    // which keeps the two connections from answering each other without end. A row of -1 only
    // refreshes the justification fields.
    connect(window_, &Dataset::currentChanged, this, [this](int row) {
        showJustification();
        for (QTableView *g : grids_)
            if (row >= 0 && g->currentIndex().row() != row)
                g->setCurrentIndex(g->model()->index(row, 0));
    });
    // After a reset the rows behind the fields may be different ones, so the fields are read again
    // here too.
    connect(window_, &Dataset::reset, this, [this] { showJustification(); });

    auto *nav = new QHBoxLayout;
    const struct {
        const char *name, *text;
        QString hint;
        std::function<void()> go;
    } navs[] = {
        {"BotNavigFirst", "|<", tr("Primeiro Registo"), [this] { window_->setCurrent(window_->rowCount() ? 0 : -1); }},
        {"BotNavigPrior", "<", tr("Registo Anterior"),
         [this] { window_->setCurrent(qMax(0, window_->current() - 1)); }},
        {"BotNavigNext", ">", tr("Próximo Registo"),
         [this] {
             // The dataset loads its rows in portions. With 50 rows loaded and row 49 current, 49
             // + 1 >= 50 asks for more before moving on. If none arrive, the qMin below gives 49
             // again and the position stays.
             if (window_->current() + 1 >= window_->rowCount())
                 window_->fetchMore();
             window_->setCurrent(qMin(window_->rowCount() - 1, window_->current() + 1));
         }},
        {"BotNavigLast", ">|", tr("Último Registo"),
         [this] {
             // The last loaded row need not be the last of the query, so the rest is fetched
             // before rowCount() is used.
             window_->fetchAll();
             window_->setCurrent(window_->rowCount() - 1);
         }},
    };
    for (const auto &n : navs) {
        auto *b = new QToolButton;
        b->setObjectName(QLatin1String(n.name));
        b->setText(QLatin1String(n.text));
        b->setToolTip(n.hint);
        auto go = n.go;
        // The guard serves the four actions together. Without it "Prior" on an empty window would
        // ask for row 0, since qMax(0, -1 - 1) is 0.
        connect(b, &QToolButton::clicked, this, [this, go] {
            if (window_->isOpen() && window_->rowCount() > 0)
                go();
        });
        nav->addWidget(b);
    }
    nav->addStretch();
    lay->addLayout(nav);

    auto *just = new QGridLayout;
    just->addWidget(new QLabel(tr("Justificação : ")), 0, 0);
    editJust_ = new QLineEdit;
    editJust_->setObjectName(QStringLiteral("Edit_JustifTexto"));
    editJustData_ = new QLineEdit;
    editJustData_->setObjectName(QStringLiteral("Edit_JustifData"));
    editJustUtil_ = new QLineEdit;
    editJustUtil_->setObjectName(QStringLiteral("Edit_JustifUtil"));
    // These three only display the current row's justification. Without focus they are also left
    // out of the tab order.
    for (QLineEdit *e : {editJust_, editJustData_, editJustUtil_}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    just->addWidget(editJust_, 0, 1);
    just->addWidget(editJustData_, 0, 2);
    just->addWidget(editJustUtil_, 0, 3);
    just->addWidget(new QLabel(tr("Justificar Alteração : ")), 1, 0);
    botJustifica_ = new QPushButton(tr("Justificar"));
    botJustifica_->setObjectName(QStringLiteral("BotJustifica"));
    botJustifica_->setToolTip(tr("Justificar Alteração"));
    just->addWidget(botJustifica_, 1, 1);
    just->addWidget(new QLabel(tr("Anular Justificação : ")), 2, 0);
    botAnular_ = new QPushButton(tr("Anular"));
    botAnular_->setObjectName(QStringLiteral("BotAnularJustif"));
    botAnular_->setToolTip(tr("Anular Justificação"));
    just->addWidget(botAnular_, 2, 1);
    botExcel_ = new QPushButton(tr("Excel"));
    botExcel_->setObjectName(QStringLiteral("BotExcel2"));
    botExcel_->setToolTip(tr("Exportar para Excel"));
    just->addWidget(botExcel_, 1, 3);
    botPrint_ = new QPushButton(tr("&Imprimir"));
    botPrint_->setObjectName(QStringLiteral("BotPrint1"));
    botPrint_->setToolTip(tr("Imprimir Histórico Alterações"));
    just->addWidget(botPrint_, 2, 3);
    lay->addLayout(just);

    connect(botJustifica_, &QPushButton::clicked, this, &HistoryPage::justifyCurrent);
    connect(botAnular_, &QPushButton::clicked, this, &HistoryPage::cancelJustification);
    connect(botExcel_, &QPushButton::clicked, this, [this] { exportGrid(); });
    connect(botPrint_, &QPushButton::clicked, this, &HistoryPage::print);
}

HistoryPage::~HistoryPage() = default;

void HistoryPage::setPrintAllowed(bool on)
{
    botPrint_->setVisible(on);
}

// The language number is clamped to the three grids, so -1 gives grid 0 and 5 gives grid 2 rather
// than an index outside the array.
QTableView *HistoryPage::visibleGrid() const
{
    const int l = qBound(0, session::LinguaActiva, 2);
    return grids_[l];
}

// The language and the working date are read afresh on each call, so a change in the session shows
// the next time the page is selected. A date the user had typed before is replaced.
void HistoryPage::enter()
{
    window_->close();
    for (int i = 0; i < 3; ++i)
        grids_[i]->setVisible(grids_[i] == visibleGrid());
    {
        // Signals are blocked while the date is set, so that the change does not trigger handlers
        // of its own; the query runs once, in the reopen() below.
        const QSignalBlocker b(editDataHist_);
        // Goes back a fixed 365 days, not a calendar year: 2023-12-31 gives 2022-12-31, but
        // 2024-12-31 gives 2024-01-01 because of the leap day.
        editDataHist_->setDate(session::DataTrabalho.addDays(-365));
    }
    reopen();
}

// While the window is closed, the navigation buttons and the date field do nothing to it and
// currentRow() returns an empty row.
void HistoryPage::leave()
{
    window_->close();
}

// Runs the query again for the owner and the date in the field, and goes to the first row if there
// is one. A database error is shown here and not passed on, so callers cannot tell a failed query
// from an empty one by an exception.
void HistoryPage::reopen()
{
    try {
        // The window is closed first, because new parameters take effect when the query is opened.
        window_->close();
        window_->setParam(QStringLiteral(":WCODIGO"), owner_);
        window_->setParam(QStringLiteral(":WDATAHIST"), ChangeHistory::dateText(editDataHist_->date()));
        window_->open();
        if (window_->rowCount() > 0)
            window_->setCurrent(0);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Outside the try block on purpose: after a failed query the fields must be cleared of the
    // previous row's justification.
    showJustification();
}

// Returns the key of the current row as a copy, so it remains usable after the window has been
// reopened. With no current row the result is a default HistoryRow, which callers recognise by its
// empty tipo.
HistoryRow HistoryPage::currentRow() const
{
    HistoryRow r;
    if (!window_->isOpen() || window_->current() < 0)
        return r;
    r.codigo = window_->value(QStringLiteral("CODIGO")).toInt();
    r.data = window_->value(QStringLiteral("DATA")).toString().trimmed();
    r.detail = window_->value(QStringLiteral("DETAIL")).toInt();
    r.tipo = window_->value(QStringLiteral("TIPO")).toString().trimmed();
    return r;
}

// Reloads first, since the row just written still has its old values in the window, and then
// searches by DETAIL and TIPO together. The row number is not used, as the new result may hold
// other rows.
void HistoryPage::locate(const HistoryRow &r)
{
    reopen();
    window_->locate({QStringLiteral("DETAIL"), QStringLiteral("TIPO")}, {r.detail, r.tipo});
}

// With no current row the three fields are emptied, so no text of an earlier row remains.
void HistoryPage::showJustification()
{
    const bool has = window_->isOpen() && window_->current() >= 0;
    editJust_->setText(has ? window_->value(QStringLiteral("JUSTIFICACAO")).toString().trimmed() : QString());
    editJustData_->setText(has ? justificationMoment(window_->value(QStringLiteral("DATAJUSTIFICACAO"))) : QString());
    editJustUtil_->setText(has ? window_->value(QStringLiteral("UTILJUSTIFICACAO")).toString().trimmed() : QString());
}

// Works in four steps: take the row's key, obtain a text, write it, reload. The key is taken
// before the dialog opens, so the write and the final locate() refer to the same row.
void HistoryPage::justifyCurrent()
{
    const HistoryRow r = currentRow();
    if (r.tipo.isEmpty())
        return;
    // A row already justified is left alone; its justification has to be withdrawn with
    // cancelJustification() before another can be given.
    if (window_->value(QStringLiteral("JUSTIFICADO")).toString().trimmed() == QLatin1String("S"))
        return;
    try {
        const QStringList offered = history_.justificationTexts(db::club());
        // No value means that the user cancelled. An empty string is still a value and goes on to
        // justify() like any other text.
        std::optional<QString> text;
        // When the hook is set, it replaces the dialog completely and receives the same list of
        // offered texts.
        if (justifyAnswer) {
            text = justifyAnswer(offered);
        } else {
            HistoryJustifyDialog dlg(justifyForm_, offered, this);
            // Only "Gravar" writes: Cancel, Escape and the close box leave the row as it was.
            if (dlg.exec() == QDialog::Accepted && !dlg.cancelled())
                text = dlg.text();
        }
        if (text) {
            // NotFound is reported with a beep and not as an error, and the reload below then
            // shows what the table holds now.
            if (history_.justify(db::club(), r, *text, session::UtilActual, QDateTime::currentDateTime())
                == ChangeHistory::Outcome::NotFound)
                ui::Messages::beep();
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Reached after a write, a cancelled dialog and a database error alike, so the page ends up
    // showing the stored state.
    locate(r);
}

// The counterpart of justifyCurrent(): it acts only on rows marked "S", asks for no text, and
// reloads in the same way.
void HistoryPage::cancelJustification()
{
    const HistoryRow r = currentRow();
    if (r.tipo.isEmpty())
        return;
    if (window_->value(QStringLiteral("JUSTIFICADO")).toString().trimmed() != QLatin1String("S"))
        return;
    try {
        if (history_.cancelJustification(db::club(), r) == ChangeHistory::Outcome::NotFound)
            ui::Messages::beep();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    locate(r);
}

// Can be called while the window is closed, in which case it opens it from the date in the field.
// The result of the export is returned unchanged.
QString HistoryPage::exportGrid()
{
    if (!window_->isOpen())
        reopen();
    // The language may have changed since enter(), so the visible grid is chosen again before its
    // columns are read.
    for (QTableView *g : grids_)
        g->setVisible(g == visibleGrid());
    const QString title = i18n::pick(session::LinguaActiva, QStringLiteral("Histórico de Alterações"),
                                     QStringLiteral("Description of Alterations"),
                                     QStringLiteral("Descripción de alteraciones"));
    // The columns of the session language's grid (hidden grids are not "shown" to the export).
    const QList<shell::SheetColumn> cols = shell::gridColumns(visibleGrid());
    return shell::ExportGridToSpreadsheet(*window_, cols, session::NomeEmpresa, QString(), title, this);
}

// Queries the rows itself, so it does not depend on the window being open. A database error leaves
// this function as an exception, and print() catches it; another caller has to do the same.
std::unique_ptr<report::Report> HistoryPage::buildReport()
{
    using namespace report;
    auto r = std::make_unique<Report>(printTitle_);
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    // A4 landscape is 297 mm wide, and two margins of 10 leave 277. That is the width of the title
    // and the right edge of the last column, 243 + 34.
    r->setMargins(10, 10, 10, 10);
    // The rows of the window, read afresh from the picker's date.
    r->setSource(RowsSource::fromMaps(history_.window(db::club(), owner_, editDataHist_->date())));

    Band &ph = r->pageHeader(24);
    ph.label({0, 0, 277, 7}, printTitle_).size(13).bold().center();
    ph.label({0, 8, 277, 5}, tr("a partir da Data : ") + formatData(editDataHist_->date())).center();
    // Widths that hold their captions and values: the justification columns had been cut.
    ph.label({159, 14, 118, 4}, tr("J u s t i f i c a ç ã o")).bold().center();
    // The captions are 5 high, so they end at 18.5 + 5 = 23.5, where the line is drawn, inside the
    // header of 24.
    const double y = 18.5;
    ph.label({0, y, 28, 5}, tr("Data/Hora")).bold();
    ph.label({29, y, 20, 5}, tr("Utilizador")).bold();
    ph.label({50, y, 8, 5}, tr("Tipo")).bold();
    ph.label({59, y, 33, 5}, tr("Alteração")).bold();
    ph.label({93, y, 32, 5}, tr("Antes")).bold();
    ph.label({126, y, 32, 5}, tr("Depois")).bold();
    ph.label({159, y, 21, 5}, tr("Justificado")).bold();
    ph.label({181, y, 40, 5}, tr("Justificação")).bold();
    ph.label({222, y, 20, 5}, tr("Utilizador")).bold();
    ph.label({243, y, 34, 5}, tr("Data/Hora")).bold();
    ph.hline(23.5);

    // The fields repeat the left edges and widths of the captions above, with a gap of 1 between
    // columns: the first ends at 28 and the second starts at 29. Move a caption and its field
    // together.
    Band &d = r->detail(5);
    d.field({0, 0, 28, 5}, QStringLiteral("DATAHORA"), Format::DateTime);
    d.field({29, 0, 20, 5}, QStringLiteral("UTILIZADOR"));
    d.field({50, 0, 8, 5}, QStringLiteral("TIPO")).center();
    d.field({59, 0, 33, 5}, QStringLiteral("CAMPO_DESCRI_L0"));
    d.field({93, 0, 32, 5}, QStringLiteral("OLDVALOR"));
    d.field({126, 0, 32, 5}, QStringLiteral("NEWVALOR"));
    d.field({159, 0, 21, 5}, QStringLiteral("JUSTIFICADO")).center();
    d.field({181, 0, 40, 5}, QStringLiteral("JUSTIFICACAO"));
    d.field({222, 0, 20, 5}, QStringLiteral("UTILJUSTIFICACAO"));
    // Computed instead of bound as a field, so that the text goes through justificationMoment()
    // and reads as it does on the page.
    d.expr({243, 0, 34, 5}, [](const Context &c) { return justificationMoment(c.value(QStringLiteral("DATAJUSTIFICACAO"))); });
    addStandardFooter(*r);
    return r;
}

// The signal is sent after an error as well as after a preview, so a listener must not take it as
// proof that something was printed.
void HistoryPage::print()
{
    try {
        auto r = buildReport();
        r->preview(this);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    emit printed();
}

// ---- justification dialog ----

HistoryJustifyDialog::HistoryJustifyDialog(const QString &formName, const QStringList &offered, QWidget *parent)
    : Screen(parent)
{
    // The caller chooses the object name, so each screen using the page can have its own form name
    // for the same dialog.
    setObjectName(formName);
    auto *lay = new QGridLayout(this);
    lay->addWidget(new QLabel(tr("Justificação")), 0, 0);
    combo_ = new QComboBox;
    combo_->setObjectName(QStringLiteral("Edit_Justificacao"));
    // The user may type a new text or pick an old one. NoInsert keeps Enter from adding the typed
    // text to the list, and the line edit limits typing to 20 characters.
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->lineEdit()->setMaxLength(20);
    combo_->addItems(offered);
    // Preselects the last offered text: with three offered, index 2. An empty list gives -1, which
    // leaves nothing selected.
    combo_->setCurrentIndex(offered.isEmpty() ? -1 : offered.size() - 1);
    lay->addWidget(combo_, 0, 1, 1, 2);
    auto *ok = new QPushButton(tr("Gravar"));
    ok->setObjectName(QStringLiteral("BotOk"));
    ok->setToolTip(tr("Gravar"));
    auto *cancel = new QPushButton(tr("Cancelar"));
    cancel->setObjectName(QStringLiteral("BotCancelar"));
    cancel->setToolTip(tr("Cancelar"));
    Screen::skipChecksOnFocus(cancel);
    lay->addWidget(ok, 1, 1);
    lay->addWidget(cancel, 1, 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, [this] {
        // Set before reject(), because that ends exec() and the caller reads cancelled() straight
        // afterwards.
        cancelled_ = true;
        reject();
    });
}

void HistoryJustifyDialog::setLanguage()
{
    setWindowTitle(tr("Justificação"));
}

// Reads the edit line and not the selected item, so a typed text counts just as a chosen one does.
QString HistoryJustifyDialog::text() const
{
    return combo_->currentText().trimmed();
}

} // namespace rz::members
