/*
 * Checks the limits of a receipts or payments journal, reads its documents and adds up their
 * amounts. The kind picks the tables and columns, so the query text, its parameters and the row
 * reader must agree on it. Reading does not repeat the checks, so a caller makes them first and
 * then hands the lines read to the totals. No state is kept between calls.
 */
#include "treasury/accounts/rules/reports/journals.h"

#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

namespace rz::treasury::accounts {

// The first test that fails decides the message. Equal limits pass, so one party, one advice
// number or one day can be selected. Advice numbers are tested for payments alone, as the receipts
// query has no such limit.
QString Journals::check(const JournalSelection &sel, JournalKind kind)
{
    if (sel.entity1Empty || sel.entity2Empty)
        return tr("Digite de [1...99999999]");
    if (sel.entity2 < sel.entity1)
        return tr("Selecção Inválida");
    if (kind == JournalKind::Payments) {
        if (sel.number1Empty || sel.number2Empty)
            return tr("Digite de [1...99999999]");
        if (sel.number2 < sel.number1)
            return tr("Limite de Nºs de Aviso Inválido ...");
    }
    if (!dateInRange(sel.from) || !dateInRange(sel.to))
        return dateRangeMessage();
    if (sel.to < sel.from)
        return tr("Erro na Introdução de Datas ...");
    return {};
}

// Both queries start with the same six columns in the same order (type, number, issue date, party,
// name, discount), because lines() reads those by position. The LEFT JOINs keep a document whose
// party or VAT code has no record.
QString Journals::listSql(const JournalSelection &sel, JournalKind kind)
{
    if (kind == JournalKind::Payments)
        return QStringLiteral("SELECT A.TIPOAVISO, A.AVISOPAG, A.DATEMI, A.FORNECEDOR, F.NOME, A.VALDESC, A.RETENSAO_IRS, "
                              "A.VALTOT, A.LIQDOCDAT, A.DATVENCLIQ, A.CODIVA, A.VALIVA, I.PRCIVA "
                              "FROM FRNAVISOPAG A LEFT JOIN FORNECEDORES F ON F.CODIGO = A.FORNECEDOR "
                              "LEFT JOIN IVA I ON I.CODIGO = A.CODIVA "
                              "WHERE A.DATEMI >= :WDatEmi1 AND A.DATEMI <= :WDatEmi2 AND A.FORNECEDOR >= :WFrnNro1 "
                              "AND A.FORNECEDOR <= :WFrnNro2 AND A.AVISOPAG >= :WAvisoNro1 AND A.AVISOPAG <= :WAvisoNro2 "
                              "ORDER BY A.DATEMI, A.AVISOPAG");
    QString sql = QStringLiteral("SELECT R.TIPOREC, R.RECIBO, R.DATEMI, R.CLIENTE, C.NOME, R.VALDESC, R.VALTOT, R.CODIVA, "
                                 "R.VALIVA, R.PRINTE, I.PRCIVA FROM CLICOBREC R LEFT JOIN CLIENTES C ON C.CODIGO = R.CLIENTE "
                                 "LEFT JOIN IVA I ON I.CODIGO = R.CODIVA "
                                 "WHERE R.DATEMI >= :WDatEmi1 AND R.DATEMI <= :WDatEmi2 AND R.CLIENTE >= :WCliNro1 "
                                 "AND R.CLIENTE <= :WCliNro2");
    // The print filter applies to receipts; payments have already returned. The NULL test is
    // needed because in SQL a NULL PRINTE compared with 'S' is not true, and such receipts would
    // drop out of the unprinted ones.
    if (sel.printed == PrintedFilter::Printed)
        sql += QStringLiteral(" AND R.PRINTE = 'S'");
    else if (sel.printed == PrintedFilter::NotPrinted)
        sql += QStringLiteral(" AND (R.PRINTE IS NULL OR R.PRINTE <> 'S')");
    return sql + QStringLiteral(" ORDER BY R.DATEMI, R.RECIBO");
}

// The names must match the placeholders listSql() writes for the same kind; the advice numbers are
// bound for payments alone.
db::Params Journals::listParams(const JournalSelection &sel, JournalKind kind)
{
    if (kind == JournalKind::Payments)
        return {{QStringLiteral(":WDatEmi1"), sel.from},     {QStringLiteral(":WDatEmi2"), sel.to},
                {QStringLiteral(":WFrnNro1"), sel.entity1},  {QStringLiteral(":WFrnNro2"), sel.entity2},
                {QStringLiteral(":WAvisoNro1"), sel.number1}, {QStringLiteral(":WAvisoNro2"), sel.number2}};
    return {{QStringLiteral(":WDatEmi1"), sel.from},
            {QStringLiteral(":WDatEmi2"), sel.to},
            {QStringLiteral(":WCliNro1"), sel.entity1},
            {QStringLiteral(":WCliNro2"), sel.entity2}};
}

QVector<JournalLine> Journals::lines(const QSqlDatabase &db, const JournalSelection &sel, JournalKind kind)
{
    QVector<JournalLine> out;
    QSqlQuery q = db::exec(db, listSql(sel, kind), listParams(sel, kind));
    const bool pay = kind == JournalKind::Payments;
    const db::Columns c(q);
    while (q.next()) {
        JournalLine l;
        l.tipo = q.value(0).toString().trimmed();
        l.numero = q.value(1).toInt();
        l.datemi = q.value(2).toDate();
        l.entity = q.value(3).toInt();
        l.nome = q.value(4).toString().trimmed();
        const Money4 valdesc = db::money4(q.value(5));
        // The receipts query does not select this column, so it is asked for with payments only; a
        // receipt keeps a zero.
        const Money4 irs = pay ? db::money4(c["RETENSAO_IRS"]) : Money4();
        const Money4 valtot = db::money4(c["VALTOT"]);
        const Money8 valiva = db::money8(c["VALIVA"]);
        const QVariant rate = c["PRCIVA"];
        // A document of another type is still listed, but its amounts stay at zero and so add
        // nothing to the totals.
        if (l.tipo == QLatin1String("N")) {
            l.desconto = valdesc;
            l.total = valtot;
            l.irs = irs;
        } else if (l.tipo == QLatin1String("A")) {
            l.adiantamento = valtot;
            l.iva = valiva;
            // The rate as a plain number: 23 -> "23%", 6.5 -> "6,5%".
            if (!rate.isNull())
                l.taxa = formatNumber(rate.toDouble()) + QLatin1Char('%');
        }
        out << l;
    }
    return out;
}

JournalTotals Journals::totals(const QVector<JournalLine> &lines)
{
    JournalTotals t;
    for (const JournalLine &l : lines) {
        t.desconto += l.desconto;
        t.total += l.total;
        t.irs += l.irs;
        t.adiantamentos += l.adiantamento;
        // The VAT is rounded line by line before it is added, so the total is a sum of rounded
        // amounts and may differ from the rounded sum of the stored ones.
        t.iva += toMoney4(l.iva, Rounding::fourDecimals());
    }
    return t;
}

// The default branch answers for All, and for a value outside the enumeration too.
QString Journals::filterText(PrintedFilter f)
{
    switch (f) {
    case PrintedFilter::Printed:
        return tr("Só os emitidos");
    case PrintedFilter::NotPrinted:
        return tr("Só os não emitidos");
    default:
        return tr("Emitidos e não emitidos");
    }
}

} // namespace rz::treasury::accounts
