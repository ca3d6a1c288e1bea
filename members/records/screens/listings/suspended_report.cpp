/*
 * Runs the dialog that lists suspended members and prints them. The controls are the source of the
 * choices: openList copies them into filter_ and reopens list_, which feeds both the grid and the
 * printed report. Typed years take another path, being checked when their field is left and only
 * then stored and queried. buildReport calls openList again before laying out the page, so the
 * heading and the rows come from the same filter.
 */
#include "suspended_report.h"

#include "members/records/screens/file/member_print_parts.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/readonly_grid.h"

namespace rz::members {

// Builds the controls and their connections but opens no list; the starting choices and the first
// query belong to openDatasets.
SuspendedReportScreen::SuspendedReportScreen(QWidget *parent) : MemberSelectionScreen(parent, QString::fromLatin1(formCode), {QStringLiteral("CODIGO")})
{
    resize(1150, 700);

    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    v->addLayout(top);
    top->addLayout(rangeFields(false));

    auto *yBox = new QGroupBox(tr("Selecção de Ano  de Suspensão"), this);
    auto *yl = new QGridLayout(yBox);
    // The positions matter, because the rest of the class addresses these buttons by index: 0
    // current year, 1 between years, 2 all years, 3 one year. A reordering must be carried through
    // openList, yearsClicked and otherFieldLeft.
    const char *yNames[] = {"RadCorrente", "RadAteAno", "RadTodos", "RadNoAno"};
    const QString yTexts[] = {tr("No Ano Corrente"), tr("Entre Anos"), tr("Todos os Anos"), tr("No Ano")};
    for (int i = 0; i < 4; ++i) {
        years_[i] = new QRadioButton(yTexts[i], yBox);
        years_[i]->setObjectName(QString::fromLatin1(yNames[i]));
        // Two per row: button 3 goes to row 3 / 2 = 1, column 3 % 2 = 1.
        yl->addWidget(years_[i], i / 2, i % 2);
        // clicked fires on the user's action and not on setChecked, so openDatasets can preset the
        // buttons without starting a query for each.
        connect(years_[i], &QRadioButton::clicked, this, &SuspendedReportScreen::yearsClicked);
    }
    yl->addWidget(new QLabel(tr("Periodo de Suspensão"), yBox), 2, 0, 1, 2);
    labelAno_ = new QLabel(tr("Ano : "), yBox);
    labelAno_->setObjectName(QStringLiteral("Label_Ano"));
    ano1_ = selection::filteredLine(this, QStringLiteral("Edit_Ano1"));
    ano2_ = selection::filteredLine(this, QStringLiteral("Edit_Ano2"));
    ano1_->setMaxLength(4);
    ano2_->setMaxLength(4);
    yl->addWidget(labelAno_, 3, 0);
    auto *yy = new QHBoxLayout;
    yy->addWidget(ano1_);
    yy->addWidget(ano2_);
    yl->addLayout(yy, 3, 1);
    top->addWidget(yBox);

    auto *gBox = new QGroupBox(tr("Grupagem"), this);
    auto *gl = new QVBoxLayout(gBox);
    // openList casts the index of the checked button straight to SuspendedFilter::Grouping, so
    // this order must be that of the enum. The order buttons below depend on
    // SuspendedFilter::Order in the same way.
    const char *gNames[] = {"RadGrup_Sem", "RadGrup_Cat", "RadGrup_Pais", "RadGrup_Dist", "RadGrup_Zona", "RadGrup_ModAdm", "RadGrup_Cpostal"};
    const QString gTexts[] = {tr("Sem grupagem"), tr("Por categoria"), tr("Por País"), tr("Por País - Distrito/Provincia/Estado"),
                              tr("Por País - Zona Geográfica"), tr("Por modo de admissão"), tr("Por Código Postal")};
    for (int i = 0; i < 7; ++i) {
        group_[i] = new QRadioButton(gTexts[i], gBox);
        group_[i]->setObjectName(QString::fromLatin1(gNames[i]));
        gl->addWidget(group_[i]);
        connect(group_[i], &QRadioButton::clicked, this, &SuspendedReportScreen::openList);
    }
    top->addWidget(gBox);
    auto *oBox = new QGroupBox(tr("Ordenação"), this);
    auto *ol = new QVBoxLayout(oBox);
    const char *oNames[] = {"RadCodigo", "RadDesign", "RadData"};
    const QString oTexts[] = {tr("Numérica"), tr("Alfabética"), tr("Data Termo")};
    for (int i = 0; i < 3; ++i) {
        order_[i] = new QRadioButton(oTexts[i], oBox);
        order_[i]->setObjectName(QString::fromLatin1(oNames[i]));
        ol->addWidget(order_[i]);
    }
    ol->addStretch();
    top->addWidget(oBox);

    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), list_,
                           {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                            {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                            {QStringLiteral("CATEGORIA"), tr("Categoria")},
                            {QStringLiteral("DATASIT"), tr("Data Início")},
                            {QStringLiteral("SIT_DTLIMITE"), tr("Data Fim")},
                            {QStringLiteral("TELEFONE"), tr("Telefone")},
                            {QStringLiteral("TELEMOVEL"), tr("Telemóvel")},
                            {QStringLiteral("EMAIL"), tr("Email")}});
    v->addWidget(grid_, 1);

