/*
 * Checks the bank and date limits of a deposit listing, then reads the slips, their documents and
 * the totals by bank. The slips and the documents are read with the same four limits and joined in
 * memory, which takes two reads however many slips there are. The list by bank is then built from
 * those slips, so its totals are sums of the slips' own amounts.
 */
#include "treasury/accounts/rules/reports/deposit_lists.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "platform/core/sql_values.h"

namespace rz::treasury::accounts {

QString DepositLists::bankLookupSql()
{
    return QStringLiteral("SELECT CODIGO, NOME FROM BANCOS ORDER BY NOME, CODIGO");
}

// Returns an empty text when the limits are good. Empty or non-numeric input fails the conversion
// and is refused; equal limits are accepted and select one bank. The limits are compared as
// numbers, so 9 to 12 is a valid range.
QString DepositLists::checkBanks(const QString &first, const QString &last)
{
    bool ok1 = false, ok2 = false;
    const int b1 = first.trimmed().toInt(&ok1);
    const int b2 = last.trimmed().toInt(&ok2);
    if (!ok1 || !ok2 || b2 < b1)
        return tr("Código do Banco Inválido");
    return {};
}

QString DepositLists::checkDates(const QDate &first, const QDate &last)
{
    if (!first.isValid() || !last.isValid() || last < first)
        return tr("Limite de Datas Inválido");
    return {};
}

QString depositSlipsSql()
{
    return QStringLiteral("SELECT * FROM TESDEPOSITOSMAS WHERE BANCO >= :WBANCO1 AND BANCO <= :WBANCO2 AND DATDEP >= :WDATDEP1 "
                          "AND DATDEP <= :WDATDEP2 ORDER BY BANCO, DATDEP, DEPNRO");
}

db::Params depositSlipsParams(const DepositSelection &s)
{
    return {{QStringLiteral(":WBANCO1"), s.bank1},
            {QStringLiteral(":WBANCO2"), s.bank2},
            {QStringLiteral(":WDATDEP1"), s.date1},
            {QStringLiteral(":WDATDEP2"), s.date2}};
}

// Reads the documents of a single slip; the caller binds the slip's bank, date and number.
QString depositDocumentsSql()
{
    return QStringLiteral("SELECT * FROM TESDEPOSITOSDET WHERE BANCO = :WBANCO AND DATDEP = :WDATDEP AND DEPNRO = :WDEPNRO "
                          "ORDER BY RECIBO, LINHA");
}

QVector<DepositSlip> depositSlips(const QSqlDatabase &db, const DepositSelection &s)
{
    QVector<DepositSlip> slips;
    // The NIB comes from a MIN subquery so that a bank with several matching balance rows still
    // gives one row per slip; a join would repeat the slip and its amount. The left join keeps a
    // slip whose bank is no longer in BANCOS, with no name.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT M.BANCO, M.BANCONOME, M.DATDEP, M.DEPNRO, M.VALOR, M.TESOURARIA, B.NOME, "
                                          "(SELECT MIN(S.NIB) FROM BANCOSSALDOS S WHERE S.CODIGO = M.BANCO AND S.CLASSIF = '0') AS NIB "
                                          "FROM TESDEPOSITOSMAS M LEFT JOIN BANCOS B ON B.CODIGO = M.BANCO "
                                          "WHERE M.BANCO >= :WBANCO1 AND M.BANCO <= :WBANCO2 AND M.DATDEP >= :WDATDEP1 AND M.DATDEP <= :WDATDEP2 "
                                          "ORDER BY M.BANCO, M.DATDEP, M.DEPNRO"),
                           depositSlipsParams(s));
    QHash<QString, int> at;
    // The bars keep the three parts apart: bank 3 and slip 14 give "3|", the ISO date, then "|14".
    // Both reads must build the key here to match.
    auto key = [](int banco, const QDate &d, int nro) { return QStringLiteral("%1|%2|%3").arg(banco).arg(d.toString(Qt::ISODate)).arg(nro); };
    const db::Columns c(q);
    while (q.next()) {
        DepositSlip sl;
        sl.banco = q.value(0).toInt();
        sl.bancoNome = q.value(1).toString();
        sl.datdep = q.value(2).toDate();
        sl.depnro = q.value(3).toInt();
        sl.valor = db::money4(q.value(4));
        sl.tesouraria = q.value(5).toString();
        sl.nome = c["NOME"].toString();
        sl.nib = c["NIB"].toString();
        // Taken before the append, so the size is the index the slip is about to get. An index
        // stays good when the vector grows, where a pointer to the slip might not.
        at.insert(key(sl.banco, sl.datdep, sl.depnro), int(slips.size()));
        slips << sl;
    }
    q.finish();
    // The documents of every slip in one read.
    QSqlQuery d = db::exec(db,
                           QStringLiteral("SELECT BANCO, DATDEP, DEPNRO, RECIBO, CLINRO, TIPDOCLIQDESC, CHEQUENRO, VALOR FROM TESDEPOSITOSDET "
                                          "WHERE BANCO >= :WBANCO1 AND BANCO <= :WBANCO2 AND DATDEP >= :WDATDEP1 AND DATDEP <= :WDATDEP2 "
                                          "ORDER BY BANCO, DATDEP, DEPNRO, RECIBO, LINHA"),
                           depositSlipsParams(s));
    const db::Columns dc(d);
    while (d.next()) {
        const auto it = at.constFind(key(d.value(0).toInt(), d.value(1).toDate(), d.value(2).toInt()));
        // A document whose slip was not read has nowhere to go and is left out.
        if (it == at.constEnd())
            continue;
        DepositDocument doc;
        doc.recibo = d.value(3).toInt();
        doc.clinro = d.value(4).toInt();
        doc.tipo = d.value(5).toString();
        doc.numero = dc["CHEQUENRO"].toString();
        doc.valor = db::money4(dc["VALOR"]);
        slips[*it].documents << doc;
    }
    return slips;
}

DepositList depositList(const QSqlDatabase &db, const DepositSelection &s)
{
    DepositList list;
    const QVector<DepositSlip> slips = depositSlips(db, s);
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CODIGO, NOME FROM BANCOS WHERE CODIGO >= :WBANCO1 AND CODIGO <= :WBANCO2 ORDER BY CODIGO"),
                           {{QStringLiteral(":WBANCO1"), s.bank1}, {QStringLiteral(":WBANCO2"), s.bank2}});
    while (q.next()) {
        DepositBank b;
        b.codigo = q.value(0).toInt();
        b.nome = q.value(1).toString();
        for (const DepositSlip &sl : slips)
            if (sl.banco == b.codigo) {
                b.slips << sl;
                b.total += sl.valor;
            }
        // Only banks with slips are listed. Slips of 100 and 50 in bank 1, none in bank 2 and 25
        // in bank 3 give two banks and a grand total of 175. A slip whose bank is not in BANCOS is
        // in neither the list nor the total.
        if (b.slips.isEmpty())
            continue;
        list.grandTotal += b.total;
        list.banks << b;
    }
    return list;
}

} // namespace rz::treasury::accounts
