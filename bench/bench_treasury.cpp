// Treasury posting figures on the backend of RZ_TEST_BACKEND (sqlite | pgsql), on one account
// with 100,000 movements, beside the raw set-based statement that recomputes the same running
// balances. Exits 1 when a goal is missed.
// - posting a movement dated today (goal 20 ms);
// - posting one back-dated to the first day, which rebuilds every later balance (goal 1 s and
//   at most 2x the raw statement), and deleting it again;
// - opening the statement on the last month (the account's balances checked and the month read),
//   beside the same done plainly (the balances recomputed, none written when current, the month read).
#include <QCoreApplication>
#include <QSqlQuery>
#include <algorithm>

#include "bench/figures.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "tests/support/test_db.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/posting.h"

using namespace rz;
using namespace rz::treasury;

namespace {
const int kRows = 100000;
// The literal '2020-01-01' in fill() has to stay the same day: only then does a movement posted on
// kFirst land at the start of the account, with nearly every balance after it.
const QDate kFirst(2020, 1, 1);

// Loads the account in order: the reference rows, the movements, the index and the planner's
// statistics, then the balances. The figures in main() are taken on this data, so changing it
// shifts them.
void fill(const QSqlDatabase &club)
{
    // The opening balance of 1000 is repeated as a constant in both raw statements, so the three
    // have to change together.
    db::execScript(club, {QStringLiteral("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'DEP', 0)"),
                          QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (1, 'Banco Um', 'BUM', 0)"),
                          QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) "
                                         "VALUES (1, '0', 'Ordem', 1000, 1000, 0)"),
                          QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, REFLEX, AFECTA_PLAFOND, "
                                         "AFECTA_DEPOSITO) VALUES ('REC', 'Recebimento', 'R', '0', 'REC', '', 'N', 'N')"),
                          QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, REFLEX, AFECTA_PLAFOND, "
                                         "AFECTA_DEPOSITO) VALUES ('PAG', 'Pagamento', 'P', '0', 'PAG', '', 'N', 'N')")});
    // 100,000 effective movements over about five years, several a day, set-based.
    const bool sqlite = db::isSqlite(club);
    // The integer division puts 55 movements on a day: I = 1 to 54 fall on 2020-01-01, I = 55
    // starts the next day, and I = 100000 gives 1818 days, which is 2024-12-23.
    const QString date = sqlite ? QStringLiteral("date('2020-01-01', '+' || (I / 55) || ' days')")
                                : QStringLiteral("DATE '2020-01-01' + (I / 55)");
    // Every third movement pays out 12.50 and the other two bring in 7.25 each, so the balance
    // runs 1007.25, 1014.50, 1002.00 and gains 2.00 per three rows, closing at 67,673.25.
    // QString::arg has no escape for a percent sign; the doubled ones stay as they are until the
    // replace below makes them modulo operators.
    const QString select = QStringLiteral(
        "SELECT '0', I, %1, '2020', 1, CASE WHEN I %% 3 = 0 THEN 'PAG' ELSE 'REC' END, CASE WHEN I %% 3 = 0 THEN 'PAG' ELSE 'REC' END, "
        "CASE WHEN I %% 3 = 0 THEN 'P' ELSE 'R' END, 'C', I %% 500, 'Cliente', '', 'D' || I, %1, %1, "
        "CASE WHEN I %% 3 = 0 THEN 12.5 ELSE 0 END, CASE WHEN I %% 3 = 0 THEN 0 ELSE 7.25 END, 0, '', 1, 'M', 'S', 'N', '', 0, 0, '', 0, 0, 'N'")
                               .arg(date);
    const QString cols = QStringLiteral("INSERT INTO TESMOVIM (CLASS, DOCNRO, DATDOC, ANO, MES, TIPOMOV, TIPOMOVSIGLA, DEBCRE, TIPOENT, ENTIDADE, "
                                        "ENTNOME, OPERACAO, DOCAUX, DATAUX, VENCAUX, VALDEB, VALCRE, SALDO, RECONCILIADO, BANCO, AUTOMANUAL, "
                                        "CATIV_AUTO, CATIVADO, REFLEX, NRDIAS, CATIVONRO, PERIOD, DET_CATIVO, NRO_CAT, ACTCNT) ");
    QString sql = sqlite ? cols + QStringLiteral("WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < %1) ") + select
                                   + QStringLiteral(" FROM S")
                         : cols + select + QStringLiteral(" FROM generate_series(1, %1) AS S(I)");
    sql = sql.arg(kRows).replace(QStringLiteral("%%"), QStringLiteral("%"));
    db::Transaction tx(club);
    db::execScript(club, {sql});
    tx.commit();
    // Built after the load, so the insert does not have to maintain it row by row. Its columns
    // follow the account filter, then the order in which the balances run.
    db::execScript(club, {QStringLiteral("CREATE INDEX IF NOT EXISTS IX_TESMOVIM_BANCO ON TESMOVIM (BANCO, CLASS, DATDOC, DOCNRO)"),
                          sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE TESMOVIM")});
    // The rows went in with SALDO 0 and the account still shows 1000, so the balances are built
    // before anything is timed.
    Posting(club).rebuildAccount(1, QStringLiteral("0"));
}

// The raw statement: every running balance of the account recomputed and written in one go.
double rawStatement(const QSqlDatabase &club)
{
    // The commit is inside the timing, and each run writes every row even when its balance is
    // unchanged. The recomputed balances stay in the table, which the check at the end of main()
    // relies on.
    return bench::bestMs(3, [&] {
        db::Transaction tx(club);
        db::exec(club, QStringLiteral("UPDATE TESMOVIM SET SALDO = R.S FROM (SELECT DOCNRO, 1000 + SUM(CASE WHEN DEBCRE = 'P' THEN -VALDEB "
                                      "ELSE VALCRE END) OVER (ORDER BY DATDOC, DOCNRO ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) "
                                      "AS S FROM TESMOVIM WHERE BANCO = 1 AND CLASS = '0' AND CATIVADO = 'N') R "
                                      "WHERE TESMOVIM.DOCNRO = R.DOCNRO"));
        tx.commit();
    });
}

// The statement's work done plainly: the running balances of the account recomputed and
// compared, only the rows that differ written (none when they are current), then the month's
// movements read.
double rawStatementOpen(const QSqlDatabase &club, const QDate &from, const QDate &to)
{
    return bench::bestMs(3, [&] {
        db::Transaction tx(club);
        // Rounding to two decimals keeps floating-point noise from counting as a difference;
        // PostgreSQL rounds to a number of places only for NUMERIC, hence the cast. IS DISTINCT
        // FROM also catches a NULL balance, which <> would pass over.
        db::exec(club, QStringLiteral("UPDATE TESMOVIM SET SALDO = R.S FROM (SELECT DOCNRO, ROUND(CAST(1000 + SUM(CASE WHEN DEBCRE = 'P' "
                                      "THEN -VALDEB ELSE VALCRE END) OVER (ORDER BY DATDOC, DOCNRO ROWS BETWEEN UNBOUNDED PRECEDING AND "
                                      "CURRENT ROW) AS NUMERIC), 2) AS S FROM TESMOVIM WHERE BANCO = 1 AND CLASS = '0' AND CATIVADO = 'N') R "
                                      "WHERE TESMOVIM.DOCNRO = R.DOCNRO AND TESMOVIM.SALDO IS DISTINCT FROM R.S"));
        tx.commit();
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT * FROM TESMOVIM WHERE BANCO = 1 AND CLASS = '0' AND DATDOC >= :A AND DATDOC <= :B "
                                                    "AND CATIVADO = 'N' ORDER BY DATDOC, DOCNRO"),
                               {{QStringLiteral(":A"), from}, {QStringLiteral(":B"), to}});
        // The empty loop steps through the whole month, so the reading of the rows is part of the
        // time.
        while (q.next()) {
        }
    });
}

