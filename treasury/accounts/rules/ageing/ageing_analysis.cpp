/*
 * Builds the bucket totals, bucket lists, chart points and account listings behind the ageing
 * screens. A column index from 0 to 7 ties the bucket routines together: analysisColumn turns it
 * into the SQL column, the totals arrays are filled by it, and bucketNumber and bucketIndex
 * convert it to and from the screen's number. The SQL is assembled from the names that tables()
 * gives for the side, so one routine serves customers and suppliers. An account is read apart from
 * the buckets, document by document, and readPartyAccount then pairs it with the party's ageing
 * row.
 */
#include "treasury/accounts/rules/ageing/ageing_analysis.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/accounts/rules/ageing_buckets.h"
#include "platform/core/money.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/statement_watch.h"
#include "treasury/accounts/rules/reports/consultation.h"

namespace rz::treasury::accounts {

QString analysisColumn(int index)
{
    // Any index outside the buckets, a negative one included, falls through to PREDAT.
    if (index >= 0 && index < rz::accounts::kBucketCount)
        return rz::accounts::bucketColumn(rz::accounts::bucketAt(index));
    return QStringLiteral("PREDAT");
}

int bucketNumber(Side side, int index)
{
    // Suppliers skip number 8: their PREDAT, index 7, goes by 9, where a customer's goes by 8.
    // This agrees with the chart, where "Titul" is a supplier's eighth point.
    if (index == kAnalysisColumns - 1 && side == Side::Supplier)
        return 9;
    return index + 1;
}

int bucketIndex(Side side, int number)
{
    // Searching through bucketNumber keeps the two conversions in step: supplier 9 gives index 7,
    // while supplier 8 matches nothing and ends as 0.
    for (int i = 0; i < kAnalysisColumns; ++i)
        if (bucketNumber(side, i) == number)
            return i;
    return 0;
}

Money4 AnalysisTotals::total() const
{
    Money4 t;
    for (int i = 0; i < kAnalysisColumns - 1; ++i)
        t += sums[i];
    return t;
}

Money4 AnalysisTotals::respTotal() const
{
    return total() + sums[kAnalysisColumns - 1];
}

AnalysisTotals analysisTotals(const QSqlDatabase &db, Side side, int first, int last)
{
    QStringList cols;
    for (int i = 0; i < kAnalysisColumns; ++i) {
        const QString c = analysisColumn(i);
        // Each index yields two result columns, the sum and then the count, hence the reads at 2 *
        // i and 2 * i + 1 below; PREDAT lands at 14 and 15. A NULL amount makes the CASE test
        // unknown, so it counts 0.
        cols << QStringLiteral("SUM(COALESCE(V.%1, 0))").arg(c) << QStringLiteral("SUM(CASE WHEN V.%1 <> 0 THEN 1 ELSE 0 END)").arg(c);
    }
    const SideTables &t = tables(side);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT %1 FROM %2 V JOIN %3 E ON E.CODIGO = V.CODIGO WHERE V.CODIGO >= :WPRIMEIRO AND V.CODIGO <= :WULTIMO")
                               .arg(cols.join(QStringLiteral(", ")), t.ageing, t.entities),
                           {{QStringLiteral(":WPRIMEIRO"), first}, {QStringLiteral(":WULTIMO"), last}});
    AnalysisTotals r;
    // An aggregate without GROUP BY gives one row even when the range holds no party.
    if (q.next())
        for (int i = 0; i < kAnalysisColumns; ++i) {
            r.sums[i] = toMoney4(db::money8(q.value(2 * i)), Rounding::cents());
            r.counts[i] = q.value(2 * i + 1).toInt();
        }
    return r;
}

QString bucketListSql(Side side, int index)
{
    const SideTables &t = tables(side);
    QStringList all;
    for (int i = 0; i < kAnalysisColumns; ++i)
        all << QStringLiteral("COALESCE(V.%1, 0)").arg(analysisColumn(i));
    // This changes RESPTOT, and with it the order, but not who is listed: the filter below tests
    // the bucket's own column, so a supplier with nothing but TITULOS stays out.
    if (side == Side::Supplier && index == kAnalysisColumns - 2)
        all << QStringLiteral("COALESCE(V.TITULOS, 0)");
    return QStringLiteral("SELECT CODIGO, SIGLA, RESPTOT FROM (SELECT E.CODIGO, E.SIGLA, %1 AS RESPTOT FROM %2 V JOIN %3 E ON E.CODIGO = V.CODIGO "
                          "WHERE V.CODIGO >= :WPRIMEIRO AND V.CODIGO <= :WULTIMO AND V.%4 <> 0) X ORDER BY RESPTOT DESC, CODIGO")
        .arg(all.join(QStringLiteral(" + ")), t.ageing, t.entities, analysisColumn(index));
}

QStringList analysisChartLabels(Side side)
{
    QStringList l = {QStringLiteral("Prazo"), QStringLiteral("0/30"),    QStringLiteral("30/60"), QStringLiteral("60/90"),
                     QStringLiteral("90/120"), QStringLiteral("120/180"), QStringLiteral("+180")};
    if (side == Side::Supplier)
        l << QStringLiteral("Titul");
    l << QStringLiteral("PréDat");
    return l;
}

QVector<double> analysisChartValues(Side side, const AnalysisTotals &t)
{
    QVector<double> v;
    for (int i = 0; i < kAnalysisColumns - 1; ++i)
        v << t.sums[i].toDouble();
    // Holds the place of "Titul"; without it the PREDAT value would fall under that label and the
    // last label would have no value.
    if (side == Side::Supplier)
        v << 0.0;
    v << t.sums[kAnalysisColumns - 1].toDouble();
    return v;
}

