// Customer and supplier current accounts on a synthetic business of RZ_BENCH_CUSTOMERS customers
// (5,000 by default) and a fifth as many suppliers over ten years: 120 documents a customer (one of
// them with 500), 200 a supplier, every document but the last three months' settled by one or two
// lines. Beside the raw SQL that does the same work on the same backend:
// - the set-based ageing rebuild of both sides (goal at most 2x the raw statements);
// - the rebuild of the customer with 500 documents (goal 100 ms);
// - reading that customer's documents and their settlement lines as a screen does (goal 100 ms);
// - a document saved through the customer register (goal 20 ms);
// - a receipt settling 10 documents and posted to the bank with its mirror movement, from its
//   reservation to its close (goal 50 ms), and its deletion (goal 50 ms);
// - the receipt screen's read of a customer's 500 open documents with their last lines (goal 100 ms);
// - the ageing update screen run on the next days: its longest freeze (goal 200 ms) and "Parar" to
//   the screen usable (goal 1 s), every row as it was after the stop.
// RZ_BENCH_ONLY=update runs the ageing update screen alone. Exits 1 when a goal is missed.
#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "bench/figures.h"
#include "bench/freeze.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "shell/rules/schema/indexes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/receipts/receipt_deletion.h"
#include "treasury/accounts/rules/receipts/receipts.h"
#include "treasury/accounts/rules/registers/registers.h"
#include "treasury/accounts/screens/ageing/ageing_update.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

const QDate kWorking(2026, 12, 14);
const int kSpanDays = 3630;      // issue dates from 2017-01-01 over ten years
const int kOpenFrom = 3540;      // documents of the last three months are still open
const int kPerCustomer = 120, kPerSupplier = 200, kBigCustomerDocs = 500;

// Rows 1..n of a number series as S(I).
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

// `n` documents of one side: entity, number and day offset (0..kSpanDays) as SQL over S.I.
void insertDocuments(const QSqlDatabase &db, Side side, int n, const QString &entity, const QString &docnro, const QString &offset)
{
    const bool supplier = side == Side::Supplier;
    const QString debit = supplier ? QStringLiteral("'D'") : QStringLiteral("'C'");   // every tenth a note the other way
    const QString credit = supplier ? QStringLiteral("'C'") : QStringLiteral("'D'");
    const QString off = QStringLiteral("(%1)").arg(offset);
    const QString value = QStringLiteral("ROUND(CAST(10 + (S.I * 37 % 5000) / 10.0 AS NUMERIC), 2)");
    const QString open = QStringLiteral("%1 >= %2").arg(off).arg(kOpenFrom);
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2, TIPDOC, %3DOCNRO, %4, DATEMI, CNTSIGLA, DATVENC, CNDPGT, DATPAG, VALDOC, VALMER, VALDESC, "
                       "VALAPAGAR_N, TOTPAG, DEBCRE, NROPAG, PREDAT, NRDIAS, SVALAPAGAR_N) "
                       "SELECT %5, CASE WHEN S.I % 10 = 0 THEN 2 ELSE 1 END, %6%7, 'NOME ' || (%5), %8, "
                       "CASE WHEN S.I % 10 = 0 THEN 'NC' ELSE 'FT' END, %9, 1, %8, %10, %10, 0, "
                       "CASE WHEN %11 THEN %10 ELSE 0 END, CASE WHEN %11 THEN 'N' ELSE 'S' END, "
                       "CASE WHEN S.I % 10 = 0 THEN %12 ELSE %13 END, CASE WHEN %11 THEN 0 WHEN S.I % 4 = 0 THEN 2 ELSE 1 END, 'N', 0, 0 "
                       "FROM %14")
            .arg(tables(side).documents, tables(side).entity, supplier ? QString() : QStringLiteral("SERIE, "),
                 supplier ? QStringLiteral("FRNNOME") : QStringLiteral("CLINOME"), entity, supplier ? QString() : QStringLiteral("1, "), docnro,
                 plusDays(db, off), plusDays(db, off + QStringLiteral(" + 30")))
            .arg(value, open, debit, credit, series(db, n));
    db::exec(db, sql);
}

// Settlement lines of the settled documents: one, or two halves for every fourth document.
void insertLines(const QSqlDatabase &db, Side side)
{
    const SideTables &t = tables(side);
    const bool supplier = side == Side::Supplier;
    const QString keyCols = supplier ? QStringLiteral("FORNECEDOR, TIPDOC, DOCNRO, DATEMI") : QStringLiteral("CLIENTE, TIPDOC, SERIE, DOCNRO");
    const QString half = QStringLiteral("ROUND(CAST(VALDOC / 2 AS NUMERIC), 2)");
    // Every line belongs to a receipt or payment advice (numbered here after its document).
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, DETAIL, TIPOPAG, DATPAG, DATVENC, VALPAG, VALDESC, %7) SELECT %2, %3, 'N', DATVENC, "
                                       "DATVENC, %4, 0, DOCNRO FROM %5 WHERE TOTPAG = 'S'%6")
                            .replace(QStringLiteral("%7"), supplier ? QStringLiteral("AVISOPAG") : QStringLiteral("RECIBONRO"));
    db::exec(db, sql.arg(t.lines, keyCols, QStringLiteral("1"), QStringLiteral("CASE WHEN DOCNRO % 4 = 0 THEN %1 ELSE VALDOC END").arg(half),
                         t.documents, QString()));
    db::exec(db, sql.arg(t.lines, keyCols, QStringLiteral("2"), QStringLiteral("VALDOC - %1").arg(half), t.documents,
                         QStringLiteral(" AND DOCNRO % 4 = 0")));
}

