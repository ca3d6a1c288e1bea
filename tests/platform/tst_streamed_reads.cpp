// PostgreSQL's streamed read gives every row as the plain read does, keeps the screen's turns
// between rows and leaves the connection usable however it ends; it is refused on SQLite.
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/snapshot.h"
#include "platform/core/statement_watch.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

class TstStreamedReads : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(false); }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        db::execScript(db::club(), {QStringLiteral("DROP TABLE IF EXISTS T_ROWS"),
                                    QStringLiteral("CREATE TABLE T_ROWS (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30), VALOR INTEGER)")});
    }

    // A streamed read gives every row with each value as db::rows reads it, bound values and
    // empty results included, and is refused on SQLite.
    void streamedReadGivesEveryRow()
    {
        if (db::isSqlite(db::club())) {
            QVERIFY_THROWS_EXCEPTION(std::logic_error, db::StreamedRows(db::club(), QStringLiteral("SELECT 1")));
            QVERIFY_THROWS_EXCEPTION(std::logic_error, db::CursorRows(db::club(), QStringLiteral("SELECT 1")));
            return;
        }
        const QString sql = QStringLiteral("SELECT G, 'n' || G, CASE WHEN G % 3 = 0 THEN NULL ELSE G * 1.5 END, DATE '2024-02-29' + G, "
                                           "G % 2 = 0, CASE WHEN G % 5 = 0 THEN '' END, :T || '' FROM generate_series(1, :N) G ORDER BY G DESC");
        const QString text = QStringLiteral("O'Neil: ':T' ção");
        for (int n : {0, 1, 20000}) {
            const db::Params params{{QStringLiteral(":N"), n}, {QStringLiteral(":T"), text}};
            db::StatementWatch watch(db::club(), [] { return false; });
            const QVector<QVariantList> all = db::rows(db::club(), sql, params);
            QCOMPARE(all.size(), n);
            db::CursorRows q(db::club(), sql, params);
            int i = 0;
            while (q.next()) {
                QVERIFY(i < n);
                for (int c = 0; c < all[i].size(); ++c) {
                    QCOMPARE(q.value(c).isNull(), all[i][c].isNull());
                    QCOMPARE(q.value(c), all[i][c]);
                }
                ++i;
            }
            QCOMPARE(i, n);
            QVERIFY(!q.next());
            QCOMPARE(all.value(0).value(6).toString(), n ? text : QString());
        }
        // Without a watch too.
        db::StreamedRows plain(db::club(), QStringLiteral("SELECT :A"), {{QStringLiteral(":A"), 5}});
        QVERIFY(plain.next());
        QCOMPARE(plain.row().at(0).toInt(), 5);
        QVERIFY(!plain.next());
    }

    // Rows that come slowly keep the screen's turns between them; a stop breaks the read off on
    // the server (while it sends rows, and while it works before the first), the rows given so far
    // never taken as the whole read; a read left early, or failing after some rows, lets the rest
    // go; each time the connection, in a snapshot or not, runs the next statements at once, and
    // none is run on it while the rows are coming.
    void streamedReadEndsCleanly_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("snapshot");
        for (bool snapshot : {false, true}) {
            const char *in = snapshot ? " in a snapshot" : "";
            QTest::newRow(qPrintable(QStringLiteral("read whole%1").arg(in))) << QStringLiteral("whole") << snapshot;
            QTest::newRow(qPrintable(QStringLiteral("stopped between rows%1").arg(in))) << QStringLiteral("stop rows") << snapshot;
            QTest::newRow(qPrintable(QStringLiteral("stopped before its first row%1").arg(in))) << QStringLiteral("stop first") << snapshot;
            QTest::newRow(qPrintable(QStringLiteral("left early%1").arg(in))) << QStringLiteral("left") << snapshot;
            QTest::newRow(qPrintable(QStringLiteral("failed after rows%1").arg(in))) << QStringLiteral("failed") << snapshot;
        }
    }
    void streamedReadEndsCleanly()
    {
        if (db::isSqlite(db::club()))
            return;   // PostgreSQL's read; SQLite reads its statements as they run
        QFETCH(QString, end);
        QFETCH(bool, snapshot);
        // 20 rows 30 ms apart (each fills the server's send buffer, so that it goes at once);
        // rows whose first comes after a minute; endless ones; a failure at row 1,000.
        const QString slow = QStringLiteral("SELECT G, repeat('x', 9000), pg_sleep(0.03)::TEXT FROM generate_series(1, 20) G");
        const QString late = QStringLiteral("SELECT G FROM (SELECT pg_sleep(60) AS P) S, generate_series(1, 10) G");
        const QString endless = QStringLiteral("SELECT generate_series(1, 2000000000)");
        const QString failing = QStringLiteral("SELECT 1000 / (1000 - G) FROM generate_series(1, 2000) G");
        const QString sql = end == QLatin1String("stop first") ? late
                            : end == QLatin1String("left")     ? endless
                            : end == QLatin1String("failed")   ? failing
                                                               : slow;
        QElapsedTimer sinceTick, sinceStop;
        qint64 longestGap = 0;
        int ticks = 0;
        int read = 0;
        bool failed = false;
        {
            std::optional<db::ReadSnapshot> s;
            if (snapshot)
                s.emplace(db::club());
            db::StatementWatch watch(db::club(), [&] {
                if (ticks++ > 0)
                    longestGap = std::max(longestGap, sinceTick.elapsed());
                sinceTick.start();
                const bool stop = end.startsWith(QLatin1String("stop")) && ticks >= 4;
                if (stop && !sinceStop.isValid())
                    sinceStop.start();
                return stop;
            });
            try {
                db::CursorRows q(db::club(), sql);
                while (q.next()) {
                    ++read;
                    QVERIFY_THROWS_EXCEPTION(std::logic_error, db::scalar(db::club(), QStringLiteral("SELECT 1")));
                    if (end == QLatin1String("left") && read == 5)
                        break;
                }
            } catch (const db::DbError &) {
                failed = true;
                if (end.startsWith(QLatin1String("stop")))
                    QVERIFY_THROWS_EXCEPTION(Stopped, watch.throwIfStopped());
                else
                    QVERIFY(!watch.stopped());
            }
        }
        QCOMPARE(failed, end != QLatin1String("whole") && end != QLatin1String("left"));
        if (end == QLatin1String("whole")) {
            QCOMPARE(read, 20);
            QVERIFY2(ticks >= 5 && longestGap < 200, qPrintable(QStringLiteral("%1 ticks, %2 ms").arg(ticks).arg(longestGap)));
        } else if (end == QLatin1String("stop rows")) {
            QVERIFY2(read > 0 && read < 20, qPrintable(QString::number(read)));
        } else if (end == QLatin1String("stop first")) {
            QCOMPARE(read, 0);
        } else if (end == QLatin1String("left")) {
            QCOMPARE(read, 5);
        } else {
            QVERIFY(read > 0 && read < 1000);
        }
        if (sinceStop.isValid())
            QVERIFY2(sinceStop.elapsed() < 1000, qPrintable(QString::number(sinceStop.elapsed())));
        QVERIFY(!db::inTransaction(db::club()));
        // The next statements run whole on the same connection, none cancelled by the read's end.
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT 1")).toInt(), 1);
        {
            db::StatementWatch watch(db::club(), [] { return false; });
            QCOMPARE(db::rows(db::club(), QStringLiteral("SELECT COUNT(*) FROM generate_series(1, 100000)")).value(0).value(0).toInt(), 100000);
            db::StreamedRows again(db::club(), QStringLiteral("SELECT 7"));
            QVERIFY(again.next());
            QCOMPARE(again.row().at(0).toInt(), 7);
            QVERIFY(!again.next());
        }
        db::Transaction tx(db::club());
        db::exec(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (1, 1)"));
        tx.commit();
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 1);
    }
};

RZ_TEST_MAIN(tst_streamed_reads, TstStreamedReads)
#include "tst_streamed_reads.moc"
