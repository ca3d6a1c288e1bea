/*
 * Turns the stored ageing rows and a member's documents into bucket totals, lists and running
 * balances with read-only queries. One column order, the buckets followed by PREDAT, ties together
 * analysisColumn, the arrays of AgeingTotals and the generated SQL, so an index means the same
 * column in all of them. bucketListSql and paymentLinesSql only build statement text, whose named
 * parameters must be bound by whoever runs it; documentPaymentLines does so for the second.
 */
#include "ageing_analysis.h"

#include <QSqlQuery>
#include <QStringList>

#include "members/accounts/rules/reports/consultation.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"

namespace rz::members::accounts {

QString analysisColumn(int index)
{
    // Any index from kBucketCount up gives PREDAT, so callers must keep to 0 .. kAnalysisBuckets -
    // 1.
    return index < kBucketCount ? bucketColumn(bucketAt(index)) : QStringLiteral("PREDAT");
}

Money4 AgeingTotals::total() const
{
    Money4 t;
    for (int i = 0; i < kBucketCount; ++i)
        t += sums[i];
    return t;
}

Money4 AgeingTotals::respTotal() const
{
    // PREDAT sits right after the buckets, at index kBucketCount.
    return total() + sums[kBucketCount];
}

AgeingTotals ageingTotals(const QSqlDatabase &db, int first, int last)
{
    QStringList cols;
    for (int i = 0; i < kAnalysisBuckets; ++i) {
        const QString c = analysisColumn(i);
        // A NULL column fails the <> 0 test and falls to ELSE 0, so it is not counted; a negative
        // amount is.
        cols << QStringLiteral("SUM(CASE WHEN V.%1 <> 0 THEN 1 ELSE 0 END) AS C_%1").arg(c)
             << QStringLiteral("SUM(COALESCE(V.%1, 0)) AS S_%1").arg(c);
    }
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT ") + cols.join(QStringLiteral(", "))
                               + QStringLiteral(" FROM CLB_CLIVALCOB V JOIN CLB_SOCIOS S ON S.CODIGO = V.CODIGO "
                                                "WHERE V.CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2"),
                           {{QStringLiteral(":WSOCIONRO1"), first}, {QStringLiteral(":WSOCIONRO2"), last}});
    AgeingTotals t;
    if (q.next())
        for (int i = 0; i < kAnalysisBuckets; ++i) {
            // Each column adds its count and then its sum to the select list, so column i is read
            // at 2i and 2i + 1: PREDAT, i = 7, at 14 and 15. Changing the order of the pair above
            // means changing both reads.
            t.counts[i] = q.value(2 * i).toInt();
            t.sums[i] = db::money4(q.value(2 * i + 1));
        }
    q.finish();
    return t;
}

QString bucketListSql(int index)
{
    QStringList all;
    for (int i = 0; i < kAnalysisBuckets; ++i)
        all << QStringLiteral("COALESCE(V.%1, 0)").arg(analysisColumn(i));
    // The chosen column only decides which members are listed; RESPTOT still adds all eight. A
    // member with 10 in the chosen bucket and 5 in PREDAT shows 15.
    return QStringLiteral("SELECT V.CODIGO, S.APELIDOFAMILIAR, S.NOMESOCIO, SUM(%1) AS RESPTOT "
                          "FROM CLB_CLIVALCOB V JOIN CLB_SOCIOS S ON S.CODIGO = V.CODIGO "
                          "WHERE V.CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 AND V.%2 <> 0 "
                          "GROUP BY V.CODIGO, S.APELIDOFAMILIAR, S.NOMESOCIO "
                          "ORDER BY RESPTOT DESC, V.CODIGO")
        .arg(all.join(QStringLiteral(" + ")), analysisColumn(index));
}

QVector<AccountLine> memberAccount(const QSqlDatabase &db, int socio, bool history, const QDate &workingDate)
{
    // The sort order also decides the running balance, which builds up from the first row read:
    // with history on, it starts at the latest due date.
    const QString sql = history
        ? QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, OBSERV, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR "
                         "FROM CLB_CLICOBMAS WHERE SOCIONRO = :WSOCIONRO ORDER BY DATVENC DESC, TIPDOC, DOCNRO")
        : QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, OBSERV, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR "
                         "FROM CLB_CLICOBMAS WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N' ORDER BY DATVENC, TIPDOC, DOCNRO");
    QSqlQuery q = db::exec(db, sql, {{QStringLiteral(":WSOCIONRO"), socio}});
    QVector<AccountLine> out;
    RunningBalance running;
    const db::Columns c(q);
    while (q.next()) {
        AccountLine l;
        l.socio = q.value(0).toInt();
        l.tipdoc = q.value(1).toString();
        l.docnro = q.value(2).toInt();
        l.observ = q.value(3).toString();
        l.datemi = q.value(4).toDate();
        l.datvenc = q.value(5).toDate();
        l.valdoc = db::money4(c["VALDOC"]);
        l.valapagar = db::money4(c["VALAPAGAR"]);
        l.svalapagar = db::money4(c["SVALAPAGAR"]);
        l.nrdias = daysOverdue(l.datvenc, workingDate);
        // Open amounts of 10, 20 and -5 give balances of 10, 30 and 25.
        l.saldo = running.add(l.svalapagar);
        out.append(l);
    }
    q.finish();
    return out;
}

QVector<DocumentPaymentLine> documentPaymentLines(const QSqlDatabase &db, int socio, const QString &tipdoc, int docnro)
{
    QVector<DocumentPaymentLine> out;
    QSqlQuery q = db::exec(db, paymentLinesSql(),
                           {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WTIPDOC"), tipdoc}, {QStringLiteral(":WDOCNRO"), docnro}});
    const db::Columns c(q);
    while (q.next()) {
        DocumentPaymentLine l;
        // These positions follow the select list of paymentLinesSql, so the two must change
        // together. DETAIL is selected there for the ordering and is not read.
        l.recibonro = q.value(0);
        l.cntdescri = q.value(1);
        l.docliq = q.value(2);
        l.tipopag = q.value(3);
        l.datpag = q.value(4).toDate();
        l.datvenc = q.value(5).toDate();
        l.valpag = db::money4(c["VALPAG"]);
        out.push_back(l);
    }
    return out;
}

QString paymentLinesSql()
{
    // The left join keeps a payment line whose TIPDOCLIQ has no match in LIQDOCPARAM, with
    // CNTDESCRI NULL; an inner join would drop the payment.
    return QStringLiteral("SELECT D.RECIBONRO, L.CNTDESCRI, D.DOCLIQ, D.TIPOPAG, D.DATPAG, D.DATVENC, D.VALPAG, D.DETAIL "
                          "FROM CLB_CLICOBDET D LEFT JOIN LIQDOCPARAM L ON L.CODIGO = D.TIPDOCLIQ "
                          "WHERE D.SOCIONRO = :WSOCIONRO AND D.TIPDOC = :WTIPDOC AND D.DOCNRO = :WDOCNRO "
                          "ORDER BY RECIBONRO, DETAIL");
}

} // namespace rz::members::accounts