struct Business {
    int customers = 0, suppliers = 0, bigCustomer = 1;
    qint64 customerDocs = 0, supplierDocs = 0, lines = 0;
};

Business build(const QSqlDatabase &db, int customers)
{
    Business b;
    b.customers = customers;
    b.suppliers = std::max(1, customers / 5);
    QElapsedTimer t;
    t.start();
    db::Transaction tx(db);
    db::exec(db, QStringLiteral("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 0)"));
    db::exec(db, QStringLiteral("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES "
                                "(1, 'Factura', 'FT', 'D', 'S', 'N'), (2, 'Nota Credito', 'NC', 'C', 'S', 'N')"));
    db::exec(db, QStringLiteral("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES "
                                "(1, 'Factura', 'FT', 'C', 'S', 'N'), (2, 'Nota Debito', 'ND', 'D', 'S', 'N')"));
    for (Side side : {Side::Customer, Side::Supplier})
        db::exec(db, QStringLiteral("INSERT INTO %1 (CODIGO, NOME, SIGLA, CNDPGT) SELECT S.I, 'NOME ' || S.I, 'S' || S.I, 1 FROM %2")
                         .arg(tables(side).entities, series(db, side == Side::Customer ? b.customers : b.suppliers)));
    const int regular = b.customers * kPerCustomer;
    const QString spread = QStringLiteral("CAST((CAST(S.I AS BIGINT) - 1) * %1 / %2 AS INTEGER)");
    insertDocuments(db, Side::Customer, regular, QStringLiteral("1 + (S.I - 1) % %1").arg(b.customers), QStringLiteral("S.I"),
                    spread.arg(kSpanDays).arg(regular));
    // The big customer's other documents.
    const int extra = kBigCustomerDocs - kPerCustomer;
    insertDocuments(db, Side::Customer, extra, QString::number(b.bigCustomer), QStringLiteral("%1 + S.I").arg(regular),
                    spread.arg(kSpanDays).arg(extra));
    const int supplierDocs = b.suppliers * kPerSupplier;
    insertDocuments(db, Side::Supplier, supplierDocs, QStringLiteral("1 + (S.I - 1) % %1").arg(b.suppliers), QStringLiteral("S.I"),
                    spread.arg(kSpanDays).arg(supplierDocs));
    insertLines(db, Side::Customer);
    insertLines(db, Side::Supplier);
    tx.commit();
    db::execScript(db, {QStringLiteral("ANALYZE")});
    b.customerDocs = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLICOBMAS")).toLongLong();
    b.supplierDocs = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM FRNCOBMAS")).toLongLong();
    b.lines = db::scalar(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM CLICOBDET) + (SELECT COUNT(*) FROM FRNCOBDET)")).toLongLong();
    std::printf("business: %d customers, %d suppliers, %lld customer and %lld supplier documents, %lld settlement lines; built in %s s\n",
                b.customers, b.suppliers, b.customerDocs, b.supplierDocs, b.lines, qPrintable(bench::num(t.elapsed() / 1000.0)));
    std::fflush(stdout);
    return b;
}

// The business an earlier run kept, copied in place of the club database.
Business reused(test::TestDatabases &dbs, const QString &name, int customers)
{
    bench::reuseClub(dbs, name);
    const QSqlDatabase db = db::club();
    Business b;
    b.customers = customers;
    b.suppliers = std::max(1, customers / 5);
    b.customerDocs = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLICOBMAS")).toLongLong();
    b.supplierDocs = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM FRNCOBMAS")).toLongLong();
    b.lines = db::scalar(db, QStringLiteral("SELECT (SELECT COUNT(*) FROM CLICOBDET) + (SELECT COUNT(*) FROM FRNCOBDET)")).toLongLong();
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt() != customers)
        throw std::runtime_error("the kept business has another number of customers");
    std::printf("business copied from %s: %lld customer and %lld supplier documents, %lld settlement lines\n", qPrintable(name),
                b.customerDocs, b.supplierDocs, b.lines);
    std::fflush(stdout);
    return b;
}

QString matchLines(Side side, const QString &doc)
{
    const SideTables &t = tables(side);
    QString m = QStringLiteral("L.%1 = %2.%1 AND L.TIPDOC = %2.TIPDOC AND L.DOCNRO = %2.DOCNRO").arg(t.entity, doc);
    if (side == Side::Supplier)
        m += QStringLiteral(" AND L.DATEMI = %1.DATEMI").arg(doc);
    return m;
}

