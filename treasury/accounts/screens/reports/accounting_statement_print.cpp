/*
 * Turns accounting statements that are already computed into a printable report. Each ledger line
 * becomes one flat map with the party's data and the line's own, and the bands read these maps by
 * key. The keys are the only link between the two halves, so renaming one means changing it in
 * both. Rows are grouped by CODIGO with a new page for each party, and the bands add up nothing:
 * balances and totals come with the data.
 */
#include "treasury/accounts/screens/reports/accounting_statement_print.h"

#include <QCoreApplication>

#include "platform/report/report.h"
#include "treasury/accounts/screens/reports/statement_print.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {

} // namespace

std::unique_ptr<Report> accountingStatementReport(const StatementSelection &s, const QVector<AccountingStatement> &data)
{
    const bool cust = s.side == Side::Customer;
    QVector<QVariantMap> rows;
    for (const AccountingStatement &a : data) {
        const StatementParty &p = a.party;
        // The part common to all lines of a party. The previous balance and the totals are
        // repeated on each row so that the group's header and footer can read them from there.
        QVariantMap party{{QStringLiteral("CODIGO"), p.codigo},
                          {QStringLiteral("NOME"), p.nome},
                          {QStringLiteral("MORADA"), (p.morada1 + QLatin1Char(' ') + p.morada2).trimmed()},
                          {QStringLiteral("CODPOSTAL"), (p.codpostal + QLatin1Char(' ') + p.localidade).trimmed()},
                          {QStringLiteral("TELEMOVEL"), p.telemovel},
                          {QStringLiteral("EMAIL"), p.email},
                          {QStringLiteral("ANTERIOR"), a.previous.toDouble()},
                          {QStringLiteral("TOTDEB"), a.totalDebits.toDouble()},
                          {QStringLiteral("TOTCRE"), a.totalCredits.toDouble()},
                          {QStringLiteral("TOTSALDO"), a.balance().toDouble()}};
        // Rows arise only here, so a party without ledger lines has no page; if no party has any,
        // the report is empty and setPrintIfEmpty(false) applies.
        for (const LedgerLine &l : a.lines) {
            QVariantMap m = party;
            m[QStringLiteral("OBSERV")] = l.observ;
            m[QStringLiteral("DATEMI")] = l.datemi;
            // Settlement lines, kinds R and P, have no due date. Their DATVENC and DIAS keys are
            // left out rather than set to 0, which would read as a document due today.
            const bool settlement = l.kind == QLatin1String("R") || l.kind == QLatin1String("P");
            if (!settlement) {
                m[QStringLiteral("DATVENC")] = l.datvenc;
                m[QStringLiteral("DIAS")] = l.days;
            }
            m[QStringLiteral("VALDEB")] = l.debito.toDouble();
            m[QStringLiteral("VALCRE")] = l.credito.toDouble();
            m[QStringLiteral("SALDO")] = l.saldo.toDouble();
            rows << m;
        }
    }

    auto r = std::make_unique<Report>(cust ? QCoreApplication::translate("AccountingStatementPrint", "Extracto de C/Corrente (Clientes)") : QCoreApplication::translate("AccountingStatementPrint", "Extracto de C/Corrente (Fornecedores)"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(10, 5, 10, 5);
    r->setPrintIfEmpty(false);
    r->setSource(RowsSource::fromMaps(rows));
    addStatementPageHeader(*r, s);

    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    Band &h = g.header(32);
    h.label({0, 1, 25, 5}, cust ? QCoreApplication::translate("AccountingStatementPrint", "Cliente Nº : ") : QCoreApplication::translate("AccountingStatementPrint", "Forn.Nº : ")).bold();
    h.field({25, 1, 20, 5}, QStringLiteral("CODIGO")).bold();
    h.field({47, 1, 140, 5}, QStringLiteral("NOME")).bold();
    h.label({0, 7, 22, 5}, QCoreApplication::translate("AccountingStatementPrint", "Morada : "));
    h.field({22, 7, 168, 5}, QStringLiteral("MORADA"));
    h.label({0, 12, 22, 5}, QCoreApplication::translate("AccountingStatementPrint", "Cód.Postal : "));
    h.field({22, 12, 100, 5}, QStringLiteral("CODPOSTAL"));
    h.label({0, 17, 22, 5}, cust ? QCoreApplication::translate("AccountingStatementPrint", "Telemóvel : ") : QCoreApplication::translate("AccountingStatementPrint", "Telem. : "));
    h.field({22, 17, 40, 5}, QStringLiteral("TELEMOVEL"));
    h.label({70, 17, 15, 5}, QCoreApplication::translate("AccountingStatementPrint", "EMail : "));
    h.field({85, 17, 100, 5}, QStringLiteral("EMAIL"));
    const QStringList heads = {QCoreApplication::translate("AccountingStatementPrint", "Documento"), QCoreApplication::translate("AccountingStatementPrint", "Data Emis."), QCoreApplication::translate("AccountingStatementPrint", "Data Venc."), QCoreApplication::translate("AccountingStatementPrint", "Dias"), QCoreApplication::translate("AccountingStatementPrint", "Débito"), QCoreApplication::translate("AccountingStatementPrint", "Crédito"), QCoreApplication::translate("AccountingStatementPrint", "Saldo C/C")};
    // Left edges and widths of the seven columns, in step with heads. The last one ends at 162 +
    // 28 = 190, the 210 of an A4 page less a margin of 10 on each side. The detail, previous
    // balance and footer bands repeat these positions as literals, so moving a column means
    // changing them too.
    const double xs[] = {0, 50, 72, 94, 106, 134, 162};
    const double ws[] = {48, 22, 22, 10, 27, 27, 28};
    for (int i = 0; i < 7; ++i) {
        // From index 3, Dias, the headings are right-aligned to stand over the figures below them.
        Element &e = h.label({xs[i], 23, ws[i], 5}, heads[i]).bold().size(8);
        if (i >= 3)
            e.right();
    }
    h.hline(29);
    // A band attached to the header, so the previous balance prints under the headings and before
    // the first line. It stands at 162, in the same column as the running balance.
    Band &prev = h.child(6);
    prev.label({0, 0.5, 60, 5}, QCoreApplication::translate("AccountingStatementPrint", "Saldo anterior ....")).italic();
    prev.field({162, 0.5, 28, 5}, QStringLiteral("ANTERIOR"), Format::Money).right();

    Band &d = r->detail(5);
    d.field({0, 0, 48, 5}, QStringLiteral("OBSERV"));
    d.date({50, 0, 22, 5}, QStringLiteral("DATEMI"));
    d.date({72, 0, 22, 5}, QStringLiteral("DATVENC"));
    d.field({94, 0, 10, 5}, QStringLiteral("DIAS"), Format::Integer).right();
    // A line with a debit of 100 and a credit of 0 prints 100 and an empty credit column. SALDO
    // has no such setting, because a balance of zero is a result worth showing.
    d.money({106, 0, 27, 5}, QStringLiteral("VALDEB")).blankZero();
    d.money({134, 0, 27, 5}, QStringLiteral("VALCRE")).blankZero();
    d.money({162, 0, 28, 5}, QStringLiteral("SALDO"));

    Band &f = g.footer(8);
    f.hline(0.5);
    f.label({0, 1.5, 60, 5}, QCoreApplication::translate("AccountingStatementPrint", "Total ....  ")).bold();
    // Plain fields, not sums: each row of the party carries the same totals, so it does not matter
    // which one the footer reads. Summing them would count them once per line, making 1500 of a
    // total of 500 on three lines.
    f.field({106, 1.5, 27, 5}, QStringLiteral("TOTDEB"), Format::Money).bold().right();
    f.field({134, 1.5, 27, 5}, QStringLiteral("TOTCRE"), Format::Money).bold().right();
    f.field({162, 1.5, 28, 5}, QStringLiteral("TOTSALDO"), Format::Money).bold().right();
    addStandardFooter(*r);
    return r;
}

} // namespace rz::treasury::accounts
