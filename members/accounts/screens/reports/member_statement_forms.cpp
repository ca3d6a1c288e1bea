/*
 * Turns member statement rows into two A4 forms, one by document with ageing balances and one with
 * debit and credit columns, and shows them. Rows pass one at a time through a sink into
 * StatementRows, which the report then reads as its source by row number and field name. Both
 * forms share the page header, member header and line band, and start a new page for each member,
 * so the rows of one member must come together. After the preview the rows are let go in pieces
 * from the event loop, and the report can no longer be printed.
 */
#include "member_statement_forms.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QDateTime>
#include <QHash>

#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

namespace rz::members::accounts {

using namespace rz::report;

namespace {

const QString kTitle = QStringLiteral("Extracto de C/Corrente (Sócios)");

} // namespace

// A statement's rows kept flat, their values a row after another in blocks of a few thousand rows:
// freed a block at a time (a list of rows each of its own would hold the screen for a second), and
// never moved as they grow (one block of every row, doubled as it fills, would copy hundreds of
// megabytes at once). Fields are found by name as the report asks for them, in any case.
class StatementRows : public RowSource {
public:
    int rowCount() const override { return int(rows_); }
    // An unknown field or a row out of range gives a null value instead of failing. With 20
    // fields, row 4500 and column 3 lie in block 2 (4500 / 2000) at place 500 * 20 + 3 = 10003.
    QVariant value(int row, const QString &field) const override
    {
        const int c = column(field);
        if (c < 0 || row < 0 || row >= rowCount())
            return {};
        return blocks_[size_t(row / kBlockRows)].at(qsizetype(row % kBlockRows) * fields_.size() + c);
    }
    // Lets go of the last blocks, at least `n` rows or all that are left; false once none is left.
    bool dropSome(qsizetype n)
    {
        // Blocks go from the back because the last one alone may be part full, which keeps the row
        // arithmetic right for those that stay. With 4500 rows and n = 2000, the last block gives
        // 500 and the next 2000, leaving 2000 rows and a result of true; the next call empties it
        // and returns false.
        while (n > 0 && !blocks_.empty()) {
            const qsizetype inLast = rows_ - qsizetype(blocks_.size() - 1) * kBlockRows;
            blocks_.pop_back();
            rows_ -= inLast;
            n -= inLast;
        }
        // pop_back keeps the vector's own memory; swapping with an empty one gives that back too.
        if (blocks_.empty())
            std::vector<QVector<QVariant>>().swap(blocks_);
        return !blocks_.empty();
    }
    void add(const QVariantMap &m)
    {
        // New fields are added before the width is taken and the block touched, since widen
        // replaces the blocks and changes the length of a row.
        for (auto it = m.constBegin(); it != m.constEnd(); ++it)
            if (column(it.key()) < 0)
                widen(it.key());
        const qsizetype width = fields_.size();
        if (rows_ % kBlockRows == 0) {
            blocks_.emplace_back();
            // Room for the whole block is taken at once, so the resize for each later row does not
            // move the values already there.
            blocks_.back().reserve(kBlockRows * width);
        }
        QVector<QVariant> &block = blocks_.back();
        const qsizetype base = block.size();
        // The new places start as null values, so a field missing from this map reads as null.
        block.resize(base + width);
        for (auto it = m.constBegin(); it != m.constEnd(); ++it)
            block[base + column(it.key())] = it.value();
        ++rows_;
    }

private:
    static constexpr qsizetype kBlockRows = 2000;

