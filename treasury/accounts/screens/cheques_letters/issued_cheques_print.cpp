/*
 * Builds the printed issued-cheques list as a Report that is returned to the caller and not
 * printed here. The selection is turned into text once and placed in the page header, while the
 * cheque rows come from the dataset given as source, by column name. The full and the short form
 * share the title, the criteria, the total and the footer, and differ only in their columns. Each
 * header caption must keep the same left edge and width as the detail field below it.
 */
#include "issued_cheques_print.h"

#include <QCoreApplication>

#include "platform/core/dates.h"
#include "platform/report/report.h"

namespace rz::treasury::accounts {

using namespace rz::report;

std::unique_ptr<Report> issuedChequesForm(Dataset &list, const IssuedChequeSelection &sel, bool shortList)
{
    auto r = std::make_unique<Report>(QCoreApplication::translate("IssuedChequesPrint", "Relação de Cheques"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(10, 10, 5, 10);
    r->setSource(list);
    // Read once the paper and margins are set, since the amount column and the full form's total
    // are placed back from this right edge.
    const double W = r->contentWidth();
    const QString frn = QString::number(sel.frnDe), frn2 = QString::number(sel.frnAte);
    const QString d1 = formatData(sel.dataDe), d2 = formatData(sel.dataAte);
    const QString nome = sel.nome;

    // The vertical positions must fit the 26 of this band: title 0 to 7, criteria at 8 and 13,
    // rule at 19, captions 20.5 to 24.5, closing rule at 25.
    Band &ph = r->pageHeader(26);
    ph.label({0, 0, W, 7}, QCoreApplication::translate("IssuedChequesPrint", "Relação de Cheques")).size(11).italic().center();
    ph.label({0, 8, 30, 4}, QCoreApplication::translate("IssuedChequesPrint", "Do Fornecedor Nº : ")).size(7).bold();
    ph.label({30, 8, 20, 4}, frn).size(7);
    ph.label({52, 8, 15, 4}, QCoreApplication::translate("IssuedChequesPrint", "ao Nº : ")).size(7).bold();
    ph.label({67, 8, 20, 4}, frn2).size(7);
    ph.label({90, 8, 32, 4}, QCoreApplication::translate("IssuedChequesPrint", "Nome do Fornecedor: ")).size(7).bold();
    ph.label({122, 8, W - 122, 4}, nome).size(7);
    ph.label({0, 13, 30, 4}, QCoreApplication::translate("IssuedChequesPrint", "C/ Emissão de : ")).size(7).bold();
    ph.label({30, 13, 20, 4}, d1).size(7);
    ph.label({52, 13, 15, 4}, QCoreApplication::translate("IssuedChequesPrint", "a : ")).size(7).bold();
    ph.label({67, 13, 20, 4}, d2).size(7);
    ph.hline(19);
    Band &d = r->detail(4.5);
    // The cheque number ends at 143 + 24 = 167 and the amount starts at W - 26, so the columns
    // stay apart only while W is at least 193.
    if (!shortList) {
        ph.label({0, 20.5, 20, 4}, QCoreApplication::translate("IssuedChequesPrint", "Data Emissão")).size(7).bold();
        ph.label({21, 20.5, 14, 4}, QCoreApplication::translate("IssuedChequesPrint", "Forn.Nº")).size(7).bold().right();
        ph.label({38, 20.5, 80, 4}, QCoreApplication::translate("IssuedChequesPrint", "Nome do Fornecedor")).size(7).bold();
        ph.label({120, 20.5, 22, 4}, QCoreApplication::translate("IssuedChequesPrint", "Banco")).size(7).bold();
        ph.label({143, 20.5, 24, 4}, QCoreApplication::translate("IssuedChequesPrint", "Nº do Cheque")).size(7).bold();
        ph.label({W - 26, 20.5, 26, 4}, QCoreApplication::translate("IssuedChequesPrint", "Valor Chq.")).size(7).bold().right();
        d.date({0, 0, 20, 4.5}, QStringLiteral("DATEMI")).size(7);
        d.field({21, 0, 14, 4.5}, QStringLiteral("FORNECEDOR"), Format::Integer).size(7).right();
        d.field({38, 0, 80, 4.5}, QStringLiteral("NOME")).size(7);
        d.field({120, 0, 22, 4.5}, QStringLiteral("CNTDESCRI")).size(7);
        d.field({143, 0, 24, 4.5}, QStringLiteral("NROCHQ")).size(7);
        d.money({W - 26, 0, 26, 4.5}, QStringLiteral("VALTOT")).size(7);
    } else {
        ph.label({50, 20.5, 25, 4}, QCoreApplication::translate("IssuedChequesPrint", "Data Emissão")).size(7).bold();
        ph.label({80, 20.5, 30, 4}, QCoreApplication::translate("IssuedChequesPrint", "Nº do Cheque")).size(7).bold();
        ph.label({115, 20.5, 30, 4}, QCoreApplication::translate("IssuedChequesPrint", "Valor Chq.")).size(7).bold().right();
        d.date({50, 0, 25, 4.5}, QStringLiteral("DATEMI")).size(7);
        d.field({80, 0, 30, 4.5}, QStringLiteral("NROCHQ")).size(7);
        d.money({115, 0, 30, 4.5}, QStringLiteral("VALTOT")).size(7);
    }
    ph.hline(25);
    // The running sum is found again by the name TOTAL in the summary band, so both places must
    // use the same name.
    r->addSum(QStringLiteral("TOTAL"), QStringLiteral("VALTOT"));
    Band &s = r->summary(8);
    s.hline(0.5);
    // Right edge of the amount column: 115 + 30 = 145 in the short form, so its total prints from
    // 115 to 145, directly under the amounts.
    const double right = shortList ? 145 : W;
    s.label({right - 80, 2, 50, 4.5}, QCoreApplication::translate("IssuedChequesPrint", "Total de Cheques ... : ")).size(7).bold().right();
    // Passed as a function because the sum is not known while the form is being built.
    s.money({right - 30, 2, 30, 4.5}, [](const Context &c) { return c.sum(QStringLiteral("TOTAL")); }).size(7).bold();
    addStandardFooter(*r);
    return r;
}

} // namespace rz::treasury::accounts