// The same results as the set-based rebuild of one side, written plainly: every document's count,
// open amount, day count, signed amount and paid flag in two passes (the first from the lines
// counted and summed once per document, grouped; the documents with no line apart), then every
// ageing row from one grouped read of the open documents and the post-dated cheques for every
// entity of the file, every entity with documents and every row already there (a row of neither
// is emptied), a missing TITULOS made 0; like the rule, only rows whose values change are written.
void rawRebuildSide(const QSqlDatabase &db, Side side)
{
    const SideTables &t = tables(side);
    const bool supplier = side == Side::Supplier;
    const QString m = matchLines(side, t.documents);
    const db::Params wd = {{QStringLiteral(":WDATA"), kWorking}};
    const db::Params days = {{QStringLiteral(":WDATA"), kWorking}, {QStringLiteral(":WDATA2"), kWorking}};
    const QString nrdias = QStringLiteral("NRDIAS = CASE WHEN TOTPAG = 'N' THEN %1 ELSE NRDIAS END")
                               .arg(db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA")));
    const QString daysMove = QStringLiteral("(TOTPAG = 'N' AND NRDIAS IS DISTINCT FROM %1)")
                                 .arg(db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA2")));
    QString key = QStringLiteral("%1, TIPDOC, DOCNRO").arg(t.entity);
    QString byKey = QStringLiteral("S.%1 = %2.%1 AND S.TIPDOC = %2.TIPDOC AND S.DOCNRO = %2.DOCNRO").arg(t.entity, t.documents);
    if (supplier) {
        key += QStringLiteral(", DATEMI");
        byKey += QStringLiteral(" AND S.DATEMI = %1.DATEMI").arg(t.documents);
    }
    const QString open = QStringLiteral("ROUND(CAST(COALESCE(VALDOC, 0) - S.PAGO AS NUMERIC), 4)");
    db::exec(db,
             QStringLiteral("UPDATE %1 SET NROPAG = S.N, VALAPAGAR_N = %5, %6 FROM (SELECT %3, COUNT(*) AS N, "
                            "SUM(COALESCE(VALPAG, 0) + COALESCE(VALDESC, 0)) AS PAGO FROM %2 GROUP BY %3) S WHERE %4 "
                            "AND (NROPAG IS DISTINCT FROM S.N OR VALAPAGAR_N IS DISTINCT FROM %5 OR %7)")
                 .arg(t.documents, t.lines, key, byKey, open, nrdias, daysMove),
             days);
    const QString whole = QStringLiteral("ROUND(CAST(COALESCE(VALDOC, 0) AS NUMERIC), 4)");
    db::exec(db,
             QStringLiteral("UPDATE %1 SET NROPAG = 0, VALAPAGAR_N = %4, %5 WHERE NOT EXISTS (SELECT 1 FROM %2 L WHERE %3) "
                            "AND (NROPAG IS DISTINCT FROM 0 OR VALAPAGAR_N IS DISTINCT FROM %4 OR %6)")
                 .arg(t.documents, t.lines, m, whole, nrdias, daysMove),
             days);
    db::exec(db, QStringLiteral("UPDATE %1 SET SVALAPAGAR_N = %2, TOTPAG = CASE WHEN TOTPAG = 'N' AND VALAPAGAR_N <= 0 THEN 'S' ELSE TOTPAG END "
                                "WHERE SVALAPAGAR_N IS DISTINCT FROM %2 OR (TOTPAG = 'N' AND VALAPAGAR_N <= 0)")
                     .arg(t.documents, signedAmountSql(side, QStringLiteral("DEBCRE"), QStringLiteral("VALAPAGAR_N"))));
    QStringList cols, vals, set, differ;
    for (int i = 0; i < rz::accounts::kBucketCount; ++i) {
        const QString c = rz::accounts::bucketColumn(rz::accounts::bucketAt(i));
        cols << c;
        vals << QStringLiteral("COALESCE(ROUND(CAST(S.%1 AS NUMERIC), 4), 0)").arg(c);
        set << QStringLiteral("%1 = EXCLUDED.%1").arg(c);
        differ << QStringLiteral("%1.%2 IS DISTINCT FROM EXCLUDED.%2").arg(t.ageing, c);
    }
    differ << QStringLiteral("%1.PREDAT IS DISTINCT FROM EXCLUDED.PREDAT").arg(t.ageing) << QStringLiteral("%1.TITULOS IS NULL").arg(t.ageing);
    db::exec(db,
             QStringLiteral("INSERT INTO %1 (CODIGO, %2, PREDAT, TITULOS) SELECT U.C, %3, COALESCE(ROUND(CAST(P.TOTAL AS NUMERIC), 4), 0), 0 "
                            "FROM (SELECT CODIGO AS C FROM %1 UNION SELECT CODIGO FROM %4 UNION SELECT %5 FROM %6) U "
                            "LEFT JOIN (SELECT %5 AS E, %7 FROM %6 WHERE TOTPAG = 'N'%8 GROUP BY %5) S ON S.E = U.C "
                            "LEFT JOIN (SELECT %5 AS E, SUM(VALTOT) AS TOTAL FROM %9 WHERE TIPOPAG = 'P' AND DATVENCLIQ >= :WDATA "
                            "GROUP BY %5) P ON P.E = U.C WHERE U.C IS NOT NULL "
                            "ON CONFLICT (CODIGO) DO UPDATE SET %10, PREDAT = EXCLUDED.PREDAT, TITULOS = COALESCE(%1.TITULOS, 0) WHERE %11")
                 .arg(t.ageing, cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")), t.entities, t.entity, t.documents,
                      rz::accounts::bucketSumsSql(QStringLiteral("NRDIAS"), QStringLiteral("COALESCE(SVALAPAGAR_N, 0)")),
                      supplier ? QStringLiteral(" AND COALESCE(DEBCRE, '') <> 'P'") : QString(), t.receipts)
                 .arg(set.join(QStringLiteral(", ")), differ.join(QStringLiteral(" OR "))),
             wd);
}

// One customer's rebuild written plainly: its open documents' day counts and open amounts in one
// statement, then its ageing row from one grouped read.
void rawRebuildCustomer(const QSqlDatabase &db, int customer)
{
    const db::Params p = {{QStringLiteral(":WCLI"), customer}, {QStringLiteral(":WDATA"), kWorking}};
    const QString open = QStringLiteral("ROUND(CAST(COALESCE(VALDOC, 0) - COALESCE((SELECT SUM(COALESCE(L.VALPAG, 0) + COALESCE(L.VALDESC, 0)) "
                                        "FROM CLICOBDET L WHERE %1), 0) AS NUMERIC), 4)")
                             .arg(matchLines(Side::Customer, QStringLiteral("CLICOBMAS")));
    db::exec(db,
             QStringLiteral("UPDATE CLICOBMAS SET NRDIAS = %1, VALAPAGAR_N = %2, SVALAPAGAR_N = %3 WHERE CLIENTE = :WCLI AND TOTPAG = 'N'")
                 .arg(db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA")), open,
                      signedAmountSql(Side::Customer, QStringLiteral("DEBCRE"), open)),
             p);
    QStringList cols, set;
    for (int i = 0; i < rz::accounts::kBucketCount; ++i) {
        cols << rz::accounts::bucketColumn(rz::accounts::bucketAt(i));
        set << QStringLiteral("%1 = EXCLUDED.%1").arg(cols.last());
    }
    db::exec(db,
             QStringLiteral("INSERT INTO CLIVALCOB (CODIGO, %1, PREDAT, TITULOS) SELECT :WCLI, %2, COALESCE((SELECT SUM(VALTOT) FROM CLICOBREC "
                            "WHERE CLIENTE = :WCLI2 AND TIPOPAG = 'P' AND DATVENCLIQ >= :WDATA), 0), 0 FROM CLICOBMAS "
                            "WHERE CLIENTE = :WCLI3 AND TOTPAG = 'N' ON CONFLICT (CODIGO) DO UPDATE SET %3, PREDAT = EXCLUDED.PREDAT")
                 .arg(cols.join(QStringLiteral(", ")),
                      rz::accounts::bucketSumsSql(QStringLiteral("NRDIAS"), QStringLiteral("COALESCE(SVALAPAGAR_N, 0)")),
                      set.join(QStringLiteral(", "))),
             {{QStringLiteral(":WCLI"), customer}, {QStringLiteral(":WCLI2"), customer}, {QStringLiteral(":WCLI3"), customer},
              {QStringLiteral(":WDATA"), kWorking}});
}

// Every figure of the ageing rows of both sides, to compare the rule's results with the raw ones.
QString ageingTotals(const QSqlDatabase &db)
{
    QStringList out;
    for (Side side : {Side::Customer, Side::Supplier}) {
        QStringList sums;
        for (int i = 0; i < rz::accounts::kBucketCount; ++i)
            sums << QStringLiteral("ROUND(CAST(SUM(%1) AS NUMERIC), 2)").arg(rz::accounts::bucketColumn(rz::accounts::bucketAt(i)));
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT COUNT(*), %1, (SELECT COUNT(*) FROM %3 WHERE TOTPAG = 'N') FROM %2")
                                       .arg(sums.join(QStringLiteral(", ")), tables(side).ageing, tables(side).documents));
        q.next();
        for (int i = 0; i < q.record().count(); ++i)
            out << QString::number(q.value(i).toDouble(), 'f', 2);
    }
    return out.join(QLatin1Char(' '));
}

const char *kDocsSql = "SELECT TIPDOC, SERIE, DOCNRO, CNTSIGLA, DATEMI, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE, NRDIAS "
                       "FROM CLICOBMAS WHERE CLIENTE = :WCLIENTE ORDER BY DATEMI, TIPDOC, DOCNRO";
const char *kLinesSql = "SELECT TIPDOC, DOCNRO, DETAIL, CNTLIQSIGLA, DOCLIQ, TIPOPAG, DATPAG, VALPAG, VALDESC, RECIBONRO "
                        "FROM CLICOBDET WHERE CLIENTE = :WCLIENTE ORDER BY TIPDOC, DOCNRO, DETAIL";

// The ageing update screen ("&Iniciar") on the working date `day`: its time, its longest freeze,
// and with `stopAfterMs` >= 0 "Parar" pressed that long into the run, to the screen usable.
struct UpdateRun {
    double ms = 0, freezeMs = 0, stopToUsableMs = -1;
    bool finished = false;
    int stepAtPress = -1, steps = 0;   // the gauge's step at the press
};

UpdateRun updateScreen(const QDate &day, int stopAfterMs)
{
    test::ScriptedMessages msgs;
    session::setDataTrabalho(day);
    PartyAgeingUpdateScreen s;
    s.show();
    (void)QTest::qWaitForWindowExposed(&s);
    QCoreApplication::processEvents();
    std::unique_ptr<bench::StopPress> press;
    if (stopAfterMs >= 0)
        press = std::make_unique<bench::StopPress>(&s, QString::fromLatin1(PartyAgeingUpdateScreen::formCode), stopAfterMs);
    // The gauge as it stood when a long freeze ended (RZ_BENCH_GAPS=1).
    ui::Batch::Watch steps;
    if (!press)
        ui::Batch::setWatch(&steps);
    bench::FreezeGauge freeze([&steps] {
        const ui::Batch::Step last = steps.last(QString::fromLatin1(PartyAgeingUpdateScreen::formCode));
        return QStringLiteral("statement %1 of %2 done").arg(last.done).arg(last.total);
    });
    UpdateRun r;
    QElapsedTimer t;
    t.start();
    freeze.start();
    r.finished = s.start();
    QCoreApplication::processEvents();
    r.ms = t.nsecsElapsed() / 1e6;
    r.freezeMs = freeze.stop();
    if (press) {
        r.stopToUsableMs = press->sincePressMs();
        r.stepAtPress = press->stepAtPress().done;
        r.steps = press->stepAtPress().total;
    } else
        ui::Batch::setWatch(nullptr);
    session::setDataTrabalho(kWorking);
    return r;
}

// What a stopped update must leave as it was: the ageing rows, the documents' days and open
// amounts, the parameter rows' dates.
QString updateFingerprint(const QSqlDatabase &db)
{
    return ageingTotals(db) + QLatin1Char(' ')
           + db::scalar(db, QStringLiteral("SELECT SUM(COALESCE(NRDIAS, 0)) FROM CLICOBMAS WHERE TOTPAG = 'N'")).toString()
           + QLatin1Char(' ') + db::scalar(db, QStringLiteral("SELECT SUM(COALESCE(NRDIAS, 0)) FROM FRNCOBMAS WHERE TOTPAG = 'N'")).toString();
}

void benchUpdateScreen(const QSqlDatabase &db)
{
    // Each run a day later than the last, so that every run moves the open documents' days.
    UpdateRun best;
    double longest = 0;
    for (int run = 0; run < 3; ++run) {
        const UpdateRun r = updateScreen(kWorking.addDays(run + 1), -1);
        if (run == 0 || r.ms < best.ms)
            best = r;
        longest = std::max(longest, r.freezeMs);
    }
    const QString before = updateFingerprint(db);
    const UpdateRun stopped = updateScreen(kWorking.addDays(10), int(best.ms * bench::stopAt()));
    if (stopped.finished || stopped.stopToUsableMs < 0) {
        std::printf("ageing update screen: the stop was not heard  MISSED\n");
        ++bench::missed;
    }
    if (updateFingerprint(db) != before) {
        std::printf("ageing update screen: a stopped run changed the rows  MISSED\n");
        ++bench::missed;
    }
    std::printf("ageing update screen on the next days: %.0f ms\n", best.ms);
    std::printf("ageing update screen: \"Parar\" pressed %.0f ms into the run, statement %d of %d done\n", best.ms * bench::stopAt(),
                stopped.stepAtPress, stopped.steps);
    bench::atMost(QStringLiteral("ageing update screen: longest freeze"), longest, "ms", 200);
    bench::atMost(QStringLiteral("ageing update screen: longest freeze with \"Parar\""), stopped.freezeMs, "ms", 200);
    bench::atMost(QStringLiteral("ageing update screen: \"Parar\" to the screen usable"), stopped.stopToUsableMs, "ms", 1000);
    // The rows as of the working date again, for what follows.
    rebuildAll(db, kWorking);
}

} // namespace

