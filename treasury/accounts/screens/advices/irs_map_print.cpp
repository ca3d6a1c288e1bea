/*
 * Lays out the IRS withholding map on A4 portrait from rows that are already read; it makes no
 * query of its own. The rows are copied into a RowsSource for the detail band, while the totals
 * are worked out from the original list and printed in the summary. The selection serves only for
 * the heading.
 */
#include "irs_map_print.h"

#include <QCoreApplication>

#include "platform/core/dates.h"
#include "platform/report/report.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {
// The texts of the print form.
struct IrsMapPrint {
    // Gives tr() to a type that is not a QObject, so that the free function below can have its
    // texts translated under the context IrsMapPrint.
    Q_DECLARE_TR_FUNCTIONS(IrsMapPrint)
};
} // namespace

std::unique_ptr<Report> irsMapReport(const IrsMapSelection &s, const QList<IrsMapRow> &rows)
{
    auto src = std::make_shared<RowsSource>();
    // addRow() below gives its values by position, so the two lists must keep the same order and
    // length.
    src->setFields({QStringLiteral("AVISOPAG"), QStringLiteral("DATEMI"), QStringLiteral("FORNECEDOR"), QStringLiteral("NOME"),
                    QStringLiteral("NIF"), QStringLiteral("VALTOT"), QStringLiteral("RETENSAO_IRS")});
    for (const IrsMapRow &r : rows)
        src->addRow({r.avisopag, r.datemi, r.fornecedor, r.nome, r.nif, r.valtot.toDouble(), r.retensaoIrs.toDouble()});
    // Added up from the rows' own amounts, not from the doubles handed to the source for printing.
    const IrsMapTotals totals = IrsMap::totals(rows);

    auto rep = std::make_unique<Report>(IrsMapPrint::tr("Mapa Retenção de IRS"));
    rep->setPaper(QPageSize::A4, QPageLayout::Portrait);
    // Margins of 10 on a sheet 210 wide leave 190, the width that the title and the columns fill.
    rep->setMargins(10, 10, 10, 10);
    rep->setSource(src);

    Band &ph = rep->pageHeader(26);
    ph.label({0, 0, 190, 8}, IrsMapPrint::tr("Retenção de IRS (Fornecedores)")).size(13).bold().center();
    ph.label({0, 10, 30, 5}, IrsMapPrint::tr("C/ Emissão de : "));
    ph.label({30, 10, 25, 5}, formatData(s.from));
    ph.label({58, 10, 10, 5}, IrsMapPrint::tr("a : "));
    ph.label({68, 10, 25, 5}, formatData(s.to));
    ph.label({0, 16, 35, 5}, IrsMapPrint::tr("Do Fornecedor Nº : "));
    ph.label({35, 16, 25, 5}, QString::number(s.supplierFrom));
    ph.label({62, 16, 18, 5}, IrsMapPrint::tr("ao Nº : "));
    ph.label({80, 16, 25, 5}, QString::number(s.supplierTo));

    // The positions are repeated in the detail band and must change together there; the last
    // column starts at 168 and ends at 168 + 22 = 190.
    Band &ch = rep->columnHeader(7);
    ch.label({0, 0, 20, 5}, IrsMapPrint::tr("Aviso Nº")).bold().right();
    ch.label({22, 0, 20, 5}, IrsMapPrint::tr("Data Emis.")).bold();
    ch.label({43, 0, 14, 5}, IrsMapPrint::tr("Forn.Nº")).bold().right();
    ch.label({59, 0, 62, 5}, IrsMapPrint::tr("Nome do Fornecedor")).bold();
    ch.label({122, 0, 24, 5}, IrsMapPrint::tr("N.I.F.")).bold();
    ch.label({146, 0, 22, 5}, IrsMapPrint::tr("Total")).bold().right();
    ch.label({168, 0, 22, 5}, IrsMapPrint::tr("Retenção IRS")).bold().right();
    ch.hline(6);

    Band &d = rep->detail(5);
    d.field({0, 0, 20, 5}, QStringLiteral("AVISOPAG"), Format::Integer);
    d.date({22, 0, 20, 5}, QStringLiteral("DATEMI"));
    d.field({43, 0, 14, 5}, QStringLiteral("FORNECEDOR"), Format::Integer);
    d.field({59, 0, 62, 5}, QStringLiteral("NOME"));
    d.field({122, 0, 24, 5}, QStringLiteral("NIF"));
    d.money({146, 0, 22, 5}, QStringLiteral("VALTOT"));
    d.money({168, 0, 22, 5}, QStringLiteral("RETENSAO_IRS"));

    Band &sum = rep->summary(9);
    sum.hline(1);
    sum.label({100, 2, 40, 5}, IrsMapPrint::tr("Total ...")).bold();
    // Plain numbers are captured by value, because the lambdas run at print time, when totals no
    // longer exists.
    const double paid = totals.paid.toDouble(), withheld = totals.withheld.toDouble();
    sum.money({146, 2, 22, 5}, [paid](const Context &) { return paid; }).bold();
    sum.money({168, 2, 22, 5}, [withheld](const Context &) { return withheld; }).bold();

    addStandardFooter(*rep);
    return rep;
}

} // namespace rz::treasury::accounts
