/*
 * Searches the members by number range, patterns, situation and order, and shows the family and
 * photo that go with the selected row. Control runs one way: a changed radio button or a field
 * that is left leads to openList, which fills filter_ and reloads list_; showFamily then reloads
 * det_ for the current member, and showPhoto draws the picture of the current family row. The
 * number range reaches filter_ through fieldLeft alone. The report and the exports work on what is
 * loaded at that moment, so the list must have been opened before them.
 */
#include "member_consultation.h"
#include "family_grid.h"

#include "members/tables/screens/member_photo.h"
#include "member_selection.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/messages.h"
#include "shell/screens/spreadsheet_export.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/readonly_grid.h"

namespace rz::members {

// Builds the widgets and wires the signals but runs no query; the first load waits for
// openDatasets. The two datasets are created first because the grids are built over them.
MemberConsultationScreen::MemberConsultationScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    resize(1150, 680);
    list_ = new Dataset(db::Club, this);
    list_->setRowKey({QStringLiteral("CODIGO")});
    det_ = new Dataset(db::Club, this);
    det_->setSql(MemberConsultation::familySql());
    // One member has several family rows, so the member number alone does not identify a row; type
    // and order number complete the key.
    det_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")});

    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    v->addLayout(top);
    auto *f = new QGridLayout;
    top->addLayout(f);
    const auto line = [this](const QString &name, const QString &text) { return selection::filteredLine(this, name, text); };
    // These two texts are what the user sees at the start and are not parsed here. Until a number
    // field is left, the query uses the limits that filter_ was constructed with.
    from_ = line(QStringLiteral("Edit_Codigo1"), QStringLiteral("1"));
    to_ = line(QStringLiteral("Edit_Codigo2"), QStringLiteral("999999999"));
    surname_ = line(QStringLiteral("Edit_ApelidoFamiliar"), QStringLiteral("%"));
    name_ = line(QStringLiteral("Edit_Nome"), QStringLiteral("%"));
    family_ = line(QStringLiteral("Edit_Agrega"), QStringLiteral("%"));
    f->addWidget(new QLabel(tr("Do Sócio : "), this), 0, 0);
    f->addWidget(from_, 0, 1);
    f->addWidget(to_, 0, 2);
    f->addWidget(new QLabel(tr("Apelido Familiar : "), this), 1, 0);
    f->addWidget(surname_, 1, 1, 1, 2);
    f->addWidget(new QLabel(tr("Nome de Sócio :"), this), 2, 0);
    f->addWidget(name_, 2, 1, 1, 2);
    f->addWidget(new QLabel(tr("Nome (Agregado)  :"), this), 3, 0);
    f->addWidget(family_, 3, 1, 1, 2);

    auto *sitBox = new QGroupBox(tr("Situação"), this);
    auto *sl = new QVBoxLayout(sitBox);
    // The position in this list matters: openList reads index 1 as inactive, index 2 as all, and
    // anything else as active.
    const QStringList sitNames{QStringLiteral("RadActivos"), QStringLiteral("RadNActivos"), QStringLiteral("RadTodos")};
    const QStringList sitTexts{tr("Activos"), tr("Inactivos"), tr("Todos")};
    for (int i = 0; i < 3; ++i) {
        sit_[i] = new QRadioButton(sitTexts[i], sitBox);
        sit_[i]->setObjectName(sitNames[i]);
        sl->addWidget(sit_[i]);
        // Switching from one button to another emits toggled twice, once for the button going off
        // and once for the one going on. Reacting to the second alone gives one reload per change.
        connect(sit_[i], &QRadioButton::toggled, this, [this](bool on) { if (on) openList(); });
    }
    top->addWidget(sitBox);
    auto *ordBox = new QGroupBox(tr("Ordenar por"), this);
    auto *ol = new QVBoxLayout(ordBox);
    // As with the situation, openList goes by position: 1 is district, 2 name, 3 admission date,
    // and otherwise the member number.
    const QStringList ordNames{QStringLiteral("RadSocio"), QStringLiteral("RadCodPostal"), QStringLiteral("RadNomeSocio"),
                               QStringLiteral("RadDataAdmissao")};
    const QStringList ordTexts{tr("Nº Sócio"), tr("Distrito"), tr("Nome do Sócio"), tr("Data Admissão")};
    for (int i = 0; i < 4; ++i) {
        ord_[i] = new QRadioButton(ordTexts[i], ordBox);
        ord_[i]->setObjectName(ordNames[i]);
        ol->addWidget(ord_[i]);
        connect(ord_[i], &QRadioButton::toggled, this, [this](bool on) { if (on) openList(); });
    }
    top->addWidget(ordBox);
    auto *photoBox = new QGroupBox(tr("Fotografia"), this);
    auto *pl = new QVBoxLayout(photoBox);
    photo_ = new QLabel(photoBox);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(110, 130);
    photo_->setAlignment(Qt::AlignCenter);
    pl->addWidget(photo_);
    top->addWidget(photoBox);
    top->addStretch();

