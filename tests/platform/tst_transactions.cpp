// The transaction layer's shared pieces on both backends: an operation crossed by another
// workstation's (a deadlock) runs again whole and the caller never sees it, and a search typed
// by the user matches alike on SQLite and PostgreSQL, and a long statement under a watch lets the
// screen take its turns and is broken off cleanly by a stop (a commit keeps the turns on both, never broken off;
// a cancelled statement keeps them until the server answers); a planner setting lives as long as its
// object, watched or not; a row is read by column name alike; a statement run apart keeps the turns while a
// step waits.
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <atomic>
#include <optional>
#include <sqlite3.h>

#include "platform/core/cursor_rows.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/progress.h"
#include "platform/core/retry.h"
#include "platform/core/search.h"
#include "platform/core/snapshot.h"
#include "platform/core/sql_values.h"
#include "platform/core/sqlite_rows.h"
#include "platform/core/statement_watch.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;

namespace {
int valueOf(int codigo)
{
    return db::scalar(db::club(), QStringLiteral("SELECT VALOR FROM T_ROWS WHERE CODIGO = :C"), {{":C", codigo}}).toInt();
}

void addOne(const QSqlDatabase &c, int codigo)
{
    db::exec(c, QStringLiteral("UPDATE T_ROWS SET VALOR = VALOR + 1 WHERE CODIGO = :C"), {{":C", codigo}});
}
} // namespace

class TstTransactions : public QObject {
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

