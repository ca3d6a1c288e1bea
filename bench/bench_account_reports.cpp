// Customer and supplier account reports on a synthetic business of RZ_BENCH_CUSTOMERS customers
// (5,000 by default) and a fifth as many suppliers over ten years (120 documents a customer, one
// of them with 500; 200 a supplier; every document but the last three months' settled by a
// receipt or a payment advice, a few days late). Each report beside raw SQL computing the same
// figures on the same backend, goal 2 s each (the all-customers list 1 s):
// - the all-customers consultation's list (open and overdue amounts, average delays);
// - one customer's statement (the one with 500 documents, history and accounting statements);
// - the ageing map of every customer, read and laid out for printing;
// - the ageing analysis: the bucket figures and the largest bucket's list.
// Exits 1 when a goal is missed.
#include <QApplication>
#include <QTest>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

#include "bench/figures.h"
#include "bench/freeze.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/ageing/ageing_analysis.h"
#include "treasury/accounts/rules/ageing/ageing_maps.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/rules/reports/all_customers.h"
#include "treasury/accounts/rules/reports/statements.h"
#include "treasury/accounts/screens/ageing/ageing_map_print.h"
#include "treasury/accounts/screens/reports/all_customers.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

const QDate kWorking(2026, 12, 14);
const int kSpanDays = 3630;   // issue dates from 2017-01-01 over ten years
const int kOpenFrom = 3540;   // documents of the last three months are still open
const int kPerCustomer = 120, kPerSupplier = 200, kBigCustomerDocs = 500;
const double kGoalMs = 2000;
const double kOverviewGoalMs = 1000;   // the all-customers list opens within a second

QString series(const QSqlDatabase &db, int n)
{
    return db::isSqlite(db) ? QStringLiteral("(WITH RECURSIVE R(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM R WHERE I < %1) SELECT I FROM R) S")
                                  .arg(n)
                            : QStringLiteral("generate_series(1, %1) AS S(I)").arg(n);
}

QString plusDays(const QSqlDatabase &db, const QString &days)
{
    return db::isSqlite(db) ? QStringLiteral("date('2017-01-01', '+' || (%1) || ' days')").arg(days)
                            : QStringLiteral("(DATE '2017-01-01' + (%1))").arg(days);
}

void insertDocuments(const QSqlDatabase &db, Side side, int n, const QString &entity, const QString &docnro, const QString &offset)
{
    const bool supplier = side == Side::Supplier;
    const QString debit = supplier ? QStringLiteral("'D'") : QStringLiteral("'C'");
    const QString credit = supplier ? QStringLiteral("'C'") : QStringLiteral("'D'");
    const QString off = QStringLiteral("(%1)").arg(offset);
    const QString value = QStringLiteral("ROUND(CAST(10 + (S.I * 37 % 5000) / 10.0 AS NUMERIC), 2)");
    const QString open = QStringLiteral("%1 >= %2").arg(off).arg(kOpenFrom);
    db::exec(db, QStringLiteral("INSERT INTO %1 (%2, TIPDOC, %3DOCNRO, DATEMI, CNTSIGLA, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE, "
                                "SVALAPAGAR_N) SELECT %4, CASE WHEN S.I % 10 = 0 THEN 2 ELSE 1 END, %5%6, %7, "
                                "CASE WHEN S.I % 10 = 0 THEN 'NC' ELSE 'FT' END, %8, 1, %9, CASE WHEN %10 THEN %9 ELSE 0 END, "
                                "CASE WHEN %10 THEN 'N' ELSE 'S' END, CASE WHEN S.I % 10 = 0 THEN %11 ELSE %12 END, 0 FROM %13")
                     .arg(tables(side).documents, tables(side).entity, supplier ? QString() : QStringLiteral("SERIE, "), entity,
                          supplier ? QString() : QStringLiteral("1, "), docnro, plusDays(db, off), plusDays(db, off + QStringLiteral(" + 30")), value)
                     .arg(open, debit, credit, series(db, n)));
}