    grid1_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), list_,
                  {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                   {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                   {QStringLiteral("CODPOSTAL"), tr("Cód.Postal")},
                   {QStringLiteral("LOCALIDADE"), tr("Localidade")},
                   {QStringLiteral("EMAIL"), tr("Email")},
                   {QStringLiteral("TELEMOVEL"), tr("Telemóvel")},
                   {QStringLiteral("CATEGORIA"), tr("Categoria")},
                   {QStringLiteral("DATAADMISSAO"), tr("Data Adm.")},
                   {QStringLiteral("MODOADMISSAO"), tr("Modo Adm.")},
                   {QStringLiteral("SUSPENSO"), tr("Suspenso?")},
                   {QStringLiteral("DATASIT"), tr("Data")},
                   {QStringLiteral("DTLIMITE"), tr("Data Limite")}});
    v->addWidget(grid1_, 3);
    v->addWidget(new QLabel(tr("A g r e g a d o  F a m i l i a r"), this));
    grid2_ = MemberFamilyGrid::make(this, QStringLiteral("DBGrid2"), det_);
    v->addWidget(grid2_, 1);

    auto *b = new QHBoxLayout;
    printFamily_ = new QCheckBox(tr("Imprimir Agregado Familiar?"), this);
    printFamily_->setObjectName(QStringLiteral("RadPrintOption"));
    b->addWidget(printFamily_);
    b->addStretch();
    const auto btn = [this, b](const QString &name, const QString &text, const QString &hint) {
        return selection::rowButton(this, b, name, text, hint);
    };
    connect(btn(QStringLiteral("BotImprimir"), tr("Imprimir"), tr("Imprimir")), &QPushButton::clicked, this, &MemberConsultationScreen::print);
    connect(btn(QStringLiteral("BotExcel2"), tr("Exportar Sócios"), tr("Exportar para Excel")), &QPushButton::clicked, this,
            &MemberConsultationScreen::exportMembers);
    connect(btn(QStringLiteral("BotExcel1"), tr("Exportar Agregado"), tr("Exportar para Excel")), &QPushButton::clicked, this,
            &MemberConsultationScreen::exportFamily);
    connect(btn(QStringLiteral("BitTerminar"), tr("&Terminar"), tr("Écran Anterior")), &QPushButton::clicked, this,
            &QDialog::reject);
    v->addLayout(b);
    // These two links keep the lower part in step with the selection: a new current member reloads
    // the family, and a new current family row changes the photo.
    connect(list_, &Dataset::currentChanged, this, &MemberConsultationScreen::showFamily);
    connect(det_, &Dataset::currentChanged, this, &MemberConsultationScreen::showPhoto);
}

MemberConsultationScreen::~MemberConsultationScreen() = default;

void MemberConsultationScreen::setLanguage()
{
    setWindowTitle(tr("Consulta de Sócios"));
}

void MemberConsultationScreen::openDatasets()
{
    // Without the blockers, checking the two default buttons would run openList through their
    // toggled handlers, before the explicit call below loads the list with both choices in place.
    QSignalBlocker a(sit_[0]), o(ord_[0]);
    sit_[0]->setChecked(true);
    ord_[0]->setChecked(true);
    openList();
    grid1_->setFocus();
}

// Copies the buttons and the three patterns into filter_, then reloads the list and what hangs on
// it. The from and to limits are left as fieldLeft last stored them, so a rejected number never
// gets into the query.
void MemberConsultationScreen::openList()
{
    filter_.situation = sit_[1]->isChecked()   ? ConsultationFilter::Situation::Inactive
                        : sit_[2]->isChecked() ? ConsultationFilter::Situation::All
                                               : ConsultationFilter::Situation::Active;
    filter_.order = ord_[1]->isChecked()   ? ConsultationFilter::Order::District
                    : ord_[2]->isChecked() ? ConsultationFilter::Order::Name
                    : ord_[3]->isChecked() ? ConsultationFilter::Order::Admission
                                           : ConsultationFilter::Order::Number;
    filter_.surname = surname_->text();
    filter_.name = name_->text();
    filter_.family = family_->text();
    selection::reopen(this, *list_, MemberConsultation::sql(filter_), MemberConsultation::params(filter_));
    // Called directly, so the family and photo are renewed after a reload whether or not the list
    // has reported a change of current row.
    showFamily();
}