AccountView AccountViews::read(const QSqlDatabase &db, Side side, int entity, bool history, const QDate &workingDate,
                               const QDate &firstDue, const QDate &lastDue)
{
    const SideTables &t = tables(side);
    const bool cust = side == Side::Customer;
    QString where = QStringLiteral("D.%1 = :WENTIDADE").arg(t.entity);
    db::Params p = {{QStringLiteral(":WENTIDADE"), entity}};
    if (!history)
        where += QStringLiteral(" AND D.TOTPAG = 'N'");
    // Both dates belong together: lastDue is ignored without a valid firstDue, and both ends of
    // the range are included.
    if (firstDue.isValid()) {
        where += QStringLiteral(" AND D.DATVENC >= :WDATVENC1 AND D.DATVENC <= :WDATVENC2");
        p.emplace_back(QStringLiteral(":WDATVENC1"), firstDue);
        p.emplace_back(QStringLiteral(":WDATVENC2"), lastDue);
    }
    const QString dir = history ? QStringLiteral(" DESC") : QString();
    // The direction is repeated for each column because DESC applies only to the one it follows.
    // The columns after DATVENC order documents due on the same day, on which each line's running
    // balance depends.
    const QString order = cust ? QStringLiteral("D.DATVENC%1, D.TIPDOC%1, D.SERIE%1, D.DOCNRO%1").arg(dir)
                               : QStringLiteral("D.DATVENC%1, D.TIPDOC%1, D.DOCNRO%1, D.DATEMI%1").arg(dir);
    // Read whole (a party's documents), so that under a watch the wait for the server turns the loop.
    const QVector<QVariantList> read =
        db::rows(db,
                 QStringLiteral("SELECT D.TIPDOC, %1, D.DOCNRO, D.DATEMI, D.CNTSIGLA, D.DATVENC, D.VALDOC, D.VALAPAGAR_N, D.DEBCRE, "
                                "T.CODIGO AS TIPO, C.CODIGO AS CONDICAO FROM %2 D LEFT JOIN %3 T ON T.CODIGO = D.TIPDOC "
                                "LEFT JOIN CNDPGT C ON C.CODIGO = D.CNDPGT WHERE %4 ORDER BY %5")
                     .arg(cust ? QStringLiteral("D.SERIE") : QStringLiteral("1"), t.documents, t.documentTypes, where, order),
                 p);
    AccountView v;
    Money4 sum;
    for (const QVariantList &r : read) {
        AccountViewLine l;
        l.key.side = side;
        l.key.entity = entity;
        l.key.tipdoc = r.at(0).toInt();
        l.key.serie = r.at(1).toInt();
        l.key.docnro = r.at(2).toInt();
        l.key.datemi = r.at(3).toDate();
        l.datemi = l.key.datemi;
        l.cntsigla = r.at(4).toString().trimmed();
        // TIPO, CONDICAO: NULL when the document's type or payment condition is gone.
        if (r.at(9).isNull() || r.at(10).isNull()) {
            // The type is tested first, so a document lacking both reports MissingType. Leaving
            // before the append keeps the earlier lines with their balances and this document out
            // of the list.
            v.status = r.at(9).isNull() ? AccountView::Status::MissingType : AccountView::Status::MissingCondition;
            v.stoppedAt = l.cntsigla + QLatin1Char(' ') + QString::number(l.key.docnro);
            break;
        }
        l.datvenc = r.at(5).toDate();
        l.valdoc = db::money4(r.at(6));
        l.open = db::money4(r.at(7));
        l.debcre = r.at(8).toString();
        l.nrdias = rz::accounts::daysOverdue(l.datvenc, workingDate);
        sum = balanceSign(side, l.debcre) < 0 ? sum - l.open : sum + l.open;
        // Rounding at each step carries forward: two open amounts of 0.004 leave 0.00 after each,
        // where a single rounding at the end would give 0.01.
        sum = sum.rounded(Rounding::cents());
        l.saldo = sum;
        v.lines << l;
    }
    return v;
}

QString AccountViews::stopMessage(const AccountView &v)
{
    switch (v.status) {
    case AccountView::Status::MissingType: return tr("Tipo de documento eliminado,  Documento: ") + v.stoppedAt;
    case AccountView::Status::MissingCondition: return tr("Registo sem cond. de pagamento, Documento: ") + v.stoppedAt;
    case AccountView::Status::Done: break;
    }
    return {};
}

PartyAccount readPartyAccount(const QSqlDatabase &db, Side side, int entity, bool history, const QDate &workingDate, const QDate &firstDue,
                              const QDate &lastDue, const StopAsked &stop)
{
    // Declared outside the try so that the handler can still ask it whether a stop caused the
    // failure.
    db::StatementWatch watch(db, [&stop] { return stopAsked(stop); });
    PartyAccount a;
    try {
        a.view = AccountViews::read(db, side, entity, history, workingDate, firstDue, lastDue);
        a.ageing = ageingRow(db, side, entity);
    } catch (const db::DbError &) {
        // A statement broken off by a stop surfaces as a DbError; this turns it into Stopped, and
        // a genuine database error goes on to the rethrow.
        watch.throwIfStopped();
        throw;
    }
    // A stop asked while the last statement ended is still a stop.
    if (stopAsked(stop))
        throw Stopped{};
    return a;
}

} // namespace rz::treasury::accounts
