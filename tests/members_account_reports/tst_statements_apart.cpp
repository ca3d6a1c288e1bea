// The member statements read apart, as the statements screen runs them (a stop question given):
// each slice read on a worker thread, on a connection of its own, the rows made here equal to
// those read on the caller's connection; a stop while the worker waits for the database makes no
// row and leaves no connection behind.
#include <QElapsedTimer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <memory>

#include "fixture.h"
#include "members/accounts/rules/reports/statements.h"
#include "platform/core/apart.h"
#include "shell/rules/schema/indexes.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace fixture;

namespace {

const QDate kApartToday(2024, 6, 15);

bool isPg()
{
    return db::backend(club()) == db::Backend::PostgreSQL;
}

// The server's client sessions on the club database, by their process (PostgreSQL; none on SQLite).
QSet<int> serverSessions()
{
    QSet<int> pids;
    if (!isPg())
        return pids;
    QSqlQuery q(club());
    if (!q.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND backend_type = 'client backend'")))
        qFatal("%s", qPrintable(q.lastError().text()));
    while (q.next())
        pids << q.value(0).toInt();
    return pids;
}

// The sessions opened since `before` that are still on the server, once those closed have left it
// (the server lists a closed one for a while, longer on a loaded machine). Only the sessions opened
// since count: one that was still leaving when `before` was read (an earlier run's worker) may
// leave at any moment.
QSet<int> sessionsLeftSince(const QSet<int> &before)
{
    QElapsedTimer t;
    t.start();
    QSet<int> left = serverSessions() - before;
    while (!left.isEmpty() && t.elapsed() < 30000) {
        QTest::qWait(20);
        left = serverSessions() - before;
    }
    return left;
}

using Into = std::function<void(const StatementSelection &, const StatementRowSink &, const StopAsked &)>;

struct SliceKind {
    const char *name;
    Into into;
};

QVector<SliceKind> kinds()
{
    return {
        {"document, open", [](const StatementSelection &s, const StatementRowSink &k, const StopAsked &st) { documentStatementInto(club(), s, kApartToday, k, st); }},
        {"document, history",
         [](StatementSelection s, const StatementRowSink &k, const StopAsked &st) {
             s.history = true;
             documentStatementInto(club(), s, kApartToday, k, st);
         }},
        {"accounting", [](const StatementSelection &s, const StatementRowSink &k, const StopAsked &st) { accountingStatementInto(club(), s, kApartToday, false, k, st); }},
        {"accounting by due dates",
         [](const StatementSelection &s, const StatementRowSink &k, const StopAsked &st) { accountingStatementInto(club(), s, kApartToday, true, k, st); }},
    };
}

} // namespace

class TstStatementsApart : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestDatabases> dbs_;
    StatementSelection all_;

private slots:
    void initTestCase()
    {
        dbs_ = reportDatabases(kApartToday);
        clear();
        accountYears({}, {});
        settlementType(1, QStringLiteral("Cheque"));
        int docnro = 1, recibo = 500;
        for (int socio = 1; socio <= 10; ++socio) {
            member(socio, QStringLiteral("Socio %1").arg(socio));
            double open = 0;
            for (int i = 0; i < 5; ++i) {
                const QDate emi = QDate(2023, 3, 1).addDays(socio * 7 + i * 61);
                const double amount = 10.0 + socio + i;
                const bool paid = (socio + i) % 3 == 0;
                const int n = docnro++;
                doc({socio, "Quota", n, emi, emi.addDays(30), amount, "D", paid ? "S" : "N", paid ? 0.0 : -1.0});
                if (paid) {
                    line(socio, "Quota", n, 1, amount, emi.addDays(10), recibo);
                    receipt(recibo++, socio, emi.addDays(10), amount);
                } else {
                    open += amount;
                }
            }
            ageingRow(socio, open);
        }
        all_ = statementDefaults(club(), kApartToday);
        all_.membersPerSlice = 3;
    }

    void cleanupTestCase() { clear(); }

    // Read apart (a stop question given, never stopping) the rows are those read here; the
    // worker's connection is open while the rows are made and gone once the statement ends.
    void readApartAsReadHere()
    {
        for (const SliceKind &kind : kinds()) {
            QVector<QVariantMap> here, apart;
            kind.into(all_, [&here](QVariantMap &&r) { here << r; }, {});
            QVERIFY2(here.size() > 10, kind.name);
            const QStringList before = QSqlDatabase::connectionNames();
            const QSet<int> sessions = serverSessions();
            QSet<int> workerSessions;
            int seenApart = 0;
            kind.into(
                all_,
                [&](QVariantMap &&r) {
                    if (apart.isEmpty())
                        workerSessions = serverSessions() - sessions;
                    apart << r;
                    if (QSqlDatabase::connectionNames().size() > before.size())
                        ++seenApart;
                },
                [] { return false; });
            QVERIFY2(apart == here, kind.name);
            QVERIFY2(seenApart == apart.size(), kind.name);
            QVERIFY2(workerSessions.size() == (isPg() ? 1 : 0), kind.name);
            QCOMPARE(QSqlDatabase::connectionNames(), before);
            QCOMPARE(sessionsLeftSince(sessions).size(), 0);
        }
    }

    // "Parar" while the worker waits for the database (PostgreSQL: another workstation holds the
    // receipts locked; SQLite: at the first question): the statement ends stopped with no row
    // made, the worker's connection closed, and the next run reads everything.
    void stopWhileReadingApart()
    {
        for (const SliceKind &kind : kinds()) {
            QVector<QVariantMap> whole;
            kind.into(all_, [&whole](QVariantMap &&r) { whole << r; }, {});
            const QStringList before = QSqlDatabase::connectionNames();
            const QSet<int> sessions = serverSessions();
            QVector<QVariantMap> rows;
            bool stopped = false;
            {
                test::OtherConnection other(QStringLiteral("locker"));
                db::Transaction tx(other);
                if (isPg())
                    QVERIFY(QSqlQuery(other.db()).exec(QStringLiteral("LOCK TABLE CLB_CLICOBMAS IN ACCESS EXCLUSIVE MODE")));
                QElapsedTimer t;
                t.start();
                try {
                    kind.into(all_, [&rows](QVariantMap &&r) { rows << r; }, [&t] { return !isPg() || t.elapsed() > 300; });
                } catch (const Stopped &) {
                    stopped = true;
                }
                tx.commit();
            }
            QVERIFY2(stopped, kind.name);
            QVERIFY2(rows.isEmpty(), kind.name);
            // The stop gave the caller back at once; the worker closes its connection on its own.
            rz::waitLeftApart();
            QCOMPARE(QSqlDatabase::connectionNames(), before);
            rows.clear();
            kind.into(all_, [&rows](QVariantMap &&r) { rows << r; }, [] { return false; });
            QVERIFY2(rows == whole, kind.name);
            QCOMPARE(QSqlDatabase::connectionNames(), before);
            QCOMPARE(sessionsLeftSince(sessions).size(), 0);
        }
    }
};

RZ_TEST_GUILESS_MAIN(tst_statements_apart, TstStatementsApart)
#include "tst_statements_apart.moc"