// Runs when an input line loses the focus: checks or completes its text, then reloads the list. A
// number that cannot be read stops it before the reload, and filter_ keeps the earlier limit.
void MemberConsultationScreen::fieldLeft(QLineEdit *e)
{
    if (e == from_ || e == to_) {
        const QString t = e->text().trimmed();
        bool ok = true;
        // An empty number field counts as 0 and is accepted. Text such as 12a, or a number too
        // large for an int, clears ok instead and takes the error path.
        const int n = t.isEmpty() ? 0 : t.toInt(&ok);
        if (!ok) {
            ui::Messages::fieldError(this, tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ...."));
            e->setFocus();
            return;   // the list is not refreshed
        }
        (e == from_ ? filter_.from : filter_.to) = n;
        // The order of the limits is checked when the second field is left. With 50 and 20 the
        // user hears a beep and returns to the first field; the pair stays in filter_ and the
        // reload below still runs with it.
        if (e == to_ && filter_.to < filter_.from) {
            ui::Messages::beep();
            from_->setFocus();
        }
    } else if (e->text().trimmed().isEmpty()) {
        // An emptied pattern turns back into the wildcard the field started with. It has to be
        // written to the widget before openList, which reads the patterns from there.
        e->setText(QStringLiteral("%"));
    }
    openList();
}

// Watches the input lines without consuming their events: whatever is done here, the base class
// still receives the event and its answer is returned.
bool MemberConsultationScreen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        auto *edit = qobject_cast<QLineEdit *>(o);
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        // Switching to another window or opening a popup, such as the context menu of the line,
        // also takes the focus away, but the user has not finished with the field, so neither
        // validates nor reloads.
        if (edit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft(edit);
    } else if (e->type() == QEvent::FocusIn && (o == from_ || o == to_ || o == surname_)) {
        // Entering one of these three fields starts a new search, and the picture of the earlier
        // selection is taken away until showPhoto next runs.
        photo_->clear();
    }
    return ui::Screen::eventFilter(o, e);
}

