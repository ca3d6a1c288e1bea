/*
 * Turns the ageing data of a range of parties into a landscape report with one line per party.
 * Values are first gathered under column names, then the bands pick them up by the same names.
 * With the spreadsheet flag set, only the column headings and the lines are laid out; otherwise a
 * title with the range, a row of totals and the standard footer are added.
 */
#include "treasury/accounts/screens/ageing_map_print.h"

#include <QCoreApplication>

#include "platform/report/report.h"
#include "treasury/accounts/rules/ageing_analysis.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {

// Fixes the translation context for the texts of this report; the argument is the lookup key, so
// changing a literal, even its spaces, loses its translation.
QString t(const char *s) { return QCoreApplication::translate("AgeingMapPrint", s); }

// Millimetres: code, name and amount column. The first amount column begins at 57 and the ninth
// ends at 273, within the 277 usable on the page.
const double kNr = 16, kNome = 40, kW = 24;
const double kX0 = kNr + kNome + 1;

} // namespace

std::unique_ptr<Report> ageingMapReport(const AgeingMapSelection &s, const AgeingMapData &data, bool withoutResponsibility, bool spreadsheet)
{
    const bool cust = s.side == Side::Customer;
    QVector<QVariantMap> rows;
    for (const AgeingMapLine &l : data.printed(withoutResponsibility)) {
        QVariantMap m{{QStringLiteral("CODIGO"), l.codigo}, {QStringLiteral("SIGLA"), l.sigla}, {QStringLiteral("TOTAL"), l.total().toDouble()}};
        // Without an ageing row the amounts are left undefined in the map, which keeps such a
        // party distinct from one whose amounts are zero.
        if (l.hasRow)
            for (int i = 0; i < kMapAmounts; ++i)
                m[analysisColumn(i)] = l.amounts[i].toDouble();
        rows << m;
    }
    const QString title = cust ? t("Mapa de Saldos por Idades ( Clientes ) ") : t("Mapa de Saldos por Idades ( Fornecedores )  ");
    auto r = std::make_unique<Report>(title.trimmed());
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(10, 10, 10, 10);
    r->setSource(RowsSource::fromMaps(rows));

    if (!spreadsheet) {
        Band &ph = r->pageHeader(17);
        ph.label({0, 0, 277, 7}, title.trimmed()).italic().bold().size(13).center();
        ph.box({70, 8, 137, 7});
        ph.label({75, 9, 35, 5}, cust ? t("Do Cliente : ") : t("Do Fornecedor : ")).bold();
        ph.label({110, 9, 25, 5}, QString::number(s.first));
        ph.label({140, 9, 35, 5}, cust ? t("ao Cliente : ") : t("ao Fornecedor : ")).bold();
        ph.label({175, 9, 25, 5}, QString::number(s.last));
    }
    Band &ch = r->columnHeader(7);
    // Nine headings: the total, seven ages and the post-dated cheques. The loop below indexes them
    // from 0 to 8, so the count there must change with this list.
    const QStringList heads = {t("Resp.Total"),    t("No Prazo"),      t("0 a 30 Dias"),    t("30 a 60 Dias"),  t("60 a 90 Dias"),
                               t("90 a 120 Dias"), t("120 a 180 Dias"), t("+ de 180 Dias"), cust ? t("Chq.Pré-Dat.") : t("Chq.Pré-Datados")};
    ch.label({0, 1, kNr, 5}, cust ? t("Cli. Nº") : t("Forn. Nº")).bold().right();
    ch.label({kNr + 3, 1, kNome, 5}, t("Nome ")).bold();
    for (int i = 0; i < 9; ++i)
        ch.label({kX0 + i * kW, 1, kW, 5}, heads[i]).bold().right().size(7);
    ch.hline(6.5);

    Band &d = r->detail(4.5);
    d.field({0, 0, kNr, 4.5}, QStringLiteral("CODIGO"), Format::Integer).right();
    d.field({kNr + 3, 0, kNome, 4.5}, QStringLiteral("SIGLA"));
    d.money({kX0, 0, kW, 4.5}, QStringLiteral("TOTAL")).bold().size(8);
    // Amounts sit one column to the right of their index, since the total fills the first: the
    // last of eight (i = 7) starts at 57 + 8 * 24 = 249.
    for (int i = 0; i < kMapAmounts; ++i)
        d.money({kX0 + (i + 1) * kW, 0, kW, 4.5}, analysisColumn(i)).size(8);

    if (!spreadsheet) {
        Band &sm = r->summary(13);
        sm.hline(0.5);
        const QStringList caps = {t("Resp. Total"), t("No Prazo"), t("0 a 30"), t("30 a 60"), t("60 a 90"),
                                  t("90 a 120"),    t("120 a 180"), t("a (+) de 180 "), t("Chq.Pré-Dat.")};
        // Caption and figure share a column, one above the other: 1.5 to 6.5 and 6.5 to 11.5,
        // inside the band of 13. Index 0 is the grand total in bold; the others read columnTotals
        // at i - 1.
        for (int i = 0; i < 9; ++i) {
            const double v = i == 0 ? data.grandTotal().toDouble() : data.columnTotals[i - 1].toDouble();
            Element &c = sm.label({kX0 + i * kW, 1.5, kW, 5}, caps[i]).right().size(8);
            if (i == 0)
                c.bold();
            sm.label({kX0 + i * kW, 6.5, kW, 5}, formatValue(v, Format::Money)).right().size(8).bold(i == 0);
        }
        addStandardFooter(*r);
    }
    return r;
}

} // namespace rz::treasury::accounts