    auto *b = new QHBoxLayout;
    b->addStretch();
    addPrintButtons(b);
    auto *term = selection::rowButton(this, b, QStringLiteral("BitTerminar"), tr("Terminar"), tr("Terminar"));
    v->addLayout(b);
    connect(term, &QPushButton::clicked, this, &QDialog::reject);
}

SuspendedReportScreen::~SuspendedReportScreen() = default;

void SuspendedReportScreen::setLanguage()
{
    setWindowTitle(tr("Relatório de Sócios Suspensos"));
}

void SuspendedReportScreen::readGrants()
{
    readPrintGrant(QStringLiteral("Relatorios"), QStringLiteral("Socios Suspensos"));
}

// Puts filter and controls back to their starting state: current year, no grouping, numeric order,
// no years typed. The list is then opened once, after everything is set.
void SuspendedReportScreen::openDatasets()
{
    busy_ = true;
    filter_ = SuspendedFilter();
    // The current year means the year of the session's working date; the computer's date serves
    // only when that one is not valid.
    filter_.workingYear = session::DataTrabalho.isValid() ? session::DataTrabalho.year() : QDate::currentDate().year();
    years_[0]->setChecked(true);
    group_[0]->setChecked(true);
    order_[0]->setChecked(true);
    ano1_->clear();
    ano2_->clear();
    // The current year needs no typed value, so both fields start disabled, and the second is
    // hidden because only the range between years uses it.
    ano1_->setEnabled(false);
    ano2_->setEnabled(false);
    ano2_->hide();
    busy_ = false;
    openList();
    from_->setFocus();
}

// Reads grouping, order, kind of year and name afresh from the controls at each call. The typed
// years are not read here: filter_ keeps those last stored by otherFieldLeft.
void SuspendedReportScreen::openList()
{
    for (int i = 0; i < 7; ++i)
        if (group_[i]->isChecked())
            filter_.grouping = SuspendedFilter::Grouping(i);
    for (int i = 0; i < 3; ++i)
        if (order_[i]->isChecked())
            filter_.order = SuspendedFilter::Order(i);
    // The current year is also the fallback when none of the other three buttons is checked.
    filter_.years = years_[1]->isChecked()   ? SuspendedFilter::Years::Between
                    : years_[2]->isChecked() ? SuspendedFilter::Years::All
                    : years_[3]->isChecked() ? SuspendedFilter::Years::InYear
                                             : SuspendedFilter::Years::Current;
    // A blank name becomes the SQL wildcard that matches any text, and this is also what the
    // report's heading then shows. The trim serves the test only; a name that was typed is passed
    // on with its spaces.
    filter_.name = name_->text().trimmed().isEmpty() ? QStringLiteral("%") : name_->text();
    selection::reopen(this, *list_, SuspendedReport::sql(filter_), SuspendedReport::params(filter_));
}

// Adapts the year fields to the kind chosen. Current year and all years need nothing more, so the
// list opens at once; the other two wait for the typed years, and otherFieldLeft opens the list
// when they are accepted.
void SuspendedReportScreen::yearsClicked()
{
    // Any click on a kind of year switches the order to the end date. It is done first so that the
    // openList call below already uses it.
    order_[2]->setChecked(true);
    ano2_->hide();
    ano1_->clear();
    ano2_->clear();
    if (years_[0]->isChecked() || years_[2]->isChecked()) {
        labelAno_->setText(tr("Ano : "));
        ano1_->setEnabled(false);
        ano2_->setEnabled(false);
        openList();
    } else if (years_[1]->isChecked()) {
        labelAno_->setText(tr("Entre os Anos : "));
        ano1_->setEnabled(true);
        ano2_->setEnabled(true);
        ano2_->show();
        ano1_->setFocus();
    } else {
        labelAno_->setText(tr("No Ano de: "));
        ano1_->setEnabled(true);
        ano1_->setFocus();
    }
}

