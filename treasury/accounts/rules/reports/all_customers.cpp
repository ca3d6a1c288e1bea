#include "treasury/accounts/rules/reports/all_customers.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::accounts {

namespace {

QString orderBy(OverviewOrder order)
{
    switch (order) {
    case OverviewOrder::Nome: return QStringLiteral("SIGLA, CLIENTE");
    case OverviewOrder::RespTotal: return QStringLiteral("VALTOT DESC, CLIENTE");
    case OverviewOrder::ValAtraso: return QStringLiteral("VALOR_ATRASO DESC, CLIENTE");
    case OverviewOrder::Meses12: return QStringLiteral("ATZ12 DESC, CLIENTE");
    case OverviewOrder::Meses6: return QStringLiteral("ATZ6 DESC, CLIENTE");
    case OverviewOrder::Meses3: return QStringLiteral("ATZ3 DESC, CLIENTE");
    }
    return QStringLiteral("CLIENTE");
}

// The average delay of the lines paid on or after the window's first day `from`.
QString averageSql(const QString &from, const QString &name)
{
    return QStringLiteral("SUM(CASE WHEN X.DATPAG >= X.%1 THEN X.D END) / NULLIF(COUNT(CASE WHEN X.DATPAG >= X.%1 THEN X.D END), 0) AS %2")
        .arg(from, name);
}

// Per customer listed the three averages, each step kept apart (materialised, so that no step is
// worked out again for every line): his last payment found at the end of his lines by payment
// date, the first days of his windows from it, then only his lines of the longest window read
// (the index of the lines by customer and payment date holds the due date too), each line's
// delay computed once. The work grows with the customers listed and their last year of lines,
// never with the years kept.
QString windowsSql(const QSqlDatabase &db)
{
    return QStringLiteral("Q AS MATERIALIZED (SELECT O.CLIENTE, (SELECT MAX(M.DATPAG) FROM CLICOBDET M WHERE M.CLIENTE = O.CLIENTE) AS ULT FROM O), "
                          "P AS MATERIALIZED (SELECT Q.CLIENTE, %1 AS W12, %2 AS W6, %3 AS W3 FROM Q WHERE Q.ULT IS NOT NULL)")
        .arg(db::dialect::addDays(db, QStringLiteral("Q.ULT"), -365), db::dialect::addDays(db, QStringLiteral("Q.ULT"), -180),
             db::dialect::addDays(db, QStringLiteral("Q.ULT"), -90));
}

QString averagesSql(const QSqlDatabase &db)
{
    const QString delay = db::dialect::daysBetween(db, QStringLiteral("L.DATVENC"), QStringLiteral("L.DATPAG"));
    return QStringLiteral("SELECT X.CLIENTE, %1, %2, %3 FROM (SELECT P.CLIENTE, L.DATPAG, %4 AS D, P.W12, P.W6, P.W3 FROM P "
                          "JOIN CLICOBDET L ON L.CLIENTE = P.CLIENTE AND L.DATPAG >= P.W12) X GROUP BY X.CLIENTE")
        .arg(averageSql(QStringLiteral("W12"), QStringLiteral("ATZ12")), averageSql(QStringLiteral("W6"), QStringLiteral("ATZ6")),
             averageSql(QStringLiteral("W3"), QStringLiteral("ATZ3")), delay);
}

} // namespace

OverviewStatement overviewStatement(const QSqlDatabase &db, OverviewOrder order, const QDate &workingDate)
{
    const QString signedOpen = signedAmountSql(Side::Customer, QStringLiteral("D.DEBCRE"), QStringLiteral("COALESCE(D.VALAPAGAR_N, 0)"));
    OverviewStatement s;
    s.sql = QStringLiteral(
                "WITH O AS MATERIALIZED (SELECT D.CLIENTE, SUM(%1) AS VALTOT, SUM(CASE WHEN D.DATVENC < :WDATA THEN %1 ELSE 0 END) AS VALOR_ATRASO "
                "FROM CLICOBMAS D WHERE D.TOTPAG = 'N' GROUP BY D.CLIENTE), %2 "
                "SELECT CLIENTE, SIGLA, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO FROM ("
                "SELECT O.CLIENTE, COALESCE(C.SIGLA, '') AS SIGLA, O.VALTOT, O.VALOR_ATRASO, "
                "COALESCE(A.ATZ12, 0) AS ATZ12, COALESCE(A.ATZ6, 0) AS ATZ6, COALESCE(A.ATZ3, 0) AS ATZ3, "
                "CASE WHEN O.VALOR_ATRASO >= 0.005 THEN '#' ELSE '' END AS ATRASO "
                "FROM O JOIN CLIENTES C ON C.CODIGO = O.CLIENTE "
                "LEFT JOIN (%3) A ON A.CLIENTE = O.CLIENTE "
                "WHERE O.VALTOT >= 0.005 OR O.VALTOT <= -0.005) Y ORDER BY %4")
                .arg(signedOpen, windowsSql(db), averagesSql(db), orderBy(order));
    s.params = {{QStringLiteral(":WDATA"), workingDate}};
    return s;
}

QVector<CustomerOverview> customerOverview(const QSqlDatabase &db, OverviewOrder order, const QDate &workingDate)
{
    const OverviewStatement s = overviewStatement(db, order, workingDate);
    QSqlQuery q = db::exec(db, s.sql, s.params);
    QVector<CustomerOverview> rows;
    while (q.next()) {
        CustomerOverview r;
        r.cliente = q.value(0).toInt();
        r.sigla = q.value(1).toString();
        r.valtot = db::money8(q.value(2)).rounded(Rounding::cents()).to<4>();
        r.valorAtraso = db::money8(q.value(3)).rounded(Rounding::cents()).to<4>();
        r.atz12 = q.value(4).toInt();
        r.atz6 = q.value(5).toInt();
        r.atz3 = q.value(6).toInt();
        r.atraso = q.value(7).toString();
        rows << r;
    }
    return rows;
}

void sortOverview(QVector<CustomerOverview> &rows, OverviewOrder order)
{
    // Largest first: an amount, or a count of months.
    auto key = [order](const CustomerOverview &r) -> std::pair<Money4, int> {
        switch (order) {
        case OverviewOrder::RespTotal: return {-r.valtot, 0};
        case OverviewOrder::ValAtraso: return {-r.valorAtraso, 0};
        case OverviewOrder::Meses12: return {Money4(), -r.atz12};
        case OverviewOrder::Meses6: return {Money4(), -r.atz6};
        case OverviewOrder::Meses3: return {Money4(), -r.atz3};
        case OverviewOrder::Nome: break;
        }
        return {};
    };
    std::sort(rows.begin(), rows.end(), [&](const CustomerOverview &a, const CustomerOverview &b) {
        if (order == OverviewOrder::Nome) {
            if (a.sigla != b.sigla)
                return a.sigla < b.sigla;
        } else if (key(a) != key(b)) {
            return key(a) < key(b);
        }
        return a.cliente < b.cliente;
    });
}

OverviewTotals overviewTotals(const QVector<CustomerOverview> &rows)
{
    Money4 t, a;
    for (const CustomerOverview &r : rows) {
        t += r.valtot;
        a += r.valorAtraso;
    }
    return {t, a};
}

} // namespace rz::treasury::accounts
