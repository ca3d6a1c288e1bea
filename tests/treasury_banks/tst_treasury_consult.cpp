// Reconciliation, bank position, account statement and held-movement forecast on the backend
// of the run.
#include <QSqlQuery>
#include <QTest>

#include "fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/posting.h"

using namespace rz;
using namespace rz::treasury;
using namespace fx;

namespace {
// Posts one movement through the register's path and returns its number. Without a due date the
// movement is due on its own date and so is effective; a later due date makes it held. A refusal
// is only logged here, and the number returned then lets the caller's comparisons fail.
int post(const QString &type, double v, const QDate &date, const QDate &due = {}, int bank = 1, const QString &kind = QStringLiteral("X"),
         int ent = 0)
{
    MovementInput m;
    m.tipomov = type;
    m.banco = bank;
    m.datdoc = m.dataux = date;
    m.vencaux = due.isValid() ? due : date;
    m.tipoent = kind;
    m.entidade = ent;
    m.valor = Money8::fromDouble(v);
    const PostResult r = Posting(club()).insert(m);
    if (!r.ok())
        qWarning() << r.messages;
    return r.first;
}

// Collects one column of the result in the order of the query. Everything is read as double,
// movement numbers included, so expected numbers are converted before comparing. A NULL reads as 0
// and cannot be told from a zero here.
QList<double> column(const QString &sql, const db::Params &p, const char *col)
{
    QList<double> out;
    QSqlQuery q = db::exec(club(), sql, p);
    while (q.next())
        out << q.value(QLatin1String(col)).toDouble();
    return out;
}
} // namespace

