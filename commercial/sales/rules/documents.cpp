/*
 * Turns sales document type codes into printed names and back, picks the parameters that belong to
 * a type, and loads a year's sales settings from the database. Invoice, cash sale and credit note
 * are the types known here; for others the lookups give an empty string or 0. readSalesSettings
 * fills one SalesSettings, whose trsOf and accountTypeOf then answer from memory with no further
 * query.
 */
#include "documents.h"

#include "platform/core/db.h"

namespace rz::commercial::sales {

QString documentTypeName(const QString &tipdoc)
{
    if (tipdoc == TipFactura)
        return QStringLiteral("FACTURA");
    if (tipdoc == TipVendaDinheiro)
        return QStringLiteral("VENDA A DINHEIRO");
    if (tipdoc == TipNotaCredito)
        return QStringLiteral("N/ CRÉDITO");
    return {};
}

// Tries each known type through documentTypeName, so the two directions cannot drift apart. Blanks
// around the name are ignored, but case and accents must match exactly.
QString documentTypeOfName(const QString &name)
{
    for (const QString &t : {TipFactura, TipVendaDinheiro, TipNotaCredito})
        if (documentTypeName(t) == name.trimmed())
            return t;
    return {};
}

int SalesSettings::trsOf(const QString &tipdoc) const
{
    if (tipdoc == TipFactura)
        return trsFactura;
    if (tipdoc == TipVendaDinheiro)
        return trsVendaDinheiro;
    if (tipdoc == TipNotaCredito)
        return trsNotaCredito;
    return 0;
}

// A cash sale has no account type and gets 0, the value accountRowHolder takes as "no type".
int SalesSettings::accountTypeOf(const QString &tipdoc) const
{
    if (tipdoc == TipFactura)
        return descFactura;
    if (tipdoc == TipNotaCredito)
        return descNCredito;
    return 0;
}

// Without a PARGER row for the year, found stays false and the fields it would fill keep their
// defaults; GTSPARGER and STKPARGER are still read, each independently.
SalesSettings readSalesSettings(const QSqlDatabase &db, const QString &ano)
{
    SalesSettings s;
    s.ano = ano;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT STOCKS, STK_PRODUTOS, CALCULOPMC, TESOURARIA, TIPOCUSTO, TRSCODFACTURA, "
                                          "TRSCODVDINHEIRO, TRSCODNCREDITO, TRSCODGUIREM, PRC_DECIMAIS, IRS_PERC "
                                          "FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (q.next()) {
        s.found = true;
        s.stocks = q.value(0).toString().trimmed();
        s.stkProdutos = q.value(1).toString().trimmed();
        s.calculoPmc = q.value(2).toString().trimmed();
        s.tesouraria = q.value(3).toString().trimmed();
        s.tipoCusto = q.value(4).toString().trimmed();
        s.trsFactura = q.value(5).toInt();
        s.trsVendaDinheiro = q.value(6).toInt();
        s.trsNotaCredito = q.value(7).toInt();
        s.trsGuiaRemessa = q.value(8).toInt();
        s.prcDecimais = q.value(9).toInt();
        s.irsPerc = q.value(10).toDouble();
    }
    QSqlQuery g = db::exec(db, QStringLiteral("SELECT DESCFACTURA, DESCNCREDITO FROM GTSPARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (g.next()) {
        s.descFactura = g.value(0).toInt();
        s.descNCredito = g.value(1).toInt();
    }
    s.stockParamsFound = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM STKPARGER WHERE ANO = :WANO"),
                                    {{QStringLiteral(":WANO"), ano}})
                             .toInt() > 0;
    return s;
}

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 gives "0.3", and 12.50 gives "12.5".
// The test for zero also catches negative zero, which would otherwise print as "-0".
QString shortNumber(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    return QString::number(v, 'g', 15);
}

} // namespace rz::commercial::sales
