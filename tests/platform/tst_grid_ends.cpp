// Grids over a list longer than a page reach both of its ends at once: Ctrl+End selects the last
// row in one press, Ctrl+Home the first, the scroll bar dragged to the end shows the last rows,
// and scrolling up from a row found by number reads the rows before it.
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include "platform/core/dataset.h"
#include "platform/ui/readonly_grid.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

class TstGridEnds : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    static constexpr int Rows = 3000;

    int codeAt(QTableView *g, int row) { return g->model()->index(row, 0).data(Qt::EditRole).toInt(); }

    // The list opened in a grid of a screen shown, the grid with the focus.
    QTableView *showList(QWidget &screen, Dataset &ds, ui::GridCurrent current = ui::GridCurrent::Follow)
    {
        ds.setSql(QStringLiteral("SELECT CODIGO, NOME FROM T_LIST ORDER BY CODIGO"));
        ds.setRowKey({QStringLiteral("CODIGO")});
        ds.open();
        QTableView *g = ui::makeReadOnlyGrid(&screen, QStringLiteral("DBGrid1"), &ds,
                                             {{QStringLiteral("CODIGO"), QStringLiteral("Nº")}, {QStringLiteral("NOME"), QStringLiteral("Nome")}}, current);
        screen.resize(400, 300);
        g->resize(400, 300);
        screen.show();
        if (!QTest::qWaitForWindowExposed(&screen))
            return nullptr;
        g->setFocus();
        return g;
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(false);
        db::execScript(db::club(), {QStringLiteral("CREATE TABLE T_LIST (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30))")});
        db::Transaction tx(db::club());
        QSqlQuery q(db::club());
        q.prepare(QStringLiteral("INSERT INTO T_LIST (CODIGO, NOME) VALUES (:C, :N)"));
        for (int i = 1; i <= Rows; ++i) {
            q.bindValue(QStringLiteral(":C"), i);
            q.bindValue(QStringLiteral(":N"), QStringLiteral("NOME %1").arg(i));
            QVERIFY(q.exec());
        }
        tx.commit();
    }
    void cleanupTestCase() { dbs.reset(); }

    void bothEndsAtOnce_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::newRow("grid follows the dataset") << true;
        QTest::newRow("screen keeps its own row") << false;
    }
    void bothEndsAtOnce()
    {
        QFETCH(bool, follow);
        QWidget screen;
        Dataset ds(db::Club);
        QTableView *g = showList(screen, ds, follow ? ui::GridCurrent::Follow : ui::GridCurrent::Own);
        QVERIFY(g);
        g->setCurrentIndex(g->model()->index(0, 0));
        QVERIFY(g->model()->rowCount() < Rows);

        // One press: the last row of the whole list.
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(g->currentIndex().row(), g->model()->rowCount() - 1);
        QCOMPARE(codeAt(g, g->currentIndex().row()), Rows);
        QTRY_COMPARE(g->verticalScrollBar()->value(), g->verticalScrollBar()->maximum());
        QVERIFY(g->model()->rowCount() <= 256);

        // And back to the first.
        QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(g->currentIndex().row(), 0);
        QCOMPARE(codeAt(g, 0), 1);

        // The scroll bar taken to its end shows the last rows.
        g->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QTRY_COMPARE(codeAt(g, g->model()->rowCount() - 1), Rows);
        QTRY_VERIFY(g->indexAt(QPoint(5, g->viewport()->height() - 5)).row() >= g->model()->rowCount() - 2);

        // Scrolling up to the top reads the rows before, the rows shown staying where they were.
        const int top = codeAt(g, g->indexAt(QPoint(5, 5)).row());
        g->verticalScrollBar()->setValue(0);
        QTRY_VERIFY(codeAt(g, 0) < top - 1);
        QTRY_VERIFY(g->verticalScrollBar()->value() > 0);
        // Up to the first row, a page at a time.
        for (int i = 0; i < 50 && ds.canFetchBefore(); ++i) {
            g->verticalScrollBar()->setValue(0);
            QTRY_VERIFY(g->verticalScrollBar()->value() > 0 || !ds.canFetchBefore());
        }
        QVERIFY(!ds.canFetchBefore());
        QCOMPARE(codeAt(g, 0), 1);
        QCOMPARE(g->model()->rowCount(), Rows);
    }

    // A row found by number, then the arrow up from the first row held reads the rows before.
    void upFromARowFoundByNumber()
    {
        QWidget screen;
        Dataset ds(db::Club);
        QTableView *g = showList(screen, ds);
        QVERIFY(g);
        QVERIFY(ds.locate({QStringLiteral("CODIGO")}, {2500}));
        QCOMPARE(codeAt(g, g->currentIndex().row()), 2500);
        g->setCurrentIndex(g->model()->index(0, 0));
        const int first = codeAt(g, 0);
        QVERIFY(first > 1);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(codeAt(g, g->currentIndex().row()), first - 1);
    }
};

RZ_TEST_MAIN(tst_grid_ends, TstGridEnds)
#include "tst_grid_ends.moc"
