/*
 * Builds two printed reports from deposit data already read: the list by bank and the slips for
 * the bank. Both flatten the slips into one master row each and keep the documents in a parallel
 * vector. The ROW value in a master row is the index of its documents there, and the sub-detail
 * callback uses it to find them. Bands are then laid out by fixed rectangles of x, y, width and
 * height, and the finished Report goes to the caller, who owns it.
 */
#include "treasury/accounts/screens/reports/deposit_list_print.h"

#include <QCoreApplication>
#include <QHash>

#include "platform/report/report.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {

// Turns the documents of one slip into rows keyed by the field names that the sub-detail bands
// print; a slip without documents gives an empty list. The first report prints all five fields,
// the second leaves out RECIBO and CLINRO.
QVector<QVariantMap> documentRows(const DepositSlip &sl)
{
    QVector<QVariantMap> rows;
    for (const DepositDocument &d : sl.documents)
        rows << QVariantMap{{QStringLiteral("RECIBO"), d.recibo}, {QStringLiteral("CLINRO"), d.clinro}, {QStringLiteral("TIPDOCLIQDESC"), d.tipo},
                            {QStringLiteral("CHEQUENRO"), d.numero}, {QStringLiteral("VALOR"), d.valor.toDouble()}};
    return rows;
}

} // namespace