MovementInput movement(const QString &type, double v, const QDate &d)
{
    MovementInput m;
    m.tipomov = type;
    m.banco = 1;
    m.datdoc = m.dataux = m.vencaux = d;
    m.tipoent = QStringLiteral("X");
    m.valor = Money8::fromDouble(v);
    return m;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    test::TestDatabases dbs;
    const QSqlDatabase club = db::club();
    bench::printBackend(club);
    session::setDataTrabalho(QDate::currentDate());
    fill(club);
    // "Today" in the figures below is this newest date in the account, not the calendar's, so no
    // movement has a later date.
    const QDate last = db::scalar(club, QStringLiteral("SELECT MAX(DATDOC) FROM TESMOVIM")).toDate();
    Posting posting(club);

    const double raw = rawStatement(club);
    std::printf("raw set-based statement over %d movements: %s ms\n", kRows, qPrintable(bench::num(raw)));

    QList<int> today;
    const double todayMs = bench::bestMs(5, [&] { today << posting.insert(movement(QStringLiteral("REC"), 10, last)).first; });
    bench::atMost(QStringLiteral("posting a movement dated today"), todayMs, "ms", 20);

    int back = 0;
    double backMs = -1, deleteMs = -1;
    // Each round removes its movement before the next one posts, so every round starts from the
    // same account. A single bestMs(3) around the insert would leave two of its movements behind,
    // as back holds only the last number.
    for (int i = 0; i < 3; ++i) {
        const double b = bench::bestMs(1, [&] { back = posting.insert(movement(QStringLiteral("PAG"), 3.5, kFirst)).first; });
        const double d = bench::bestMs(1, [&] { posting.remove(back); });
        // -1 stands for no timing yet; std::min alone would keep it for good.
        backMs = backMs < 0 ? b : std::min(backMs, b);
        deleteMs = deleteMs < 0 ? d : std::min(deleteMs, d);
    }
    bench::atMost(QStringLiteral("posting back-dated to the first day (rebuild)"), backMs, "ms", 1000, raw);
    // Counted as a goal of its own: with a raw time of 300 ms the rebuild may take 600 ms, while
    // with 600 ms the 1000 ms limit above is the tighter one.
    bench::ratioAtMost(QStringLiteral("  the same beside the raw statement"), backMs, raw, "ms", 2);
    bench::atMost(QStringLiteral("deleting it again (rebuild)"), deleteMs, "ms", 1000, raw);
    bench::ratioAtMost(QStringLiteral("  the same beside the raw statement"), deleteMs, raw, "ms", 2);

    const double stmtMs = bench::bestMs(3, [&] {
        Statement::rebuild(club, 1, QStringLiteral("0"));
        Dataset ds(db::Club);
        ds.setSql(Statement::listSql());
        ds.setRowKey({QStringLiteral("DOCNRO")});
        ds.setParam(QStringLiteral("WBANCO"), 1);
        ds.setParam(QStringLiteral("WCLASS"), QStringLiteral("0"));
        // First day of the month of last: for the 23rd, 1 - 23 goes back 22 days to the 1st.
        ds.setParam(QStringLiteral("WDATA1"), last.addDays(1 - last.day()));
        ds.setParam(QStringLiteral("WDATA2"), last);
        ds.setParam(QStringLiteral("WTIPO"), QStringLiteral("%"));
        ds.open();
        ds.fetchAll();
    });
    bench::atMost(QStringLiteral("opening the statement on the last month"), stmtMs, "ms", 1000,
                  rawStatementOpen(club, last.addDays(1 - last.day()), last), QStringLiteral("raw check and read"));

    // The balances the postings left are those of the raw statement.
    const double actual = db::scalar(club, QStringLiteral("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1 AND CLASSIF = '0'")).toDouble();
    // Run again for its effect, not its time: it overwrites the SALDO values the postings left, so
    // the last row, read in the reverse of the window's order, holds a closing balance worked out
    // independently of Posting.
    rawStatement(club);
    const double rawLast = db::scalar(club, QStringLiteral("SELECT SALDO FROM TESMOVIM WHERE BANCO = 1 AND CLASS = '0' ORDER BY DATDOC DESC, "
                                                           "DOCNRO DESC LIMIT 1")).toDouble();
    // Half a cent: a real difference of 0.01 is caught, the rounding noise of doubles is not.
    if (qAbs(actual - rawLast) > 0.005) {
        std::printf("balances differ from the raw statement: %.2f vs %.2f  MISSED\n", actual, rawLast);
        // No figure is printed through atMost() here, so the miss is counted by hand for finish()
        // to return 1.
        ++bench::missed;
    }
    return bench::finish();
}
