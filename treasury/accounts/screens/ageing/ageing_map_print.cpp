/*
 * Lays out the map of balances by age as a landscape A4 report, for customers or for suppliers.
 * The lines picked by AgeingMapData become a vector of named values, and the bands then bind to
 * those names, so a key written in the row loop must be spelt the same in the detail band. The
 * column header and the detail are common to both outputs; the page header, the totals and the
 * footer are added only for the printed map. Column positions come from a few shared widths, which
 * keeps headings, amounts and totals in line.
 */
#include "treasury/accounts/screens/ageing/ageing_map_print.h"

#include <QCoreApplication>

#include "platform/report/report.h"
#include "treasury/accounts/rules/ageing/ageing_analysis.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {

// Widths in millimetres. The amount columns start at 16 + 40 + 1 = 57, and nine of 24 end at 57 +
// 216 = 273, inside the 277 left on landscape A4 (297) by two margins of 10. A wider column or a
// tenth one would run off the page.
const double kNr = 16, kNome = 40, kW = 24;
const double kX0 = kNr + kNome + 1;

} // namespace

std::unique_ptr<Report> ageingMapReport(const AgeingMapSelection &s, const AgeingMapData &data, bool withoutResponsibility, bool spreadsheet)
{
    const bool cust = s.side == Side::Customer;
    QVector<QVariantMap> rows;
    // The flag is passed on to printed(), which settles the lines that appear; nothing is filtered
    // again below.
    for (const AgeingMapLine &l : data.printed(withoutResponsibility)) {
        QVariantMap m{{QStringLiteral("CODIGO"), l.codigo}, {QStringLiteral("SIGLA"), l.sigla}, {QStringLiteral("TOTAL"), l.total().toDouble()}};
        // A party without an ageing row gets no amount keys at all, rather than zeros; its code,
        // name and total are still set.
        if (l.hasRow)
            for (int i = 0; i < kMapAmounts; ++i)
                m[analysisColumn(i)] = l.amounts[i].toDouble();
        rows << m;
    }
    // The texts with their trailing spaces are the keys of the translation lookup, so they stay as
    // written and are trimmed only where they are used.
    const QString title = cust ? QCoreApplication::translate("AgeingMapPrint", "Mapa de Saldos por Idades ( Clientes ) ") : QCoreApplication::translate("AgeingMapPrint", "Mapa de Saldos por Idades ( Fornecedores )  ");
    auto r = std::make_unique<Report>(title.trimmed());
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(10, 10, 10, 10);
    r->setSource(RowsSource::fromMaps(rows));

    // The range boxes belong to the printed page; the spreadsheet starts directly with the column
    // headings.
    if (!spreadsheet) {
        Band &ph = r->pageHeader(17);
        ph.label({0, 0, 277, 7}, title.trimmed()).italic().bold().size(13).center();
        ph.box({70, 8, 137, 7});
        ph.label({75, 9, 35, 5}, cust ? QCoreApplication::translate("AgeingMapPrint", "Do Cliente : ") : QCoreApplication::translate("AgeingMapPrint", "Do Fornecedor : ")).bold();
        ph.label({110, 9, 25, 5}, QString::number(s.first));
        ph.label({140, 9, 35, 5}, cust ? QCoreApplication::translate("AgeingMapPrint", "ao Cliente : ") : QCoreApplication::translate("AgeingMapPrint", "ao Fornecedor : ")).bold();
        ph.label({175, 9, 25, 5}, QString::number(s.last));
    }
    Band &ch = r->columnHeader(7);
    const QStringList heads = {QCoreApplication::translate("AgeingMapPrint", "Resp.Total"),    QCoreApplication::translate("AgeingMapPrint", "No Prazo"),      QCoreApplication::translate("AgeingMapPrint", "0 a 30 Dias"),    QCoreApplication::translate("AgeingMapPrint", "30 a 60 Dias"),  QCoreApplication::translate("AgeingMapPrint", "60 a 90 Dias"),
                               QCoreApplication::translate("AgeingMapPrint", "90 a 120 Dias"), QCoreApplication::translate("AgeingMapPrint", "120 a 180 Dias"), QCoreApplication::translate("AgeingMapPrint", "+ de 180 Dias"), cust ? QCoreApplication::translate("AgeingMapPrint", "Chq.Pré-Dat.") : QCoreApplication::translate("AgeingMapPrint", "Chq.Pré-Datados")};
    ch.label({0, 1, kNr, 5}, cust ? QCoreApplication::translate("AgeingMapPrint", "Cli. Nº") : QCoreApplication::translate("AgeingMapPrint", "Forn. Nº")).bold().right();
    ch.label({kNr + 3, 1, kNome, 5}, QCoreApplication::translate("AgeingMapPrint", "Nome ")).bold();
    // Heading i starts at 57 + 24 * i: "Resp.Total" at 57, the cheques (i = 8) at 249. The order
    // of heads must follow the total and then analysisColumn(0), analysisColumn(1) and so on.
    for (int i = 0; i < 9; ++i)
        ch.label({kX0 + i * kW, 1, kW, 5}, heads[i]).bold().right().size(7);
    ch.hline(6.5);

    Band &d = r->detail(4.5);
    d.field({0, 0, kNr, 4.5}, QStringLiteral("CODIGO"), Format::Integer).right();
    d.field({kNr + 3, 0, kNome, 4.5}, QStringLiteral("SIGLA"));
    d.money({kX0, 0, kW, 4.5}, QStringLiteral("TOTAL")).bold().size(8);
    // The total holds the first amount column, hence i + 1: amount 0 is placed at 57 + 24 = 81,
    // under "No Prazo".
    for (int i = 0; i < kMapAmounts; ++i)
        d.money({kX0 + (i + 1) * kW, 0, kW, 4.5}, analysisColumn(i)).size(8);

    if (!spreadsheet) {
        Band &sm = r->summary(13);
        sm.hline(0.5);
        const QStringList caps = {QCoreApplication::translate("AgeingMapPrint", "Resp. Total"), QCoreApplication::translate("AgeingMapPrint", "No Prazo"), QCoreApplication::translate("AgeingMapPrint", "0 a 30"), QCoreApplication::translate("AgeingMapPrint", "30 a 60"), QCoreApplication::translate("AgeingMapPrint", "60 a 90"),
                                  QCoreApplication::translate("AgeingMapPrint", "90 a 120"),    QCoreApplication::translate("AgeingMapPrint", "120 a 180"), QCoreApplication::translate("AgeingMapPrint", "a (+) de 180 "), QCoreApplication::translate("AgeingMapPrint", "Chq.Pré-Dat.")};
        for (int i = 0; i < 9; ++i) {
            // Position 0 is the grand total, so columnTotals is read one behind: i = 1 takes
            // columnTotals[0]. The figures come from data and are not added up from the rows built
            // above.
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