// Reloads the family rows for the current member and ends by refreshing the photo, also when the
// query has failed.
void MemberConsultationScreen::showFamily()
{
    det_->close();
    // The parameter is set while the dataset is closed and takes effect with the open below. With
    // no current member it becomes 0, so the number of the member selected before is not used
    // again.
    det_->setParam(QStringLiteral(":WCODIGO"), list_->current() >= 0 ? list_->value(QStringLiteral("CODIGO")).toInt() : 0);
    // This method runs as a slot, and Qt does not support exceptions passing through signal
    // delivery, so the database error is reported here.
    try {
        det_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    showPhoto();
}

// The picture comes from the FOTO column of the family row, not from the member row, so moving
// through the lower grid changes it. Clearing first leaves the label blank when there is no row.
void MemberConsultationScreen::showPhoto()
{
    photo_->clear();
    if (det_->current() >= 0)
        showMemberPhoto(photo_, det_->value(QStringLiteral("FOTO")).toString());
}

// Lays out the printed table over the rows of list_ itself, so the print follows the selection and
// order on screen instead of running a second member query.
std::unique_ptr<report::Report> MemberConsultationScreen::buildReport()
{
    using namespace rz::report;
    auto r = std::make_unique<Report>(tr("Tabela de Sócios"));
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setPrintIfEmpty(false);
    // Done before the dataset becomes the source, so the print does not depend on how many rows
    // have been fetched for the grid so far.
    list_->fetchAll();
    r->setSource(*list_);
    // Both captions come from filter_, the same values the loaded list was queried with.
    const QString orderCaption = MemberConsultation::orderCaption(filter_.order);
    const QString sitCaption = MemberConsultation::situationCaption(filter_.situation);
    const double w = r->contentWidth();
    Band &ph = r->pageHeader(24);
    ph.label({0, 0, w, 7}, tr("Tabela de Sócios")).bold().size(13).center();
    ph.label({0, 8, w / 2, 5}, orderCaption).size(9);
    ph.label({w / 2, 8, w / 2, 5}, sitCaption).size(9).right();
    // One table places both the captions and the values, which keeps them aligned. Columns are 1
    // unit apart: the first covers 0 to 14 and the next starts at 15. The last ends at 267 + 10 =
    // 277, so widening one means moving those after it.
    const struct {
        double x, width;
        const char *field;
        QString caption;
    } cols[] = {{0, 14, "CODIGO", tr("Sócio Nº")},       {15, 18, "CODPOSTAL", tr("Códi. Postal")},
                {34, 62, "NOMESOCIO", tr("Nome do Sócio")}, {97, 34, "LOCALIDADE", tr("Localidade")},
                {132, 48, "EMAIL", tr("Email")},           {181, 22, "TELEMOVEL", tr("Telemóvel")},
                {204, 12, "CATEGORIA", tr("Categoria")},   {217, 18, "DATAADMISSAO", tr("Data de Admissão")},
                {236, 10, "MODOADMISSAO", tr("Modo de Admissão")}, {247, 8, "SUSPENSO", tr("S/N")},
                {256, 10, "DATASIT", tr("Desde")},         {267, 10, "DTLIMITE", tr("Até")}};
    for (const auto &c : cols)
        ph.label({c.x, 15, c.width, 8}, c.caption).size(7).bold().wrapped();
    // The captions start at 15 and are 8 high, ending at 23, so the rule at 23.5 runs below them
    // and still inside the band height of 24.
    ph.hline(23.5);
    Band &d = r->detail(5);
    for (const auto &c : cols) {
        const QString f = QString::fromLatin1(c.field);
        // Dates and the member number need their own formatting; the remaining columns are printed
        // as plain fields.
        if (f == QLatin1String("DATAADMISSAO") || f == QLatin1String("DATASIT") || f == QLatin1String("DTLIMITE"))
            d.date({c.x, 0, c.width, 5}, f).size(7);
        else if (f == QLatin1String("CODIGO"))
            d.field({c.x, 0, c.width, 5}, f, Format::Integer).size(7);
        else
            d.field({c.x, 0, c.width, 5}, f).size(7);
    }
    if (printFamily_->isChecked()) {
        // The callback gets a member row and queries that member's family afresh, leaving det_ and
        // the selection on screen untouched. The cost is an extra query for a member printed,
        // which tells on long lists.
        SubDetail &s = r->addSubDetail([](const Row &m) {
            return RowsSource::fromMaps(MemberConsultation::family(db::club(), m.value(QStringLiteral("CODIGO")).toInt()));
        });
        Band &h = s.header(5);
        // Starting at 20 indents the family under its member, and the last column ends at 215 + 60
        // = 275, within the 277 of the member table. PROFISSAO is printed here although the grid
        // on screen does not show it.
        const struct {
            double x, width;
            const char *field;
            QString caption;
        } fc[] = {{20, 8, "TIPO", tr("TP")},           {29, 70, "NOME", tr("Nome")},
                  {100, 10, "SEXO", tr("Sexo")},       {111, 20, "DATANASC", tr("Data Nasc.")},
                  {132, 16, "SITUACAO", tr("Situação")}, {149, 40, "PROFISSAO", tr("Profissão")},
                  {190, 24, "TELEMOVEL", tr("Telemóvel")}, {215, 60, "EMAIL", tr("EMail")}};
        for (const auto &c : fc)
            h.label({c.x, 0, c.width, 5}, c.caption).size(7).italic();
        Band &sd = s.detail(4.5);
        for (const auto &c : fc) {
            const QString f = QString::fromLatin1(c.field);
            if (f == QLatin1String("DATANASC"))
                sd.date({c.x, 0, c.width, 4.5}, f).size(7);
            else
                sd.field({c.x, 0, c.width, 4.5}, f).size(7);
        }
        s.footer(2).hline(1, 20);
    }
    addStandardFooter(*r);
    return r;
}

void MemberConsultationScreen::print()
{
    // The report is built anew for the print, so it follows the current state of the family check
    // box. It is a temporary, destroyed when this statement ends, so nothing may go on using it
    // after preview returns.
    buildReport()->preview(this);
}

QString MemberConsultationScreen::exportMembers()
{
    return shell::ExportGridToSpreadsheet(grid1_, session::NomeEmpresa, QString(), tr("Sócios"));
}

QString MemberConsultationScreen::exportFamily()
{
    // The family surname is not a column of the grid, but the member query must still deliver it
    // for this heading. With no current member the heading ends after its label.
    const QString apelido = list_->current() >= 0 ? list_->value(QStringLiteral("APELIDOFAMILIAR")).toString().trimmed() : QString();
    return shell::ExportGridToSpreadsheet(grid2_, session::NomeEmpresa, tr("Sócio : ") + apelido, tr("Agregado Familiar"));
}

} // namespace rz::members
