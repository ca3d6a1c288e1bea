#include <QTest>

#include "platform/core/dataset.h"
#include "tests/support/testdb.h"

using namespace rz;

namespace {
int count(const QString &where = QStringLiteral("1=1"))
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_CODES WHERE ") + where).toInt();
}
} // namespace

class TstDataset : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    std::unique_ptr<Dataset> openCodes()
    {
        auto ds = std::make_unique<Dataset>(db::Club);
        ds->setSql(QStringLiteral("SELECT * FROM T_CODES ORDER BY CODIGO"));
        ds->setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
        ds->open();
        return ds;
    }

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(false); }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        db::execScript(db::club(), {QStringLiteral("DROP TABLE IF EXISTS T_CODES"),
                                    QStringLiteral("CREATE TABLE T_CODES (CODIGO SMALLINT NOT NULL PRIMARY KEY, "
                                                   "SIGLA VARCHAR(2), DESIGNACAO VARCHAR(30), VALOR DOUBLE PRECISION)")});
        for (int i = 1; i <= 3; ++i)
            db::exec(db::club(), QStringLiteral("INSERT INTO T_CODES VALUES (:C, :S, :D, :V)"),
                     {{":C", i}, {":S", QStringLiteral("S%1").arg(i)}, {":D", QStringLiteral("Row %1").arg(i)}, {":V", i * 1.5}});
    }

    void editsStayInMemoryUntilApplied()
    {
        auto ds = openCodes();
        QCOMPARE(ds->rowCount(), 3);
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Changed"));
        const int r = ds->append();
        ds->setValue(r, QStringLiteral("CODIGO"), 9);
        ds->setValue(r, QStringLiteral("SIGLA"), QStringLiteral("S9"));
        ds->remove(1);
        QCOMPARE(ds->pendingCount(), 3);
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Changed'")), 0);
        ds->applyUpdates();
        QVERIFY(!ds->updatesPending());
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Changed'")), 1);
        QCOMPARE(count(QStringLiteral("CODIGO = 9")), 1);
        QCOMPARE(count(QStringLiteral("CODIGO = 2")), 0);
        QCOMPARE(ds->oldValue(0, QStringLiteral("DESIGNACAO")).toString(), QStringLiteral("Changed"));
    }

    void failingRowWithoutHandlerRollsBackAll()
    {
        auto ds = openCodes();
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Changed"));
        const int r = ds->append();
        ds->setValue(r, QStringLiteral("CODIGO"), 2);   // exists: the insert fails
        QVERIFY_THROWS_EXCEPTION(db::DbError, ds->applyUpdates());
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Changed'")), 0);
        QCOMPARE(ds->pendingCount(), 2);   // nothing is lost: the user can correct and apply again
        ds->setValue(r, QStringLiteral("CODIGO"), 4);
        ds->applyUpdates();
        QCOMPARE(count(), 4);
    }

    void updateErrorDecisions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<bool>("changedWritten");
        QTest::addColumn<bool>("throws");
        QTest::newRow("retry with corrected key") << int(Dataset::UpdateAction::Retry) << 4 << true << false;
        QTest::newRow("skip") << int(Dataset::UpdateAction::Skip) << 3 << true << false;
        QTest::newRow("abort") << int(Dataset::UpdateAction::Abort) << 3 << false << true;
    }
    void updateErrorDecisions()
    {
        QFETCH(int, action);
        QFETCH(int, rowsAfter);
        QFETCH(bool, changedWritten);
        QFETCH(bool, throws);
        auto ds = openCodes();
        int calls = 0;
        Dataset::UpdateKind seenKind = Dataset::UpdateKind::Modified;
        db::DbError::Kind seenError = db::DbError::Other;
        ds->setUpdateErrorHandler([&](Dataset &d, int row, Dataset::UpdateKind kind, const db::DbError &e) {
            ++calls;
            seenKind = kind;
            seenError = e.kind;
            if (action == int(Dataset::UpdateAction::Retry))
                d.setValue(row, QStringLiteral("CODIGO"), 7);
            return Dataset::UpdateAction(action);
        });
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Changed"));
        const int r = ds->append();
        ds->setValue(r, QStringLiteral("CODIGO"), 3);
        if (throws)
            QVERIFY_THROWS_EXCEPTION(db::DbError, ds->applyUpdates());
        else
            ds->applyUpdates();
        QCOMPARE(calls, 1);
        QCOMPARE(seenKind, Dataset::UpdateKind::Inserted);
        QCOMPARE(seenError, db::DbError::UniqueViolation);
        QCOMPARE(count(), rowsAfter);
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Changed'")), changedWritten ? 1 : 0);
        if (action == int(Dataset::UpdateAction::Skip))
            QCOMPARE(ds->pendingCount(), 1);
    }

    void changeByAnotherWorkstationIsReported()
    {
        auto ds = openCodes();
        db::exec(db::club(), QStringLiteral("DELETE FROM T_CODES WHERE CODIGO = 1"));
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Lost?"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, ds->applyUpdates());
    }

    void keyChangeUsesOldKey()
    {
        auto ds = openCodes();
        ds->setValue(2, QStringLiteral("CODIGO"), 30);
        ds->applyUpdates();
        QCOMPARE(count(QStringLiteral("CODIGO = 30")), 1);
        QCOMPARE(count(QStringLiteral("CODIGO = 3")), 0);
    }

    void relocateAfterRefreshAndParams()
    {
        auto ds = std::make_unique<Dataset>(db::Club);
        ds->setSql(QStringLiteral("SELECT * FROM T_CODES WHERE CODIGO >= :WMIN ORDER BY CODIGO"));
        ds->setParam(QStringLiteral("WMIN"), 2);
        ds->setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
        ds->open();
        QCOMPARE(ds->rowCount(), 2);
        QVERIFY(ds->locate({QStringLiteral("CODIGO")}, {3}));
        db::exec(db::club(), QStringLiteral("DELETE FROM T_CODES WHERE CODIGO = 2"));
        ds->refresh();
        QCOMPARE(ds->value(QStringLiteral("CODIGO")).toInt(), 3);
        ds->close();
        ds->setParam(QStringLiteral(":WMIN"), 3);
        ds->open();
        QCOMPARE(ds->rowCount(), 1);
    }

    void joinedQueryWritesItsBaseTableAndDetailFollowsMaster()
    {
        db::execScript(db::club(), {QStringLiteral("DROP TABLE IF EXISTS T_LINES"),
                                    QStringLiteral("CREATE TABLE T_LINES (CODIGO SMALLINT NOT NULL, LINHA SMALLINT NOT NULL, "
                                                   "TEXTO VARCHAR(20), PRIMARY KEY (CODIGO, LINHA))"),
                                    QStringLiteral("INSERT INTO T_LINES VALUES (1, 1, 'a'), (1, 2, 'b'), (2, 1, 'c')")});
        auto master = openCodes();
        Dataset lines(db::Club);
        lines.setSql(QStringLiteral("SELECT L.*, C.DESIGNACAO FROM T_LINES L JOIN T_CODES C ON C.CODIGO = L.CODIGO "
                                    "WHERE L.CODIGO = :WCODIGO ORDER BY L.LINHA"));
        lines.setUpdateTable(QStringLiteral("T_LINES"), {QStringLiteral("CODIGO"), QStringLiteral("LINHA")});
        lines.setMaster(master.get(), {QStringLiteral("CODIGO")}, {QStringLiteral("WCODIGO")});
        lines.open();
        QCOMPARE(lines.rowCount(), 2);
        QCOMPARE(lines.value(0, QStringLiteral("DESIGNACAO")).toString(), QStringLiteral("Row 1"));
        lines.setValue(1, QStringLiteral("TEXTO"), QStringLiteral("changed"));
        lines.applyUpdates();   // DESIGNACAO belongs to the joined table and is not written
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT TEXTO FROM T_LINES WHERE CODIGO = 1 AND LINHA = 2")).toString(),
                 QStringLiteral("changed"));
        master->setCurrent(1);
        QCOMPARE(lines.rowCount(), 1);
        QCOMPARE(lines.value(0, QStringLiteral("TEXTO")).toString(), QStringLiteral("c"));
    }

    void fetchesOnDemandAndCancels()
    {
        {
            db::Transaction tx(db::club());
            for (int i = 10; i < 1010; ++i)
                db::exec(db::club(), QStringLiteral("INSERT INTO T_CODES (CODIGO, SIGLA) VALUES (:C, 'X')"), {{":C", i}});
            tx.commit();
        }
        auto ds = openCodes();
        if (!dbs->isPostgres())
            QVERIFY(ds->rowCount() < 1003 && ds->canFetchMore());
        QVERIFY(ds->locate({QStringLiteral("CODIGO")}, {1009}));
        QCOMPARE(ds->rowCount(), 1003);
        ds->setValue(0, QStringLiteral("SIGLA"), QStringLiteral("ZZ"));
        ds->remove(1);
        ds->cancelUpdates();
        QVERIFY(!ds->updatesPending());
        QCOMPARE(ds->rowCount(), 1003);
        QCOMPARE(ds->value(0, QStringLiteral("SIGLA")).toString(), QStringLiteral("S1"));
    }
};

QTEST_GUILESS_MAIN(TstDataset)
#include "tst_dataset.moc"
