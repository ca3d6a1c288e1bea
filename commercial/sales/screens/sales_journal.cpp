/*
 * Shows sales documents for a range of customers and dates in a grid, and lays the same selection
 * out as a printed report. The text boxes are the shared state: rebuildList reads them as they
 * stand to refill docs_, while readSelection validates them first for printing. For the report,
 * each section is flattened into maps with the same ten cells, tagged with a section number and a
 * bold flag; one group and one detail band then print the whole set. openDatasets has to run
 * before the list can be filled, since it creates docs_ and attaches the grid's model.
 */
#include "commercial/sales/screens/sales_journal.h"

#include <QCoreApplication>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/spreadsheetexport.h"

namespace rz::commercial::sales {

using namespace rz::report;

namespace {

// Carries the translation context, so that the free functions and the screen look their texts up
// under the same name.
struct SalesJournalForm {
    Q_DECLARE_TR_FUNCTIONS(SalesJournalForm)
};
// Converts to double for formatting alone; the sums are kept in Money4 until this point.
QString money(Money4 v) { return formatValue(v.toDouble(), Format::Money); }
QString money(double v) { return formatValue(v, Format::Money); }

// Cells per printed line. The map keys C0 to C9, the column positions and the detail fields all
// depend on it, so they have to change together.
constexpr int kCols = 10;

// One printed line of the journal: its section, whether bold, and its cells.
QVariantMap line(int section, bool bold, const QStringList &cells)
{
    QVariantMap m;
    m.insert(QStringLiteral("SECTION"), section);
    m.insert(QStringLiteral("BOLD"), bold);
    // Short rows are padded with empty texts, so every map has all the keys the detail band reads;
    // a cell beyond the tenth would be dropped.
    for (int i = 0; i < kCols; ++i)
        m.insert(QStringLiteral("C%1").arg(i), i < cells.size() ? cells[i] : QString());
    return m;
}

// A values table row: caption in the first cell, the six values from the fifth cell on.
QStringList valueCells(const QString &caption, const JournalValues &v)
{
    // The order has to match valueHeads. The "Extras" column is always printed as zero, because
    // JournalValues supplies just the other five amounts here.
    return {caption, QString(), QString(), QString(), money(v.bruto), money(v.descontos), money(0.0), money(v.liquido), money(v.iva), money(v.total)};
}

QStringList valueHeads(const QString &caption)
{
    return {caption, QString(), QString(), QString(), SalesJournalForm::tr("Bruto"), SalesJournalForm::tr("Descontos"), SalesJournalForm::tr("Extras"), SalesJournalForm::tr("Líquido"), SalesJournalForm::tr("Valor do IVA"), SalesJournalForm::tr("Valor TOTAL")};
}

void vatTable(QVector<QVariantMap> &out, int section, const QList<JournalVatRow> &rows)
{
    out << line(section, true, {SalesJournalForm::tr("ANÁLISE DO IVA")}) << line(section, true, {SalesJournalForm::tr("Taxa"), QString(), QString(), QString(), SalesJournalForm::tr("Incidência"), SalesJournalForm::tr("Iva")});
    // The exempt row first (empty when there is none), then the rates in code order; "Somas"
    // adds every row.
    JournalVatRow exempt;
    // This placeholder keeps the exempt line in the table, captioned and in first place, even when
    // no row is exempt.
    exempt.caption = SalesJournalForm::tr("Isento");
    QList<JournalVatRow> shown{exempt};
    Money4 base, vat;
    // Sums are taken from the incoming rows, not from the shown list. An exempt base of 1000 and a
    // taxed base of 200 with 46 of VAT give "Somas" 1200 and 46, wherever the exempt row stood.
    for (const JournalVatRow &r : rows) {
        base += r.base;
        vat += r.vat;
        if (r.exempt)
            shown[0] = r;
        else
            shown << r;
    }
    for (const JournalVatRow &r : shown)
        out << line(section, false, {r.caption, QString(), QString(), QString(), money(r.base), money(r.vat)});
    out << line(section, true, {SalesJournalForm::tr("Somas"), QString(), QString(), QString(), money(base), money(vat)});
}

void kindTable(QVector<QVariantMap> &out, int section, const QList<JournalValues> &kinds)
{
    out << line(section, true, {SalesJournalForm::tr("CLASSIFICAÇÃO")}) << line(section, true, valueHeads(QString()));
    JournalValues sum;
    // The printed order is the one written here. Each kind's number is its index in kinds, so the
    // list must hold an entry for all four, including kinds without sales.
    for (ArticleKind k : {ArticleKind::Mercadorias, ArticleKind::Produtos, ArticleKind::Servicos, ArticleKind::Outros}) {
        out << line(section, false, valueCells(SalesJournal::kindCaption(k), kinds[int(k)]));
        sum += kinds[int(k)];
    }
    out << line(section, true, valueCells(SalesJournalForm::tr("Somas"), sum));
}

} // namespace

// Reads all the data into rows before the Report is created. The selection is used as given, so
// the caller validates it first; a database error is not caught here and passes to the caller.
std::unique_ptr<Report> salesJournalReport(const QSqlDatabase &db, const JournalSelection &s)
{
    QVector<QVariantMap> rows;
    // The summary: totals per type, the signed totals, the analyses over every type.
    rows << line(0, false, {SalesJournalForm::tr("Do Cliente Nº : ") + QString::number(s.firstCustomer), QString(), QString(), QString(),
                            SalesJournalForm::tr("ao Cliente Nº : ") + QString::number(s.lastCustomer)})
         << line(0, false, {SalesJournalForm::tr("Da Data de : ") + formatValue(s.firstDate, Format::Date), QString(), QString(), QString(),
                            SalesJournalForm::tr("à Data de : ") + formatValue(s.lastDate, Format::Date)})
         << line(0, false, {})
         << line(0, true, valueHeads(SalesJournalForm::tr("Documentos")));
    for (const QString &t : SalesJournal::summaryOrder())
        rows << line(0, false, valueCells(SalesJournal::summaryCaption(t), SalesJournal::typeTotals(db, s, t)));
    // The totals line is asked of signedTotals and not added up from the type lines above it, so
    // it need not equal their plain sum.
    rows << line(0, true, valueCells(SalesJournalForm::tr("TOTAIS"), SalesJournal::signedTotals(db, s))) << line(0, false, {});
    vatTable(rows, 0, SalesJournal::vatAnalysis(db, s));
    rows << line(0, false, {});
    kindTable(rows, 0, SalesJournal::kindAnalysis(db, s));

    // One section per type present.
    for (const QString &t : SalesJournal::typesPresent(db, s)) {
        // The type code becomes the section number. Zero belongs to the summary, and toInt also
        // gives 0 for text that is not a number, so a type needs a numeric code other than 0 to
        // get its own heading.
        const int section = t.toInt();
        rows << line(section, true, {SalesJournalForm::tr("Documento Nº"), SalesJournalForm::tr("Data"), SalesJournalForm::tr("Cliente Nº"), SalesJournalForm::tr("Nome"), SalesJournalForm::tr("Bruto"), SalesJournalForm::tr("Desct."), SalesJournalForm::tr("Extras"),
                                     SalesJournalForm::tr("Líquido"), SalesJournalForm::tr("Valor do IVA"), SalesJournalForm::tr("Valor TOTAL")});
        JournalValues sum;
        for (const JournalDocument &d : SalesJournal::documents(db, s, t)) {
            // An annulled document is listed with its values and the mark, and left out of the sums.
            const QString name = d.annulled ? SalesJournalForm::tr("ANULADO") + QStringLiteral(" ") + d.clinom : d.clinom;
            // The cells follow the heading row above: series 1 and number 25 print as "1 - 25",
            // and the amounts begin at the fifth cell, as in the values tables.
            rows << line(section, false, {QString::number(d.serie) + QStringLiteral(" - ") + QString::number(d.docnro), formatValue(d.datemi, Format::Date),
                                          QString::number(d.clinro), name, money(d.valmerc), money(d.valdesc), money(0.0), money(d.liquido),
                                          money(d.valiva), money(d.valtot)});
            if (d.annulled)
                continue;
            // Each amount is converted to Money4 before it is added, so the running total is never
            // accumulated in floating point.
            sum.bruto += Money4::fromDouble(d.valmerc);
            sum.descontos += Money4::fromDouble(d.valdesc);
            sum.liquido += Money4::fromDouble(d.liquido);
            sum.iva += Money4::fromDouble(d.valiva);
            sum.total += Money4::fromDouble(d.valtot);
        }
        rows << line(section, true, valueCells(SalesJournalForm::tr("TOTAIS"), sum)) << line(section, false, {});
        vatTable(rows, section, SalesJournal::vatAnalysis(db, s, t));
        rows << line(section, false, {});
        kindTable(rows, section, SalesJournal::kindAnalysis(db, s, t));
    }

    auto r = std::make_unique<Report>(SalesJournalForm::tr("Relatório de Vendas"));
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(10, 10, 10, 10);
    r->setSource(RowsSource::fromMaps(rows));
    // Groups on the section number. The rows of a section are appended together above, and they
    // must stay contiguous or the section would be split into several groups.
    Group &g = r->addGroup(QStringLiteral("SECTION"));
    g.newPage = true;
    g.reprintHeader = true;
    g.keepWithNext = false;
    Band &h = g.header(16);
    const double W = r->contentWidth();
    h.label({0, 0, W, 6}, session::NomeEmpresa).bold().size(11);
    // The title is worked out from the current row, so one header band serves both the summary,
    // section 0, and the document types.
    h.expr({0, 7, W, 6}, [](const Context &c) {
        const int section = c.value(QStringLiteral("SECTION")).toInt();
        return section == 0 ? SalesJournalForm::tr("DIÁRIO DE VENDAS") + QStringLiteral(" - ") + SalesJournalForm::tr("Totais Gerais") + QStringLiteral(" - ") +
                                  SalesJournalForm::tr("Vendas Mercado Interno/Externo")
                            : SalesJournalForm::tr("DIÁRIO DE VENDAS") + QStringLiteral(" - ") + SalesJournal::sectionCaption(QString::number(section));
    }).bold().size(10);
    h.hline(14.5, 0, W, 0.3);
    // Left edges of the ten columns. The text columns end before 117, where the fifth cell, the
    // first amount, begins.
    const double xs[kCols] = {0, 26, 46, 64, 117, 144, 171, 198, 225, 252};
    Band &d = r->detail(4.5);
    for (int i = 0; i < kCols; ++i) {
        // A column runs to the next left edge less a gap of 1: the fourth starts at 64, the next
        // at 117, so it is 52 wide. The last one has no neighbour and is measured against the
        // content width.
        const double w = (i + 1 < kCols ? xs[i + 1] : W) - xs[i] - 1;
        Element &e = d.field({xs[i], 0, w, 4.5}, QStringLiteral("C%1").arg(i)).size(7.5).named(QStringLiteral("c%1").arg(i));
        // From the fifth cell on the columns hold amounts, so these and their headings line up on
        // the right.
        if (i >= 4)
            e.right();
    }
    // The same ten elements print every row, so bold is set both on and off each time; setting it
    // just for bold rows would let it carry over to the rows that follow.
    d.onBeforePrint([](Context &c) {
        const bool bold = c.value(QStringLiteral("BOLD")).toBool();
        for (int i = 0; i < kCols; ++i)
            c.element(QStringLiteral("c%1").arg(i)).bold(bold);
    });
    addStandardFooter(*r);
    return r;
}

TFACF200::TFACF200(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("TFACF200"));
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    cli1_ = new QLineEdit(this);
    cli1_->setObjectName(QStringLiteral("Edit_Cli1"));
    cli2_ = new QLineEdit(this);
    cli2_->setObjectName(QStringLiteral("Edit_Cli2"));
    // Eight digits reach 99999999 at most, which fits an int, so the toInt conversions of these
    // boxes cannot overflow.
    for (QLineEdit *e : {cli1_, cli2_}) {
        e->setMaxLength(8);
        e->setMaximumWidth(110);
        e->setToolTip(SalesJournalForm::tr("Tecla <Insert> e <CTRL Insert> procurar Cliente"));
    }
    nome1_ = new QLabel(this);
    nome2_ = new QLabel(this);
    data1_ = new QLineEdit(this);
    data1_->setObjectName(QStringLiteral("Edit_Data1"));
    data2_ = new QLineEdit(this);
    data2_->setObjectName(QStringLiteral("Edit_Data2"));
    for (QLineEdit *e : {data1_, data2_}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(110);
    }
    g->addWidget(new QLabel(SalesJournalForm::tr("Limite de Clientes : "), this), 0, 0);
    g->addWidget(cli1_, 0, 1);
    g->addWidget(nome1_, 0, 2);
    g->addWidget(cli2_, 1, 1);
    g->addWidget(nome2_, 1, 2);
    g->addWidget(new QLabel(SalesJournalForm::tr("Limite Datas : "), this), 2, 0);
    g->addWidget(data1_, 2, 1);
    g->addWidget(data2_, 3, 1);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    v->addWidget(grid_, 1);
    auto *b = new QHBoxLayout;
    print_ = new QPushButton(SalesJournalForm::tr("Imprimir"), this);
    print_->setObjectName(QStringLiteral("BotPrint"));
    export_ = new QPushButton(SalesJournalForm::tr("Exportar para Excel"), this);
    export_->setObjectName(QStringLiteral("BotExcel"));
    close_ = new QPushButton(SalesJournalForm::tr("Terminar"), this);
    close_->setObjectName(QStringLiteral("BitTerminar"));
    b->addStretch();
    b->addWidget(print_);
    b->addWidget(export_);
    b->addWidget(close_);
    v->addLayout(b);
    connect(print_, &QPushButton::clicked, this, &TFACF200::print);
    connect(export_, &QPushButton::clicked, this, &TFACF200::exportList);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    skipChecksOnFocus(close_);
    resize(900, 600);
}

