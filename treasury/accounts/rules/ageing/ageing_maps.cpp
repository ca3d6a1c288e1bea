/*
 * Produces the ageing map in two forms: as data, where readAgeingMap fills lines and column totals
 * in one pass and printed() filters afterwards, and as SQL text for the party list and the
 * spreadsheet. The queries share the bounds from ageingMapParams and the same order, so the list,
 * the map and the sheet agree line by line. The amounts follow analysisColumn's indexes, PREDAT
 * last.
 */
#include "treasury/accounts/rules/ageing/ageing_maps.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/core/sql_values.h"
#include "treasury/accounts/rules/ageing/ageing_analysis.h"

namespace rz::treasury::accounts {

Money4 AgeingMapLine::total() const
{
    Money4 t;
    for (const Money4 &a : amounts)
        t += a;
    return t;
}

Money4 AgeingMapData::grandTotal() const
{
    // Parties left out of print add up to zero, so this still equals the sum of the printed lines.
    Money4 t;
    for (const Money4 &a : columnTotals)
        t += a;
    return t;
}

QVector<AgeingMapLine> AgeingMapData::printed(bool withoutResponsibility) const
{
    QVector<AgeingMapLine> out;
    // The test is on the net total: 50 in one bucket and -50 in PREDAT give 0, and the line is
    // dropped unless every party is wanted.
    for (const AgeingMapLine &l : lines)
        if (withoutResponsibility || !l.total().isZero())
            out << l;
    return out;
}

QString ageingMapPartiesSql(const AgeingMapSelection &s)
{
    // CODIGO after NOME gives parties of the same name a fixed order.
    return QStringLiteral("SELECT CODIGO, SIGLA, NOME FROM %1 WHERE CODIGO >= :WPRIMEIRO AND CODIGO <= :WULTIMO ORDER BY %2")
        .arg(tables(s.side).entities, s.byName ? QStringLiteral("NOME, CODIGO") : QStringLiteral("CODIGO"));
}

db::Params ageingMapParams(const AgeingMapSelection &s)
{
    return {{QStringLiteral(":WPRIMEIRO"), s.first}, {QStringLiteral(":WULTIMO"), s.last}};
}

QString ageingMapSheetSql(const AgeingMapSelection &s, bool withoutResponsibility)
{
    QStringList cols, sum;
    for (int i = 0; i < kMapAmounts; ++i) {
        // The cells stay NULL for a party without an ageing row, while the COALESCE terms keep its
        // total at 0 instead of NULL.
        cols << QStringLiteral("V.%1").arg(analysisColumn(i));
        sum << QStringLiteral("COALESCE(V.%1, 0)").arg(analysisColumn(i));
    }
    const SideTables &t = tables(s.side);
    const QString total = sum.join(QStringLiteral(" + "));
    // The threshold treats a tiny remainder of the addition as zero: 0.00001 is left out, 0.0001
    // is kept.
    return QStringLiteral("SELECT E.CODIGO, E.SIGLA, %1 AS RESPTOT, %2 FROM %3 E LEFT JOIN %4 V ON V.CODIGO = E.CODIGO "
                          "WHERE E.CODIGO >= :WPRIMEIRO AND E.CODIGO <= :WULTIMO%5 ORDER BY %6")
        .arg(total, cols.join(QStringLiteral(", ")), t.entities, t.ageing,
             withoutResponsibility ? QString() : QStringLiteral(" AND ABS(%1) >= 0.00005").arg(total),
             s.byName ? QStringLiteral("E.NOME, E.CODIGO") : QStringLiteral("E.CODIGO"));
}

AgeingMapData readAgeingMap(const QSqlDatabase &db, const AgeingMapSelection &s)
{
    QStringList cols;
    for (int i = 0; i < kMapAmounts; ++i)
        cols << QStringLiteral("V.%1").arg(analysisColumn(i));
    const SideTables &t = tables(s.side);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT E.CODIGO, E.SIGLA, E.NOME, V.CODIGO, %1 FROM %2 E LEFT JOIN %3 V ON V.CODIGO = E.CODIGO "
                                          "WHERE E.CODIGO >= :WPRIMEIRO AND E.CODIGO <= :WULTIMO ORDER BY %4")
                               .arg(cols.join(QStringLiteral(", ")), t.entities, t.ageing,
                                    s.byName ? QStringLiteral("E.NOME, E.CODIGO") : QStringLiteral("E.CODIGO")),
                           ageingMapParams(s));
    AgeingMapData d;
    while (q.next()) {
        AgeingMapLine l;
        l.codigo = q.value(0).toInt();
        l.sigla = q.value(1).toString();
        l.nome = q.value(2).toString();
        // V.CODIGO is NULL only when the LEFT JOIN found no ageing row, which tells such a party
        // from one whose amounts are all 0.
        l.hasRow = !q.value(3).isNull();
        for (int i = 0; i < kMapAmounts; ++i) {
            l.amounts[i] = db::money4(q.value(4 + i));
            // Added before any filtering, so the totals do not depend on what printed() later
            // leaves out.
            d.columnTotals[i] += l.amounts[i];
        }
        d.lines << l;
    }
    return d;
}

} // namespace rz::treasury::accounts
