// The ageing map of a range of members, by calendar year of the due date.
#include "ageing_reports_print.h"

#include <QCoreApplication>

#include "members/accounts/rules/ageing/ageing_map.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/columns.h"
#include "platform/report/report.h"

namespace rz::members::accounts {

using namespace rz::report;

namespace {

// The texts of the print form.
struct MemberAgeingMapPrint {
    Q_DECLARE_TR_FUNCTIONS(MemberAgeingMapPrint)
};

// The header, detail and summary bands all take their positions from these widths, so a change
// here moves headings, amounts and totals together.
const double kNr = 12, kNome = 52, kW = 19.5, kTot = 21;
// The extra 1 is the gap before the name, which starts at kNr + 1; the amounts therefore begin at
// 12 + 52 + 1 = 65.
const double kX0 = kNr + kNome + 1;
// The value columns printed, in their order; later years' dues are in the total only.
const MapColumn kPrinted[] = {MapColumn::JoiaAnt, MapColumn::JoiaDois, MapColumn::JoiaAct, MapColumn::JoiaMais,
                              MapColumn::QtAnt,   MapColumn::QtTres,   MapColumn::QtDois,  MapColumn::QtUm,
                              MapColumn::QtAct,   MapColumn::Total,    MapColumn::Pen};

// The amount columns, side by side after the member's number and name (the total a little wider);
// their headings are the years and are printed by the form.
QList<Column> amountColumns()
{
    QList<Column> cols;
    // Each column starts where the one before it ends: JoiaAnt at 65, JoiaDois at 84.5, QtAnt at
    // 143, Total at 240.5 and, after the wider total, Pen at 261.5.
    double x = kX0;
    for (MapColumn m : kPrinted) {
        const double w = m == MapColumn::Total ? kTot : kW;
        cols.append({x, w, QString(), mapColumnName(m), Format::Money});
        x += w;
    }
    return cols;
}

} // namespace

// Lays out figures already read: rows, totals and counts come from `data`, and only the number of
// members is counted while printing. The rows keep the order of data.lines; byName merely picks
// the wording of the order label, so it must agree with the order the map was read in.
std::unique_ptr<Report> ageingMapReport(const AgeingMap &map, const MapData &data, bool byName)
{
    const QVector<MapLine> &lines = data.lines;
    const MapLine &totals = data.totals;
    const MapCounts &counts = data.counts;
    const int y = map.year();

    auto src = std::make_shared<RowsSource>();
    // Rows are matched to these names by position: number, name, then the values in MapColumn
    // order. All kMapColumns values are supplied, including those kPrinted leaves out, because the
    // detail fields find theirs by name.
    QStringList fields{QStringLiteral("CODIGO"), QStringLiteral("NOMESOCIO")};
    for (int c = 0; c < kMapColumns; ++c)
        fields << mapColumnName(MapColumn(c));
    src->setFields(fields);
    for (const MapLine &l : lines) {
        QVector<QVariant> row{l.codigo, l.nome};
        for (const Money4 &v : l.values)
            row << v.toDouble();
        src->addRow(row);
    }

    const QList<Column> cols = amountColumns();
    auto r = std::make_unique<Report>(MemberAgeingMapPrint::tr("MAPA DE SALDOS POR IDADES"));
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(10, 10, 10, 10);
    r->setSource(src);

    Band &ph = r->pageHeader(34);
    ph.label({0, 0, 140, 6}, session::EmpNomSessao).bold().size(11);
    ph.label({0, 7, 277, 7}, MemberAgeingMapPrint::tr("MAPA DE SALDOS POR IDADES")).bold().size(13).center();
    ph.label({0, 14, 120, 5}, MemberAgeingMapPrint::tr("Ano de ") + QString::number(y));
    ph.label({157, 14, 120, 5}, byName ? MemberAgeingMapPrint::tr("Ordenação Alfabética") : MemberAgeingMapPrint::tr("Ordenação Numérica")).right();
    ph.hline(20);
    ph.label({0, 21, kNr + kNome, 5}, MemberAgeingMapPrint::tr("Identificação")).bold().center();
    // The group captions assume the order of kPrinted: four JOIAS columns, five QUOTAS columns,
    // then the total and the penalties. Adding or moving a column there means changing these
    // multiples too.
    ph.label({kX0, 21, 4 * kW, 5}, MemberAgeingMapPrint::tr("JOIAS")).bold().center();
    ph.label({kX0 + 4 * kW, 21, 5 * kW, 5}, MemberAgeingMapPrint::tr("QUOTAS")).bold().center();
    ph.label({kX0 + 9 * kW, 21, kTot, 5}, MemberAgeingMapPrint::tr("TOTAL")).bold().center();
    ph.label({kX0 + 9 * kW + kTot, 21, kW, 5}, MemberAgeingMapPrint::tr("PENALI-")).bold().center();
    ph.label({0, 27, kNr, 5}, MemberAgeingMapPrint::tr("Nr")).bold().right();
    ph.label({kNr + 1, 27, kNome, 5}, MemberAgeingMapPrint::tr("Nome do Sócio")).bold();
    // One heading for each of the first nine entries of kPrinted, in the same order. For 2024 the
    // JOIAS columns read earlier years, 2023, 2024, later years, and the QUOTAS columns earlier
    // years, 2021, 2022, 2023, 2024.
    const QString years[] = {MemberAgeingMapPrint::tr("Anos Anteriores"), QString::number(y - 1), QString::number(y), MemberAgeingMapPrint::tr("Anos Posteriores"),
                             MemberAgeingMapPrint::tr("Anos Anteriores"), QString::number(y - 3), QString::number(y - 2), QString::number(y - 1),
                             QString::number(y)};
    // Positions 0, 3 and 4 hold words instead of a year, so they get a taller box and smaller
    // wrapped text, aligned to the bottom.
    for (int i = 0; i < 9; ++i)
        if (i == 0 || i == 3 || i == 4)
            ph.label({cols[i].x, 25.5, cols[i].w, 7.5}, years[i]).bold().size(7).wrapped().alignment(Qt::AlignRight | Qt::AlignBottom);
        else
            ph.label({cols[i].x, 27, cols[i].w, 5}, years[i]).bold().right();
    ph.label({kX0 + 9 * kW + kTot, 27, kW, 5}, MemberAgeingMapPrint::tr("ZAÇÕES")).bold().center();
    ph.hline(33);

    Band &d = r->detail(4.5);
    d.field({0, 0, kNr, 4.5}, QStringLiteral("CODIGO"), Format::Integer).right();
    d.field({kNr + 1, 0, kNome, 4.5}, QStringLiteral("NOMESOCIO"));
    addColumnFields(d, cols, 4.5, 8);

    // The counter is shared because the callbacks holding it run after this function has returned.
    // It goes back to zero at the start of each run, so laying the report out again does not add
    // to the earlier count.
    auto printed = std::make_shared<int>(0);
    r->onBeforeReport([printed] { *printed = 0; });
    d.onAfterPrint([printed](const Context &) { ++*printed; });

    Band &s = r->summary(16);
    s.hline(0.5);
    s.label({0, 1.5, kNr + kNome, 5}, MemberAgeingMapPrint::tr("TOTAIS")).bold();
    for (int i = 0; i < cols.size(); ++i)
        s.label({cols[i].x, 1.5, cols[i].w, 5}, formatValue(totals.value(kPrinted[i]).toDouble(), Format::Money)).right().bold().size(8);
    // An expression, not a label: the count is known only once the detail rows have been printed,
    // whereas the totals above are fixed when the report is built.
    s.expr({0, 8, kNr + kNome, 5}, [printed](const Context &) {
        return QString::number(*printed) + MemberAgeingMapPrint::tr(" Sócios         Quantidades");
    });
    for (int i = 0; i < cols.size(); ++i) {
        // No count is printed under the total column; its place stays blank and the penalties
        // count keeps its own column.
        if (kPrinted[i] == MapColumn::Total)
            continue;
        s.label({cols[i].x, 8, cols[i].w, 5}, QString::number(counts.count(kPrinted[i]))).right().size(8);
    }
    addStandardFooter(*r);
    return r;
}

} // namespace rz::members::accounts
