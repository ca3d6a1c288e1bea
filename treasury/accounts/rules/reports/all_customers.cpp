#include "treasury/accounts/rules/reports/all_customers.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "platform/core/money.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/statement_watch.h"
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

// Per customer listed, his last payment (the end of his lines by payment date in the index of
// the lines by customer and payment date, which holds the due date too) and the first days of his
// three windows counted back from it, each step kept apart (materialised, so that no step is
// worked out again for every line).
QString windowsSql(const QSqlDatabase &db)
{
    return QStringLiteral("Q AS MATERIALIZED (SELECT O.CLIENTE, O.VALTOT, O.VALOR_ATRASO, "
                          "(SELECT MAX(M.DATPAG) FROM CLICOBDET M WHERE M.CLIENTE = O.CLIENTE) AS ULT FROM O "
                          "WHERE O.VALTOT >= 0.005 OR O.VALTOT <= -0.005), "
                          "P AS MATERIALIZED (SELECT Q.CLIENTE, Q.VALTOT, Q.VALOR_ATRASO, %1 AS W12, %2 AS W6, %3 AS W3 FROM Q)")
        .arg(db::dialect::addDays(db, QStringLiteral("Q.ULT"), -365), db::dialect::addDays(db, QStringLiteral("Q.ULT"), -180),
             db::dialect::addDays(db, QStringLiteral("Q.ULT"), -90));
}

// The average delay of the customer's lines paid on or after the window's first day `from`: a
// range of that index read for him alone, so the work grows with the customers listed and their
// last year of lines, never with the years kept. No line (or no payment at all) gives 0.
QString averageSql(const QSqlDatabase &db, const QString &from, const QString &name)
{
    const QString delay = db::dialect::daysBetween(db, QStringLiteral("L.DATVENC"), QStringLiteral("L.DATPAG"));
    return QStringLiteral("COALESCE((SELECT SUM(%1) / NULLIF(COUNT(%1), 0) FROM CLICOBDET L "
                          "WHERE L.CLIENTE = P.CLIENTE AND L.DATPAG >= P.%2), 0) AS %3")
        .arg(delay, from, name);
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
                "SELECT P.CLIENTE, COALESCE(C.SIGLA, '') AS SIGLA, P.VALTOT, P.VALOR_ATRASO, %3, %4, %5, "
                "CASE WHEN P.VALOR_ATRASO >= 0.005 THEN '#' ELSE '' END AS ATRASO "
                "FROM P JOIN CLIENTES C ON C.CODIGO = P.CLIENTE) Y ORDER BY %6")
                .arg(signedOpen, windowsSql(db), averageSql(db, QStringLiteral("W12"), QStringLiteral("ATZ12")),
                     averageSql(db, QStringLiteral("W6"), QStringLiteral("ATZ6")), averageSql(db, QStringLiteral("W3"), QStringLiteral("ATZ3")),
                     orderBy(order));
    s.params = {{QStringLiteral(":WDATA"), workingDate}};
    return s;
}

QVector<CustomerOverview> customerOverview(const QSqlDatabase &db, OverviewOrder order, const QDate &workingDate,
                                           const Progress &progress, const StopAsked &stop)
{
    const OverviewStatement s = overviewStatement(db, order, workingDate);
    reportProgress(progress, 0, 0);
    db::StatementWatch watch(db, [&stop] { return stopAsked(stop); });
    QVector<QVariantList> read;
    try {
        read = db::rows(db, s.sql, s.params);
    } catch (const db::DbError &) {
        watch.throwIfStopped();
        throw;
    }
    // A stop asked while the statement ended is still a stop.
    if (stopAsked(stop))
        throw Stopped{};
    QVector<CustomerOverview> rows;
    rows.reserve(read.size());
    for (const QVariantList &v : read) {
        CustomerOverview r;
        r.cliente = v.at(0).toInt();
        r.sigla = v.at(1).toString();
        r.valtot = toMoney4(db::money8(v.at(2)), Rounding::cents());
        r.valorAtraso = toMoney4(db::money8(v.at(3)), Rounding::cents());
        r.atz12 = v.at(4).toInt();
        r.atz6 = v.at(5).toInt();
        r.atz3 = v.at(6).toInt();
        r.atraso = v.at(7).toString();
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
