// Buffered dataset figures on the backend of RZ_TEST_BACKEND (sqlite | pgsql):
// - opening a 100,000-row dataset and showing its first rows in a grid;
// - applying 10,000 inserts, beside a raw prepared-statement loop in one transaction.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>
#include <cstdio>

#include "platform/core/dataset.h"
#include "platform/ui/datasetmodel.h"
#include "tests/support/testdb.h"

using namespace rz;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::TestDatabases dbs(false);
    auto club = db::club();
    db::execScript(club, {QStringLiteral("CREATE TABLE B_ROWS (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), VALOR DOUBLE PRECISION)"),
                          QStringLiteral("CREATE TABLE B_INS (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), VALOR DOUBLE PRECISION)"),
                          QStringLiteral("CREATE TABLE B_RAW (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), VALOR DOUBLE PRECISION)")});
    {
        db::Transaction tx(club);
        QSqlQuery q(club);
        q.prepare(QStringLiteral("INSERT INTO B_ROWS VALUES (:C, :N, :V)"));
        for (int i = 0; i < 100000; ++i) {
            q.bindValue(QStringLiteral(":C"), i);
            q.bindValue(QStringLiteral(":N"), QStringLiteral("Sócio número %1").arg(i));
            q.bindValue(QStringLiteral(":V"), i * 1.25);
            q.exec();
        }
        tx.commit();
    }
    std::printf("backend: %s\n", qPrintable(test::backendName()));

    QElapsedTimer t;
    t.start();
    Dataset ds(db::Club);
    ds.setSql(QStringLiteral("SELECT * FROM B_ROWS ORDER BY CODIGO"));
    ds.setUpdateTable(QStringLiteral("B_ROWS"), {QStringLiteral("CODIGO")});
    ds.open();
    ui::DatasetModel model(&ds);
    QTableView view;
    view.setModel(&model);
    view.resize(800, 600);
    view.show();
    QTest::qWaitForWindowExposed(&view);
    const qint64 grid = t.elapsed();
    std::printf("100,000-row dataset, first rows in the grid: %lld ms (target < 300 ms; rows fetched so far: %d)\n",
                grid, ds.rowCount());

    Dataset ins(db::Club);
    ins.setSql(QStringLiteral("SELECT * FROM B_INS"));
    ins.setUpdateTable(QStringLiteral("B_INS"), {QStringLiteral("CODIGO")});
    ins.open();
    for (int i = 0; i < 10000; ++i) {
        const int r = ins.append();
        ins.setValue(r, QStringLiteral("CODIGO"), i);
        ins.setValue(r, QStringLiteral("NOME"), QStringLiteral("Linha %1").arg(i));
        ins.setValue(r, QStringLiteral("VALOR"), i * 0.5);
    }
    t.restart();
    ins.applyUpdates();
    const qint64 applyMs = qMax<qint64>(1, t.elapsed());

    t.restart();
    {
        db::Transaction tx(club);
        QSqlQuery q(club);
        q.prepare(QStringLiteral("INSERT INTO B_RAW (CODIGO, NOME, VALOR) VALUES (:C, :N, :V)"));
        for (int i = 0; i < 10000; ++i) {
            q.bindValue(QStringLiteral(":C"), i);
            q.bindValue(QStringLiteral(":N"), QStringLiteral("Linha %1").arg(i));
            q.bindValue(QStringLiteral(":V"), i * 0.5);
            q.exec();
        }
        tx.commit();
    }
    const qint64 rawMs = qMax<qint64>(1, t.elapsed());
    std::printf("10,000 inserts: dataset apply %lld ms (%.0f rows/s), raw prepared loop %lld ms (%.0f rows/s); ratio %.2f (target >= 0.50)\n",
                applyMs, 10000.0 * 1000 / applyMs, rawMs, 10000.0 * 1000 / rawMs, double(rawMs) / double(applyMs));
    return 0;
}