// Each test posts its own movements on freshly reset tables, calls the consultation rules directly
// and then reads the tables back. That checks both the figures returned and the rows written:
// reconciled balances, the work tables filled per user, and the days counted on held movements.
class TstTreasuryConsult : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void init() { reset(); }

    void reconciliationAndUndo()
    {
        // The reconciled balance is followed from 500: the receipt of 100 makes 600, a repeat
        // leaves 600, the payment of 30 makes 570, and undoing the receipt gives 470.
        run(QStringLiteral("UPDATE BANCOS SET SALDO_RECON = 500 WHERE CODIGO = 1"));
        const int r = post(QStringLiteral("REC"), 100, QDate(2024, 3, 1));
        const int p = post(QStringLiteral("PAG"), 30, QDate(2024, 3, 2));
        // These columns have nothing to do with reconciling. They are filled so that the checks
        // after the undo can show that it clears its own marks and leaves the series number,
        // period and days as they were.
        run(QStringLiteral("UPDATE TESMOVIM SET CATIVONRO = 4, DET_CATIVO = 2, NRO_CAT = 3, PERIOD = 'M', NRDIAS = 9 WHERE DOCNRO = :N"), {{":N", r}});
        auto recon = [] { return val(QStringLiteral("SELECT SALDO_RECON FROM BANCOS WHERE CODIGO = 1")).toDouble(); };
        QVERIFY(Reconciliation::reconcile(club(), r, QDate(2024, 3, 4)).isEmpty());
        QCOMPARE(recon(), 600.0);
        QCOMPARE(col(r, QStringLiteral("RECONCILIADO")), QStringLiteral("X"));
        QCOMPARE(val(QStringLiteral("SELECT DATAVALOR FROM TESMOVIM WHERE DOCNRO = :N"), {{":N", r}}).toDate(), QDate(2024, 3, 4));
        // Twice (another workstation got there first) moves nothing twice.
        QVERIFY(Reconciliation::reconcile(club(), r, QDate(2024, 3, 4)).isEmpty());
        QCOMPARE(recon(), 600.0);
        QVERIFY(Reconciliation::reconcile(club(), p, QDate(2024, 3, 5)).isEmpty());
        QCOMPARE(recon(), 570.0);
        // Filters.
        const db::Params lp{{":WBANCO", 1}, {":WCLASS", "0"}, {":WDATA1", QDate(2024, 1, 1)}, {":WDATA2", QDate(2024, 12, 31)}};
        // Both movements are reconciled at this point, so the unreconciled list is empty; after
        // the undo the same query finds the receipt again.
        QCOMPARE(column(Reconciliation::listSql(ReconFilter::Unreconciled, 0), lp, "DOCNRO").size(), 0);
        QVERIFY(Reconciliation::undo(club(), r).isEmpty());
        QCOMPARE(recon(), 470.0);
        QCOMPARE(col(r, QStringLiteral("RECONCILIADO")), QString());
        // The value date must go back to NULL, undoing the date that reconcile wrote.
        QVERIFY(val(QStringLiteral("SELECT DATAVALOR FROM TESMOVIM WHERE DOCNRO = :N"), {{":N", r}}).isNull());
        QCOMPARE(col(r, QStringLiteral("CATIVONRO")), QStringLiteral("4"));
        QCOMPARE(col(r, QStringLiteral("NRDIAS")), QStringLiteral("9"));
        QCOMPARE(col(r, QStringLiteral("PERIOD")), QStringLiteral("M"));
        QCOMPARE(column(Reconciliation::listSql(ReconFilter::Unreconciled, 0), lp, "DOCNRO"), QList<double>{double(r)});
        QCOMPARE(column(Reconciliation::listSql(ReconFilter::Reconciled, 4), lp, "DOCNRO"), QList<double>{double(p)});
        QCOMPARE(column(Reconciliation::listSql(ReconFilter::Both, 1), lp, "DOCNRO").size(), 2);
    }

    void bankPosition()
    {
        // The accounts that reset left are removed, so the totals depend on the ones added below
        // and nothing else.
        run(QStringLiteral("DELETE FROM BANCOSSALDOS"));
        addAccount(1, QStringLiteral("0"), 100);
        addAccount(1, QStringLiteral("1"), 50, 20);
        addAccount(2, QStringLiteral("0"), 100);
        addBank(900, QStringLiteral("CAIXA"));
        addAccount(900, QStringLiteral("0"), 1000);
        run(QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = 0"));   // stale balances are recomputed
        // A leftover row of the same user from an earlier run. The list checked below holds just
        // classes 0 and 1, so compute has to empty the user's rows before filling them.
        run(QStringLiteral("INSERT INTO TESWORKSALDOS (UTIL, CLASSIF, SALDO_ACTUAL) VALUES ('TESTE', '9', 1)"));
        const BankPositionTotals t = BankPosition::compute(club(), QStringLiteral("TESTE"));
        // 100 and 50 of bank 1 plus 100 of bank 2 make 250. The 1000 of cash box 900 stays out of
        // the total, and its available balance stays NULL.
        QCOMPARE(t.saldo.toDouble(), 250.0);
        QCOMPARE(t.plafond.toDouble(), 20.0);
        QCOMPARE(val(QStringLiteral("SELECT SALDO_DISPONIVEL FROM BANCOS WHERE CODIGO = 1")).toDouble(), 150.0);
        QCOMPARE(val(QStringLiteral("SELECT SALDO_DISPONIVEL FROM BANCOS WHERE CODIGO = 2")).toDouble(), 100.0);
        QVERIFY(val(QStringLiteral("SELECT SALDO_DISPONIVEL FROM BANCOS WHERE CODIGO = 900")).isNull());
        // One row per class over both banks: class 0 has 100 + 100 = 200, class 1 has 50.
        QCOMPARE(column(QStringLiteral("SELECT * FROM TESWORKSALDOS WHERE UTIL = 'TESTE' ORDER BY CLASSIF"), {}, "SALDO_ACTUAL"),
                 (QList<double>{200, 50}));
        QCOMPARE(t.classes.size(), 2);
        QCOMPARE(t.classes[1].plafond.toDouble(), 20.0);
    }

    void statementBalances()
    {
        // Opening 1,000.00; a receipt of 200, a payment of 50 and a held receipt of 300.
        const QDate d(2024, 3, 1);
        post(QStringLiteral("REC"), 200, d);
        post(QStringLiteral("PAG"), 50, d.addDays(1));
        // Dated inside the listed period but due on 20 March, so it is held. Its absence from the
        // list is due to that and not to its date.
        const int held = post(QStringLiteral("REC"), 300, d.addDays(2), QDate(2024, 3, 20));
        post(QStringLiteral("RC1"), 999, d);   // another class: not listed, no effect
        run(QStringLiteral("UPDATE TESMOVIM SET SALDO = 0"));   // rebuilt on opening
        Statement::rebuild(club(), 1, QStringLiteral("0"));
        // :WTIPO has to stay the last parameter, because the patterns below are put in through
        // pat.back().
        const db::Params lp{{":WBANCO", 1}, {":WCLASS", "0"}, {":WDATA1", d}, {":WDATA2", d.addDays(30)}, {":WTIPO", "%"}};
        // The rebuild starts from the opening 1000: the receipt gives 1200 and the payment 1150.
        // The held receipt keeps a balance of 0.
        QCOMPARE(column(Statement::listSql(), lp, "SALDO"), (QList<double>{1200, 1150}));
        QCOMPARE(saldo(held), 0.0);
        db::Params pat = lp;
        pat.back().second = Statement::typePattern(QStringLiteral("sgp%"));   // as typed, either case
        // The filter hides the receipt, yet the payment still shows 1150: the balance listed is
        // the stored one, not a sum over the rows shown.
        QCOMPARE(column(Statement::listSql(), pat, "SALDO"), QList<double>{1150});
        pat.back().second = Statement::typePattern(QStringLiteral(" "));   // nothing typed: every movement
        QCOMPARE(column(Statement::listSql(), pat, "SALDO").size(), 2);
        // A backslash is a character like any other, on both backends (no database error).
        for (const QString &typed : {QStringLiteral("\\"), QStringLiteral("S\\"), QStringLiteral("%\\%")}) {
            pat.back().second = Statement::typePattern(typed);
            QCOMPARE(column(Statement::listSql(), pat, "SALDO").size(), 0);
        }
        // Held movements within the limit: both balances; days counted both ways.
        const HeldSummary h = Statement::held(club(), 1, QStringLiteral("0"), QDate(2024, 3, 30), QDate(2024, 3, 15));
        QCOMPARE(h.count, 1);
        QCOMPARE(h.cativo.toDouble(), 300.0);
        QCOMPARE(h.final.toDouble(), 1450.0);
        QCOMPARE(col(held, QStringLiteral("NRDIAS")).toInt(), 5);
        Statement::held(club(), 1, QStringLiteral("0"), QDate(2024, 3, 30), QDate(2024, 3, 25));
        QCOMPARE(col(held, QStringLiteral("NRDIAS")).toInt(), 5);
        // The limit of 19 March falls one day before the due date, so the movement is not counted.
        QCOMPARE(Statement::held(club(), 1, QStringLiteral("0"), QDate(2024, 3, 19), QDate(2024, 3, 15)).count, 0);
        // The held limit: working date + NDIAS, or the working date when NDIAS is 0 or less.
        QCOMPARE(Statement::heldLimit(club(), QDate(2024, 3, 15)), QDate(2024, 3, 30));
        run(QStringLiteral("UPDATE TESPARGER SET NDIAS = -2"));
        QCOMPARE(Statement::heldLimit(club(), QDate(2024, 3, 15)), QDate(2024, 3, 15));
    }

    void forecastBuckets()
    {
        const QDate d(2024, 3, 1);
        // All four are due after their date and therefore held. The totals expected are 100 + 10 +
        // 7 = 117 in receipts and 40 in payments.
        post(QStringLiteral("REC"), 100, d, QDate(2024, 4, 9), 1, QStringLiteral("C"), 5);
        post(QStringLiteral("PAG"), 40, d, QDate(2024, 4, 25), 1, QStringLiteral("F"), 6);
        post(QStringLiteral("REC"), 10, d, QDate(2024, 4, 10), 1, QStringLiteral("C"), 7);
        post(QStringLiteral("REC"), 7, d, QDate(2024, 6, 1), 2);
        HeldFilter f;
        f.vencDe = QDate(2024, 3, 15);
        f.vencAte = QDate(2025, 3, 15);
        const HeldTotals t = HeldMovements::forecast(club(), f, QStringLiteral("TESTE"), QDate(2024, 3, 15));
        QCOMPARE(t.count, 4);
        QCOMPARE(t.recebimentos.toDouble(), 117.0);
        QCOMPARE(t.pagamentos.toDouble(), 40.0);
        QSqlQuery q = db::exec(club(), QStringLiteral("SELECT * FROM TESWORKGRAF WHERE UTIL = 'TESTE' ORDER BY ANO, MES"));
        QVERIFY(q.next());
        QCOMPARE(q.value("LEGENDA").toString(), QStringLiteral("Abr/24"));
        // The receipts due on 9 and 10 April share the second week, 100 + 10 = 110; the payment
        // due on the 25th falls in the fourth, and the receipt of 1 June in the first week of its
        // own month.
        QCOMPARE(q.value("VALRECSEM2").toDouble(), 110.0);
        QCOMPARE(q.value("VALRECTOT").toDouble(), 110.0);
        QCOMPARE(q.value("VALPAGSEM4").toDouble(), 40.0);
        QCOMPARE(q.value("VALPAGTOT").toDouble(), 40.0);
        QVERIFY(q.next());
        QCOMPARE(q.value("VALRECSEM1").toDouble(), 7.0);
        // Just two rows: May, which has nothing due, gets no row of its own.
        QVERIFY(!q.next());
        // Party kind "2": customers only, within the range; the forecast is rebuilt, not added to.
        f.kind = QStringLiteral("2");
        f.entDe = 5;
        f.entAte = 5;
        QCOMPARE(HeldMovements::forecast(club(), f, QStringLiteral("TESTE"), QDate(2024, 3, 15)).count, 1);
        // Customer 5 alone leaves 100. Had the forecast been added to the earlier one, the sum
        // would be 217.
        QCOMPARE(val(QStringLiteral("SELECT SUM(VALRECTOT) FROM TESWORKGRAF WHERE UTIL = 'TESTE'")).toDouble(), 100.0);
        // One day's range; payments only.
        f = HeldFilter{};
        // The same date at both ends still finds the payment due that day, so both limits are
        // inclusive.
        f.vencDe = f.vencAte = QDate(2024, 4, 25);
        QCOMPARE(HeldMovements::forecast(club(), f, QStringLiteral("TESTE"), QDate(2024, 3, 15)).count, 1);
        f.vencDe = QDate(2024, 1, 1);
        f.vencAte = QDate(2024, 12, 31);
        // All four movements fall within the year; the direction alone brings the count down to
        // the one payment.
        f.direction = QStringLiteral("P");
        QCOMPARE(HeldMovements::forecast(club(), f, QStringLiteral("TESTE"), QDate(2024, 3, 15)).count, 1);
        QCOMPARE(HeldMovements::monthLabel(2024, 1), QStringLiteral("Jan/24"));
    }
};

RZ_TEST_MAIN(tst_treasury_consult, TstTreasuryConsult)
#include "tst_treasury_consult.moc"
