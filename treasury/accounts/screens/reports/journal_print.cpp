/*
 * Builds the printed receipts or payments journal as a Report that the caller owns. The journal
 * lines are turned into maps keyed by column name, and the same keys in the column table tie a
 * heading, a detail field and a row value together. The page header repeats the limits of the
 * selection, the detail band prints the documents, and the summary is computed from the lines
 * passed in. Both kinds share the paper, the columns from 214 to the right edge and the footer;
 * the columns to the left of that depend on the kind.
 */
#include "treasury/accounts/screens/reports/journal_print.h"

#include "platform/core/dates.h"
#include "platform/report/columns.h"
#include "platform/report/report.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {

// A zero goes into the row as an invalid QVariant instead of 0.0, so the row holds no number for
// that column; 12.5 goes in as the double 12.5.
QVariant amount(Money8 v)
{
    return v.isZero() ? QVariant() : QVariant(v.toDouble());
}

// The same rule for the totals, which are ready-made text: an exact zero gives an empty string,
// and the conversion to double serves only the formatting.
QString moneyOrEmpty(const Money4 &m)
{
    return m == Money4() ? QString() : formatValue(m.toDouble(), Format::Money);
}

} // namespace

// The lines must have been read with the same kind and selection: sel only supplies header text
// here, and nothing is filtered or sorted again.
std::unique_ptr<Report> journalReport(JournalKind kind, const JournalSelection &sel, const QVector<JournalLine> &lines)
{
    const bool pay = kind == JournalKind::Payments;
    auto r = std::make_unique<Report>(pay ? QStringLiteral("Diário de Pagamentos") : QStringLiteral("Diário de Recebimentos"));
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(10, 10, 10, 10);
    r->setPrintIfEmpty(false);   // an empty selection gives no pages
    QVector<QVariantMap> rows;
    // Each row gets every key whatever the kind, and the column table chosen below decides which
    // are printed. A receipts row therefore also carries IRS, though no receipts column shows it.
    for (const JournalLine &l : lines)
        rows << QVariantMap{{QStringLiteral("NUMERO"), l.numero},
                            {QStringLiteral("DATEMI"), l.datemi},
                            {QStringLiteral("TIPO"), l.tipo},
                            {QStringLiteral("ENTIDADE"), l.entity},
                            {QStringLiteral("NOME"), l.nome},
                            {QStringLiteral("DESCONTO"), amount(l.desconto)},
                            {QStringLiteral("TOTAL"), amount(l.total)},
                            {QStringLiteral("IRS"), amount(l.irs)},
                            {QStringLiteral("ADIANTAMENTO"), amount(l.adiantamento)},
                            {QStringLiteral("IVA"), amount(l.iva)},
                            {QStringLiteral("TAXA"), l.taxa}};
    r->setSource(RowsSource::fromMaps(rows));
    // A4 landscape is 297 wide, less 10 on both sides. The last column starts at 260 and is 17
    // wide, so it ends exactly at 277.
    const double W = r->contentWidth();   // 277

    Band &ph = r->pageHeader(34);
    ph.label({0, 0, W, 8}, r->title()).bold().size(14).center();
    const QString d1 = formatData(sel.from), d2 = formatData(sel.to);
    if (pay) {
        ph.label({0, 9, 130, 5}, QStringLiteral("Do Fornecedor Nº : %1    ao Nº : %2").arg(sel.entity1).arg(sel.entity2));
        ph.label({130, 9, 147, 5}, QStringLiteral("Do Aviso Nº : %1    ao Nº : %2").arg(sel.number1).arg(sel.number2));
    } else {
        ph.label({0, 9, 130, 5}, QStringLiteral("Do Cliente Nº : %1    ao Nº : %2").arg(sel.entity1).arg(sel.entity2));
        // Receipts have no number range to show, so this half of the line names the printed or
        // unprinted filter instead.
        ph.label({130, 9, 147, 5}, Journals::filterText(sel.printed)).bold();
    }
    ph.label({0, 14, 130, 5}, QStringLiteral("C/ Emissão de : %1    a : %2").arg(d1, d2));

    // Column groups and their columns.
    QList<Column> cols;
    if (pay) {
        ph.label({0, 21, 58, 4}, QStringLiteral("D o c u m e n t o")).size(7).bold();
        ph.label({60, 21, 80, 4}, QStringLiteral("F o r n e c e d o r")).size(7).bold();
        ph.label({142, 21, 48, 4}, QStringLiteral("V a l o r e s ")).size(7).bold().center();
        ph.label({190, 19, 24, 4}, QStringLiteral("R e t e n s ã o")).size(7).bold().right();
        ph.label({190, 23, 24, 4}, QStringLiteral("IRS")).size(7).bold().right();
        // The first two values are the left edge and the width, and a column must end before the
        // next begins: the name runs from 76 to 140 and the discount starts at 142. The IRS
        // heading is empty because its two-line caption is drawn by the labels above.
        cols = {{0, 20, "Aviso Nº", "NUMERO", Format::Integer, false, true},
                {22, 22, "Data Emissão", "DATEMI", Format::Date, false, false},
                {46, 10, "Tipo", "TIPO", Format::Text, false, true},
                {58, 16, "Forn.Nº", "ENTIDADE", Format::Integer, false, false},
                {76, 64, "Nome do Fornecedor", "NOME", Format::Text, false, true},
                {142, 24, "Desconto", "DESCONTO", Format::Money, false, false},
                {166, 24, "Total", "TOTAL", Format::Money, false, false},
                {190, 24, "", "IRS", Format::Money, false, false},
                {214, 24, "Valor", "ADIANTAMENTO", Format::Money, false, false},
                {238, 22, "Valor IVA", "IVA", Format::Money, false, false},
                {260, 17, "Taxa", "TAXA", Format::Text, true, true}};
    } else {
        ph.label({0, 21, 58, 4}, QStringLiteral("D o c u m e n t o")).size(7).bold();
        ph.label({60, 21, 100, 4}, QStringLiteral("C l i e n t e ")).size(7).bold();
        ph.label({162, 21, 50, 4}, QStringLiteral("V a l o r e s ")).size(7).bold().center();
        // With no withholding column the name gets 84 instead of 64 and the two amounts 25 instead
        // of 24. From 214 on the positions equal those of the payments, which the shared group
        // captions below depend on.
        cols = {{0, 20, "Recibo Nº", "NUMERO", Format::Integer, false, true},
                {22, 22, "Data", "DATEMI", Format::Date, false, false},
                {46, 10, "Tipo", "TIPO", Format::Text, false, true},
                {58, 16, "Nr", "ENTIDADE", Format::Integer, false, false},
                {76, 84, "Nome", "NOME", Format::Text, false, true},
                {162, 25, "Desconto", "DESCONTO", Format::Money, false, false},
                {187, 25, "Total", "TOTAL", Format::Money, false, false},
                {214, 24, "Valor", "ADIANTAMENTO", Format::Money, false, false},
                {238, 22, "Valor IVA", "IVA", Format::Money, false, false},
                {260, 17, "Taxa", "TAXA", Format::Text, true, true}};
    }
    // The group captions span the last three columns of both tables: 24 + 22 + 17 = 63, starting
    // at 214.
    ph.label({214, 17, 63, 4}, QStringLiteral("IVA INCLUIDO")).size(7).bold().center();
    ph.label({214, 21, 63, 4}, QStringLiteral("(adiantamentos)")).size(7).center();
    addColumnHeadings(ph, cols, 27, 5, 8);
    ph.hline(33, 0, W, 0.3);

    addColumnFields(r->detail(5), cols, 5, 8);

    // Summed from the journal lines themselves, not from the doubles stored in the rows.
    const JournalTotals t = Journals::totals(lines);
    Band &s = r->summary(10);
    s.hline(1, 0, W, 0.3);
    s.label({0, 3, 120, 6}, pay ? QStringLiteral("Total de Pagamentos ...") : QStringLiteral("TOTAL ... : ")).bold();
    // Position and width must repeat those of the column in the table above, or the total no
    // longer stands under its amounts. A total of zero still adds its named element, with empty
    // text.
    auto total = [&s](double x, double w, const Money4 &m, const QString &name) {
        s.label({x, 3, w, 6}, moneyOrEmpty(m)).bold().right().named(name);
    };
    if (pay) {
        total(142, 24, t.desconto, QStringLiteral("total_desconto"));
        total(166, 24, t.total, QStringLiteral("total_total"));
        total(190, 24, t.irs, QStringLiteral("total_irs"));
    } else {
        total(162, 25, t.desconto, QStringLiteral("total_desconto"));
        total(187, 25, t.total, QStringLiteral("total_total"));
    }
    total(214, 24, t.adiantamentos, QStringLiteral("total_adiantamentos"));
    total(238, 22, t.iva, QStringLiteral("total_iva"));
    addStandardFooter(*r);
    return r;
}

} // namespace rz::treasury::accounts