// One settlement line a settled document, paid 0 to 10 days late, numbered by its receipt or
// advice (the document's number); then the receipts and advices themselves.
void insertSettlements(const QSqlDatabase &db, Side side)
{
    const SideTables &t = tables(side);
    const bool supplier = side == Side::Supplier;
    const QString keyCols = supplier ? QStringLiteral("FORNECEDOR, TIPDOC, DOCNRO, DATEMI") : QStringLiteral("CLIENTE, TIPDOC, SERIE, DOCNRO");
    const QString number = supplier ? QStringLiteral("AVISOPAG") : QStringLiteral("RECIBONRO");
    const QString paid = db::isSqlite(db) ? QStringLiteral("date(DATVENC, '+' || (DOCNRO % 11) || ' days')") : QStringLiteral("(CAST(DATVENC AS DATE) + (DOCNRO % 11))");
    db::exec(db, QStringLiteral("INSERT INTO %1 (%2, DETAIL, TIPOPAG, DATPAG, DATVENC, VALPAG, VALDESC, %3) SELECT %2, 1, 'C', %4, DATVENC, VALDOC, 0, "
                                "DOCNRO FROM %5 WHERE TOTPAG = 'S'")
                     .arg(t.lines, keyCols, number, paid, t.documents));
    if (supplier)
        db::exec(db, QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT) SELECT AVISOPAG, MIN(FORNECEDOR), MIN(DATPAG), SUM(VALPAG) "
                                    "FROM FRNCOBDET GROUP BY AVISOPAG"));
    else
        db::exec(db, QStringLiteral("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, VALTOT) SELECT RECIBONRO, MIN(CLIENTE), MIN(DATPAG), SUM(VALPAG) "
                                    "FROM CLICOBDET GROUP BY RECIBONRO"));
}