TFACF200::~TFACF200() = default;

void TFACF200::setLanguage()
{
    setWindowTitle(SalesJournalForm::tr("Diário de Vendas"));
}

// Hides the print button, instead of disabling it, when the user's imprimir right is not granted.
void TFACF200::readGrants()
{
    print_->setVisible(rights::ReadAcessosUtil(QStringLiteral("RerAre - Vendas"), QStringLiteral("Diario de Vendas")).imprimir);
}

// The boxes are filled before the first rebuildList, which takes its parameters from them. The
// opening selection spans customers up to 99999999 and a single day, the working date.
void TFACF200::openDatasets()
{
    cli1_->setText(QString::number(JournalSelection().firstCustomer));
    cli2_->setText(QStringLiteral("99999999"));
    const QString today = session::DataTrabalho.toString(QStringLiteral("dd/MM/yyyy"));
    data1_->setText(today);
    data2_->setText(today);
    docs_ = new Dataset(db::Club, this);
    docs_->setSql(SalesJournal::listSql());
    // Type, series and number together identify a row; the document number is not relied on alone.
    docs_->setRowKey({QStringLiteral("TIPDOC"), QStringLiteral("SERIE"), QStringLiteral("DOCNRO")});
    auto *model = new ui::DatasetModel(docs_, this);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    model->setColumns({{QStringLiteral("TIPDOC"), SalesJournalForm::tr("TD")},
                       {QStringLiteral("DOCNRO"), SalesJournalForm::tr("Doc.Nº"), right},
                       {QStringLiteral("DATEMI"), SalesJournalForm::tr("Data Emis.")},
                       {QStringLiteral("CLINRO"), SalesJournalForm::tr("Cliente Nº"), right},
                       {QStringLiteral("VALMERC"), SalesJournalForm::tr("Valor Mercadoria"), right, 2},
                       {QStringLiteral("VALIVA"), SalesJournalForm::tr("Valor IVA"), right, 2},
                       {QStringLiteral("VALTOT"), SalesJournalForm::tr("Valor Total"), right, 2},
                       {QStringLiteral("ANULADO"), SalesJournalForm::tr("Anulado")}});
    grid_->setModel(model);
    // The field checks answer with an empty text to accept the value and with a message to refuse
    // it.
    addFieldCheck(cli1_, [this] {
        showName(cli1_, nome1_);
        rebuildList();
        return QString();
    });
    addFieldCheck(cli2_, [this] {
        // Equal limits pass, so 15 to 15 selects one customer, while 500 to 100 is refused. Text
        // that is not a number counts as 0 in this comparison.
        if (cli2_->text().trimmed().toLongLong() < cli1_->text().trimmed().toLongLong()) {
            cli1_->setFocus();
            return SalesJournalForm::tr("Limite de Clientes Inválido ...");
        }
        showName(cli2_, nome2_);
        rebuildList();
        return QString();
    });
    // Validates the whole selection, start date included. A refusal still answers with an empty
    // text, because readSelection has already shown the message and moved the focus; returning one
    // too would report it twice.
    addFieldCheck(data2_, [this] {
        JournalSelection s;
        if (!readSelection(s))
            return QString();
        rebuildList();
        return QString();
    });
    rebuildList();
    cli1_->setFocus();
}