    int column(const QString &field) const
    {
        // The spelling first seen and its upper case form are both in the index. The exact lookup
        // comes first and spares the upper case conversion for names already in one of those
        // forms; -1 means no such field.
        auto it = index_.constFind(field);
        if (it != index_.constEnd())
            return *it;
        return index_.value(field.toUpper(), -1);
    }
    // A field first seen: a new column, empty in the rows before (the rows of one statement
    // share their fields, so this comes with the first row).
    void widen(const QString &field)
    {
        const qsizetype width = fields_.size();
        fields_ << field;
        index_.insert(field, int(width));
        index_.insert(field.toUpper(), int(width));
        for (size_t b = 0; b < blocks_.size(); ++b) {
            QVector<QVariant> &block = blocks_[b];
            // The last block may hold fewer rows: with 2500 stored, block 0 has 2000 and block 1
            // has 500. rows_ does not yet count the row being added, so just the complete rows are
            // moved.
            const qsizetype rows = std::min(kBlockRows, rows_ - qsizetype(b) * kBlockRows);
            // The values move to a longer row: from width 3 to 4, row 2 column 1 goes from place 7
            // to place 9. The new last column stays null.
            QVector<QVariant> wider(rows * (width + 1));
            for (qsizetype r = 0; r < rows; ++r)
                for (qsizetype c = 0; c < width; ++c)
                    wider[r * (width + 1) + c] = std::move(block[r * width + c]);
            block = std::move(wider);
        }
    }
    QStringList fields_;
    QHash<QString, int> index_;
    std::vector<QVector<QVariant>> blocks_;
    qsizetype rows_ = 0;
};

// The sink holds a plain pointer to the rows, so the shared pointer returned with it must be kept
// for as long as the sink is called. Clearing `row` frees the caller's map at once, which keeps
// the maps and the flat copy from both staying in memory.
StatementFormRows documentFormRows()
{
    auto rows = std::make_shared<StatementRows>();
    StatementRows *to = rows.get();
    return {rows, [to](QVariantMap &&row) {
                to->add(row);
                row = QVariantMap();
            }};
}

// The sink remembers the last member and puts an extra line in front when the number changes. Rows
// of members 7, 7, 9 come out as five: brought forward 7, 7, 7, brought forward 9, 9. If a
// member's rows were not together, his opening line would appear again.
StatementFormRows accountingFormRows()
{
    auto rows = std::make_shared<StatementRows>();
    StatementRows *to = rows.get();
    return {rows, [to, last = -1](QVariantMap &&row) mutable {
                // The balance brought forward prints as the member's first line.
                const int socio = row.value(QStringLiteral("CODIGO")).toInt();
                if (socio != last) {
                    // Starting from a copy keeps the name, address and totals, which the member
                    // header and the footer need from this line as well; just the fields of a
                    // single document are emptied.
                    QVariantMap a = row;
                    for (const char *f : {"DATEMI", "DATVENC", "DIAS", "VALDEB", "VALCRE", "DOCNRO"})
                        a.insert(QString::fromLatin1(f), QVariant());
                    a.insert(QStringLiteral("OBSERV"), QStringLiteral("Saldo anterior ...."));
                    // accountingStatementForm looks for this mark to print the balance in bold.
                    a.insert(QStringLiteral("TIPO"), QStringLiteral("A"));
                    a.insert(QStringLiteral("SALDOCC"), row.value(QStringLiteral("SALDOANT")));
                    to->add(a);
                    last = socio;
                }
                to->add(row);
                row = QVariantMap();
            }};
}

// A piece is a few milliseconds of the loop's turn.
void letGoInPieces(std::shared_ptr<StatementRows> rows)
{
    // The first piece goes at once and the others by zero timers, so the screen can handle events
    // between them. The lambda's shared pointer keeps the rows alive after the report is gone. The
    // blocks are emptied even if someone else still holds the rows.
    if (!rows || !rows->dropSome(2000))
        return;
    QTimer::singleShot(0, qApp, [rows] { letGoInPieces(rows); });
}

namespace {

// The rules' rows gathered, each map let go once taken in.
std::shared_ptr<StatementRows> taken(QVector<QVariantMap> &&rows, const StatementFormRows &into)
{
    for (QVariantMap &row : rows)
        into.sink(std::move(row));
    // The maps are already empty; this frees the vector that held them.
    rows = {};
    return into.rows;
}

// The session's own company name comes first; NomeEmpresa is used when it is empty.
QString companyName()
{
    return session::EmpNomSessao.isEmpty() ? session::NomeEmpresa : session::EmpNomSessao;
}

// Letterhead, company name, title and the windows of the selection.
void pageHeader(Report &r, const StatementSelection &sel, bool issueDates)
{
    Band &ph = r.pageHeader(50);
    LetterheadPlacement place;
    place.logo = {0, 0, 35, 20};
    place.lines = {40, 0};
    place.lineWidth = 150;
    place.lineHeight = 3.8;
    place.defaultStyle.size = 8;
    addLetterhead(r, ph, place);
    ph.label({0, 31, 190, 5}, companyName()).bold();
    ph.label({0, 36, 190, 7}, kTitle).size(12).bold().center();
    QString windows;
    // The issue window is left out for the member's file, where the caller sets due dates alone.
    // The blanks at the end part it from the due window that follows.
    if (issueDates)
        windows = QStringLiteral("C/ Emissão de : %1 a : %2     ").arg(formatData(sel.emiFirst), formatData(sel.emiLast));
    windows += QStringLiteral("C/ Vencimento de : %1 a : %2").arg(formatData(sel.vencFirst), formatData(sel.vencLast));
    ph.label({0, 43, 190, 5}, windows).center();
    ph.hline(49);
}

// The member's particulars at the top of his statement, with the column captions.
Band &memberHeader(Group &g, const QStringList &captions)
{
    Band &h = g.header(31);
    h.label({0, 1, 22, 5}, QStringLiteral("Sócio Nº : "));
    h.field({22, 1, 20, 5}, QStringLiteral("CODIGO"), Format::Integer).bold().alignment(Qt::AlignLeft | Qt::AlignVCenter);
    h.field({45, 1, 145, 5}, QStringLiteral("NOMESOCIO")).bold();
    h.label({0, 6, 22, 5}, QStringLiteral("Morada : "));
    h.field({22, 6, 168, 5}, QStringLiteral("MORADA"));
    h.field({22, 11, 168, 5}, QStringLiteral("MORADA1"));
    // The outer trim removes the joining blank when either part is missing: "4000" with no
    // locality prints as "4000".
    h.expr({22, 16, 168, 5}, [](const Context &c) {
        return (c.value(QStringLiteral("CODPOSTAL")).toString().trimmed() + QStringLiteral(" ") +
                c.value(QStringLiteral("LOCALIDADE")).toString().trimmed()).trimmed();
    });
    h.label({0, 21, 22, 5}, QStringLiteral("Telem. : "));
    h.field({22, 21, 50, 5}, QStringLiteral("TELEMOVEL"));
    h.label({75, 21, 15, 5}, QStringLiteral("Email : "));
    h.field({90, 21, 100, 5}, QStringLiteral("EMAIL"));
    // These starts must match the fields in lineBand, or the captions no longer stand over their
    // columns. There are seven places, so `captions` may hold at most seven; from the fourth on
    // they are right aligned, as numbers follow below.
    const double x[] = {0, 57, 79, 100, 113, 139, 165};
    const double w[] = {55, 21, 21, 12, 25, 25, 25};
    for (int i = 0; i < captions.size(); ++i) {
        Element &e = h.label({x[i], 26, w[i], 5}, captions[i]).bold().size(8);
        if (i >= 3)
            e.right();
    }
    h.hline(30.8);
    return h;
}

// The three amount columns take their fields from the caller, as the two forms differ there. The
// names v1 to v3 let accountingStatementForm find the elements again.
Band &lineBand(Report &r, const char *value1, const char *value2, const char *value3)
{
    Band &d = r.detail(4.5);
    d.field({0, 0, 55, 4.5}, QStringLiteral("OBSERV")).size(8);
    d.date({57, 0, 21, 4.5}, QStringLiteral("DATEMI")).size(8);
    d.date({79, 0, 21, 4.5}, QStringLiteral("DATVENC")).size(8);
    d.field({100, 0, 12, 4.5}, QStringLiteral("DIAS"), Format::Integer).size(8);
    d.money({113, 0, 25, 4.5}, QString::fromLatin1(value1)).size(8).named(QStringLiteral("v1"));
    d.money({139, 0, 25, 4.5}, QString::fromLatin1(value2)).size(8).named(QStringLiteral("v2"));
    d.money({165, 0, 25, 4.5}, QString::fromLatin1(value3)).size(8).named(QStringLiteral("v3"));
    return d;
}

std::unique_ptr<Report> newForm()
{
    auto r = std::make_unique<Report>(kTitle);
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    // Margins of 10 leave 190 of A4's 210, the width the bands here are laid out for.
    r->setMargins(10, 10, 10, 10);
    return r;
}

} // namespace

std::unique_ptr<Report> documentStatementForm(QVector<QVariantMap> rows, const StatementSelection &sel)
{
    return documentStatementForm(taken(std::move(rows), documentFormRows()), sel);
}

std::unique_ptr<Report> accountingStatementForm(QVector<QVariantMap> rows, const StatementSelection &sel, bool memberFile)
{
    return accountingStatementForm(taken(std::move(rows), accountingFormRows()), sel, memberFile);
}

std::unique_ptr<Report> documentStatementForm(std::shared_ptr<StatementRows> rows, const StatementSelection &sel)
{
    auto r = newForm();
    r->setSource(std::move(rows));
    pageHeader(*r, sel, true);
    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    memberHeader(g, {QStringLiteral("Documento"), QStringLiteral("Data Emis."), QStringLiteral("Data Venc."), QStringLiteral("Dias"),
                     QStringLiteral("Valor Docum."), QStringLiteral("Saldo Docum."), QStringLiteral("Saldo C/C")});
    lineBand(*r, "VALDOC", "SVALAPAGAR", "SALDOCC");

    if (sel.history) {
        // The payment lines are queried for a document when the report asks for them, not
        // beforehand. The rows must therefore carry SOCIONRO, TIPDOC and DOCNRO, and the database
        // must be reachable while the pages are made.
        SubDetail &sd = r->addSubDetail([](const Row &m) {
            return RowsSource::fromMaps(statementPaymentLines(db::club(), m.value(QStringLiteral("SOCIONRO")),
                                                              m.value(QStringLiteral("TIPDOC")), m.value(QStringLiteral("DOCNRO"))));
        });
        Band &sh = sd.header(4.5);
        sh.label({10, 0, 60, 4.5}, QStringLiteral("Documento de Liquidação")).italic().size(7.5);
        sh.label({79, 0, 21, 4.5}, QStringLiteral("Data Liquid.")).italic().size(7.5);
        sh.label({100, 0, 25, 4.5}, QStringLiteral("Recibo Nº")).italic().right().size(7.5);
        sh.label({139, 0, 25, 4.5}, QStringLiteral("Valor")).italic().right().size(7.5);
        Band &sl = sd.detail(4);
        sl.field({10, 0, 30, 4}, QStringLiteral("CNTDESCRI")).size(7.5);
        sl.field({42, 0, 35, 4}, QStringLiteral("DOCLIQ")).size(7.5);
        sl.date({79, 0, 21, 4}, QStringLiteral("DATPAG")).size(7.5);
        sl.field({100, 0, 25, 4}, QStringLiteral("RECIBONRO"), Format::Integer).size(7.5);
        sl.money({139, 0, 25, 4}, QStringLiteral("VALPAG")).size(7.5);
    }

    // The member's ageing balances at the foot of his last page.
    Band &f = g.footer(17);
    f.alignBottom = true;
    f.hline(0.5);
    struct Cell {
        const char *caption, *field;
    };
    const Cell top[] = {{"No Prazo", "DEB0"}, {"0 a 30", "DEB30"}, {"30 a 60", "DEB3060"}, {"60 a 90", "DEB6090"},
                        {"90 a 120", "DEB90120"}, {"120 a 180", "DEB120180"}, {"a (+) de 180 ", "DEB180"}};
    // Seven cells at steps of 27.1 end at 6 * 27.1 + 26 = 188.6, inside the 190. The amounts are
    // read from fields of the member's rows; nothing is added up here.
    for (int i = 0; i < 7; ++i) {
        const double x = i * 27.1;
        f.label({x, 1.5, 26, 4.5}, QString::fromUtf8(top[i].caption)).size(7.5).right();
        f.money({x, 6, 26, 4.5}, QString::fromLatin1(top[i].field)).size(8);
    }
    const Cell bottom[] = {{"Total", "TOTAL"}, {"Chq.Pré-Dat.", "PREDAT"}, {"Resp. Total", "RESPTOTAL"}};
    for (int i = 0; i < 3; ++i) {
        const double x = i * 63.3;
        f.label({x, 11.5, 35, 4.5}, QString::fromUtf8(bottom[i].caption)).size(7.5).bold().right();
        f.money({x + 36, 11.5, 26, 4.5}, QString::fromLatin1(bottom[i].field)).size(8).bold();
    }
    addStandardFooter(*r);
    return r;
}

std::unique_ptr<Report> accountingStatementForm(std::shared_ptr<StatementRows> rows, const StatementSelection &sel, bool memberFile)
{
    auto r = newForm();
    r->setSource(std::move(rows));
    pageHeader(*r, sel, !memberFile);
    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    // A statement that runs over several pages repeats the member's particulars and captions on
    // them.
    g.reprintHeader = true;
    memberHeader(g, {QStringLiteral("Documento"), QStringLiteral("Data Emis."), QStringLiteral("Data Venc."), QStringLiteral("Dias"),
                     QStringLiteral("Débito"), QStringLiteral("Crédito"), QStringLiteral("Saldo C/C")});
    Band &d = lineBand(*r, "VALDEB", "VALCRE", "SALDOCC");
    // Zero amounts are left blank in the debit and credit columns, but the balance still prints
    // when it is zero. The lookups depend on the names given in lineBand.
    d.find(QStringLiteral("v1"))->blankZero();
    d.find(QStringLiteral("v2"))->blankZero();
    d.onBeforePrint([](Context &c) {
        if (c.value(QStringLiteral("TIPO")).toString() == QLatin1String("A"))
            c.element(QStringLiteral("v3")).bold();
    });

    Band &f = g.footer(7);
    f.alignBottom = true;
    f.hline(0.5);
    f.label({0, 1.5, 100, 5}, QStringLiteral("Total ....  ")).bold();
    f.money({113, 1.5, 25, 5}, QStringLiteral("TOTDEB")).bold().size(8);
    f.money({139, 1.5, 25, 5}, QStringLiteral("TOTCRE")).bold().size(8);
    // The closing figure is worked out from the two totals beside it, not taken from the last
    // SALDOCC: 150.00 debit and 40.00 credit give 110.00.
    f.money({165, 1.5, 25, 5}, [](const Context &c) {
         return (db::money4(c.value(QStringLiteral("TOTDEB"))) - db::money4(c.value(QStringLiteral("TOTCRE")))).rounded(Rounding::cents()).toDouble();
     }).bold().size(8);
    addStandardFooter(*r);
    return r;
}

void previewStatement(Report &r, QWidget *parent)
{
    // The shared pointer is taken before the preview so that the rows outlive the report while
    // they are let go. It is null for a source of another type, which letGoInPieces ignores.
    const auto rows = std::dynamic_pointer_cast<StatementRows>(r.source());
    // When statementPreviewAnswer is set it receives the report in place of the preview window.
    if (statementPreviewAnswer)
        statementPreviewAnswer(r);
    else
        r.preview(parent);
    letGoInPieces(rows);
}

// Prints one member's statement for a due date window. If the reading fails, the error is shown
// and no form is opened.
void printMemberFileStatement(QWidget *parent, int socio, const QDate &from, const QDate &to)
{
    StatementSelection sel;
    sel.socioFrom = sel.socioTo = socio;
    sel.vencFirst = from;
    sel.vencLast = to;
    QVector<QVariantMap> rows;
    try {
        rows = accountingStatementRows(db::club(), sel, QDate::currentDate(), true);
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return;
    }
    // The rows are moved in so that their maps are freed as they are taken. The last argument
    // leaves out the issue window, which was not set in `sel`.
    auto r = accountingStatementForm(std::move(rows), sel, true);
    previewStatement(*r, parent);
}

} // namespace rz::members::accounts
