/*
 * Checks how a dataset carries edits from memory to the database. Rows are read into memory,
 * changed there, and written by applyUpdates in one go; a row that fails goes to the update-error
 * handler or, with none set, undoes the whole apply and is thrown. A second connection, Other,
 * plays another workstation on the same database, so that stale values, locks and deleted rows can
 * be produced between a read and a write. Most cases drive Dataset as a screen would; the later
 * ones put DatasetReader, DatasetRows and DatasetWriter to work without it.
 */
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

#include "platform/core/dataset.h"
#include "platform/core/dataset_reader.h"
#include "platform/core/dataset_rows.h"
#include "platform/core/dataset_writer.h"
#include "platform/core/i18n.h"
#include "platform/core/statement_watch.h"
#include "platform/ui/messages.h"
#include "tests/platform/dataset_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace dataset_fixture;

// The databases in dbs live from initTestCase to cleanupTestCase and are shared by the cases,
// while init prepares T_CODES again before each one. A case may therefore change rows freely, but
// a setting made on a connection outlives it and has to be put back by the case that made it.
class TstDataset : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    // The order by key fixes the row numbers the cases rely on: rows 0, 1 and 2 hold CODIGO 1, 2
    // and 3. The update table and its key columns are given before open, and applyUpdates later
    // finds the stored row through that key.
    std::unique_ptr<Dataset> openCodes()
    {
        auto ds = std::make_unique<Dataset>(db::Club);
        ds->setSql(QStringLiteral("SELECT * FROM T_CODES ORDER BY CODIGO"));
        ds->setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
        ds->open();
        return ds;
    }