// docs_ is null until openDatasets has run, so closing before that must do nothing.
void TFACF200::closeDatasets()
{
    if (docs_)
        docs_->close();
}

void TFACF200::showName(QLineEdit *box, QLabel *label)
{
    try {
        // The code is bound as a parameter, and a box that does not hold a number is looked up as
        // code 0.
        label->setText(db::scalar(db::club(), QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODIGO = :WCODIGO"),
                                  {{QStringLiteral(":WCODIGO"), box->text().trimmed().toInt()}})
                           .toString());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Checks the customers first and then the dates, so just one message appears at a time. The
// selection is filled in along the way, so its contents are not to be used when the answer is
// false.
bool TFACF200::readSelection(JournalSelection &s)
{
    bool ok1 = false, ok2 = false;
    s.firstCustomer = cli1_->text().trimmed().toInt(&ok1);
    s.lastCustomer = cli2_->text().trimmed().toInt(&ok2);
    if (!ok1 || !ok2 || s.lastCustomer < s.firstCustomer) {
        ui::Messages::beep();
        ui::Messages::error(this, SalesJournalForm::tr("Limite de Clientes Inválido ..."));
        cli1_->setFocus();
        return false;
    }
    // A date that cannot be read becomes an invalid QDate and is passed on like that;
    // SalesJournal::check judges both dates.
    s.firstDate = QDate::fromString(data1_->text(), QStringLiteral("dd/MM/yyyy"));
    s.lastDate = QDate::fromString(data2_->text(), QStringLiteral("dd/MM/yyyy"));
    const QString msg = SalesJournal::check(s);
    if (!msg.isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, msg);
        data1_->setFocus();
        return false;
    }
    return true;
}

// Reads the boxes without validating them, because it also runs while the selection is still being
// typed: a bad number becomes 0 and a bad date an invalid QDate, with no message from here.
void TFACF200::rebuildList()
{
    if (!docs_)
        return;
    JournalSelection s;
    s.firstCustomer = cli1_->text().trimmed().toInt();
    s.lastCustomer = cli2_->text().trimmed().toInt();
    s.firstDate = QDate::fromString(data1_->text(), QStringLiteral("dd/MM/yyyy"));
    s.lastDate = QDate::fromString(data2_->text(), QStringLiteral("dd/MM/yyyy"));
    // Closed before the new parameters are set, so that open() runs the query again with them.
    docs_->close();
    for (const auto &[name, value] : SalesJournal::listParams(s))
        docs_->setParam(name, value);
    try {
        docs_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    ui::fitColumns(grid_);
}

// Returns false for a refused selection or a database error, and true once preview() has returned,
// whether or not anything was printed.
bool TFACF200::print()
{
    JournalSelection s;
    if (!readSelection(s))
        return false;
    // Refreshes the grid from the same boxes, so the list behind the preview matches the selection
    // being printed.
    rebuildList();
    try {
        // The report is owned here and stays alive until preview() returns. The try covers its
        // construction as well, since that is where the journal is queried.
        auto r = salesJournalReport(db::club(), s);
        r->preview(this);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return false;
    }
    return true;
}

// Exports the grid as it stands: the boxes are neither validated nor read again, so the sheet
// follows the last rebuildList. The answer is the export helper's own text.
QString TFACF200::exportList()
{
    return shell::ExportGridToSpreadsheet(grid_, session::NomeEmpresa, SalesJournalForm::tr("BDE Alias: RUDEZO"), SalesJournalForm::tr("Tabela: ") + QStringLiteral("FACMOVIM"));
}

} // namespace rz::commercial::sales