int build(const QSqlDatabase &db, int customers)
{
    const int suppliers = std::max(1, customers / 5);
    QElapsedTimer t;
    t.start();
    db::Transaction tx(db);
    db::exec(db, QStringLiteral("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 0)"));
    db::exec(db, QStringLiteral("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE) VALUES (1, 'Factura', 'FT', 'D'), (2, 'Nota Credito', 'NC', 'C')"));
    db::exec(db, QStringLiteral("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE) VALUES (1, 'Factura', 'FT', 'C'), (2, 'Nota Debito', 'ND', 'D')"));
    for (Side side : {Side::Customer, Side::Supplier})
        db::exec(db, QStringLiteral("INSERT INTO %1 (CODIGO, NOME, SIGLA, CNDPGT) SELECT S.I, 'NOME ' || S.I, 'S' || S.I, 1 FROM %2")
                         .arg(tables(side).entities, series(db, side == Side::Customer ? customers : suppliers)));
    const int regular = customers * kPerCustomer;
    const QString spread = QStringLiteral("CAST((CAST(S.I AS BIGINT) - 1) * %1 / %2 AS INTEGER)");
    insertDocuments(db, Side::Customer, regular, QStringLiteral("1 + (S.I - 1) % %1").arg(customers), QStringLiteral("S.I"), spread.arg(kSpanDays).arg(regular));
    const int extra = kBigCustomerDocs - kPerCustomer;
    insertDocuments(db, Side::Customer, extra, QStringLiteral("1"), QStringLiteral("%1 + S.I").arg(regular), spread.arg(kSpanDays).arg(extra));
    const int supplierDocs = suppliers * kPerSupplier;
    insertDocuments(db, Side::Supplier, supplierDocs, QStringLiteral("1 + (S.I - 1) % %1").arg(suppliers), QStringLiteral("S.I"),
                    spread.arg(kSpanDays).arg(supplierDocs));
    insertSettlements(db, Side::Customer);
    insertSettlements(db, Side::Supplier);
    tx.commit();
    rebuildAll(db, kWorking);
    db::execScript(db, {QStringLiteral("ANALYZE")});
    std::printf("business: %d customers, %d suppliers, %lld customer documents; built in %s s\n", customers, suppliers,
                db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLICOBMAS")).toLongLong(), qPrintable(bench::num(t.elapsed() / 1000.0)));
    std::fflush(stdout);
    return 1;
}

void drain(const QSqlDatabase &db, const QString &sql, const db::Params &p = {})
{
    QSqlQuery q = db::exec(db, sql, p);
    while (q.next()) {
    }
}


// The all-customers consultation: the rule, then the screen.
void allCustomersFigures(const QSqlDatabase &club)
{
    // The all-customers list, beside the same figures written plainly: each customer's open and
    // overdue amounts with his short name, in the list's order; then his last payment found once
    // and the mean delays of his lines paid in the 365, 180 and 90 days up to it, each read from
    // his lines of that window alone.
    int listed = 0;
    const double overview = bench::bestMs(3, [&] { listed = int(customerOverview(club, OverviewOrder::ValAtraso, kWorking).size()); });
    const QString delay = db::dialect::daysBetween(club, QStringLiteral("L.DATVENC"), QStringLiteral("L.DATPAG"));
    QStringList means;
    for (int days : {365, 180, 90})
        means << QStringLiteral("(SELECT SUM(%1) / COUNT(*) FROM CLICOBDET L WHERE L.CLIENTE = U.CLIENTE AND L.DATPAG >= %2)")
                     .arg(delay, db::dialect::addDays(club, QStringLiteral("U.ULT"), -days));
    const double rawOverview = bench::bestMs(3, [&] {
        drain(club, QStringLiteral("SELECT D.CLIENTE, C.SIGLA, SUM(CASE WHEN D.DEBCRE = 'C' THEN -D.VALAPAGAR_N ELSE D.VALAPAGAR_N END) AS T, "
                                   "SUM(CASE WHEN D.DATVENC < :D THEN CASE WHEN D.DEBCRE = 'C' THEN -D.VALAPAGAR_N ELSE D.VALAPAGAR_N END "
                                   "ELSE 0 END) AS A FROM CLICOBMAS D JOIN CLIENTES C ON C.CODIGO = D.CLIENTE WHERE D.TOTPAG = 'N' "
                                   "GROUP BY D.CLIENTE, C.SIGLA ORDER BY A DESC, D.CLIENTE"),
              {{QStringLiteral(":D"), kWorking}});
        drain(club, QStringLiteral("WITH U AS MATERIALIZED (SELECT C.CODIGO AS CLIENTE, (SELECT MAX(M.DATPAG) FROM CLICOBDET M WHERE M.CLIENTE = C.CODIGO) AS ULT "
                                   "FROM CLIENTES C) SELECT U.CLIENTE, %1 FROM U")
                            .arg(means.join(QStringLiteral(", "))));
    });
    bench::atMost(QStringLiteral("all-customers consultation (%1 customers)").arg(listed), overview, "ms", kOverviewGoalMs, rawOverview);

    // The consultation as the screen opens it: the list read under its gauge, shown in its order
    // with the company totals and the first customer's account beside it; with the longest the
    // screen froze. Then "Parar" pressed when the read has gone RZ_BENCH_STOP_AT (0.4 by default) of
    // the rule's time or the screen's, the shorter (one slow run of the rule at a busy moment would
    // press it after the read), to the screen closed.
    if (!CurrentAccountParameters::exists(club, ParamSide::Customers, session::AnoTrabalho))
        db::exec(club, QStringLiteral("INSERT INTO GTSPARGER (ANO) VALUES (:A)"), {{QStringLiteral(":A"), session::AnoTrabalho}});
    double screenMs = -1, screenFreeze = 0, stopToUsable = -1, stopFreeze = 0;
    for (int run = -1; run < 3; ++run) {   // run -1 untimed: the program's first screen (fonts, styles) costs apart
        test::ScriptedMessages msgs;
        bench::FreezeGauge freeze;
        QElapsedTimer t;
        t.start();
        freeze.start();
        AllCustomersScreen s;
        s.show();
        (void)QTest::qWaitForWindowExposed(&s);
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        const double froze = freeze.stop();
        if (run < 0)
            continue;
        screenFreeze = std::max(screenFreeze, froze);
        screenMs = screenMs < 0 ? ms : std::min(screenMs, ms);
        if (s.rows().size() != listed) {
            std::printf("all-customers screen: %d customers listed, %d expected  MISSED\n", int(s.rows().size()), listed);
            ++bench::missed;
        }
    }
    {
        test::ScriptedMessages msgs;
        bench::FreezeGauge freeze;
        freeze.start();
        AllCustomersScreen s;
        bench::StopPress press(&s, QString::fromLatin1(AllCustomersScreen::formCode), int(std::min(overview, screenMs) * bench::stopAt()));
        s.show();
        QElapsedTimer wait;
        wait.start();
        while (s.isVisible() && wait.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        stopToUsable = press.sincePressMs();
        stopFreeze = freeze.stop();
        if (!press.pressed() || s.isVisible() || !s.rows().isEmpty()) {
            std::printf("all-customers screen: the stop was not heard  MISSED\n");
            ++bench::missed;
        }
    }
    bench::atMost(QStringLiteral("all-customers consultation screen opened"), screenMs, "ms", kOverviewGoalMs, overview,
                  QStringLiteral("the rule"));
    bench::atMost(QStringLiteral("  its longest freeze"), screenFreeze, "ms", 200);
    bench::atMost(QStringLiteral("  \"Parar\" to the screen closed"), stopToUsable, "ms", 1000);
    bench::atMost(QStringLiteral("  its longest freeze with \"Parar\""), stopFreeze, "ms", 200);
}

// One customer's statements over the ten years.
void statementFigures(const QSqlDatabase &club, int big)
{
    StatementSelection s;
    s.first = s.last = big;
    s.emi1 = s.venc1 = QDate(2016, 1, 1);
    s.emi2 = s.venc2 = kWorking.addDays(365);
    s.history = true;
    int lines = 0;
    const double statement = bench::bestMs(3, [&] { lines = int(documentStatements(club, s, kWorking).value(0).lines.size()); });
    const double rawStatement = bench::bestMs(3, [&] {
        const db::Params p = {{QStringLiteral(":C"), big}};
        drain(club, QStringLiteral("SELECT * FROM CLICOBMAS WHERE CLIENTE = :C ORDER BY DATVENC, TIPDOC, DOCNRO"), p);
        drain(club, QStringLiteral("SELECT * FROM CLICOBDET WHERE CLIENTE = :C AND RECIBONRO > 0 ORDER BY TIPDOC, DOCNRO, DETAIL"), p);
    });
    bench::atMost(QStringLiteral("statement of a customer with %1 documents").arg(lines), statement, "ms", kGoalMs, rawStatement);
    const double accounting = bench::bestMs(3, [&] { accountingStatements(club, s, kWorking); });
    const double rawAccounting = bench::bestMs(3, [&] {
        const db::Params p = {{QStringLiteral(":C"), big}};
        drain(club, QStringLiteral("SELECT D.*, T.CNTDESCRI FROM CLICOBMAS D LEFT JOIN CCDOCPARAM T ON T.CODIGO = D.TIPDOC WHERE D.CLIENTE = :C "
                                   "ORDER BY D.DATEMI"), p);
        drain(club, QStringLiteral("SELECT R.RECIBO, R.DATEMI, SUM(L.VALPAG) FROM CLICOBDET L JOIN CLICOBREC R ON R.RECIBO = L.RECIBONRO "
                                   "WHERE L.CLIENTE = :C GROUP BY R.RECIBO, R.DATEMI"), p);
    });
    bench::atMost(QStringLiteral("accounting statement of that customer"), accounting, "ms", kGoalMs, rawAccounting);
}

// The ageing map of every customer, read and laid out.
void ageingMapFigures(const QSqlDatabase &club)
{
    AgeingMapSelection m;
    int pages = 0;
    const double mapRead = bench::bestMs(3, [&] { readAgeingMap(club, m); });
    const double mapMs = bench::bestMs(1, [&] {
        const AgeingMapData data = readAgeingMap(club, m);
        pages = ageingMapReport(m, data, false, false)->layout().pageCount();
    });
    const double rawMap = bench::bestMs(3, [&] {
        drain(club, QStringLiteral("SELECT E.CODIGO, E.SIGLA, V.* FROM CLIENTES E LEFT JOIN CLIVALCOB V ON V.CODIGO = E.CODIGO ORDER BY E.CODIGO"));
    });
    bench::atMost(QStringLiteral("ageing map read"), mapRead, "ms", kGoalMs, rawMap);
    bench::atMost(QStringLiteral("ageing map read and laid out (%1 pages)").arg(pages), mapMs, "ms", 4 * kGoalMs, rawMap);
}

// The ageing analysis: the figures, then the largest bucket's list as its grid reads it.
void ageingAnalysisFigures(const QSqlDatabase &club)
{
    int listRows = 0;
    const double analysis = bench::bestMs(3, [&] {
        const AnalysisTotals t = analysisTotals(club, Side::Customer, kAllPartiesFirst, kAllPartiesLast);
        int biggest = 0;
        for (int i = 1; i < kAnalysisColumns; ++i)
            if (t.counts[i] > t.counts[biggest])
                biggest = i;
        Dataset list(db::Club);
        list.setSql(bucketListSql(Side::Customer, biggest));
        list.setRowKey({QStringLiteral("CODIGO")});
        list.setParam(QStringLiteral(":WPRIMEIRO"), kAllPartiesFirst);
        list.setParam(QStringLiteral(":WULTIMO"), kAllPartiesLast);
        list.open();
        listRows = list.rowCount();
    });
    const double rawAnalysis = bench::bestMs(3, [&] {
        drain(club, QStringLiteral("SELECT SUM(DEB0), SUM(DEB30), SUM(DEB3060), SUM(DEB6090), SUM(DEB90120), SUM(DEB120180), SUM(DEB180), SUM(PREDAT), "
                                   "COUNT(CASE WHEN DEB0 <> 0 THEN 1 END) FROM CLIVALCOB"));
        drain(club, QStringLiteral("SELECT V.CODIGO, E.SIGLA, DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 + PREDAT AS R "
                                   "FROM CLIVALCOB V JOIN CLIENTES E ON E.CODIGO = V.CODIGO WHERE V.DEB0 <> 0 ORDER BY R DESC LIMIT 100"));
    });
    bench::atMost(QStringLiteral("ageing analysis figures and first page of a list (%1 rows)").arg(listRows), analysis, "ms", kGoalMs, rawAnalysis);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int customers = qEnvironmentVariableIntValue("RZ_BENCH_CUSTOMERS") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_CUSTOMERS") : 5000;
    test::TestDatabases dbs(true, kWorking);
    bench::printBackend(db::club());
    session::setDataTrabalho(kWorking);
    // RZ_BENCH_KEEP=<file> (SQLite) or <database> (PostgreSQL): a copy of the business as built;
    // RZ_BENCH_REUSE=<same>: that copy instead of a new one (same RZ_BENCH_CUSTOMERS).
    const QString reuse = qEnvironmentVariable("RZ_BENCH_REUSE");
    const QString keep = qEnvironmentVariable("RZ_BENCH_KEEP");
    int big = 1;   // the customer given the most documents
    if (reuse.isEmpty())
        big = build(db::club(), customers);
    else
        bench::reuseClub(dbs, reuse);
    if (!keep.isEmpty() && reuse.isEmpty())
        bench::keepClub(dbs, keep);
    const QSqlDatabase club = db::club();

    allCustomersFigures(club);
    statementFigures(club, big);
    ageingMapFigures(club);
    ageingAnalysisFigures(club);
    bench::printMemory();
    return bench::finish();
}