std::unique_ptr<Report> depositListReport(const DepositSelection &s, const DepositList &list)
{
    QVector<QVariantMap> rows;
    // Shared and not local, because the sub-detail callback reads it when the report is run, after
    // this function has returned.
    auto docs = std::make_shared<QVector<QVector<QVariantMap>>>();
    // One row per slip, so a bank without slips adds nothing and gets no group. The slips of a
    // bank come out together, which the group on CODIGO relies on.
    for (const DepositBank &b : list.banks)
        for (const DepositSlip &sl : b.slips) {
            // The bank's code, name and total are repeated on each of its slips, so that the group
            // header and footer can print them from a row.
            rows << QVariantMap{{QStringLiteral("CODIGO"), b.codigo},      {QStringLiteral("NOME"), b.nome},
                                {QStringLiteral("BANKTOTAL"), b.total.toDouble()}, {QStringLiteral("DATDEP"), sl.datdep},
                                {QStringLiteral("DEPNRO"), sl.depnro},     {QStringLiteral("VALOR"), sl.valor.toDouble()},
                                {QStringLiteral("ROW"), int(docs->size())}};
            // Appended after ROW has taken docs->size(): the first slip gets ROW 0 and its
            // documents land at index 0, the next gets 1. Swapping the two steps would shift every
            // slip to its neighbour's documents.
            docs->append(documentRows(sl));
        }
    auto r = std::make_unique<Report>(QCoreApplication::translate("DepositListPrint", "Relação de Depósitos Bancários"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    // A4 is 210 mm wide, so margins of 10 on both sides leave the 190 that the title and the rules
    // span.
    r->setMargins(10, 10, 10, 10);
    r->setSource(RowsSource::fromMaps(rows));
    Band &ph = r->pageHeader(16);
    ph.printOnLastPage = true;
    ph.label({0, 0, 190, 7}, QCoreApplication::translate("DepositListPrint", "Relação de Depósitos Bancários")).italic().bold().size(13).center();
    ph.label({0, 8, 25, 5}, QCoreApplication::translate("DepositListPrint", "Do Banco : ")).bold();
    ph.label({25, 8, 20, 5}, QString::number(s.bank1));
    ph.label({47, 8, 25, 5}, QCoreApplication::translate("DepositListPrint", "Ao Banco : ")).bold();
    ph.label({72, 8, 20, 5}, QString::number(s.bank2));
    ph.label({100, 8, 22, 5}, QCoreApplication::translate("DepositListPrint", "Da Data : ")).bold();
    ph.label({122, 8, 22, 5}, formatValue(s.date1, Format::Date));
    ph.label({146, 8, 18, 5}, QCoreApplication::translate("DepositListPrint", "à Data : ")).bold();
    ph.label({164, 8, 22, 5}, formatValue(s.date2, Format::Date));
    ph.hline(14.5);

    // CODIGO is the key of the group, whose newPage flag is set so that banks are kept on separate
    // pages.
    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    Band &gh = g.header(7);
    gh.label({0, 1, 20, 5}, QCoreApplication::translate("DepositListPrint", "Banco : ")).bold();
    gh.field({20, 1, 15, 5}, QStringLiteral("CODIGO"), Format::Integer).bold();
    gh.field({37, 1, 120, 5}, QStringLiteral("NOME")).bold();

    Band &d = r->detail(12);
    d.label({5, 1, 15, 5}, QCoreApplication::translate("DepositListPrint", "Data : "));
    d.date({20, 1, 25, 5}, QStringLiteral("DATDEP"));
    d.label({50, 1, 10, 5}, QCoreApplication::translate("DepositListPrint", "Nº : "));
    d.field({60, 1, 20, 5}, QStringLiteral("DEPNRO"), Format::Integer);
    d.label({90, 1, 15, 5}, QCoreApplication::translate("DepositListPrint", "Valor : "));
    d.money({105, 1, 30, 5}, QStringLiteral("VALOR")).bold();
    const QStringList heads = {QCoreApplication::translate("DepositListPrint", "Recibo Nº"), QCoreApplication::translate("DepositListPrint", "Cliente"), QCoreApplication::translate("DepositListPrint", "Doc.Liquidação"), QCoreApplication::translate("DepositListPrint", "Doc. Nº"), QCoreApplication::translate("DepositListPrint", "Valor")};
    // Left edges of the document columns, the same as those of the sub-detail fields below; a
    // column has to be moved in both places.
    const double xs[] = {10, 35, 60, 100, 140};
    for (int i = 0; i < 5; ++i)
    {
        // The last heading is 30 wide and set right, so it ends at 140 + 30 = 170, exactly where
        // the amounts below it end.
        Element &e = d.label({xs[i], 6.5, i == 4 ? 30.0 : 25.0, 5}, heads[i]).size(8).italic();
        if (i == 4)
            e.right();
    }

    // The callback holds its own share of docs, so the vector lives as long as the callback does.
    // QVector::value gives an empty list for an index out of range instead of failing.
    SubDetail &sd = r->addSubDetail([docs](const Row &m) { return RowsSource::fromMaps(docs->value(m.value(QStringLiteral("ROW")).toInt())); });
    Band &dl = sd.detail(4.5);
    dl.field({10, 0, 23, 4.5}, QStringLiteral("RECIBO"), Format::Integer).size(8);
    dl.field({35, 0, 23, 4.5}, QStringLiteral("CLINRO"), Format::Integer).size(8);
    dl.field({60, 0, 38, 4.5}, QStringLiteral("TIPDOCLIQDESC")).size(8);
    dl.field({100, 0, 38, 4.5}, QStringLiteral("CHEQUENRO")).size(8);
    dl.money({140, 0, 30, 4.5}, QStringLiteral("VALOR")).size(8);

    Band &gf = g.footer(8);
    gf.hline(0.5, 90, 190);
    gf.label({60, 1.5, 45, 5}, QCoreApplication::translate("DepositListPrint", "Total de Depósitos : ")).bold();
    // Prints the total carried in the rows; nothing is added up from the values converted to
    // double.
    gf.field({105, 1.5, 30, 5}, QStringLiteral("BANKTOTAL"), Format::Money).bold().right();

    Band &sm = r->summary(8);
    sm.label({60, 1.5, 45, 5}, QCoreApplication::translate("DepositListPrint", "Total Geral : ")).bold();
    // The grand total is in no row, so it is formatted now and placed as fixed text.
    sm.label({105, 1.5, 30, 5}, formatValue(list.grandTotal.toDouble(), Format::Money)).bold().right();
    addStandardFooter(*r);
    return r;
}

// One detail band per slip in the order given, without groups or totals. The bank's name and NIB
// are therefore part of each slip's own row.
std::unique_ptr<Report> depositSlipsReport(const QVector<DepositSlip> &slips)
{
    QVector<QVariantMap> rows;
    auto docs = std::make_shared<QVector<QVector<QVariantMap>>>();
    for (const DepositSlip &sl : slips) {
        // ROW is again the index that the slip's documents are about to take, so the append has to
        // follow.
        rows << QVariantMap{{QStringLiteral("BANCO"), sl.banco}, {QStringLiteral("NOME"), sl.nome},     {QStringLiteral("NIB"), sl.nib},
                            {QStringLiteral("DATDEP"), sl.datdep}, {QStringLiteral("DEPNRO"), sl.depnro}, {QStringLiteral("VALOR"), sl.valor.toDouble()},
                            {QStringLiteral("ROW"), int(docs->size())}};
        docs->append(documentRows(sl));
    }
    auto r = std::make_unique<Report>(QCoreApplication::translate("DepositListPrint", "Emissão de Depósitos"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(10, 10, 10, 10);
    r->setSource(RowsSource::fromMaps(rows));
    Band &ph = r->pageHeader(10);
    ph.label({0, 0, 190, 7}, QCoreApplication::translate("DepositListPrint", "Emissão de Depósitos")).italic().bold().size(13).center();
    ph.hline(8.5);

    Band &d = r->detail(19);
    const QStringList heads = {QCoreApplication::translate("DepositListPrint", "Cód."), QCoreApplication::translate("DepositListPrint", "Instituição Bancária"), QCoreApplication::translate("DepositListPrint", "Conta Nº"), QCoreApplication::translate("DepositListPrint", "Data Dep."), QCoreApplication::translate("DepositListPrint", "Número"), QCoreApplication::translate("DepositListPrint", "Valor")};
    // Left edges and widths of the six columns, repeated as literals in the fields below. The
    // second runs from 15 to 73 and the third starts at 75; the last ends at 160 + 30 = 190, the
    // full width.
    const double xs[] = {0, 15, 75, 120, 145, 160};
    const double ws[] = {13, 58, 43, 23, 14, 30};
    for (int i = 0; i < 6; ++i)
        d.label({xs[i], 1, ws[i], 5}, heads[i]).bold().size(8);
    d.field({0, 6, 13, 5}, QStringLiteral("BANCO"), Format::Integer);
    d.field({15, 6, 58, 5}, QStringLiteral("NOME"));
    d.field({75, 6, 43, 5}, QStringLiteral("NIB"));
    d.date({120, 6, 23, 5}, QStringLiteral("DATDEP"));
    d.field({145, 6, 14, 5}, QStringLiteral("DEPNRO"), Format::Integer);
    d.money({160, 6, 30, 5}, QStringLiteral("VALOR")).bold();
    d.label({15, 13, 50, 5}, QCoreApplication::translate("DepositListPrint", "Doc.Liquidação")).size(8).italic();
    d.label({75, 13, 43, 5}, QCoreApplication::translate("DepositListPrint", "Doc. Nº")).size(8).italic();
    d.label({160, 13, 30, 5}, QCoreApplication::translate("DepositListPrint", "Valor")).size(8).italic().right();
    // Same lookup by ROW as in depositListReport, with the columns set under the three small
    // headings at 15, 75 and 160.
    SubDetail &sd = r->addSubDetail([docs](const Row &m) { return RowsSource::fromMaps(docs->value(m.value(QStringLiteral("ROW")).toInt())); });
    Band &dl = sd.detail(4.5);
    dl.field({15, 0, 58, 4.5}, QStringLiteral("TIPDOCLIQDESC")).size(8);
    dl.field({75, 0, 43, 4.5}, QStringLiteral("CHEQUENRO")).size(8);
    dl.money({160, 0, 30, 4.5}, QStringLiteral("VALOR")).size(8);
    addStandardFooter(*r);
    return r;
}

} // namespace rz::treasury::accounts
