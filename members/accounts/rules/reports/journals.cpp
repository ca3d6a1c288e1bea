/*
 * Checks the limits typed for the two journals, builds their SELECTs and totals the billing
 * summary. The member checks both go through `memberNumber`, where 0 stands for no usable number.
 * `JournalLimits::params` supplies the four names that each SELECT here expects, so a placeholder
 * renamed in one place must be renamed in the other. The receipt statements share the
 * `closedReceipt` condition; the billing one reads documents and does not use it.
 */
#include "journals.h"

#include "members/accounts/rules/documents/numbering.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

db::Params JournalLimits::params() const
{
    return {{QStringLiteral(":WSOCIO1"), socio1},
            {QStringLiteral(":WSOCIO2"), socio2},
            {QStringLiteral(":WDATA1"), data1},
            {QStringLiteral(":WDATA2"), data2}};
}

int memberNumber(const QString &text)
{
    bool ok = false;
    // Parsed in 64 bits so that the range is tested before narrowing to int: "1000000000" gives 0
    // instead of passing the upper limit, and so do "-5" and "12a".
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok && n > 0 && n <= 999999999 ? int(n) : 0;
}

LimitCheck checkFirstMember(const QString &text)
{
    return memberNumber(text) == 0 ? LimitCheck::Empty : LimitCheck::Ok;
}

LimitCheck checkLastMember(const QString &text, int first)
{
    const int last = memberNumber(text);
    if (last == 0)
        return LimitCheck::Empty;
    // Equal numbers pass and select one member. A `first` of 0 never gives MemberRange, since
    // `last` is at least 1 here.
    return last < first ? LimitCheck::MemberRange : LimitCheck::Ok;
}

LimitCheck checkDates(const QDate &first, const QDate &last)
{
    return last < first ? LimitCheck::DateRange : LimitCheck::Ok;
}

QString ReceiptsJournal::listSql()
{
    return QStringLiteral("SELECT R.RECIBO, R.DATEMI, R.SOCIONRO, S.NOMESOCIO, R.VALTOT, R.PRINTE FROM CLB_CLICOBREC R "
                          "JOIN CLB_SOCIOS S ON S.CODIGO = R.SOCIONRO "
                          "WHERE R.DATEMI BETWEEN :WDATA1 AND :WDATA2 AND R.SOCIONRO BETWEEN :WSOCIO1 AND :WSOCIO2 AND ") +
           closedReceipt(QStringLiteral("R")) + QStringLiteral(" ORDER BY R.DATEMI, R.RECIBO");
}

QString ReceiptsJournal::journalSql()
{
    // A kind's amount: the receipt's lines of that kind, the kind's text in upper case.
    auto kind = [](const char *prefix) {
        // Only %1 is replaced, so "JOIA" becomes LIKE 'JOIA%', a match on the start of the text: a
        // "PENAL. JOIA" line does not count as JOIA. Without an ELSE, the sum is NULL when no line
        // matches.
        return QStringLiteral("SUM(CASE WHEN UPPER(D.TIPDOC) LIKE '%1%' THEN D.VALPAG END)").arg(QLatin1String(prefix));
    };
    // Grouping by receipt keeps VALTOT as stored while the lines are summed: lines of QUOTA 30 and
    // PENAL. QUOTA 5 give one row with VALQUOTA 30 and VALPENAL_QUOTA 5.
    return QStringLiteral("SELECT R.RECIBO, 'A' AS SERIE, R.DATEMI, R.SOCIONRO, S.NOMESOCIO, %1 AS VALJOIA, "
                          "COALESCE(%2, 0) AS VALQUOTA, %3 AS VALPENAL_JOIA, %4 AS VALPENAL_QUOTA, %5 AS VALDESCTO, R.VALTOT "
                          "FROM CLB_CLICOBREC R JOIN CLB_SOCIOS S ON S.CODIGO = R.SOCIONRO "
                          "JOIN CLB_CLICOBDET D ON D.RECIBONRO = R.RECIBO "
                          "WHERE R.DATEMI BETWEEN :WDATA1 AND :WDATA2 AND R.SOCIONRO BETWEEN :WSOCIO1 AND :WSOCIO2 AND %6 "
                          "GROUP BY R.RECIBO, R.DATEMI, R.SOCIONRO, S.NOMESOCIO, R.VALTOT ORDER BY RECIBO")
        .arg(kind("JOIA"), kind("QUOTA"), kind("PENAL. JOIA"), kind("PENAL. QUOTA"), kind("DESCONTO"), closedReceipt(QStringLiteral("R")));
}

QString BillingJournal::sql()
{
    auto part = [](const char *prefix, const char *joia, const char *quota, const char *pen) {
        return QStringLiteral("SELECT COB.TIPDOC, COB.OBSERV, COB.DOCNRO, COB.SOCIONRO, COB.DATEMI, SOC.NOMESOCIO, "
                              "COB.DATVENC, COB.VALDOC, COB.DEBCRE, %2 AS VALJOIA, %3 AS VALQUOTA, %4 AS VALPEN "
                              "FROM CLB_CLICOBMAS COB JOIN CLB_SOCIOS SOC ON SOC.CODIGO = COB.SOCIONRO "
                              "WHERE UPPER(COB.TIPDOC) LIKE '%1%' AND COB.DATEMI BETWEEN :WDATA1 AND :WDATA2 "
                              "AND COB.SOCIONRO BETWEEN :WSOCIO1 AND :WSOCIO2")
            .arg(QLatin1String(prefix), QLatin1String(joia), QLatin1String(quota), QLatin1String(pen));
    };
    // The four prefixes exclude one another, so a document falls in one part at most: a QUOTA
    // document of 50 shows 0, 50 and 0. The final ORDER BY sorts the whole union.
    return part("JOIA", "COB.VALDOC", "0.0", "0.0") + QStringLiteral(" UNION ") +
           part("QUOTA", "0.0", "COB.VALDOC", "0.0") + QStringLiteral(" UNION ") +
           part("PENAL", "0.0", "0.0", "COB.VALDOC") + QStringLiteral(" UNION ") +
           part("DESC", "0.0", "0.0", "COB.VALDOC") + QStringLiteral(" ORDER BY DATEMI, DOCNRO");
}

Money4 BillingSummary::penTodos() const
{
    return (penDebito + penOutros).rounded(Rounding::cents());
}

Money4 BillingSummary::brutoTotal() const
{
    return (joias + quotas + penDebito).rounded(Rounding::cents());
}

Money4 BillingSummary::liquidoTotal() const
{
    // Differs from `brutoTotal` by penOutros, added with its own sign: 100 + 50 with penDebito 10
    // and penOutros -15 gives 160 gross and 145 net.
    return (joias + quotas + penTodos()).rounded(Rounding::cents());
}

} // namespace rz::members::accounts