// Customer receipts: the screen's read of 500 open documents, a receipt of 10 documents closed
// with its bank posting, and its deletion, each beside the same statements run plainly.
void benchReceipts(const QSqlDatabase &club, const Business &b)
{
    const int many = b.customers + 1, payer = b.customers + 2;
    // The secondary indexes every installation has (created at each start when missing).
    schema::ensureIndexes(club, schema::Db::Club);
    db::execScript(club, {QStringLiteral("ANALYZE")});
    {
        db::Transaction tx(club);
        for (const QString &sql :
             {QStringLiteral("INSERT INTO GTSPARGER (ANO, DESCADIANT) VALUES ('2026', 0)"), QStringLiteral("INSERT INTO PARGER (ANO, BANCOS) VALUES ('2026', 'S')"),
              QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, CNTDESCRI, RECIBO, TIPOPAG, TIPOMOV) VALUES (1, 'Cheque', 'S', 'C', 'REC')"),
              QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (3, 'Banco Tres', 'BT', 0)"),
              QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) VALUES "
                             "(3, '0', 'Ordem', 1000, 1000, 0), (3, '1', 'Espelho', 0, 0, 0)"),
              QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, AFECTA_PLAFOND, "
                             "AFECTA_DEPOSITO) VALUES ('REC', 'Recebimento', 'R', '0', 'RC', 'S', 'ESP', 'N', 'N'), "
                             "('ESP', 'Espelho', 'R', '1', 'ES', 'S', NULL, 'N', 'N')"),
              QStringLiteral("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'REC', 0)"),
              QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (%1, 'MUITOS', 'M', 1), (%2, 'PAGADOR', 'P', 1)")
                  .arg(many)
                  .arg(payer)})
            db::exec(club, sql);
        // 500 open documents for the screen's read; 30 for the receipts (10 at a time).
        for (const auto &[cliente, n] : {std::pair{many, kBigCustomerDocs}, std::pair{payer, 30}})
            db::exec(club, QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CLINOME, DATEMI, CNTSIGLA, DATVENC, CNDPGT, VALDOC, "
                                          "VALMER, VALDESC, VALAPAGAR_N, SVALAPAGAR_N, TOTPAG, DEBCRE, NROPAG, PREDAT, NRDIAS) SELECT %1, 1, 1, "
                                          "800000000 + S.I, 'X', %2, 'FT', %2, 1, 10, 10, 0, 10, 10, 'N', 'D', 0, 'N', 0 FROM %3")
                                .arg(cliente)
                                .arg(plusDays(club, QString::number(kOpenFrom)), series(club, n)));
        tx.commit();
    }
    rawRebuildCustomer(club, payer);

    // The screen's read of the customer's open documents.
    int listed = 0;
    const double readMs = bench::bestMs(5, [&] { listed = int(readOpenDocuments(club, SettlementPolicy::customer(), many).size()); });
    const double rawRead = bench::bestMs(5, [&] {
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT * FROM CLICOBMAS WHERE CLIENTE = :W AND TOTPAG = 'N' ORDER BY DEBCRE, DATVENC"),
                               {{QStringLiteral(":W"), many}});
        while (q.next()) {
        }
        QSqlQuery l = db::exec(club, QStringLiteral("SELECT * FROM CLICOBDET WHERE CLIENTE = :W ORDER BY TIPDOC, DOCNRO, DETAIL"),
                               {{QStringLiteral(":W"), many}});
        while (l.next()) {
        }
    });
    bench::atMost(QStringLiteral("receipt screen: a customer's %1 open documents").arg(listed), readMs, "ms", 100, rawRead);

    // A receipt of 10 documents from its reservation to its close, then its deletion.
    CustomerReceipts receipts(club, kWorking, true);
    SettlementNumbering numbering(club, NumberSeries::Receipts);
    double closeMs = -1, deleteMs = -1;
    for (int run = 0; run < 5; ++run) {
        CustomerReceipt r;
        r.recibo = numbering.propose(kWorking.year());
        r.datemi = r.datdocliq = r.datvencliq = kWorking;
        r.cliente = payer;
        receipts.checkSettlementType(QStringLiteral("1"), &r.tipo);
        r.nrochq = QStringLiteral("CH1");
        r.valtot = Money8::fromDouble(100);
        r.banco = 3;
        Liquidacao l = CustomerReceipts::newSettlement(r);
        for (const OpenDocument &d : readOpenDocuments(club, l.policy(), payer))
            if (l.remainder() > Money4())
                l.apply(d, Money8::fromDouble(10), Money8());
        QElapsedTimer t;
        t.start();
        numbering.reserve(r.recibo, r.datemi, kWorking.year());
        receipts.close(r, l);
        const double c = t.nsecsElapsed() / 1e6;
        closeMs = closeMs < 0 ? c : std::min(closeMs, c);
        // Deleted every other run, so that the lines of earlier receipts stay in the tables.
        if (run % 2 == 0) {
            const DeletableReceipt picked = ReceiptDeletion(club, kWorking, true).find(r.recibo).value_or(DeletableReceipt{r.recibo});
            t.restart();
            if (!ReceiptDeletion(club, kWorking, true).remove(picked).isEmpty())
                throw std::runtime_error("receipt deletion refused");
            const double d = t.nsecsElapsed() / 1e6;
            deleteMs = deleteMs < 0 ? d : std::min(deleteMs, d);
        }
    }
    // The same statements plainly: per document its conditional update, its line and the ageing
    // row, then the receipt row, two movements with the counter and the account balances.
    int rawRecibo = 20269000, rawMovement = 900000000;
    double rawClose = -1, rawDelete = -1;
    for (int run = 0; run < 5; ++run) {
        QList<int> docs;
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT DOCNRO FROM CLICOBMAS WHERE CLIENTE = :W AND TOTPAG = 'N' ORDER BY DEBCRE, DATVENC, DOCNRO LIMIT 10"),
                               {{QStringLiteral(":W"), payer}});
        while (q.next())
            docs << q.value(0).toInt();
        const int recibo = ++rawRecibo;
        QElapsedTimer t;
        t.start();
        {
            db::Transaction tx(club);
            db::exec(club, QStringLiteral("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, VALTOT) VALUES (:R, 0, :D, 0)"),
                     {{QStringLiteral(":R"), recibo}, {QStringLiteral(":D"), kWorking}});
            for (int docnro : docs) {
                const db::Params k = {{QStringLiteral(":C"), payer}, {QStringLiteral(":N"), docnro}};
                db::exec(club, QStringLiteral("UPDATE CLICOBMAS SET VALAPAGAR_N = 0, SVALAPAGAR_N = 0, NROPAG = 1, TOTPAG = 'S' WHERE CLIENTE = :C "
                                              "AND TIPDOC = 1 AND SERIE = 1 AND DOCNRO = :N AND TOTPAG = 'N' AND VALAPAGAR_N > 9.9999"),
                         k);
                db::exec(club, QStringLiteral("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, DATPAG, VALPAG, VALDESC, APAGAR, "
                                              "ADESCONTAR, RECIBONRO, AVISLANC) VALUES (:C, 1, 1, :N, 1, :D, 10, 0, 0, 0, :R, 0)"),
                         {k[0], k[1], {QStringLiteral(":D"), kWorking}, {QStringLiteral(":R"), recibo}});
                db::exec(club, QStringLiteral("UPDATE CLIVALCOB SET DEB0 = DEB0 - 10 WHERE CODIGO = :C"), {k[0]});
            }
            db::exec(club, QStringLiteral("UPDATE CLICOBREC SET CLIENTE = :C, TIPDOCLIQ = 1, TIPOPAG = 'C', BANCO = 3, VALTOT = 100 WHERE RECIBO = :R"),
                     {{QStringLiteral(":C"), payer}, {QStringLiteral(":R"), recibo}});
            for (const char *k : {"0", "1"}) {
                db::exec(club, QStringLiteral("UPDATE TESPARGER SET CATIVONRO = CATIVONRO WHERE CODIGO = 1"));
                db::exec(club, QStringLiteral("INSERT INTO TESMOVIM (DOCNRO, CLASS, DATDOC, TIPOMOV, DEBCRE, TIPOENT, ENTIDADE, VALDEB, VALCRE, SALDO, "
                                              "BANCO, AUTOMANUAL, CATIVADO) VALUES (:N, :K, :D, 'REC', 'R', 'C', :C, 0, 100, 100, 3, 'A', 'N')"),
                         {{QStringLiteral(":N"), ++rawMovement}, {QStringLiteral(":K"), QString::fromLatin1(k)}, {QStringLiteral(":D"), kWorking},
                          {QStringLiteral(":C"), payer}});
                db::exec(club, QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = SALDO_ACTUAL + 100 WHERE CODIGO = 3 AND CLASSIF = :K"),
                         {{QStringLiteral(":K"), QString::fromLatin1(k)}});
            }
            tx.commit();
        }
        const double c = t.nsecsElapsed() / 1e6;
        rawClose = rawClose < 0 ? c : std::min(rawClose, c);
        t.restart();
        {
            db::Transaction tx(club);
            db::exec(club, QStringLiteral("DELETE FROM CLICOBDET WHERE RECIBONRO = :R"), {{QStringLiteral(":R"), recibo}});
            for (int docnro : docs)
                db::exec(club, QStringLiteral("UPDATE CLICOBMAS SET VALAPAGAR_N = 10, SVALAPAGAR_N = 10, NROPAG = 0, TOTPAG = 'N' WHERE CLIENTE = :C "
                                              "AND TIPDOC = 1 AND SERIE = 1 AND DOCNRO = :N"),
                         {{QStringLiteral(":C"), payer}, {QStringLiteral(":N"), docnro}});
            db::exec(club, QStringLiteral("DELETE FROM TESMOVIM WHERE DOCNRO > :N"), {{QStringLiteral(":N"), rawMovement - 2}});
            db::exec(club, QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = SALDO_ACTUAL - 100 WHERE CODIGO = 3"));
            db::exec(club, QStringLiteral("DELETE FROM CLICOBREC WHERE RECIBO = :R"), {{QStringLiteral(":R"), recibo}});
            rawRebuildCustomer(club, payer);
            tx.commit();
        }
        const double d = t.nsecsElapsed() / 1e6;
        rawDelete = rawDelete < 0 ? d : std::min(rawDelete, d);
    }
    bench::atMost(QStringLiteral("closing a receipt of 10 documents posted to the bank"), closeMs, "ms", 50, rawClose);
    bench::atMost(QStringLiteral("deleting that receipt"), deleteMs, "ms", 50, rawDelete);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int customers = qEnvironmentVariableIntValue("RZ_BENCH_CUSTOMERS") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_CUSTOMERS") : 5000;
    test::TestDatabases dbs(true, kWorking);
    bench::printBackend(db::club());
    session::setDataTrabalho(kWorking);
    session::UtilActual = QStringLiteral("BENCH");
    // RZ_BENCH_KEEP=<file> (SQLite) or <database> (PostgreSQL): a copy of the business as built, for
    // later runs and for looking at queries by hand; RZ_BENCH_REUSE=<same>: that copy instead of a
    // new build (same RZ_BENCH_CUSTOMERS).
    const QString reuse = qEnvironmentVariable("RZ_BENCH_REUSE");
    const QString keep = qEnvironmentVariable("RZ_BENCH_KEEP");
    const Business b = reuse.isEmpty() ? build(db::club(), customers) : reused(dbs, reuse, customers);
    if (!keep.isEmpty() && reuse.isEmpty())
        bench::keepClub(dbs, keep);
    const QSqlDatabase club = db::club();
    // RZ_BENCH_EXPLAIN=1 (PostgreSQL): the plans of the statements taking 100 ms or more go to the server's log.
    if (!db::isSqlite(club) && qEnvironmentVariableIntValue("RZ_BENCH_EXPLAIN") == 1)
        db::execScript(club, {QStringLiteral("LOAD 'auto_explain'"), QStringLiteral("SET auto_explain.log_min_duration = 100"),
                              QStringLiteral("SET auto_explain.log_analyze = on")});

    // RZ_BENCH_ONLY=update: the ageing update screen alone.
    if (qEnvironmentVariable("RZ_BENCH_ONLY") == QLatin1String("update")) {
        benchUpdateScreen(club);
        return bench::finish();
    }
    // The set-based rebuild of both sides beside the raw statements; both leave the same rows.
    const double rawAll = bench::bestMs(3, [&] {
        db::Transaction tx(club);
        rawRebuildSide(club, Side::Customer);
        rawRebuildSide(club, Side::Supplier);
        tx.commit();
    });
    const QString rawTotals = ageingTotals(club);
    const double ruleAll = bench::bestMs(3, [&] { rebuildAll(club, kWorking); });
    bench::ratioAtMost(QStringLiteral("set-based rebuild of both sides"), ruleAll, rawAll, "ms", 2);
    if (ageingTotals(club) != rawTotals) {
        std::printf("ageing rows differ from the raw statements: %s vs %s  MISSED\n", qPrintable(ageingTotals(club)), qPrintable(rawTotals));
        ++bench::missed;
    }

    // The customer's documents and their settlement lines as a screen reads them (buffered
    // datasets read in pages), with the register's grid of unsettled documents.
    CurrentAccountRegister reg(club, Side::Customer, kWorking);
    int docsRead = 0, linesRead = 0;
    const double readMs = bench::bestMs(5, [&] {
        Dataset docs(db::Club);
        docs.setSql(QString::fromLatin1(kDocsSql));
        docs.setRowKey({QStringLiteral("TIPDOC"), QStringLiteral("SERIE"), QStringLiteral("DOCNRO")});
        docs.setParam(QStringLiteral("WCLIENTE"), b.bigCustomer);
        docs.open();
        docs.fetchAll();
        Dataset lines(db::Club);
        lines.setSql(QString::fromLatin1(kLinesSql));
        lines.setRowKey({QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO"), QStringLiteral("DETAIL")});
        lines.setParam(QStringLiteral("WCLIENTE"), b.bigCustomer);
        lines.open();
        lines.fetchAll();
        docsRead = docs.rowCount();
        linesRead = lines.rowCount();
        reg.openDocuments(b.bigCustomer);
    });
    const double rawRead = bench::bestMs(5, [&] {
        for (const char *sql : {kDocsSql, kLinesSql}) {
            QSqlQuery q = db::exec(club, QString::fromLatin1(sql), {{QStringLiteral(":WCLIENTE"), b.bigCustomer}});
            while (q.next()) {
            }
        }
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT TIPDOC, SERIE, DOCNRO, DATEMI, DATVENC, CNDPGT, PREDAT, VALMER, VALDESC, VALDOC, "
                                                    "DEBCRE, CNTSIGLA, VALAPAGAR_N FROM CLICOBMAS WHERE CLIENTE = :W AND COALESCE(NROPAG, 0) = 0 "
                                                    "ORDER BY DATEMI, TIPDOC, DOCNRO"),
                               {{QStringLiteral(":W"), b.bigCustomer}});
        while (q.next()) {
        }
    });
    bench::atMost(QStringLiteral("reading a customer's %1 documents and %2 lines").arg(docsRead).arg(linesRead), readMs, "ms", 100, rawRead);

    // A document saved through the customer register, beside the same insert and ageing upsert.
    int next = 900000000;
    const double saveMs = bench::bestMs(5, [&] {
        RegisterDocument d;
        d.side = Side::Customer;
        d.entity = b.bigCustomer;
        d.tipdoc = 1;
        d.docnro = ++next;
        d.datemi = kWorking;
        d.datvenc = kWorking.addDays(30);
        d.cndpgt = 1;
        d.valmer = d.valdoc = Money8::fromDouble(123.45);
        if (!reg.insert(d).ok())
            throw std::runtime_error("register save refused");
    });
    const double rawSave = bench::bestMs(5, [&] {
        db::Transaction tx(club);
        const db::Params p = {{QStringLiteral(":C"), b.bigCustomer}, {QStringLiteral(":N"), ++next}, {QStringLiteral(":D"), kWorking},
                              {QStringLiteral(":V"), kWorking.addDays(30)}};
        db::exec(club, QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, DATEMI, DATVENC, CNDPGT, VALDOC, VALMER, VALDESC, "
                                      "VALAPAGAR_N, TOTPAG, DEBCRE, NROPAG, PREDAT, NRDIAS, SVALAPAGAR_N) VALUES (:C, 1, 1, :N, :D, :V, 1, "
                                      "123.45, 123.45, 0, 123.45, 'N', 'D', 0, 'N', -30, 123.45)"),
                 p);
        db::exec(club, QStringLiteral("UPDATE CLIVALCOB SET DEB0 = COALESCE(DEB0, 0) + 123.45 WHERE CODIGO = :C"), {{QStringLiteral(":C"), b.bigCustomer}});
        tx.commit();
    });
    bench::atMost(QStringLiteral("saving a document in the customer register"), saveMs, "ms", 20, rawSave);

    benchReceipts(club, b);
    benchUpdateScreen(club);
    bench::printMemory();
    return bench::finish();
}
