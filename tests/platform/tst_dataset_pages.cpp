// A dataset's pages: read in the query's order (ties and nulls across page borders) every row
// once, the window moved to either end and read back, and the same read under a statement watch.
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

#include "platform/core/dataset.h"
#include "platform/core/dataset_reader.h"
#include "platform/core/statement_watch.h"
#include "tests/platform/dataset_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace dataset_fixture;

class TstDatasetPages : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = startDatasetCase(); }
    void cleanupTestCase() { endDatasetCase(dbs); }
    void init() { makeCodes(); }

    // Pages follow the query's order (ties and nulls included) and read every row once.
    void pagesReadEveryRowOnceInOrder_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("exactOrder");
        QTest::newRow("key") << QStringLiteral("ORDER BY CODIGO") << true;
        QTest::newRow("key descending") << QStringLiteral("ORDER BY CODIGO DESC") << true;
        QTest::newRow("ties and nulls") << QStringLiteral("ORDER BY DESIGNACAO") << true;
        QTest::newRow("ties and nulls descending, qualified") << QStringLiteral("ORDER BY T.DESIGNACAO DESC, T.SIGLA") << true;
        QTest::newRow("no order") << QString() << false;
        QTest::newRow("expression (offset pages)") << QStringLiteral("ORDER BY UPPER(DESIGNACAO), CODIGO") << true;
    }
    void pagesReadEveryRowOnceInOrder()
    {
        QFETCH(QString, order);
        QFETCH(bool, exactOrder);
        fillBig(1500);
        const QString select = QStringLiteral("SELECT * FROM T_CODES T ") + order;
        Dataset ds(db::Club);
        ds.setSql(select);
        ds.setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
        ds.open();
        QVERIFY(ds.rowCount() < 1503 && ds.canFetchMore());
        QList<int> got = codesOf(ds);
        QCOMPARE(got.size(), 1503);
        if (exactOrder) {
            // the same order, ties broken by the key
            QString full = select;
            if (!full.contains(QLatin1String("CODIGO")))
                full += QStringLiteral(", CODIGO");
            QCOMPARE(got, codesOf(full));
        } else {
            std::sort(got.begin(), got.end());
            QCOMPARE(got, codesOf(QStringLiteral("SELECT CODIGO FROM T_CODES ORDER BY CODIGO")));
        }
    }

    // The window of rows held moves to the last rows, read from the end, and to a row looked up
    // by number; reading back from there (and on) gives the result in its order, every row once.
    void windowMovesToEitherEndAndReadsBack_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("key") << QStringLiteral("ORDER BY CODIGO");
        QTest::newRow("key descending") << QStringLiteral("ORDER BY CODIGO DESC");
        QTest::newRow("ties and nulls") << QStringLiteral("ORDER BY DESIGNACAO");
        QTest::newRow("ties and nulls descending, qualified") << QStringLiteral("ORDER BY T.DESIGNACAO DESC, T.SIGLA");
    }
    void windowMovesToEitherEndAndReadsBack()
    {
        QFETCH(QString, order);
        fillBig(1500);
        const QString select = QStringLiteral("SELECT * FROM T_CODES T ") + order;
        QString full = select;
        if (!full.contains(QLatin1String("CODIGO")))
            full += QStringLiteral(", CODIGO");
        const QList<int> all = codesOf(full);
        Dataset ds(db::Club);
        ds.setSql(select);
        ds.setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
        ds.open();

        // The last rows at once: the last one current, the ones before read back to the first.
        ds.fetchLast();
        QVERIFY(ds.rowCount() <= 256);
        QVERIFY(!ds.canFetchMore() && ds.canFetchBefore());
        QCOMPARE(ds.current(), ds.rowCount() - 1);
        QCOMPARE(ds.value(QStringLiteral("CODIGO")).toInt(), all.last());
        const int lastCode = all.last();
        while (ds.canFetchBefore())
            QVERIFY(ds.fetchBefore() > 0);
        QCOMPARE(codesOf(ds), all);
        QCOMPARE(ds.value(QStringLiteral("CODIGO")).toInt(), lastCode);   // the same row stays current
        QCOMPARE(ds.current(), ds.rowCount() - 1);

        // A member found by number in the middle: a window around it, the rest read both ways.
        ds.close();
        ds.open();
        const int target = all.at(900);
        QVERIFY(ds.locate({QStringLiteral("CODIGO")}, {target}));
        QCOMPARE(ds.value(QStringLiteral("CODIGO")).toInt(), target);
        QVERIFY(ds.rowCount() <= 256);
        QVERIFY(ds.canFetchBefore() && ds.canFetchMore());
        QCOMPARE(codesOf(ds), all);
        QCOMPARE(ds.value(QStringLiteral("CODIGO")).toInt(), target);

        // Back to the first rows; a number not in the result moves nothing.
        ds.close();
        ds.open();
        ds.fetchLast();
        ds.fetchFirst();
        QCOMPARE(ds.current(), 0);
        QCOMPARE(ds.value(QStringLiteral("CODIGO")).toInt(), all.first());
        QVERIFY(!ds.canFetchBefore());
        const int held = ds.rowCount();
        QVERIFY(!ds.locate({QStringLiteral("CODIGO")}, {30000}));
        QCOMPARE(ds.rowCount(), held);
        QCOMPARE(ds.value(QStringLiteral("CODIGO")).toInt(), all.first());
        QCOMPARE(codesOf(ds), all);
    }

    // Read under a watch of its connection (a list read while a gauge is up), a dataset reads the
    // same rows and values, moves its window alike and writes back over what it read; on
    // PostgreSQL the loop turns while the server keeps the read waiting (another workstation holds
    // the table), and a stop breaks the read off, the dataset left closed.
    void readUnderAWatchIsTheSameRead()
    {
        fillBig(600);
        db::exec(db::club(), QStringLiteral("UPDATE T_CODES SET DESIGNACAO = 'Padded   ', VALOR = 0.30000000000000004 WHERE CODIGO = 2"));
        const QString select = QStringLiteral("SELECT * FROM T_CODES T ORDER BY T.DESIGNACAO DESC, T.SIGLA");
        const auto make = [&select] {
            auto ds = std::make_unique<Dataset>(db::Club);
            ds->setSql(select);
            ds->setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
            return ds;
        };
        const auto rowsOf = [](Dataset &ds) {
            QStringList out;
            for (int r = 0; r < ds.rowCount(); ++r)
                for (int f = 0; f < ds.fieldCount(); ++f) {
                    const QVariant v = ds.value(r, f);
                    out << QStringLiteral("%1:%2:%3").arg(v.isNull() ? -1 : v.typeId()).arg(v.toString(), ds.fieldName(f));
                }
            return out;
        };
        auto plain = make();
        plain->open();
        const QStringList firstPage = rowsOf(*plain);
        plain->fetchAll();
        const QStringList all = rowsOf(*plain);

        auto watched = make();
        {
            db::StatementWatch watch(db::club(), [] { return false; });
            watched->open();
            QCOMPARE(rowsOf(*watched), firstPage);
            QVERIFY(watched->canFetchMore());
            watched->fetchLast();
            QCOMPARE(watched->value(QStringLiteral("CODIGO")), plain->value(plain->rowCount() - 1, QStringLiteral("CODIGO")));
            QVERIFY(watched->locate({QStringLiteral("CODIGO")}, {300}));
            watched->fetchAll();
            QCOMPARE(rowsOf(*watched), all);
        }
        QVERIFY(watched->locate({QStringLiteral("CODIGO")}, {2}));
        QCOMPARE(watched->value(QStringLiteral("DESIGNACAO")).toString(), QStringLiteral("Padded"));
        watched->setValue(QStringLiteral("SIGLA"), QStringLiteral("WW"));
        watched->applyUpdates();
        QCOMPARE(count(QStringLiteral("SIGLA = 'WW' AND CODIGO = 2")), 1);
        if (!dbs->isPostgres())
            return;
        plain = make();
        plain->open();
        const QStringList written = rowsOf(*plain);

        QSqlDatabase other = db::Connections::get(Other);
        for (const bool stop : {false, true}) {
            auto held = make();
            db::Transaction hold(other);
            db::execScript(other, {QStringLiteral("LOCK TABLE T_CODES IN ACCESS EXCLUSIVE MODE")});
            int turns = 0;
            db::StatementWatch watch(db::club(), [&] {
                if (++turns == 3 && !stop)
                    hold.rollback();
                return stop && turns >= 3;
            });
            try {
                held->open();
                QVERIFY(!stop);
                QCOMPARE(rowsOf(*held), written);
            } catch (const db::DbError &) {
                QVERIFY(stop && watch.stopped());
                QVERIFY(!held->isOpen());
                hold.rollback();
            }
            QVERIFY(turns >= 3);
        }
        auto again = make();
        again->open();
        QCOMPARE(rowsOf(*again), written);
    }
};

RZ_TEST_GUILESS_MAIN(tst_dataset_pages, TstDatasetPages)
#include "tst_dataset_pages.moc"
