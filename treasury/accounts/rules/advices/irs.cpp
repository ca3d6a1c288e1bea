/*
 * Answers the questions around IRS held back on payment advices: reads a supplier, decides from
 * the tax number whether to ask, bounds the amount, and builds the list of advices that withheld
 * IRS. The checks return a message, empty when the input passes. The map runs its selection
 * through the checks before it touches the database, and its totals are then summed from the rows
 * already read, without a second query.
 */
#include "irs.h"

#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"

namespace rz::treasury::accounts {

std::optional<SupplierInfo> readSupplier(const QSqlDatabase &db, int codigo)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CODIGO, NOME, SIGLA, SIGLANIF, NIF FROM FORNECEDORES WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    // No row gives nullopt, so a caller can tell an unknown supplier from one with blank fields.
    if (!q.next())
        return std::nullopt;
    SupplierInfo s;
    s.codigo = q.value(0).toInt();
    s.nome = q.value(1).toString().trimmed();
    s.sigla = q.value(2).toString().trimmed();
    s.siglanif = q.value(3).toString().trimmed();
    s.nif = q.value(4).toString().trimmed();
    // Steps past the last row so that the SELECT is finished, not left open on the connection.
    while (q.next()) {
    }
    return s;
}

bool asksIrs(const QString &nif)
{
    const QString head = nif.trimmed().left(3);
    // Text order, not numeric: "30" is above "299" because '3' sorts after '2'.
    return !head.isEmpty() && QString::compare(head, QStringLiteral("299"), Qt::CaseSensitive) <= 0;
}

QString AdviceIrs::check(Money8 irs, Money8 adviceTotal)
{
    if (!valorInRange(irs))
        return valorRangeMessage();
    // Both sides are rounded before comparing, so fractions of a cent don't decide: 10.004 against
    // a total of 10.00 passes.
    const Money8 v = irs.rounded(Rounding::cents());
    const Money8 total = adviceTotal.rounded(Rounding::cents());
    if (v < Money8() || v > total)
        return tr("A Retenção de IRS tem de estar entre 0 e o Valor Liquidado (%1) ...").arg(formatValor(total));
    return {};
}

QString AdviceIrs::question(const QString &nif)
{
    return tr("Deseja fazer a Retenção de IRS no Fornecedor ? Nif = ") + nif;
}

QString IrsMap::checkDates(const IrsMapSelection &s)
{
    if (!s.from.isValid() || !s.to.isValid() || !dateInRange(s.from) || !dateInRange(s.to))
        return dateRangeMessage();
    if (s.from > s.to)
        return tr("Erro na introdução de Datas ...");
    return {};
}

QString IrsMap::checkSuppliers(const IrsMapSelection &s)
{
    if (s.supplierTo < s.supplierFrom)
        return tr("Selecção Inválida");
    return {};
}

QString IrsMap::check(const IrsMapSelection &s)
{
    const QString m = checkSuppliers(s);
    // With both ranges wrong, only the supplier message is returned.
    return m.isEmpty() ? checkDates(s) : m;
}

QList<IrsMapRow> IrsMap::rows(const QSqlDatabase &db, const IrsMapSelection &s)
{
    QList<IrsMapRow> out;
    // A refused selection gives the same empty list as one without matches; only check() tells
    // them apart.
    if (!check(s).isEmpty())
        return out;
    // The LEFT JOIN keeps advices whose supplier is missing. Values read by position below depend
    // on this column order.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT A.AVISOPAG, A.DATEMI, A.FORNECEDOR, F.NOME, F.NIF, F.CODIGO, A.VALDESC, A.RETENSAO_IRS, A.VALTOT "
                                          "FROM FRNAVISOPAG A LEFT JOIN FORNECEDORES F ON F.CODIGO = A.FORNECEDOR "
                                          "WHERE A.DATEMI >= :WDATEMI1 AND A.DATEMI <= :WDATEMI2 AND A.FORNECEDOR >= :WFRNNRO1 "
                                          "AND A.FORNECEDOR <= :WFRNNRO2 AND A.RETENSAO_IRS > 0 ORDER BY A.DATEMI, A.AVISOPAG"),
                           {{QStringLiteral(":WDATEMI1"), s.from},
                            {QStringLiteral(":WDATEMI2"), s.to},
                            {QStringLiteral(":WFRNNRO1"), s.supplierFrom},
                            {QStringLiteral(":WFRNNRO2"), s.supplierTo}});
    const db::Columns c(q);
    while (q.next()) {
        IrsMapRow r;
        r.avisopag = q.value(0).toInt();
        r.datemi = q.value(1).toDate();
        r.fornecedor = q.value(2).toInt();
        // F.CODIGO is the join key, so it is null only when no supplier matched; a blank name
        // still counts as found.
        r.supplierFound = !q.value(5).isNull();
        if (r.supplierFound) {
            r.nome = q.value(3).toString().trimmed();
            r.nif = q.value(4).toString().trimmed();
        }
        r.valdesc = db::money4(c["VALDESC"]);
        r.retensaoIrs = db::money4(c["RETENSAO_IRS"]);
        r.valtot = db::money4(c["VALTOT"]);
        out << r;
    }
    return out;
}

IrsMapTotals IrsMap::totals(const QList<IrsMapRow> &rows)
{
    IrsMapTotals t;
    for (const IrsMapRow &r : rows) {
        // Such rows stay in the list but not in the sums: advices of 100 and 50, the second
        // without supplier, give 100 paid.
        if (!r.supplierFound)
            continue;
        t.paid += r.valtot;
        t.withheld += r.retensaoIrs;
    }
    return t;
}

} // namespace rz::treasury::accounts