    // Two workstations lock two rows in opposite orders; the server breaks one off (PostgreSQL)
    // and that one runs again after the other: both operations are done, once each.
    void crossedOperationRunsAgainWhole()
    {
        db::exec(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (1, 0), (2, 0)"));
        QSemaphore firstLockTaken[2];
        QAtomicInt runs;
        const test::AtOnce r = test::atOnce(2, QStringLiteral("CROSS"), [&](test::Workstation &w) {
            const int mine = w.n, other = 3 - w.n;
            bool first = true;
            db::retryOnConflict(w.conn, [&] {
                runs.fetchAndAddOrdered(1);
                db::Transaction tx(w.conn);
                addOne(w.conn, mine);
                if (first) {
                    // The first run waits (a while at most: on SQLite the other cannot start
                    // before this one ends) until the other holds its row, then takes it.
                    first = false;
                    firstLockTaken[mine - 1].release();
                    firstLockTaken[other - 1].tryAcquire(1, 3000);
                }
                addOne(w.conn, other);
                tx.commit();
            });
        });
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(valueOf(1), 2);
        QCOMPARE(valueOf(2), 2);
        if (dbs->isPostgres())
            QVERIFY(runs.loadRelaxed() > 2);   // one of them was broken off and ran again
    }

    // Inside a caller's transaction nothing runs again: the caller's operation is the one that
    // must (its transaction is lost), and other failures are never run again.
    void onlyAWholeOperationRunsAgain()
    {
        int runs = 0;
        const db::DbError conflict(db::DbError::Locked, QStringLiteral("x"), QStringLiteral("40P01"));
        QVERIFY(db::isConflict(conflict));
        {
            db::Transaction outer(db::club());
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::retryOnConflict(db::club(), [&] {
                                         ++runs;
                                         throw conflict;
                                     }));
        }
        QCOMPARE(runs, 1);
        runs = 0;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::retryOnConflict(db::club(), [&] {
                                     ++runs;
                                     throw db::DbError(db::DbError::Locked, QStringLiteral("x"), QStringLiteral("55P03"));
                                 }));
        QCOMPARE(runs, 1);   // a lock timeout is shown, not waited out again
        runs = 0;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::retryOnConflict(db::club(), [&] {
                                     ++runs;
                                     throw conflict;
                                 }));
        QVERIFY(runs > 1);   // bounded: a conflict that never ends is shown in the end
        QCOMPARE(db::retryOnConflict(db::club(), [&] { return ++runs > 0 ? 7 : 0; }), 7);
    }

    // A statement far longer than a tick calls the watch's tick as it runs, and the tick that says
    // stop breaks it off: a failure that the watch tells as a stop, the operation's transaction
    // rolled back, the connection usable at once.
    void longStatementTicksAndStops()
    {
        const QString endless = QStringLiteral("WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C WHERE N < 2000000000) "
                                               "SELECT COUNT(*) FROM C");
        int ticks = 0;
        QElapsedTimer clock;
        clock.start();
        bool failed = false;
        {
            db::StatementWatch watch(db::club(), [&ticks] { return ++ticks == 3; });
            try {
                db::Transaction tx(db::club());
                db::run(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (1, 1)"));
                db::rows(db::club(), endless);
                tx.commit();
            } catch (const db::DbError &) {
                failed = true;
                QVERIFY(watch.stopped());
                QVERIFY_THROWS_EXCEPTION(Stopped, watch.throwIfStopped());
            }
        }
        QVERIFY(failed);
        // Stopped at the third; PostgreSQL's server may take a few more turns to answer the cancel.
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!db::inTransaction(db::club()));
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 0);
        // Without a stop the same connection runs on, watched or not.
        {
            db::StatementWatch watch(db::club(), [] { return false; });
            QCOMPARE(db::run(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (1, 1), (2, 2)")), 2);
            QCOMPARE(db::rows(db::club(), QStringLiteral("SELECT SUM(VALOR) FROM T_ROWS")).value(0).value(0).toInt(), 3);
        }
        QCOMPARE(db::run(db::club(), QStringLiteral("UPDATE T_ROWS SET VALOR = 0")), 2);
    }

    // A watched statement's values go in as bound, whatever they hold: quotes, colons, a
    // placeholder's look inside quoted text, casts, dates, nothing.
    void watchedStatementTakesItsValues()
    {
        db::StatementWatch watch(db::club(), [] { return false; });
        const QString name = QStringLiteral("O'Neil: ':C' -- \\ %_ ção");
        db::run(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, NOME, VALOR) VALUES (:C, :N || ':C', :V)"),
                {{QStringLiteral(":C"), 7}, {QStringLiteral(":N"), name}, {QStringLiteral(":V"), QVariant()}});
        const QVector<QVariantList> got = db::rows(
            db::club(), QStringLiteral("SELECT CODIGO, NOME, VALOR, :D, :X FROM T_ROWS WHERE CODIGO = :C AND NOME <> ':C'"),
            {{QStringLiteral(":C"), 7}, {QStringLiteral(":D"), QDate(2024, 2, 29)}, {QStringLiteral(":X"), 12.5}});
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0][0].toInt(), 7);
        QCOMPARE(got[0][1].toString(), name + QStringLiteral(":C"));
        QVERIFY(got[0][2].isNull());
        QCOMPARE(got[0][3].toDate(), QDate(2024, 2, 29));
        QCOMPARE(got[0][4].toDouble(), 12.5);
    }

    // Every kind of value the rules bind goes through a watched statement and comes back as it
    // went in, as the plain statement reads it too: text that looks like SQL (quotes, backslashes,
    // placeholders, comments, dollar quotes, E'' text), nothing, empty text, dates, moments,
    // amounts at the money edge, integers past a double's digits, any script.
    void watchedValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        const QStringList texts = {QStringLiteral("O'Neil ''x'' '"), QStringLiteral("a\\b\\\\c\\"), QStringLiteral("$1 and :C and ? $2"),
                                   QStringLiteral("x -- not a comment"), QStringLiteral("/* not */ a comment /*"),
                                   QStringLiteral("$$dollar$$ $tag$x$tag$ $"), QStringLiteral("E'\\'' text'"),
                                   QStringLiteral("ção € 日本 😀"), QString::fromLatin1("")};
        for (const QString &t : texts)
            QTest::newRow(qPrintable(QStringLiteral("text ") + t)) << QStringLiteral("T") << QVariant(t);
        QTest::newRow("text null") << QStringLiteral("T") << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("nothing") << QStringLiteral("T") << QVariant();
        QTest::newRow("date") << QStringLiteral("D") << QVariant(QDate(2024, 2, 29));
        QTest::newRow("old date") << QStringLiteral("D") << QVariant(QDate(1899, 12, 31));
        QTest::newRow("date null") << QStringLiteral("D") << QVariant(QMetaType::fromType<QDate>());
        QTest::newRow("moment") << QStringLiteral("TS") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7)));
        QTest::newRow("largest amount") << QStringLiteral("N") << db::param(Money4::fromDouble(kMaxValor));
        QTest::newRow("negative cent") << QStringLiteral("N") << db::param(Money4::fromDouble(-0.01));
        QTest::newRow("four decimals") << QStringLiteral("N") << db::param(Money4::fromDouble(12345678.1234));
        QTest::newRow("past a double") << QStringLiteral("B") << QVariant(qlonglong(9007199254740993LL));
        QTest::newRow("most negative") << QStringLiteral("B") << QVariant(qlonglong(-9223372036854775807LL));
        QTest::newRow("int") << QStringLiteral("B") << QVariant(int(-2147483647));
    }

    void watchedValuesRoundTrip()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        db::execScript(db::club(), {QStringLiteral("DROP TABLE IF EXISTS T_VALUES"),
                                    QStringLiteral("CREATE TABLE T_VALUES (K INTEGER NOT NULL PRIMARY KEY, T VARCHAR(200), D DATE, "
                                                   "TS TIMESTAMP, N NUMERIC(19, 4), B BIGINT)")});
        const QString select = QStringLiteral("SELECT %1 FROM T_VALUES WHERE K = :K AND (%1 = :V OR %1 IS NULL)").arg(column);
        const db::Params params{{QStringLiteral(":K"), 1}, {QStringLiteral(":V"), value}};
        auto same = [&](const QVariant &got) {
            if (value.isNull())
                return got.isNull();
            if (column == QLatin1String("D"))
                return got.toDate() == value.toDate();
            if (column == QLatin1String("TS"))
                return QDateTime::fromString(got.toString().replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate) == value.toDateTime()
                       || got.toDateTime() == value.toDateTime();
            if (column == QLatin1String("N"))
                return db::money4(got) == db::money4(value);
            if (column == QLatin1String("B"))
                return !got.isNull() && got.toLongLong() == value.toLongLong();
            return !got.isNull() && got.toString() == value.toString();
        };
        {
            db::StatementWatch watch(db::club(), [] { return false; });
            QCOMPARE(db::run(db::club(), QStringLiteral("INSERT INTO T_VALUES (K, %1) VALUES (:K, :V)").arg(column), params), 1);
            const QVector<QVariantList> got = db::rows(db::club(), select, params);
            QCOMPARE(got.size(), 1);
            QVERIFY2(same(got[0][0]), qPrintable(got[0][0].toString()));
        }
        const QVariant plain = db::scalar(db::club(), select, params);
        QVERIFY2(plain.isValid() && same(plain), qPrintable(plain.toString()));
        // SQLite's light reader binds and reads every value as the driver does.
        if (db::isSqlite(db::club())) {
            db::SqliteRows rows(db::club(), select, params);
            QCOMPARE(rows.column(column.toLower()), 0);
            QVERIFY(rows.next());
            const QVariant light = rows.value(0);
            QCOMPARE(light.typeId(), plain.typeId());
            QCOMPARE(light.isNull(), plain.isNull());
            QCOMPARE(rows.isNull(0), plain.isNull());
            QCOMPARE(light, plain);
            QCOMPARE(rows.toString(0), plain.toString());
            QCOMPARE(rows.toString(0).isNull(), plain.toString().isNull());
            QCOMPARE(rows.toLongLong(0), plain.toLongLong());
            QCOMPARE(rows.toInt(0), plain.toInt());
            QCOMPARE(rows.toDouble(0), plain.toDouble());
            QVERIFY(!rows.next());
        }
    }

    // A watch's stop breaks off a read of SQLite's light reader too: a failure the watch tells
    // as a stop.
    void lightReadStops()
    {
        if (!db::isSqlite(db::club()))
            return;
        int ticks = 0;
        db::StatementWatch watch(db::club(), [&ticks] { return ++ticks == 2; });
        db::SqliteRows rows(db::club(), QStringLiteral("WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C "
                                                       "WHERE N < 2000000000) SELECT COUNT(*) FROM C"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, rows.next());
        QVERIFY(watch.stopped());
        QCOMPARE(ticks, 2);
    }

    // Text that only looks like a placeholder inside the statement itself (quoted text, quoted
    // names, comments, casts; on PostgreSQL dollar quotes, E'' text and nested comments too) stays
    // as written; a real placeholder used twice takes its one value twice.
    void placeholdersOnlyWhereTheyAre()
    {
        const QString v = QStringLiteral("v'$1\\");
        QList<std::pair<QString, QString>> cases = {
            {QStringLiteral("SELECT ':A' || :A"), QStringLiteral(":A") + v},
            {QStringLiteral("SELECT :A -- :A ' \n || 'x'"), v + QStringLiteral("x")},
            {QStringLiteral("SELECT /* :A ' */ :A || :A"), v + v},
            {QStringLiteral("SELECT \"q:A\" FROM (SELECT :A AS \"q:A\") X"), v},
            {QStringLiteral("SELECT 'it''s :A' || :A"), QStringLiteral("it's :A") + v},
        };
        if (!db::isSqlite(db::club()))
            cases += {{QStringLiteral("SELECT $$ :A ' $$ || :A"), QStringLiteral(" :A ' ") + v},
                      {QStringLiteral("SELECT $t$ it's :A $t$ || :A::text"), QStringLiteral(" it's :A ") + v},
                      {QStringLiteral("SELECT E'it\\'s :A' || :A"), QStringLiteral("it's :A") + v},
                      {QStringLiteral("SELECT /* :A /* :A */ ' */ :A"), v}};
        db::StatementWatch watch(db::club(), [] { return false; });
        for (const auto &[sql, expected] : cases) {
            const QVector<QVariantList> got = db::rows(db::club(), sql, {{QStringLiteral(":A"), v}});
            QCOMPARE(got.value(0).value(0).toString(), expected);
        }
        if (!db::isSqlite(db::club()))
            QVERIFY_THROWS_EXCEPTION(std::logic_error, db::rows(db::club(), QStringLiteral("SELECT :A || :B"), {{QStringLiteral(":A"), v}}));
        QCOMPARE(db::rows(db::club(), QStringLiteral("SELECT CASE WHEN :B THEN 1 ELSE 0 END"), {{QStringLiteral(":B"), true}}).value(0).value(0).toInt(), 1);
    }

    // A stop breaks a long statement off on the server at once, not at its end.
    void stopCancelsOnTheServer()
    {
        if (db::isSqlite(db::club()))
            return;   // SQLite's own statements stop in longStatementTicksAndStops
        QElapsedTimer clock, sinceStop;
        clock.start();
        bool asked = false;
        db::StatementWatch watch(db::club(), [&] {
            if (clock.elapsed() < 200)
                return false;
            if (!asked)
                sinceStop.start();
            asked = true;
            return true;
        });
        QVERIFY_THROWS_EXCEPTION(Stopped, [&] {
            try {
                db::rows(db::club(), QStringLiteral("SELECT pg_sleep(60)"));
            } catch (const db::DbError &) {
                watch.throwIfStopped();
                throw;
            }
        }());
        QVERIFY(asked);
        QVERIFY2(sinceStop.elapsed() < 1000, qPrintable(QString::number(sinceStop.elapsed())));
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT 1")).toInt(), 1);
    }

    // After "Parar" the screen keeps its turns until the server answers the cancel, however long
    // the statement takes to end (here it catches the cancel and works on for 0.6 s), through
    // each watched way of reading; the connection then runs the next statement.
    void cancelledStatementKeepsTheTurns_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("rows") << QStringLiteral("rows");
        QTest::newRow("run") << QStringLiteral("run");
        QTest::newRow("streamed") << QStringLiteral("streamed");
    }
    void cancelledStatementKeepsTheTurns()
    {
        if (db::isSqlite(db::club()))
            return;   // SQLite's statements stop at the tick itself
        QFETCH(QString, way);
        db::execScript(db::club(), {QStringLiteral("CREATE OR REPLACE FUNCTION T_STUBBORN() RETURNS INTEGER AS $$ BEGIN "
                                                   "PERFORM pg_advisory_xact_lock(7171); PERFORM pg_sleep(60); RETURN 1; EXCEPTION WHEN query_canceled THEN "
                                                   "FOR I IN 1..6 LOOP BEGIN PERFORM pg_sleep(0.1); EXCEPTION WHEN query_canceled THEN NULL; END; END LOOP; "
                                                   "RETURN 0; END $$ LANGUAGE plpgsql")});
        QElapsedTimer clock, sinceTick;
        clock.start();
        int ticksAfterStop = 0;
        qint64 longestGap = 0;
        bool asked = false;
        {
            db::StatementWatch watch(db::club(), [&] {
                if (asked) {
                    ++ticksAfterStop;
                    longestGap = std::max(longestGap, sinceTick.elapsed());
                }
                // Stopped once the function holds its lock and sleeps (seen from the other database).
                asked = asked || db::scalar(db::general(), QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' "
                                                                          "AND objid = 7171 AND granted")).toInt() > 0;
                sinceTick.start();
                return asked;
            });
            const QString sql = QStringLiteral("SELECT T_STUBBORN()");
            // The statement ends of itself (it caught the cancel): its answer may be taken, the
            // stop with it.
            try {
                if (way == QLatin1String("rows"))
                    db::rows(db::club(), sql);
                else if (way == QLatin1String("run"))
                    db::run(db::club(), sql);
                else {
                    db::StreamedRows q(db::club(), sql);
                    while (q.next()) {
                    }
                }
            } catch (const db::DbError &) {
            }
            QVERIFY(watch.stopped());
        }
        QVERIFY(asked);
        QVERIFY2(ticksAfterStop >= 5, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticksAfterStop).arg(clock.elapsed())));
        QVERIFY2(longestGap < 200, qPrintable(QString::number(longestGap)));
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT 2")).toInt(), 2);
        db::execScript(db::club(), {QStringLiteral("DROP FUNCTION T_STUBBORN()")});
    }

    // A planner setting holds while its object lives and is put back after it, inside the
    // transaction, plainly and under a watch (where its statements are the watch's); nested, each
    // puts back what it found. A transaction failed meanwhile leaves it to the rollback.
    void plannerSettingLivesWithItsObject()
    {
        const bool lite = db::isSqlite(db::club());
        auto seqscan = [] { return db::scalar(db::club(), QStringLiteral("SELECT current_setting('enable_seqscan')")).toString(); };
        auto jit = [] { return db::scalar(db::club(), QStringLiteral("SELECT current_setting('jit')")).toString(); };
        const QString jitBefore = lite ? QString() : jit();
        for (const bool watched : {false, true}) {
            std::optional<db::StatementWatch> watch;
            if (watched)
                watch.emplace(db::club(), [] { return false; });
            db::Transaction tx(db::club());
            {
                const db::NoTableScans noScans(db::club());
                {
                    const db::NoExpressionCompiling noJit(db::club());
                    if (!lite) {
                        QCOMPARE(seqscan(), QStringLiteral("off"));
                        QCOMPARE(jit(), QStringLiteral("off"));
                    }
                }
                if (!lite) {
                    QCOMPARE(seqscan(), QStringLiteral("off"));
                    QCOMPARE(jit(), jitBefore);
                }
            }
            if (!lite)
                QCOMPARE(seqscan(), QStringLiteral("on"));
            tx.commit();
        }
        if (lite)
            return;
        {
            db::Transaction tx(db::club());
            {
                const db::NoTableScans noScans(db::club());
                QVERIFY_THROWS_EXCEPTION(db::DbError, db::exec(db::club(), QStringLiteral("SELECT * FROM T_NOWHERE")));
            }   // put back by nothing: the transaction has failed
            tx.rollback();
        }
        QCOMPARE(seqscan(), QStringLiteral("on"));
    }

    // A commit under a watch: the screen keeps its turns while the transaction is made durable
    // (PostgreSQL: the server's flush; SQLite: the pages written into the file by a worker), a
    // stop pressed meanwhile does not break the commit off, a statement the tick tries on the
    // connection meanwhile is refused (thrown once the commit is done), and a transaction that
    // could not commit is reported as not committed, nothing written.
    void commitUnderWatch()
    {
        const bool lite = db::isSqlite(db::club());
        // A commit that takes its time: SQLite's hook runs inside the COMMIT, PostgreSQL's check
        // is deferred to it; either refuses the commit when asked to.
        std::atomic<bool> refuse{false};
        sqlite3 *handle = lite ? *static_cast<sqlite3 *const *>(db::club().driver()->handle().constData()) : nullptr;
        if (lite)
            sqlite3_commit_hook(handle, [](void *refused) -> int {
                QThread::msleep(400);
                return static_cast<std::atomic<bool> *>(refused)->load() ? 1 : 0;
            }, &refuse);
        else
            db::execScript(db::club(), {QStringLiteral("CREATE OR REPLACE FUNCTION T_SLOW() RETURNS TRIGGER AS $$ BEGIN "
                                                       "PERFORM pg_sleep(0.4); IF NEW.VALOR < 0 THEN RAISE EXCEPTION 'refused'; END IF; "
                                                       "RETURN NULL; END $$ LANGUAGE plpgsql"),
                                        QStringLiteral("CREATE CONSTRAINT TRIGGER T_ROWS_SLOW AFTER INSERT ON T_ROWS DEFERRABLE INITIALLY DEFERRED "
                                                       "FOR EACH ROW EXECUTE FUNCTION T_SLOW()")});
        int ticks = 0, ticksBeforeCommit = 0;
        {
            db::StatementWatch watch(db::club(), [&ticks] {
                ++ticks;
                return true;   // "Parar" pressed as soon as asked
            });
            db::Transaction tx(db::club());
            db::exec(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (1, 1)"));
            ticksBeforeCommit = ticks;
            tx.commit();
            QVERIFY(!watch.stopped());
        }
        QVERIFY2(ticks > ticksBeforeCommit, qPrintable(QString::number(ticks)));
        QVERIFY(!db::inTransaction(db::club()));
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 1);
        {
            bool tried = false;
            db::StatementWatch watch(db::club(), [&tried] {
                tried = true;
                db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS"));
                return false;
            });
            db::Transaction tx(db::club());
            db::exec(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (2, 2)"));
            tx.commit();
            QVERIFY(tried);
            QVERIFY_THROWS_EXCEPTION(std::logic_error, watch.throwIfStopped());
        }
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 2);
        refuse = true;
        {
            db::StatementWatch watch(db::club(), [] { return false; });
            db::Transaction tx(db::club());
            db::run(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (3, -3)"));
            QVERIFY_THROWS_EXCEPTION(db::DbError, tx.commit());
        }
        QVERIFY(!db::inTransaction(db::club()));
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 2);
        if (lite)
            sqlite3_commit_hook(handle, nullptr, nullptr);
        else
            db::execScript(db::club(), {QStringLiteral("DROP FUNCTION T_SLOW() CASCADE")});
        // The connection goes on as before once the watch is gone.
        db::Transaction tx(db::club());
        db::exec(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (3, 3)"));
        tx.commit();
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 3);
    }

    // A transaction ended under a watch without its commit is rolled back there (PostgreSQL: with
    // the screen's turns while the server ends it), whether a stop broke its statement off or it
    // was left unfinished: nothing it wrote stays, and the connection takes the next transaction,
    // the watch still alive.
    void rollbackUnderWatch()
    {
        const bool lite = db::isSqlite(db::club());
        bool stop = false;
        db::StatementWatch watch(db::club(), [&stop] { return stop; });
        {
            db::Transaction tx(db::club());
            db::run(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (1, 1)"));
            stop = true;
            QVERIFY_THROWS_EXCEPTION(Stopped, [&] {
                try {
                    db::run(db::club(), lite ? QStringLiteral("WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C "
                                                              "WHERE N < 2000000000) UPDATE T_ROWS SET VALOR = (SELECT MAX(N) FROM C)")
                                             : QStringLiteral("UPDATE T_ROWS SET VALOR = (SELECT 1 FROM pg_sleep(60))"));
                } catch (const db::DbError &) {
                    watch.throwIfStopped();
                    throw;
                }
            }());
        }
        QVERIFY(!db::inTransaction(db::club()));
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 0);
        stop = false;
        {
            db::Transaction tx(db::club());
            db::run(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (2, 2)"));
        }
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 0);
        db::Transaction tx(db::club());
        db::run(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, VALOR) VALUES (3, 3)"));
        tx.commit();
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 1);
    }

    // A statement run apart keeps the screen's turns while one of its steps waits (SQLite: on a
    // worker thread, where the progress handler between steps would wait with it), writes in the
    // caller's transaction and counts its rows; a stop breaks it off, the transaction rolls back
    // and the connection takes the next statement.
    void statementRunApart()
    {
        const bool lite = db::isSqlite(db::club());
        if (lite)
            sqlite3_create_function(*static_cast<sqlite3 *const *>(db::club().driver()->handle().constData()), "T_WAIT", 1, SQLITE_UTF8,
                                    nullptr, [](sqlite3_context *c, int, sqlite3_value **v) {
                                        QThread::msleep(uint(sqlite3_value_int(v[0])));
                                        sqlite3_result_int(c, 1);
                                    }, nullptr, nullptr);
        else
            db::execScript(db::club(), {QStringLiteral("CREATE OR REPLACE FUNCTION T_WAIT(MS INTEGER) RETURNS INTEGER AS $$ BEGIN "
                                                       "PERFORM pg_sleep(MS / 1000.0); RETURN 1; END $$ LANGUAGE plpgsql")});
        const QString insert = QStringLiteral("INSERT INTO T_ROWS (CODIGO, NOME, VALOR) SELECT N, :NOME, T_WAIT(:MS) FROM (WITH RECURSIVE "
                                              "C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C WHERE N < :ROWS) SELECT N FROM C) R");
        const auto values = [](int rows, int ms) {
            return db::Params{{QStringLiteral(":NOME"), QStringLiteral("ç'")}, {QStringLiteral(":MS"), ms}, {QStringLiteral(":ROWS"), rows}};
        };
        int ticks = 0;
        bool stop = false;
        {
            db::StatementWatch watch(db::club(), [&] { return ++ticks, stop; });
            db::Transaction tx(db::club());
            QCOMPARE(db::runApart(db::club(), insert, values(4, 150)), 4);
            QVERIFY2(ticks >= 4, qPrintable(QString::number(ticks)));
            tx.commit();
            stop = true;
            QElapsedTimer clock;
            clock.start();
            db::Transaction stopped(db::club());
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::runApart(db::club(), QStringLiteral("UPDATE T_ROWS SET VALOR = 0 WHERE T_WAIT(:MS) = 1"),
                                                               {{QStringLiteral(":MS"), 500}}));
            QVERIFY(watch.stopped());
            // Its four rows would take two seconds (SQLite stops after the step that waits).
            QVERIFY2(clock.elapsed() < 1400, qPrintable(QString::number(clock.elapsed())));
        }
        QVERIFY(!db::inTransaction(db::club()));
        QCOMPARE(db::rows(db::club(), QStringLiteral("SELECT COUNT(*), SUM(VALOR), MIN(NOME) FROM T_ROWS")).value(0),
                 (QVariantList{4, 4, QStringLiteral("ç'")}));
        // Unwatched, a plain statement.
        QCOMPARE(db::runApart(db::club(), QStringLiteral("DELETE FROM T_ROWS WHERE CODIGO > :C"), {{QStringLiteral(":C"), 2}}), 2);
        if (!lite)
            db::execScript(db::club(), {QStringLiteral("DROP FUNCTION T_WAIT(INTEGER)")});
    }

    // The tick runs while the watched statement still holds its connection: a statement the tick
    // runs there is refused as a programming error, thrown where the watched statement returns;
    // the other database stays open to it, and the connection works once the watch is gone.
    void tickMayNotUseTheWatchedConnection()
    {
        const QString endless = QStringLiteral("WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C WHERE N < 2000000000) "
                                               "SELECT COUNT(*) FROM C");
        const QString sleeping = db::isSqlite(db::club()) ? endless : QStringLiteral("SELECT pg_sleep(60)");
        int otherReads = 0;
        {
            db::StatementWatch watch(db::club(), [&] {
                if (otherReads < 2) {
                    otherReads += db::scalar(db::general(), QStringLiteral("SELECT 1")).toInt();
                    return false;
                }
                db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS"));
                return false;
            });
            QVERIFY_THROWS_EXCEPTION(std::logic_error, db::rows(db::club(), sleeping));
            QVERIFY_THROWS_EXCEPTION(std::logic_error, watch.throwIfStopped());
        }
        QCOMPARE(otherReads, 2);
        {
            // The same through a transaction begun in the tick, on a statement run by db::exec.
            db::StatementWatch watch(db::club(), [] {
                db::Transaction tx(db::club());
                return false;
            });
            if (db::isSqlite(db::club()))
                QVERIFY_THROWS_EXCEPTION(std::logic_error, db::exec(db::club(), endless));
            else
                QVERIFY_THROWS_EXCEPTION(std::logic_error, db::run(db::club(), sleeping));
        }
        QVERIFY(!db::inTransaction(db::club()));
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_ROWS")).toInt(), 0);
    }

    // A row read by column name, as the backend names the columns (PostgreSQL: in lower case): a
    // qualified column by its own name, an expression by its alias, the names known before the
    // first row and when there is none; a name the statement lacks, or that two of its columns
    // share, is refused, never read as another column.
    void rowsReadByName()
    {
        db::exec(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, NOME, VALOR) VALUES (1, 'Ana', 7), (2, 'Rui', 9)"));
        QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT T.CODIGO, T.NOME, T.VALOR, T.VALOR * 2 AS DOBRO, "
                                                          "(SELECT MAX(X.NOME) FROM T_ROWS X) AS ULTIMO FROM T_ROWS T ORDER BY T.CODIGO"));
        const db::Columns c(q);
        QCOMPARE(c.index("DOBRO"), 3);
        QVERIFY(q.next());
        QCOMPARE(c["NOME"].toString(), QStringLiteral("Ana"));
        QCOMPARE(c["DOBRO"].toInt(), 14);
        QCOMPARE(c["ULTIMO"].toString(), QStringLiteral("Rui"));
        QVERIFY(q.next());
        QCOMPARE(c["CODIGO"].toInt(), 2);
        QCOMPARE(c["VALOR"].toInt(), 9);
        QCOMPARE(c.index(QStringLiteral("valor")), 2);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, c["TOTAL"]);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, c["VALO"]);

        QSqlQuery none = db::exec(db::club(), QStringLiteral("SELECT CODIGO, NOME, VALOR FROM T_ROWS WHERE CODIGO = 99"));
        const db::Columns n(none);
        QCOMPARE(n.index("VALOR"), 2);
        QVERIFY(!none.next());

        QSqlQuery twice = db::exec(db::club(), QStringLiteral("SELECT A.NOME, B.NOME, B.VALOR FROM T_ROWS A JOIN T_ROWS B ON B.CODIGO = A.CODIGO"));
        const db::Columns t(twice);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, t.index("NOME"));
        QCOMPARE(t.index("VALOR"), 2);
    }

    void typedSearchesMatchAlike_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("found");
        QTest::newRow("backslash anywhere") << QStringLiteral("%\\%") << QList<int>{5, 6};
        QTest::newRow("ends in a backslash") << QStringLiteral("%\\") << QList<int>{6};
        QTest::newRow("backslash inside") << QStringLiteral("%\\B%") << QList<int>{5};
        QTest::newRow("backslash before a wildcard") << QStringLiteral("A\\%") << QList<int>{5};
        QTest::newRow("percent is any text") << QStringLiteral("AB%") << QList<int>{1, 2};
        QTest::newRow("underscore is one character") << QStringLiteral("A_C") << QList<int>{2, 3};
        QTest::newRow("plain text is itself") << QStringLiteral("ABC") << QList<int>{2};
        QTest::newRow("quote") << QStringLiteral("O'%") << QList<int>{4};
        QTest::newRow("everything") << QStringLiteral("%") << QList<int>{1, 2, 3, 4, 5, 6};
    }
    void typedSearchesMatchAlike()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, found);
        db::exec(db::club(), QStringLiteral("INSERT INTO T_ROWS (CODIGO, NOME) VALUES (1, 'AB'), (2, 'ABC'), (3, 'A%C'), (4, 'O''NEIL'), (5, :N5), (6, :N6)"),
                 {{":N5", QStringLiteral("A\\B")}, {":N6", QStringLiteral("C\\")}});
        QSqlQuery q = db::exec(db::club(),
                               QStringLiteral("SELECT CODIGO FROM T_ROWS WHERE ") + db::dialect::like(QStringLiteral("NOME"), QStringLiteral(":WNOME"))
                                   + QStringLiteral(" ORDER BY CODIGO"),
                               {{":WNOME", db::dialect::likePattern(typed)}});
        QList<int> got;
        while (q.next())
            got << q.value(0).toInt();
        QCOMPARE(got, found);
    }
};

RZ_TEST_GUILESS_MAIN(tst_transactions, TstTransactions)
#include "tst_transactions.moc"