private slots:
    void initTestCase() { dbs = startDatasetCase(); }
    void cleanupTestCase() { endDatasetCase(dbs); }

    // Does the same as openCodes on a connection chosen by alias, so that two datasets can hold
    // the same row at once. It stands among the slots, but Qt Test does not run it as a case
    // because it takes an argument and returns a value.
    std::unique_ptr<Dataset> openCodesAt(const QString &alias)
    {
        auto ds = std::make_unique<Dataset>(alias);
        ds->setSql(QStringLiteral("SELECT * FROM T_CODES ORDER BY CODIGO"));
        ds->setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
        ds->open();
        return ds;
    }

    // Qt Test calls this before each test function, and again before each data row of a
    // data-driven one, so rows written by one case do not reach the next.
    void init() { makeCodes(); }

    // Makes one change of each kind: row 0 modified, a row added with CODIGO 9, and row 1 (CODIGO
    // 2) removed, which gives the pending count of 3. The new row is filled before the remove,
    // since taking out row 1 may shift the number kept in r.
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
        // Asks the database itself, not the dataset: the new text must not be there before the
        // apply.
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Changed'")), 0);
        ds->applyUpdates();
        QVERIFY(!ds->updatesPending());
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Changed'")), 1);
        QCOMPARE(count(QStringLiteral("CODIGO = 9")), 1);
        QCOMPARE(count(QStringLiteral("CODIGO = 2")), 0);
        // After a successful apply the written value becomes the old value. The next edit of this
        // row is compared with it, so a stale old value here would make the user's own change look
        // like another workstation's.
        QCOMPARE(ds->oldValue(0, QStringLiteral("DESIGNACAO")).toString(), QStringLiteral("Changed"));
    }

    // The update of row 0 is valid by itself and only the insert fails, so finding no 'Changed'
    // row in the table shows that the two share one transaction. Correcting the key to 4 and
    // applying again writes both: three rows and the new one make 4.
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

    // A NUL or another control character never reaches the database (PostgreSQL would answer
    // with its own words, SQLite would keep it inside the value); tabs and line breaks of a memo do.
    void controlCharactersAreNeverWritten()
    {
        auto ds = openCodes();
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Ro") + QChar(0) + QStringLiteral("w"));
        ds->setValue(1, QStringLiteral("SIGLA"), QStringLiteral("X") + QChar(0x1b));
        // The exception is caught by hand, not with QVERIFY_THROWS_EXCEPTION, because its message
        // matters: it has to name the column, so that the user knows which field to correct.
        try {
            ds->applyUpdates();
            QFAIL("a control character was written");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message.contains(QStringLiteral("DESIGNACAO")) && e.message.contains(QStringLiteral("controlo")),
                     qPrintable(e.message));
        }
        QCOMPARE(text(QStringLiteral("SELECT DESIGNACAO FROM T_CODES WHERE CODIGO = 1")), QStringLiteral("Row 1"));
        QCOMPARE(ds->pendingCount(), 2);   // kept, to be corrected
        // The tab and the CR LF pair are control characters too, but they belong to a memo's text
        // and must come back from the table unchanged.
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("a\tb\r\nc"));
        ds->setValue(1, QStringLiteral("SIGLA"), QStringLiteral("X"));
        ds->applyUpdates();
        QCOMPARE(text(QStringLiteral("SELECT DESIGNACAO FROM T_CODES WHERE CODIGO = 1")), QStringLiteral("a\tb\r\nc"));
    }

    // Each data row is one answer the handler can give to the same failure, an insert whose key is
    // taken. Retry ends with 4 rows, as the corrected insert goes in; Skip keeps 3 rows but still
    // writes the other change; Abort keeps 3 rows, writes nothing and throws.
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
        // For Retry the key is corrected through the dataset handed in, before the answer is
        // returned; with the key still 3 the insert would fail again. The key 7 is free, so one
        // call is enough.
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
        // One call, for the inserted row: the valid change to row 0 raises no question.
        QCOMPARE(calls, 1);
        QCOMPARE(seenKind, Dataset::UpdateKind::Inserted);
        QCOMPARE(seenError, db::DbError::UniqueViolation);
        QCOMPARE(count(), rowsAfter);
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Changed'")), changedWritten ? 1 : 0);
        // The skipped insert is not dropped; it stays pending, so the user can still correct it.
        if (action == int(Dataset::UpdateAction::Skip))
            QCOMPARE(ds->pendingCount(), 1);
    }

    // The row is deleted after the dataset has read it, so the update finds nothing to change. The
    // database takes an UPDATE that touches no row as a success, so the dataset has to notice it
    // and throw, or the user's edit would vanish in silence.
    void changeByAnotherWorkstationIsReported()
    {
        auto ds = openCodes();
        db::exec(db::club(), QStringLiteral("DELETE FROM T_CODES WHERE CODIGO = 1"));
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Lost?"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, ds->applyUpdates());
    }

    // Row 2 goes from CODIGO 3 to 30. The stored row must be looked up by the old key: a search
    // for 30 would find no row to update.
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
        // Makes CODIGO 3 the current row, at row 1 of the two read. Once CODIGO 2 is deleted, the
        // refresh puts it at row 0, so the current row has to be found again by its key and not by
        // its number.
        QVERIFY(ds->locate({QStringLiteral("CODIGO")}, {3}));
        db::exec(db::club(), QStringLiteral("DELETE FROM T_CODES WHERE CODIGO = 2"));
        ds->refresh();
        QCOMPARE(ds->value(QStringLiteral("CODIGO")).toInt(), 3);
        ds->close();
        // The parameter may be named with or without its colon; here it is set while the dataset
        // is closed and takes effect at the next open.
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
        // The key has two columns, since CODIGO alone is shared by the lines of one master row.
        lines.setUpdateTable(QStringLiteral("T_LINES"), {QStringLiteral("CODIGO"), QStringLiteral("LINHA")});
        // Ties the master's CODIGO to the parameter WCODIGO of this query. With the master on row
        // 0 the open reads the two lines of CODIGO 1.
        lines.setMaster(master.get(), {QStringLiteral("CODIGO")}, {QStringLiteral("WCODIGO")});
        lines.open();
        QCOMPARE(lines.rowCount(), 2);
        QCOMPARE(lines.value(0, QStringLiteral("DESIGNACAO")).toString(), QStringLiteral("Row 1"));
        lines.setValue(1, QStringLiteral("TEXTO"), QStringLiteral("changed"));
        lines.applyUpdates();   // DESIGNACAO belongs to the joined table and is not written
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT TEXTO FROM T_LINES WHERE CODIGO = 1 AND LINHA = 2")).toString(),
                 QStringLiteral("changed"));
        // Moving the master is enough: the detail is read again for CODIGO 2, with no call on
        // lines, and shows its single line 'c'. The edit above was applied first, so nothing is
        // pending when the rows are replaced.
        master->setCurrent(1);
        QCOMPARE(lines.rowCount(), 1);
        QCOMPARE(lines.value(0, QStringLiteral("TEXTO")).toString(), QStringLiteral("c"));
    }

    void fetchesOnDemandAndCancels()
    {
        {
            // One transaction around the thousand inserts spares a commit for each. The keys run
            // from 10 to 1009 and, with the three rows of the fixture, make 1003.
            db::Transaction tx(db::club());
            for (int i = 10; i < 1010; ++i)
                db::exec(db::club(), QStringLiteral("INSERT INTO T_CODES (CODIGO, SIGLA) VALUES (:C, 'X')"), {{":C", i}});
            tx.commit();
        }
        auto ds = openCodes();
        // On SQLite the open must read only a first part of the rows; PostgreSQL is left out of
        // this check.
        if (!dbs->isPostgres())
            QVERIFY(ds->rowCount() < 1003 && ds->canFetchMore());
        // CODIGO 1009 is the last row, so locate has to read on past the rows already fetched
        // until it finds it.
        QVERIFY(ds->locate({QStringLiteral("CODIGO")}, {1009}));
        QCOMPARE(ds->value(QStringLiteral("CODIGO")).toInt(), 1009);
        ds->fetchAll();
        QCOMPARE(ds->rowCount(), 1003);
        ds->setValue(0, QStringLiteral("SIGLA"), QStringLiteral("ZZ"));
        ds->remove(1);
        // Cancelling undoes both kinds of change: the removed row is back in the count of 1003 and
        // row 0 shows S1 again. Rows fetched since the open stay.
        ds->cancelUpdates();
        QVERIFY(!ds->updatesPending());
        QCOMPARE(ds->rowCount(), 1003);
        QCOMPARE(ds->value(0, QStringLiteral("SIGLA")).toString(), QStringLiteral("S1"));
    }

    // Two workstations edit one row: different columns both stay; the same column is refused
    // to the second, which then sees the first one's value and may write over it on purpose.
    void twoWorkstationsNeverOverwriteUnseen()
    {
        auto a = openCodesAt(db::Club);
        auto b = openCodesAt(Other);
        a->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("From A"));
        a->applyUpdates();
        // b still holds the DESIGNACAO it read before a wrote 'From A'. Since b changed only
        // SIGLA, that stale value neither blocks the write nor is written back over a's text.
        b->setValue(0, QStringLiteral("SIGLA"), QStringLiteral("BB"));
        b->applyUpdates();
        QCOMPARE(text(QStringLiteral("SELECT DESIGNACAO FROM T_CODES WHERE CODIGO = 1")), QStringLiteral("From A"));
        QCOMPARE(text(QStringLiteral("SELECT SIGLA FROM T_CODES WHERE CODIGO = 1")), QStringLiteral("BB"));

        // same column, no handler: told, nothing written, the edit kept
        b->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("From B"));
        try {
            b->applyUpdates();
            QFAIL("a change over another workstation's change was taken");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind, db::DbError::Changed);
        }
        QCOMPARE(text(QStringLiteral("SELECT DESIGNACAO FROM T_CODES WHERE CODIGO = 1")), QStringLiteral("From A"));
        QCOMPARE(b->pendingCount(), 1);

        // with a handler: it sees the current values as old values, columns it did not touch
        // take the other workstation's values, and Retry writes the user's value on purpose
        db::exec(db::club(), QStringLiteral("UPDATE T_CODES SET VALOR = 99 WHERE CODIGO = 1"));
        QString seenOld;
        double seenValor = 0;
        int calls = 0;
        b->setUpdateErrorHandler([&](Dataset &d, int row, Dataset::UpdateKind kind, const db::DbError &e) {
            ++calls;
            // QCOMPARE leaves the function with a bare return when it fails, which does not
            // compile in a lambda that returns an UpdateAction. The inner lambda returns nothing,
            // so the checks can stand there.
            [&] {
                QCOMPARE(kind, Dataset::UpdateKind::Modified);
                QCOMPARE(e.kind, db::DbError::Changed);
            }();
            seenOld = d.changeOldValue(row, d.fieldIndex(QStringLiteral("DESIGNACAO"))).toString();
            seenValor = d.changeValue(row, d.fieldIndex(QStringLiteral("VALOR"))).toDouble();
            // Retry is safe from a second refusal because the old value is now 'From A', the one
            // stored: the write matches and the handler is called once.
            return Dataset::UpdateAction::Retry;
        });
        b->applyUpdates();
        QCOMPARE(calls, 1);
        QCOMPARE(seenOld, QStringLiteral("From A"));
        QCOMPARE(seenValor, 99.0);
        QCOMPARE(text(QStringLiteral("SELECT DESIGNACAO FROM T_CODES WHERE CODIGO = 1")), QStringLiteral("From B"));
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT VALOR FROM T_CODES WHERE CODIGO = 1")).toDouble(), 99.0);
        QVERIFY(!b->updatesPending());

        // deleted meanwhile: reported, never success
        db::exec(db::club(), QStringLiteral("DELETE FROM T_CODES WHERE CODIGO = 2"));
        // c is opened after the delete and so has no CODIGO 2, while b still shows it as row 1.
        // c's write shows that the remaining rows can be changed as usual.
        auto c = openCodesAt(Other);
        c->setValue(0, QStringLiteral("SIGLA"), QStringLiteral("CC"));   // row 1 still there
        c->applyUpdates();
        // An empty handler takes away the one set above; with it in place the failure would be put
        // to the handler, which answers Retry, and not thrown.
        b->setUpdateErrorHandler({});
        b->setValue(1, QStringLiteral("SIGLA"), QStringLiteral("ZZ"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, b->applyUpdates());
    }

    // Old values match exactly what is stored: nulls, floating-point sums, padded texts.
    void oldValuesMatchWhatIsStored()
    {
        // 0.1 + 0.2 is not 0.3 as a double but 0.30000000000000004, so an old value that lost
        // digits on the way would no longer match the row. DESIGNACAO is set to NULL because in
        // SQL a comparison with = does not match a null.
        db::exec(db::club(), QStringLiteral("UPDATE T_CODES SET VALOR = :V, DESIGNACAO = NULL WHERE CODIGO = 1"),
                 {{":V", 0.1 + 0.2}});
        db::exec(db::club(), QStringLiteral("UPDATE T_CODES SET DESIGNACAO = 'Padded   ' WHERE CODIGO = 2"));
        auto ds = openCodes();
        // The dataset shows the text without its trailing blanks, yet the table holds them. The
        // update below must still recognise the row, or each padded text would look changed by
        // another workstation.
        QCOMPARE(ds->value(1, QStringLiteral("DESIGNACAO")).toString(), QStringLiteral("Padded"));
        ds->setValue(0, QStringLiteral("VALOR"), 1.0);
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Was null"));
        ds->setValue(1, QStringLiteral("DESIGNACAO"), QStringLiteral("Trimmed"));
        ds->applyUpdates();
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Was null' AND VALOR = 1")), 1);
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Trimmed'")), 1);
        // A null QString variant stands for no value and must be stored as NULL, not as an empty
        // text.
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QVariant(QMetaType(QMetaType::QString)));
        ds->applyUpdates();
        QCOMPARE(count(QStringLiteral("DESIGNACAO IS NULL")), 1);
    }

    // A dataset holding changes not yet applied never drops them: going to the end reads the
    // rows up to it instead, and the change is still there to apply.
    void pendingChangesKeepTheWindow()
    {
        fillBig(1000);
        auto ds = openCodes();
        ds->setValue(0, QStringLiteral("SIGLA"), QStringLiteral("ZZ"));
        // The last of 1003 rows is number 1002. That canFetchBefore is false shows the window
        // still begins at the first row, so row 0 and its pending change are still held.
        ds->fetchLast();
        QCOMPARE(ds->rowCount(), 1003);
        QCOMPARE(ds->current(), 1002);
        QVERIFY(!ds->canFetchBefore());
        QVERIFY(ds->locate({QStringLiteral("CODIGO")}, {500}));
        QCOMPARE(ds->value(0, QStringLiteral("SIGLA")).toString(), QStringLiteral("ZZ"));
        ds->applyUpdates();
        QCOMPARE(count(QStringLiteral("SIGLA = 'ZZ'")), 1);
    }

    // An order on a column the result does not carry is still read (by offset pages), also
    // inside a caller's transaction, which stays usable.
    void orderOutsideTheResultInsideATransaction()
    {
        // The transaction is opened before the dataset reads, so the read runs inside it. On
        // PostgreSQL a failed statement makes the following ones fail until a rollback, so the
        // UPDATE below also shows that the read left no such failure behind.
        db::Transaction tx(db::club());
        Dataset ds(db::Club);
        ds.setSql(QStringLiteral("SELECT CODIGO, SIGLA FROM T_CODES ORDER BY DESIGNACAO DESC"));
        ds.setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
        ds.open();
        // The designations run in step with the keys, so descending order gives 3, 2, 1.
        QCOMPARE(codesOf(ds), (QList<int>{3, 2, 1}));
        db::exec(db::club(), QStringLiteral("UPDATE T_CODES SET SIGLA = 'TX' WHERE CODIGO = 1"));
        tx.commit();
        QCOMPARE(count(QStringLiteral("SIGLA = 'TX'")), 1);
    }

    // No read stays open: another workstation commits, this one still writes; appending reads
    // nothing more; rows it wrote are not read twice.
    void readsLeaveNothingOpen()
    {
        fillBig(1000);
        auto ds = openCodes();
        // The number of rows read so far, short of the 1003 in the table; the append below must
        // raise it by exactly one.
        const int shown = ds->rowCount();
        QVERIFY(shown < 1003);
        db::exec(db::Connections::get(Other), QStringLiteral("UPDATE T_CODES SET SIGLA = 'O' WHERE CODIGO = 3"));
        {
            db::Transaction tx(db::club());
            db::exec(db::club(), QStringLiteral("UPDATE T_CODES SET SIGLA = 'M' WHERE CODIGO = 1"));
            tx.commit();
        }
        const int r = ds->append();
        QCOMPARE(ds->rowCount(), shown + 1);
        // The key 5000 sorts among the rows not yet read. When the remaining rows are fetched the
        // table already holds it, so the dataset must recognise it as its own: 1004 rows, with
        // 5000 once.
        ds->setValue(r, QStringLiteral("CODIGO"), 5000);
        ds->setValue(r, QStringLiteral("SIGLA"), QStringLiteral("NW"));
        ds->applyUpdates();
        QList<int> got = codesOf(*ds);
        QCOMPARE(got.size(), 1004);
        QCOMPARE(got.count(5000), 1);
        ds->refresh();
        QCOMPARE(codesOf(*ds).size(), 1004);
    }

    // The update-error question is asked with no transaction open: another workstation can
    // write meanwhile, and the apply is still all or nothing afterwards.
    void noTransactionWhileTheUserDecides()
    {
        auto ds = openCodes();
        QSqlDatabase other = db::Connections::get(Other);
        // The wait for a lock is cut short so that, if the apply did hold a transaction while
        // asking, the other workstation's write would fail quickly and not stall the test.
        if (dbs->isPostgres())
            db::execScript(other, {QStringLiteral("SET lock_timeout = '1s'")});
        else
            db::execScript(other, {QStringLiteral("PRAGMA busy_timeout = 300")});
        bool otherWrote = false;
        // The other workstation writes CODIGO 1, the very row this dataset has a change for, so a
        // lock left by the apply would show. A failed write is swallowed here and leaves
        // otherWrote false, which the check after the apply reports.
        ds->setUpdateErrorHandler([&](Dataset &d, int row, Dataset::UpdateKind, const db::DbError &) {
            try {
                db::Transaction tx(other);
                db::exec(other, QStringLiteral("UPDATE T_CODES SET SIGLA = 'OT' WHERE CODIGO = 1"));
                tx.commit();
                otherWrote = true;
            } catch (const db::DbError &) {
            }
            d.setValue(row, QStringLiteral("CODIGO"), 8);
            return Dataset::UpdateAction::Retry;
        });
        ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Mine"));
        const int r = ds->append();
        ds->setValue(r, QStringLiteral("CODIGO"), 2);   // taken: asks
        ds->applyUpdates();
        QVERIFY(otherWrote);
        // Both changes to CODIGO 1 survive: they are in different columns, and the apply after the
        // answer does not write the whole row back.
        QCOMPARE(count(QStringLiteral("CODIGO = 1 AND SIGLA = 'OT' AND DESIGNACAO = 'Mine'")), 1);
        QCOMPARE(count(QStringLiteral("CODIGO = 8")), 1);
        // The connection is used by later cases too, so its longer wait is restored.
        if (dbs->isPostgres())
            db::execScript(other, {QStringLiteral("SET lock_timeout = '10s'")});
        else
            db::execScript(other, {QStringLiteral("PRAGMA busy_timeout = 10000")});
    }

    // A write blocked by another workstation's lock ends with a clear message (PostgreSQL:
    // connections carry a lock timeout).
    void blockedWriteIsReportedAsLocked()
    {
        QSqlDatabase other = db::Connections::get(Other);
        if (dbs->isPostgres()) {
            // In PostgreSQL a lock_timeout of 0 means waiting without end, so the connection must
            // come with another value before this case sets its own.
            QVERIFY(db::scalar(db::club(), QStringLiteral("SELECT current_setting('lock_timeout')")).toString() != QLatin1String("0"));
            db::execScript(db::club(), {QStringLiteral("SET lock_timeout = '200ms'")});
        } else {
            db::execScript(db::club(), {QStringLiteral("PRAGMA busy_timeout = 200")});
        }
        auto ds = openCodes();
        {
            // Keeps the other workstation's update uncommitted, and so its lock held, while
            // applyUpdates tries to write the same row.
            db::Transaction hold(other);
            db::exec(other, QStringLiteral("UPDATE T_CODES SET SIGLA = 'HL' WHERE CODIGO = 1"));
            ds->setValue(0, QStringLiteral("DESIGNACAO"), QStringLiteral("Blocked"));
            try {
                ds->applyUpdates();
                QFAIL("a blocked write was taken as written");
            } catch (const db::DbError &e) {
                QCOMPARE(e.kind, db::DbError::Locked);
                QVERIFY(e.message.contains(QStringLiteral("noutro posto")));
            }
            hold.commit();
        }
        if (dbs->isPostgres())
            db::execScript(db::club(), {QStringLiteral("SET lock_timeout = '10s'")});
        else
            db::execScript(db::club(), {QStringLiteral("PRAGMA busy_timeout = 10000")});
        // The refused change is still pending, so applying again is enough once the lock is gone.
        // The other workstation's SIGLA stays, as this dataset changed only DESIGNACAO.
        ds->applyUpdates();
        QCOMPARE(count(QStringLiteral("DESIGNACAO = 'Blocked' AND SIGLA = 'HL'")), 1);
    }

    // A statement the database refuses reaches the user as a message in the session language;
    // the driver's own text travels only as the message's detail.
    void driverTextIsOnlyTheDetail_data()
    {
        // The language numbers used here are 0 for Portuguese, 1 for English and 2 for Spanish.
        // The same failing insert is tried in two languages, to show that the text follows the
        // session and not the driver.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("expected");
        const QString notNull = QStringLiteral("INSERT INTO T_CODES (CODIGO, SIGLA) VALUES (NULL, 'XX')");
        QTest::newRow("missing value") << notNull << int(db::DbError::Other) << 0
                                       << QStringLiteral("A base de dados recusou os dados: falta um valor ou um valor não é válido. "
                                                         "Nada foi gravado.");
        QTest::newRow("missing value, English") << notNull << int(db::DbError::Other) << 1
                                                << QStringLiteral("The database refused the data: a value is missing or not valid. "
                                                                  "Nothing was saved.");
        QTest::newRow("key taken") << QStringLiteral("INSERT INTO T_CODES (CODIGO, SIGLA) VALUES (1, 'XX')")
                                   << int(db::DbError::UniqueViolation) << 0 << QStringLiteral("Registo já existe ... <Enter>");
        QTest::newRow("unknown table, Spanish") << QStringLiteral("SELECT * FROM T_NOWHERE") << int(db::DbError::Other) << 2
                                                << QStringLiteral("Error en la base de datos: la operación no se ha hecho.");
    }
    void driverTextIsOnlyTheDetail()
    {
        QFETCH(QString, sql);
        QFETCH(int, kind);
        QFETCH(int, lingua);
        QFETCH(QString, expected);
        i18n::setLanguage(lingua);
        // The script records what would be shown, so the text and its detail can be compared
        // without a window.
        ui::Messages::Script script;
        ui::Messages::setScript(&script);
        try {
            db::exec(db::club(), sql);
            QFAIL("the statement went through");
        } catch (const db::DbError &e) {
            QCOMPARE(int(e.kind), kind);
            // Only the message is passed on, yet the detail is expected below: the driver's words
            // travel inside it and are separated when it is shown.
            ui::Messages::error(nullptr, e.message);
        }
        // The script and the language are put back before the checks, because a failing QCOMPARE
        // returns at once and would leave later cases with a pointer to a script that no longer
        // exists.
        ui::Messages::setScript(nullptr);
        i18n::setLanguage(0);
        QCOMPARE(script.shown.size(), 1);
        QCOMPARE(script.shown[0].text, expected);
        QVERIFY(!script.shown[0].detail.isEmpty());   // the driver's words, for the technician
        QVERIFY(!expected.contains(script.shown[0].detail));
    }

    // The writer on its own, over rows its reader read, through the hooks a dataset gives it.
    // Rows changed or deleted at another workstation are asked about with the row's current
    // values as its old values; skipped ones stay pending while the others are written.
    void askedRowsTakeTheCurrentValuesAndSkippedStayPending()
    {
        DatasetReader reader(db::Club);
        DatasetRows rows = readCodes(reader);
        const int sigla = rows.fieldIndex(QStringLiteral("SIGLA"));
        const int designacao = rows.fieldIndex(QStringLiteral("DESIGNACAO"));
        // Both changes are made after the read, so rows 0 and 2 are out of date while row 1 is
        // still as stored.
        db::exec(db::Connections::get(Other), QStringLiteral("UPDATE T_CODES SET DESIGNACAO = 'Theirs' WHERE CODIGO = 1"));
        db::exec(db::Connections::get(Other), QStringLiteral("DELETE FROM T_CODES WHERE CODIGO = 3"));

        QVERIFY(rows.setValue(0, designacao, QStringLiteral("Mine")));
        QVERIFY(rows.setValue(1, sigla, QStringLiteral("S8")));
        // Prepares a deletion by hand: the row leaves the list, takes its values as read, is
        // marked Deleted and joins the deleted rows. Being the last row, it leaves the numbers 0
        // and 1 as they were.
        DatasetRow gone = rows.take(2);
        gone.values = gone.original;
        gone.state = Dataset::RowState::Deleted;
        rows.addDeleted(gone);

        DatasetWriter writer(db::Club);
        // The key is given in small letters on purpose: its name has to match the column CODIGO
        // whatever the case.
        writer.setTable(QStringLiteral("T_CODES"), {QStringLiteral("codigo")});
        QStringList asked, merged, written;
        DatasetWriter::Hooks hooks;
        hooks.param = [](const QString &) { return QVariant(); };
        hooks.ask = [&](int row, Dataset::UpdateKind kind, const db::DbError &e) {
            asked << QStringLiteral("%1 %2 %3").arg(row).arg(int(kind)).arg(int(e.kind));
            return Dataset::UpdateAction::Skip;
        };
        hooks.merged = [&](int row, const QVector<int> &fields) { merged << QStringLiteral("%1:%2").arg(row).arg(fields.size()); };
        hooks.written = [&](const QVector<QVariant> &values) { written << values.at(sigla).toString(); };
        writer.apply(rows, hooks);

        const int changed = int(db::DbError::Changed);
        // Deletions are handled before modifications, and a deleted row is announced as -1 because
        // it no longer has a number in the list.
        QCOMPARE(asked, (QStringList{QStringLiteral("-1 %1 %2").arg(int(Dataset::UpdateKind::Deleted)).arg(changed),
                                     QStringLiteral("0 %1 %2").arg(int(Dataset::UpdateKind::Modified)).arg(changed)}));
        // Only row 0 is merged, with four fields though the other workstation changed one; the row
        // deleted there has no current values to take.
        QCOMPARE(merged, QStringList{QStringLiteral("0:4")});
        QCOMPARE(written, QStringList{QStringLiteral("S8")});
        QCOMPARE(stored(QStringLiteral("SIGLA"), 2).toString(), QStringLiteral("S8"));
        QCOMPARE(stored(QStringLiteral("DESIGNACAO"), 1).toString(), QStringLiteral("Theirs"));
        // the skipped rows wait, the user's value beside the other workstation's
        QCOMPARE(rows.pendingCount(), 2);
        QCOMPARE(rows.at(0).state, Dataset::RowState::Modified);
        QCOMPARE(rows.at(0).values.at(designacao).toString(), QStringLiteral("Mine"));
        // The old value is now the other workstation's, so a later apply would match the stored
        // row and write 'Mine' over it knowingly.
        QCOMPARE(rows.at(0).original.at(designacao).toString(), QStringLiteral("Theirs"));
        // The skip mark lasts for one apply only; left set, it would keep these rows out of the
        // next one.
        QVERIFY(!rows.at(0).skip && !rows.deleted(0).skip);
        QCOMPARE(rows.at(1).state, Dataset::RowState::Unchanged);

        // without a handler the next failure rolls everything back and is thrown
        hooks.ask = {};
        // Adds a third pending row to the two skipped ones. The deletion of CODIGO 3 still finds
        // no row, so the apply throws, S7 does not reach the table and the three stay pending.
        QVERIFY(rows.setValue(1, sigla, QStringLiteral("S7")));
        try {
            writer.apply(rows, hooks);
            QFAIL("a row deleted at another workstation was taken as written");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind, db::DbError::Changed);
        }
        QCOMPARE(stored(QStringLiteral("SIGLA"), 2).toString(), QStringLiteral("S8"));
        QCOMPARE(rows.pendingCount(), 3);
    }

    // Workstations adding to one value at once, each reading the row, adding one and writing it
    // back, again after being told the row changed: no addition is ever lost.
    void concurrentChangesOfOneValueAreNeverLost()
    {
        const int stations = 4, additions = 8;
        const double start = stored(QStringLiteral("VALOR"), 1).toDouble();
        const test::AtOnce done = test::atOnce(stations, QStringLiteral("ADDER"), [&](test::Workstation &w) {
            DatasetReader reader(w.name);
            DatasetWriter writer(w.name);
            writer.setTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
            // No ask hook is set, so a changed row is thrown as an error and the loop below
            // decides what to do.
            DatasetWriter::Hooks hooks;
            hooks.param = [](const QString &) { return QVariant(); };
            // The counter moves only after a successful apply, and each try reads the row afresh.
            // If two stations both read 10, the first writes 11; the second, whose old value 10 no
            // longer matches, is told the row changed, reads 11 and writes 12. Writing its first
            // sum again would lose an addition.
            for (int i = 0; i < additions;) {
                DatasetRows rows = readCodes(reader);
                const int valor = rows.fieldIndex(QStringLiteral("VALOR"));
                rows.setValue(0, valor, rows.at(0).values.at(valor).toDouble() + 1);
                try {
                    writer.apply(rows, hooks);
                    ++i;
                } catch (const db::DbError &e) {
                    // Changed and Locked are expected when stations meet on one row, and nothing
                    // was written, so the addition is tried again. Another error is passed on and
                    // ends up failing the case.
                    if (e.kind != db::DbError::Changed && e.kind != db::DbError::Locked)
                        throw;
                }
            }
        });
        QVERIFY2(done.errors.isEmpty(), qPrintable(done.errors.join(QLatin1Char('\n'))));
        // Four stations with eight additions each must raise the value by exactly 32; a smaller
        // sum means that one station wrote over another.
        QCOMPARE(stored(QStringLiteral("VALOR"), 1).toDouble(), start + stations * additions);
    }
};

RZ_TEST_GUILESS_MAIN(tst_dataset, TstDataset)
#include "tst_dataset.moc"