// Checks a year as its field is left. checkYear returns an empty text when the year is good and
// writes it through the pointer; any other text is shown by refuse, and the list stays as it was.
void SuspendedReportScreen::otherFieldLeft(QLineEdit *e)
{
    if (e == ano1_ && ano1_->isEnabled()) {
        // A year that is not a number is refused here, before any query.
        const QString msg = SuspendedReport::checkYear(ano1_->text(), &filter_.year1);
        if (!msg.isEmpty())
            return refuse(ano1_, msg);
        // Between two years, the first alone is not enough, so the focus moves on and the query
        // waits for the second.
        if (years_[1]->isChecked())
            ano2_->setFocus();
        else
            openList();
    } else if (e == ano2_ && ano2_->isEnabled() && ano2_->isVisible()) {
        QString msg = SuspendedReport::checkYear(ano2_->text(), &filter_.year2);
        if (!msg.isEmpty())
            return refuse(ano2_, msg);
        // The first year is checked again, since the user can reach the second field without
        // having left a good value in the first. It goes into a local so that filter_ changes only
        // once it is accepted.
        int y1 = 0;
        if (!SuspendedReport::checkYear(ano1_->text(), &y1).isEmpty())
            return refuse(ano1_, SuspendedReport::checkYear(ano1_->text(), &y1));
        filter_.year1 = y1;
        // Equal years are allowed: 2020 to 2020 is a range of one year, while 2021 to 2020 is
        // refused and points back to the first field.
        if (filter_.year2 < filter_.year1)
            return refuse(ano1_, tr("Limite de Anos Inválido"));
        openList();
    }
}

std::unique_ptr<report::Report> SuspendedReportScreen::buildReport()
{
    using namespace rz::report;
    auto r = std::make_unique<Report>(tr("Relatório de Sócios Suspensos"));
    r->setPaper(QPageSize::Letter, QPageLayout::Landscape);
    r->setMargins(8, 8, 8, 8);
    r->setPrintIfEmpty(false);
    // Takes in choices made since the last query, then fetches every row, because the report needs
    // the whole list and not just the part the grid has loaded.
    openList();
    list_->fetchAll();
    r->setSource(*list_);
    const double w = r->contentWidth();
    Band &ph = r->pageHeader(30);
    ph.label({0, 0, w / 2, 6}, session::EmpNomSessao).bold().size(11);
    ph.label({w / 2, 0, w / 2, 6}, SuspendedReport::title(filter_)).italic().size(11).right();
    ph.box({0, 8, w, 12}, 0.2, QColor(0xEF, 0xEF, 0xEF));
    ph.label({2, 9, 120, 5}, tr("Do Sócio : ") + QString::number(filter_.from) + QStringLiteral(" - ") + QString::number(filter_.to)).size(8);
    ph.label({2, 14, 120, 5}, tr("Nome de Sócio : ") + filter_.name).size(8);
    ph.label({125, 9, 120, 5}, tr("Grupagem : ") + SuspendedReport::groupingText(filter_.grouping)).size(8);
    ph.label({w - 80, 14, 78, 5}, SuspendedReport::orderText(filter_.order)).size(8).right();
    // One table places both the captions and the values. Email takes the rest of the line: on
    // landscape Letter with 8 mm margins, 263.4 - 217 = 46.4 mm.
    const struct {
        double x, width;
        const char *field;
        QString caption;
    } cols[] = {{0, 16, "CODIGO", tr("Nº Sócio")},         {17, 70, "NOMESOCIO", tr("Nome do Sócio")},
                {88, 20, "DATASIT", tr("Início")},         {109, 20, "SIT_DTLIMITE", tr("Termo")},
                {130, 40, "DISTDESIGN", tr("Distrito")},   {171, 22, "TELEFONE", tr("Telefone")},
                {194, 22, "TELEMOVEL", tr("Telemóvel")},   {217, w - 217, "EMAIL", tr("Email")}};
    // Spans the two date columns: from 88, where the start date begins, to 88 + 41 = 129, where
    // the end date stops. The line under it has the same ends, so moving either column means
    // changing both.
    ph.label({88, 20, 41, 4}, tr("Periodo de Suspensão")).size(8).bold().center();
    ph.hline(24, 88, 129);
    for (const auto &c : cols)
        ph.label({c.x, 24.5, c.width, 5}, c.caption).size(8).bold();
    ph.hline(29.5);
    // An empty key means no grouping. Unlike the simple member list, the groups here are not told
    // to start a new page.
    const QString key = SuspendedReport::groupKeyField(filter_.grouping);
    if (!key.isEmpty())
        addGroupBreak(*r, key, SuspendedReport::groupField(filter_.grouping));
    Band &d = r->detail(5);
    for (const auto &c : cols) {
        const QString f = QString::fromLatin1(c.field);
        if (f == QLatin1String("DATASIT") || f == QLatin1String("SIT_DTLIMITE"))
            d.date({c.x, 0, c.width, 5}, f).size(8);
        else if (f == QLatin1String("CODIGO"))
            d.field({c.x, 0, c.width - 2, 5}, f, Format::Integer).size(8);
        else
            d.field({c.x, 0, c.width, 5}, f).size(8);
    }
    addListFooter(*r, tr("Data :"), tr("Página :"));
    return r;
}

void SuspendedReportScreen::print()
{
    // Without the print grant the call ends before any query is run or report built.
    if (!grant_.imprimir)
        return;
    // The temporary report lives until the whole statement ends, so it exists for as long as the
    // preview call runs.
    buildReport()->preview(this);
}

} // namespace rz::members
