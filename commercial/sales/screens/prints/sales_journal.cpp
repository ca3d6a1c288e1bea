/*
 * Builds the sales journal, a landscape list with a summary section and one section per document
 * type, and runs the screen that selects, lists, prints and exports it. JournalLines holds the
 * contents read and acts as the report's row source: headings, totals and analyses are stored as
 * cells, while document rows are made from the contents when the layout asks. The screen keeps in
 * listed_ the selection last read into its grid; print compares it with the typed one, reads the
 * grid again when they differ, then reads the journal separately and previews it.
 */
#include "sales_journal.h"

#include <algorithm>

#include <QCoreApplication>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "commercial/tables/rules/parties.h"
#include "commercial/tables/screens/party_search.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/ui/batch.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/spreadsheet_export.h"

namespace rz::commercial::sales {

using namespace rz::report;

namespace {

struct SalesJournalForm {
    Q_DECLARE_TR_FUNCTIONS(SalesJournalForm)
};

// The cells are addressed as C0 to C9 and value() accepts one digit after the letter, so more than
// ten columns would need another naming.
constexpr int kCols = 10;

// The printed lines of the journal: fixed lines (headings, totals, analyses) with their cells,
// and runs of document lines, which make their cells from the contents' documents when the
// layout asks (a month holds tens of thousands of them, kept out of memory).
// How a fixed line lays out its cells: one per column; its first cell over the four columns of the
// document's number, date, customer and name (a table's caption: "Avisos Lanc. Crédito"); or in
// two halves, the first cell over those four columns and the fifth over the six of the values
// (the selection's ranges).
enum class Spread { Columns, Caption, Halves };

// Rows are numbered in the order add and addDocuments are called, which is therefore the printing
// order. Stored lines are not changed afterwards; only the date texts and the last line found
// change while reading, and they are mutable without a lock, so one instance serves one reader at
// a time.
class JournalLines : public RowSource {
public:
    explicit JournalLines(JournalContents c) : c_(std::move(c)) {}
    void add(int section, bool bold, const QStringList &cells, Spread spread = Spread::Columns)
    {
        push({section, bold, -1, int(cells_.size()), spread});
        cells_.push_back(cells);
    }
    // Documents first .. first + count - 1 of the contents.
    void addDocuments(int section, int first, int count)
    {
        // A run is one entry however many rows it spans. An empty run is not stored, so a stored
        // entry holds at least one row.
        if (count > 0)
            push({section, false, first, -1, Spread::Columns, count});
    }
    const JournalContents &contents() const { return c_; }
    int rowCount() const override { return rows_; }
    QVariant value(int row, const QString &field) const override
    {
        const Line *l = lineOf(row);
        if (!l)
            return {};
        // The row's offset in its run gives the document: a run that starts at row 12 with
        // document 40 answers row 15 with document 43. Fixed lines give -1.
        const int doc = l->doc < 0 ? -1 : l->doc + (row - l->row);
        // The cells first: ten a line against one section and one weight.
        if (field.size() == 2 && (field.at(0) == QLatin1Char('C') || field.at(0) == QLatin1Char('c')) && field.at(1).isDigit()) {
            const int i = field.at(1).digitValue();
            if (doc >= 0)
                return documentCell(c_.documents.at(doc), i);
            // C0 stays empty here because W0 prints the same text over four columns; without this
            // the caption would be printed twice, one text over the other.
            if ((i == 0 && l->spread != Spread::Columns) || (i == 4 && l->spread == Spread::Halves))
                return QString();   // printed over the columns (W0, W1)
            // QStringList::value gives an empty string past the end, so a line may pass fewer than
            // ten cells, or none for a blank row.
            return cells_[l->cells].value(i);
        }
        if (field.size() == 2 && (field.at(0) == QLatin1Char('W') || field.at(0) == QLatin1Char('w')) && field.at(1).isDigit()) {
            if (doc >= 0 || l->spread == Spread::Columns)
                return QString();
            const int half = field.at(1).digitValue();
            // W0 takes the first cell for captions and halves alike; W1 takes the fifth cell, and
            // only for halves. In a caption line the fifth cell prints in its own column through
            // C4.
            return half == 0 ? cells_[l->cells].value(0) : l->spread == Spread::Halves ? cells_[l->cells].value(4) : QString();
        }
        if (field.compare(QLatin1String("SECTION"), Qt::CaseInsensitive) == 0)
            return l->section;
        if (field.compare(QLatin1String("BOLD"), Qt::CaseInsensitive) == 0)
            return l->bold;
        return {};
    }

private:
    struct Line {
        int section;
        bool bold;
        int doc;     // >= 0: the first document of a run of document lines
        int cells;   // else its cells
        Spread spread = Spread::Columns;
        int count = 1;
        int row = 0;   // its first row
    };
    void push(Line l)
    {
        // The line's first row is the total before it is added, so the entries stay sorted by row,
        // as the binary search in lineOf needs.
        l.row = rows_;
        rows_ += l.count;
        lines_.push_back(l);
    }
    // The line or run holding the row; the layout asks rows in order, so the last one found is
    // looked at first.
    const Line *lineOf(int row) const
    {
        // Also covers a source without lines, where lines_[found_] would read past the end.
        if (row < 0 || row >= rows_)
            return nullptr;
        const Line &last = lines_[size_t(found_)];
        if (row >= last.row && row < last.row + last.count)
            return &last;
        // Finds the first entry that starts after the row and steps back one. With entries
        // starting at rows 0, 1, 2 and 7, row 5 gives the entry at 7, then the one at 2. The first
        // entry starts at row 0, so stepping back never leaves the list.
        const auto it = std::upper_bound(lines_.cbegin(), lines_.cend(), row, [](int r, const Line &l) { return r < l.row; }) - 1;
        found_ = int(it - lines_.cbegin());
        return &*it;
    }
    QString documentCell(const JournalDocument &d, int i) const
    {
        switch (i) {
        case 0: return QString::number(d.serie) + QStringLiteral(" - ") + QString::number(d.docnro);
        case 1: {
            // A month has a few dates for its thousands of documents: each written once.
            auto it = dateTexts_.constFind(d.datemi.toJulianDay());
            if (it == dateTexts_.cend())
                it = dateTexts_.insert(d.datemi.toJulianDay(), formatValue(d.datemi, Format::Date));
            return it.value();
        }
        case 2: return QString::number(d.clinro);
        // An annulled document is listed with its values and the mark, and left out of the sums.
        case 3: return d.annulled ? SalesJournalForm::tr("ANULADO") + QStringLiteral(" ") + d.clinom : d.clinom;
        // Cells 4 to 9 follow the order of valueCells, so that the totals stand under the figures
        // they add up.
        case 4: return journalAmount(d.valmerc);
        case 5: return journalAmount(d.valdesc);
        case 6: {
            // The extras column holds zero for every document, so its text is made once and kept.
            static const QString zero = journalAmount(Money4());
            return zero;
        }
        case 7: return journalAmount(d.liquido);
        case 8: return journalAmount(d.valiva);
        case 9: return journalAmount(d.valtot);
        default: return {};
        }
    }
    JournalContents c_;
    mutable QHash<qint64, QString> dateTexts_;
    std::vector<Line> lines_;
    std::vector<QStringList> cells_;
    int rows_ = 0;
    mutable int found_ = 0;
};

// A values table row: caption in the first cell, the six values from the fifth cell on.
QStringList valueCells(const QString &caption, const JournalValues &v)
{
    // The empty second to fourth cells keep the values in columns 4 to 9; a caption line covers
    // the first four columns anyway. Extras is a constant zero here, as in the document rows.
    return {caption, QString(), QString(), QString(), journalAmount(v.bruto), journalAmount(v.descontos), journalAmount(Money4()), journalAmount(v.liquido), journalAmount(v.iva), journalAmount(v.total)};
}

QStringList valueHeads(const QString &caption)
{
    return {caption, QString(), QString(), QString(), SalesJournalForm::tr("Bruto"), SalesJournalForm::tr("Descontos"), SalesJournalForm::tr("Extras"), SalesJournalForm::tr("Líquido"), SalesJournalForm::tr("Valor do IVA"), SalesJournalForm::tr("Valor TOTAL")};
}

void vatTable(JournalLines &out, int section, const QList<JournalVatRow> &rows)
{
    out.add(section, true, {SalesJournalForm::tr("ANÁLISE DO IVA")}, Spread::Caption);
    out.add(section, true, {SalesJournalForm::tr("Taxa"), QString(), QString(), QString(), SalesJournalForm::tr("Incidência"), SalesJournalForm::tr("Iva")},
            Spread::Caption);
    // The exempt row first (empty when there is none), then the rates in code order; "Somas"
    // adds every row.
    JournalVatRow exempt;
    exempt.caption = SalesJournalForm::tr("Isento");
    // The exempt row takes place 0 from the start, so it prints first wherever it stands in rows.
    // For rows of rate A, exempt and rate B the result is exempt, A, B.
    QList<JournalVatRow> shown{exempt};
    Money4 base, vat;
    for (const JournalVatRow &r : rows) {
        base += r.base;
        vat += r.vat;
        if (r.exempt)
            shown[0] = r;
        else
            shown << r;
    }
    for (const JournalVatRow &r : shown)
        out.add(section, false, {r.caption, QString(), QString(), QString(), journalAmount(r.base), journalAmount(r.vat)}, Spread::Caption);
    out.add(section, true, {SalesJournalForm::tr("Somas"), QString(), QString(), QString(), journalAmount(base), journalAmount(vat)}, Spread::Caption);
}

void kindTable(JournalLines &out, int section, const QList<JournalValues> &kinds)
{
    out.add(section, true, {SalesJournalForm::tr("CLASSIFICAÇÃO")}, Spread::Caption);
    out.add(section, true, valueHeads(QString()), Spread::Caption);
    JournalValues sum;
    for (ArticleKind k : {ArticleKind::Mercadorias, ArticleKind::Produtos, ArticleKind::Servicos, ArticleKind::Outros}) {
        // kinds is indexed by the number of the kind, so it must have an entry for each of the
        // four listed here.
        out.add(section, false, valueCells(SalesJournal::kindCaption(k), kinds[int(k)]), Spread::Caption);
        sum += kinds[int(k)];
    }
    out.add(section, true, valueCells(SalesJournalForm::tr("Somas"), sum), Spread::Caption);
}

} // namespace

// Turns an amount into text with two decimals by integer arithmetic on its cents. 123450 cents are
// written from the right as 0, 5, the comma, 4, 3, 2, a dot and 1, which reads 1.234,50.
QString journalAmount(Money4 v)
{
    const long long cents = v.cents();
    if (cents == 0 && !v.isZero())
        return formatValor(v);   // the sign of an amount under half a cent, as formatValor gives it
    // "1.234,50" written backwards from the cents.
    char16_t buf[40];
    int at = 40;
    // The sign is taken off in unsigned arithmetic, because negating the lowest long long directly
    // would overflow. -250 becomes 250 and the minus is added last.
    unsigned long long u = cents < 0 ? 0ull - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
    buf[--at] = char16_t(u'0' + u % 10);
    u /= 10;
    buf[--at] = char16_t(u'0' + u % 10);
    u /= 10;
    buf[--at] = u',';
    // Runs at least once so that a value under one unit keeps its zero: 7 cents give 0,07.
    for (int digits = 0; digits == 0 || u > 0; ++digits) {
        if (digits > 0 && digits % 3 == 0)
            buf[--at] = u'.';
        buf[--at] = char16_t(u'0' + u % 10);
        u /= 10;
    }
    if (cents < 0)
        buf[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(buf + at), 40 - at);
}

// Reads the whole selection, fills the line source section by section and then declares the bands
// over it. Section 0 is the summary, the others take the number of their type. A stop during the
// reading leaves as a SalesJournal::Stopped exception, which the screen catches.
std::unique_ptr<Report> salesJournalReport(const QSqlDatabase &db, const JournalSelection &s, const std::function<bool()> &stop)
{
    // The documents, their VAT rows and their lines read once each.
    auto lines = std::make_shared<JournalLines>(SalesJournal::contents(db, s, stop));
    JournalLines &rows = *lines;
    const JournalContents &c = rows.contents();
    // The summary: totals per type, the signed totals, the analyses over every type.
    rows.add(0, false, {SalesJournalForm::tr("Do Cliente Nº : ") + QString::number(s.firstCustomer), QString(), QString(), QString(),
                        SalesJournalForm::tr("ao Cliente Nº : ") + QString::number(s.lastCustomer)}, Spread::Halves);
    rows.add(0, false, {SalesJournalForm::tr("Da Data de : ") + formatValue(s.firstDate, Format::Date), QString(), QString(), QString(),
                        SalesJournalForm::tr("à Data de : ") + formatValue(s.lastDate, Format::Date)}, Spread::Halves);
    rows.add(0, false, {});
    rows.add(0, true, valueHeads(SalesJournalForm::tr("Documentos")), Spread::Caption);
    for (const QString &t : SalesJournal::summaryOrder())
        rows.add(0, false, valueCells(SalesJournal::summaryCaption(t), c.typeTotals(t)), Spread::Caption);
    rows.add(0, true, valueCells(SalesJournalForm::tr("TOTAIS"), c.signedTotals()), Spread::Caption);
    rows.add(0, false, {});
    vatTable(rows, 0, c.vatAnalysis());
    rows.add(0, false, {});
    kindTable(rows, 0, c.kindAnalysis());

    // One section per type present.
    int doc = 0;
    for (const QString &t : c.types) {
        // The type's code serves as section number and must differ from 0, which would give the
        // section the summary's title.
        const int section = t.toInt();
        rows.add(section, true, {SalesJournalForm::tr("Documento Nº"), SalesJournalForm::tr("Data"), SalesJournalForm::tr("Cliente Nº"), SalesJournalForm::tr("Nome"), SalesJournalForm::tr("Bruto"), SalesJournalForm::tr("Desct."), SalesJournalForm::tr("Extras"),
                                 SalesJournalForm::tr("Líquido"), SalesJournalForm::tr("Valor do IVA"), SalesJournalForm::tr("Valor TOTAL")});
        // The contents must hold the documents type after type in the order of c.types, so that a
        // running start is enough: with 3 documents of the first type and 2 of the second, the
        // runs begin at 0 and 3. Another order would list documents under the wrong heading.
        rows.addDocuments(section, doc, c.counts.value(t));
        doc += c.counts.value(t);
        rows.add(section, true, valueCells(SalesJournalForm::tr("TOTAIS"), c.typeTotals(t)), Spread::Caption);
        rows.add(section, false, {});
        vatTable(rows, section, c.vatAnalysis(t));
        rows.add(section, false, {});
        kindTable(rows, section, c.kindAnalysis(t));
    }

    auto r = std::make_unique<Report>(SalesJournalForm::tr("Relatório de Vendas"));
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(10, 10, 10, 10);
    r->setSource(lines);
    // A change of SECTION starts a new group and so a new page; its header, with company and
    // title, is repeated when the section runs over more pages.
    Group &g = r->addGroup(QStringLiteral("SECTION"));
    g.newPage = true;
    g.reprintHeader = true;
    g.keepWithNext = false;
    Band &h = g.header(16);
    const double W = r->contentWidth();
    h.label({0, 0, W, 6}, session::NomeEmpresa).bold().size(11);
    h.expr({0, 7, W, 6}, [](const Context &c) {
        const int section = c.value(QStringLiteral("SECTION")).toInt();
        return section == 0 ? SalesJournalForm::tr("DIÁRIO DE VENDAS") + QStringLiteral(" - ") + SalesJournalForm::tr("Totais Gerais") + QStringLiteral(" - ") +
                                  SalesJournalForm::tr("Vendas Mercado Interno/Externo")
                            : SalesJournalForm::tr("DIÁRIO DE VENDAS") + QStringLiteral(" - ") + SalesJournal::sectionCaption(QString::number(section));
    }).bold().size(10);
    h.hline(14.5, 0, W, 0.3);
    const double xs[kCols] = {0, 26, 46, 64, 117, 144, 171, 198, 225, 252};
    Band &d = r->detail(4.5);
    for (int i = 0; i < kCols; ++i) {
        // A column ends 1 mm before the next one starts: the first is 26 - 0 - 1 = 25 wide, and
        // the last stops 1 mm short of the right edge.
        const double w = (i + 1 < kCols ? xs[i + 1] : W) - xs[i] - 1;
        Element &e = d.field({xs[i], 0, w, 4.5}, QStringLiteral("C%1").arg(i)).size(7.5).named(QStringLiteral("c%1").arg(i));
        if (i >= 4)
            e.right();
    }
    // A caption over the first four columns, the second half of a line over the six others.
    d.field({0, 0, xs[4] - 1, 4.5}, QStringLiteral("W0")).size(7.5).named(QStringLiteral("w0"));
    d.field({xs[4], 0, W - xs[4], 4.5}, QStringLiteral("W1")).size(7.5).named(QStringLiteral("w1"));
    // Headings and totals bold; the document lines, most of the rows, print as declared.
    d.onBeforePrint([](Context &c) {
        if (!c.value(QStringLiteral("BOLD")).toBool())
            return;
        for (int i = 0; i < kCols; ++i)
            c.element(QStringLiteral("c%1").arg(i)).bold();
        c.element(QStringLiteral("w0")).bold();
        c.element(QStringLiteral("w1")).bold();
    });
    addStandardFooter(*r);
    return r;
}

SalesJournalScreen::SalesJournalScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    cli1_ = new QLineEdit(this);
    cli1_->setObjectName(QStringLiteral("Edit_Cli1"));
    cli2_ = new QLineEdit(this);
    cli2_->setObjectName(QStringLiteral("Edit_Cli2"));
    // Each limit: "Procura Simples" (Insert) and "Procura Alfabética" (Ctrl+Insert), on the box
    // and in its pop-up menu; the number chosen is checked as the box is left.
    tables::NumberFieldPolicy customers = partyNumberPolicy(PartyKind::Customer);
    customers.toolTip = SalesJournalForm::tr("Tecla <Insert> e <CTRL Insert> procurar Cliente");
    const tables::RefLookupColumn code{QStringLiteral("CODIGO"), SalesJournalForm::tr("CÓDIGO")},
        name{QStringLiteral("NOME"), SalesJournalForm::tr("NOME")};
    // The two searches show the same columns in opposite order: the simple one leads with the
    // number, the alphabetical one with the name.
    customers.simple.columns = {code, name};
    customers.alphabetical.columns = {name, code};
    for (QLineEdit *e : {cli1_, cli2_}) {
        e->setMaxLength(8);
        e->setMaximumWidth(110);
        tables::PartyNumberField::attach(e, customers);
    }
    nome1_ = new QLabel(this);
    nome2_ = new QLabel(this);
    data1_ = new QLineEdit(this);
    data1_->setObjectName(QStringLiteral("Edit_Data1"));
    data2_ = new QLineEdit(this);
    data2_->setObjectName(QStringLiteral("Edit_Data2"));
    for (QLineEdit *e : {data1_, data2_}) {
        // The mask limits typing to digits and does not test the date: a 31 February can be typed
        // and becomes a null QDate when it is parsed as dd/MM/yyyy.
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
    // Tab leaves the list for the buttons below it.
    grid_->setTabKeyNavigation(false);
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
    connect(print_, &QPushButton::clicked, this, &SalesJournalScreen::print);
    connect(export_, &QPushButton::clicked, this, &SalesJournalScreen::exportList);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    skipChecksOnFocus(close_);
    resize(900, 600);
}

SalesJournalScreen::~SalesJournalScreen() = default;

void SalesJournalScreen::setLanguage()
{
    setWindowTitle(SalesJournalForm::tr("Diário de Vendas"));
}

void SalesJournalScreen::readGrants()
{
    print_->setVisible(rights::ReadAcessosUtil(QStringLiteral("RerAre - Vendas"), QStringLiteral("Diario de Vendas")).imprimir);
}

void SalesJournalScreen::openDatasets()
{
    // The boxes are filled first: rebuildList reads its limits from them, and the call at the end
    // lists the documents of the working date for customers up to 99999999.
    cli1_->setText(QString::number(JournalSelection().firstCustomer));
    cli2_->setText(QStringLiteral("99999999"));
    const QString today = formatData(session::DataTrabalho);
    data1_->setText(today);
    data2_->setText(today);
    docs_ = new Dataset(db::Club, this);
    docs_->setSql(SalesJournal::listSql());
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
    // The order of the limits is not tested here, because the second box may still hold its old
    // value; the check on cli2_ does it. The empty string returned means that the field is
    // accepted.
    addFieldCheck(cli1_, [this] {
        showName(cli1_, nome1_);
        rebuildList();
        return QString();
    });
    addFieldCheck(cli2_, [this] {
        if (cli2_->text().trimmed().toLongLong() < cli1_->text().trimmed().toLongLong()) {
            cli1_->setFocus();
            return SalesJournalForm::tr("Limite de Clientes Inválido ...");
        }
        showName(cli2_, nome2_);
        rebuildList();
        return QString();
    });
    addFieldCheck(data2_, [this] {
        JournalSelection s;
        // readSelection has already shown its message and moved the focus, so an empty string is
        // returned and no second message follows. data1_ has no check of its own: a new first date
        // reaches the list when a later field check or print rebuilds it.
        if (!readSelection(s))
            return QString();
        rebuildList();
        return QString();
    });
    rebuildList();
    cli1_->setFocus();
}

void SalesJournalScreen::showName(QLineEdit *box, QLabel *label)
{
    try {
        // Text that is no number is looked up as 0. A number without a customer empties the label,
        // so the name of the previous one does not stay beside it.
        const std::optional<PartyInfo> customer = findParty(PartyKind::Customer, box->text().trimmed().toInt());
        label->setText(customer ? customer->nome : QString());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Fills s as it goes, so its contents count only when true is returned.
bool SalesJournalScreen::readSelection(JournalSelection &s)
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

void SalesJournalScreen::rebuildList()
{
    if (!docs_)
        return;
    JournalSelection s;
    // Takes the boxes as they stand, without messages: text that is no number counts as 0 and an
    // unreadable date as a null QDate. print checks the selection with readSelection before it
    // relies on the list.
    s.firstCustomer = cli1_->text().trimmed().toInt();
    s.lastCustomer = cli2_->text().trimmed().toInt();
    s.firstDate = QDate::fromString(data1_->text(), QStringLiteral("dd/MM/yyyy"));
    s.lastDate = QDate::fromString(data2_->text(), QStringLiteral("dd/MM/yyyy"));
    docs_->close();
    // Emptied before the read and set only once it has succeeded; after a failed read listed_
    // differs from any selection and print reads the list again.
    listed_.reset();
    for (const auto &[name, value] : SalesJournal::listParams(s))
        docs_->setParam(name, value);
    try {
        docs_->open();
        listed_ = s;
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    ui::fitColumns(grid_);
}

bool SalesJournalScreen::print()
{
    JournalSelection s;
    if (!readSelection(s))
        return false;
    // The list shows what is printed: read again only when the selection changed since (leaving
    // the fields reads it as they change).
    if (listed_ != s)
        rebuildList();
    // The reads under the gauge with "Parar"; the pages are laid out while the preview shows,
    // its first page as soon as it is laid out.
    db::ErrorText error;
    // Declared outside the block, like the error text, so that the gauge has ended with its block
    // before a message or the preview opens.
    std::unique_ptr<Report> r;
    {
        ui::Batch batch(this, objectName());
        if (!batch.started())
            return false;
        batch.allowStop();
        try {
            batch.status(SalesJournalForm::tr("A ler os documentos ..."));
            r = salesJournalReport(db::club(), s, batch.stopQuestion());
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const SalesJournal::Stopped &) {
            return false;
        }
    }
    if (!error.isEmpty()) {
        ui::Messages::error(this, error);
        return false;
    }
    return journalPreview ? journalPreview(*r) : showPreview(*r, this);
}

QString SalesJournalScreen::exportList()
{
    // Exports the grid and not the sections of the journal. The list is taken as last read; the
    // typed limits are not read again here.
    return shell::ExportGridToSpreadsheet(grid_, session::NomeEmpresa, SalesJournalForm::tr("BDE Alias: RUDEZO"), SalesJournalForm::tr("Tabela: ") + QStringLiteral("FACMOVIM"));
}

} // namespace rz::commercial::sales
