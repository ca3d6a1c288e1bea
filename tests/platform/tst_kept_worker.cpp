// A worker kept for a screen's runs (rz::runKeptApart, rz::readApart): a connection found gone at
// a run's first read is opened again and the read runs once more before anything is handed back,
// while a statement's own error, a second failure and a one-off run's failure are thrown as they
// are; the worker and its connection opened ahead (Apart::open) serve the first read, and let go
// at once leave nothing behind.
#include <QCoreApplication>
#include <QSqlQuery>
#include <optional>
#include <QTest>

#include "platform/core/apart.h"
#include "platform/core/db.h"
#include "platform/core/statement_watch.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;

class TstKeptWorker : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    static bool never() { return false; }

    static QStringList openConnections()
    {
        rz::waitLeftApart();   // no worker let go earlier still closing its connection
        return QSqlDatabase::connectionNames();
    }

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(false); }
    void cleanupTestCase() { dbs.reset(); }

    // `gone`: how many of the reads find their connection closed under them; `badStatement`: the
    // reads' statement fails on its own; `kept`: on a worker kept from an earlier run (else a run
    // of its own, whose failure is told at once).
    void readAgainOnceOnGoneConnection_data()
    {
        QTest::addColumn<int>("gone");
        QTest::addColumn<bool>("badStatement");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("fails");
        QTest::newRow("gone once, kept worker: read again") << 1 << false << true << 2 << false;
        QTest::newRow("gone twice, kept worker: told") << 2 << false << true << 2 << true;
        QTest::newRow("statement's own error: told, not read again") << 0 << true << true << 1 << true;
        QTest::newRow("gone on a run of its own: told") << 1 << false << false << 1 << true;
        QTest::newRow("nothing wrong: read once") << 0 << false << true << 1 << false;
    }
    void readAgainOnceOnGoneConnection()
    {
        QFETCH(int, gone);
        QFETCH(bool, badStatement);
        QFETCH(bool, kept);
        QFETCH(int, runs);
        QFETCH(bool, fails);
        const QString alias = db::club().connectionName();
        const QStringList before = openConnections();
        int ran = 0, dropped = 0;
        QVector<int> rows;   // what the reads make; emptied by `dropped`
        const auto reads = [&](const QSqlDatabase &c) {
            ++ran;
            if (ran <= gone)
                QSqlDatabase(c).close();
            QSqlQuery q = db::exec(c, badStatement ? QStringLiteral("SELECT NOTHING FROM NO_SUCH_TABLE")
                                                   : QStringLiteral("SELECT 1 UNION ALL SELECT 2"));
            while (q.next())
                rows.append(q.value(0).toInt());
        };
        const auto drop = [&] {
            ++dropped;
            rows.clear();
        };
        const auto start = [&](Apart &w) { readApart(w, alias, reads, never, drop); };
        Apart worker;
        bool failed = false;
        try {
            if (kept) {
                // The worker's connection opened by a run before, then idle.
                runKeptApart(worker, [&](Apart &w) { readApart(w, alias, [](const QSqlDatabase &c) { db::scalar(c, QStringLiteral("SELECT 1")); }, never); });
                runKeptApart(worker, start);
            } else {
                runOnceApart(start, never);
            }
        } catch (const db::DbError &) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        QCOMPARE(ran, runs);
        QCOMPARE(dropped, runs - (fails ? 0 : 1));
        QCOMPARE(rows, fails ? QVector<int>() : (QVector<int>{1, 2}));
        // The next press on the kept worker (after a failure, a new one) reads whole.
        if (kept && !badStatement) {
            rows.clear();
            ran = gone;
            runKeptApart(worker, start);
            QCOMPARE(rows, (QVector<int>{1, 2}));
        }
        worker.letGo();
        QCOMPARE(openConnections(), before);
    }

    // Only a kept run's first read opens its connection again: a later read of the same run (a
    // run's reads share what the connection holds, a transaction's snapshot among them) is told.
    void laterReadOfRunNotReadAgain()
    {
        const QString alias = db::club().connectionName();
        Apart worker;
        int ran = 0;
        const auto first = [](const QSqlDatabase &c) { db::scalar(c, QStringLiteral("SELECT 1")); };
        const auto closing = [&](const QSqlDatabase &c) {
            ++ran;
            QSqlDatabase(c).close();
            db::scalar(c, QStringLiteral("SELECT 1"));
        };
        QVERIFY_THROWS_EXCEPTION(db::DbError, runKeptApart(worker, [&](Apart &w) {
                                     readApart(w, alias, first, never);
                                     readApart(w, alias, closing, never);
                                 }));
        QCOMPARE(ran, 1);
        worker.letGo();
    }

    // The server ends the worker's idle session (PostgreSQL: as a restart or an administrator does):
    // the next run reads on a new session, nothing told. SQLite has no server: the same flow reads
    // on the connection kept.
    void serverEndsIdleSession()
    {
        const QString alias = db::club().connectionName();
        const QStringList before = openConnections();
        Apart worker;
        QString session;
        const auto sessionOf = [&session](const QSqlDatabase &c) {
            session = db::isSqlite(c) ? c.connectionName() : db::scalar(c, QStringLiteral("SELECT pg_backend_pid()")).toString();
        };
        runKeptApart(worker, [&](Apart &w) { readApart(w, alias, sessionOf, never); });
        const QString first = session;
        QCOMPARE(test::endOtherSessions(db::club()), dbs->isPostgres() ? 1 : 0);
        runKeptApart(worker, [&](Apart &w) { readApart(w, alias, sessionOf, never); });
        QVERIFY(!session.isEmpty());
        QCOMPARE(session != first, dbs->isPostgres());
        QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
        worker.letGo();
        QCOMPARE(openConnections(), before);
    }

    // A statement on a session the server has ended (SQLite: a connection closed under it) is told
    // as the connection's failure, not as a statement the database refused: run plainly and under
    // a watch (PostgreSQL's server-side statements).
    void goneSessionToldAsConnectionFailure()
    {
        rz::waitLeftApart();   // only the session ended below is idle on the server
        for (const bool watched : {false, true}) {
            test::OtherConnection other(QStringLiteral("gone_session"));
            db::scalar(other, QStringLiteral("SELECT 1"));
            if (dbs->isPostgres())
                QVERIFY(test::endOtherSessions(db::club()) >= 1);
            else
                other.db().close();
            std::optional<db::StatementWatch> watch;
            if (watched)
                watch.emplace(other.db(), never);
            try {
                db::rows(other, QStringLiteral("SELECT 1"), {});
                QFAIL("a statement on a gone session ran");
            } catch (const db::DbError &e) {
                QCOMPARE(e.kind, db::DbError::Connection);
                QCOMPARE(QString(e.message), QCoreApplication::translate("rz::db", "A ligação à base de dados falhou: a operação não foi feita."));
            }
        }
    }

    // Opened ahead, the worker's connection is there before any run and the first read takes it;
    // let go at once (a screen closed as it opened), the worker ends after opening it and leaves
    // nothing behind.
    void openedAhead()
    {
        const QString alias = db::club().connectionName();
        const QStringList before = openConnections();
        {
            Apart worker;
            worker.open(alias);
            QTRY_COMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
            const QStringList opened = QSqlDatabase::connectionNames();
            int value = 0;
            runKeptApart(worker, [&](Apart &w) {
                readApart(w, alias, [&value](const QSqlDatabase &c) { value = db::scalar(c, QStringLiteral("SELECT 5")).toInt(); }, never);
            });
            QCOMPARE(value, 5);
            QCOMPARE(QSqlDatabase::connectionNames(), opened);
            worker.letGo();
        }
        QCOMPARE(openConnections(), before);
        for (int i = 0; i < 3; ++i) {
            Apart worker;
            worker.open(alias);
            worker.letGo();
        }
        QCOMPARE(openConnections(), before);
        // Its destructor waits for it the same way.
        {
            Apart worker;
            worker.open(alias);
        }
        QCOMPARE(QSqlDatabase::connectionNames(), before);
    }
};

RZ_TEST_GUILESS_MAIN(tst_kept_worker, TstKeptWorker)
#include "tst_kept_worker.moc"
