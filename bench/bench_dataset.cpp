// Buffered dataset figures on the backend of RZ_TEST_BACKEND (sqlite | pgsql), each beside a raw
// baseline on the same backend, with its goal. Exits 1 when a goal is missed.
// - first rows of a 2,000,000-row table in a grid (by key and by an indexed name), and the
//   memory it took;
// - reading 1,000,000 rows to the end page by page, beside one raw read of the same rows, and
//   the time of 50,000 rows deep in the table beside 50,000 near its start (linear in the rows);
// - applying 10,000 inserts and 10,000 modifications, with and without an update-error
//   handler, beside raw prepared loops in one transaction (values made before every timer).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "platform/core/dataset.h"
#include "platform/ui/dataset_model.h"
#include "tests/support/test_db.h"

using namespace rz;

namespace {
int missed = 0;

void report(const char *what, double figure, const char *unit, double goal, bool atMost, const QString &beside = {})
{
    const bool ok = atMost ? figure <= goal : figure >= goal;
    if (!ok)
        ++missed;
    std::printf("%-58s %10.2f %-5s goal %s %-8.2f %s%s\n", what, figure, unit, atMost ? "<=" : ">=", goal,
                beside.isEmpty() ? "" : qPrintable(beside + QStringLiteral("  ")), ok ? "ok" : "MISSED");
}

// A "Vm...:" line of /proc/self/status in MB.
double statusMb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray k(key);
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(k))
            return line.mid(k.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
double rssMb() { return statusMb("VmRSS:"); }

// The peak resident size since resetPeak() (VmHWM); false when the kernel refuses the reset,
// and then only the samples taken while the grids were shown count.
bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}
double peakRssMb() { return statusMb("VmHWM:"); }
double sampledPeakMb = 0;   // the largest resident size seen while a grid was shown

void fill(const QSqlDatabase &club, int rows)
{
    // Set-based fill: the figures are about reading, not about making the table.
    const bool sqlite = db::isSqlite(club);
    const QString series = sqlite ? QStringLiteral("WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < %1) "
                                                   "INSERT INTO B_ROWS SELECT I, 'Sócio número ' || ((CAST(I AS BIGINT) * 7919) %% 500009), I * 1.25 FROM S")
                                  : QStringLiteral("INSERT INTO B_ROWS SELECT I, 'Sócio número ' || ((CAST(I AS BIGINT) * 7919) %% 500009), I * 1.25 "
                                                   "FROM generate_series(1, %1) AS S(I)");
    db::Transaction tx(club);
    db::execScript(club, {series.arg(rows).replace(QStringLiteral("%%"), QStringLiteral("%"))});
    tx.commit();
    db::execScript(club, {QStringLiteral("CREATE INDEX IX_B_ROWS_NOME ON B_ROWS (NOME, CODIGO)"),
                          sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE B_ROWS")});
}

qint64 showFirstRows(const QString &sql, int *fetched)
{
    QElapsedTimer t;
    t.start();
    Dataset ds(db::Club);
    ds.setSql(sql);
    ds.setUpdateTable(QStringLiteral("B_ROWS"), {QStringLiteral("CODIGO")});
    ds.open();
    ui::DatasetModel model(&ds);
    QTableView view;
    view.setModel(&model);
    view.resize(800, 600);
    view.show();
    (void)QTest::qWaitForWindowExposed(&view);
    *fetched = ds.rowCount();
    const qint64 elapsed = t.elapsed();
    sampledPeakMb = std::max(sampledPeakMb, rssMb());
    return elapsed;
}

struct Values {
    QVector<int> codes;
    QVector<QString> names;
    QVector<double> amounts;
};

Values makeValues(int n, int from, const QString &prefix)
{
    Values v;
    for (int i = 0; i < n; ++i) {
        v.codes << from + i;
        v.names << prefix + QString::number(i);
        v.amounts << i * 0.5;
    }
    return v;
}

double ms(qint64 ns)
{
    return qMax(0.001, ns / 1e6);
}

// The first rows of 2 million in a grid, by key and by an indexed name, and the memory they took.
void firstRows(const QSqlDatabase &club)
{
    // Memory is the peak while the grids were open, not what is left once they are gone.
    const bool peakReset = resetPeak();
    const double rssBefore = rssMb();
    int fetched = 0;
    qint64 byKey = showFirstRows(QStringLiteral("SELECT * FROM B_ROWS ORDER BY CODIGO"), &fetched);
    QElapsedTimer raw;
    raw.start();
    {
        QSqlQuery q(club);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM B_ROWS ORDER BY CODIGO LIMIT 256"));
        while (q.next()) {
        }
    }
    const qint64 rawFirst = qMax<qint64>(1, raw.elapsed());
    report("2,000,000 rows by key: first rows in the grid (ms)", byKey, "ms", 300, true,
           QStringLiteral("rows read %1, raw first page %2 ms").arg(fetched).arg(rawFirst));
    const qint64 byName = showFirstRows(QStringLiteral("SELECT * FROM B_ROWS ORDER BY NOME"), &fetched);
    report("2,000,000 rows by name: first rows in the grid (ms)", byName, "ms", 300, true, QStringLiteral("rows read %1").arg(fetched));
    const double peak = std::max(sampledPeakMb, peakReset ? peakRssMb() : 0.0);
    report("memory taken by opening them, at its peak (MB)", peak - rssBefore, "MB", 40, true,
           QStringLiteral("%1 MB left after closing").arg(rssMb() - rssBefore, 0, 'f', 1));
}

// Reading 1 million rows to the end, beside one raw read of them.
void readToTheEnd(const QSqlDatabase &club)
{
    const QString sql = QStringLiteral("SELECT * FROM B_ROWS WHERE CODIGO <= 1000000 ORDER BY CODIGO");
    // Both reads run on a heap that has held a million rows already (page faults of fresh
    // memory would otherwise be charged to whichever runs first).
    auto rawRead = [&]() -> qint64 {
        QElapsedTimer rt;
        rt.start();
        QVector<QVector<QVariant>> rows;
        {
            QSqlQuery q(club);
            q.setForwardOnly(true);
            q.exec(sql);
            while (q.next())
                rows.append({q.value(0), q.value(1), q.value(2)});
        }
        return rt.nsecsElapsed();
    };
    // The time of each 50,000 rows: reading deep in the table must cost what reading near
    // its start costs (medians, so that the one-off growth of the row list does not count).
    struct Read {
        qint64 whole = 0;
        int rows = 0;
        QVector<qint64> chunks;
    };
    auto datasetRead = [&]() -> Read {
        Read h;
        Dataset ds(db::Club);
        ds.setSql(sql);
        ds.setUpdateTable(QStringLiteral("B_ROWS"), {QStringLiteral("CODIGO")});
        QElapsedTimer t;
        t.start();
        ds.open();
        qint64 mark = 0;
        int next = 50000;
        while (ds.canFetchMore()) {
            ds.fetchMore(256);
            if (ds.rowCount() >= next) {
                h.chunks << t.nsecsElapsed() - mark;
                mark = t.nsecsElapsed();
                next += 50000;
            }
        }
        h.whole = t.nsecsElapsed();
        h.rows = ds.rowCount();
        return h;
    };
    auto median = [](QVector<qint64> v) {
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? qint64(1) : qMax<qint64>(1, v.at(v.size() / 2));
    };
    datasetRead();   // warms the heap for both measured reads
    const Read h = datasetRead();
    const qint64 whole = h.whole;
    const int dsRows = h.rows;
    const qint64 firstHalf = median(h.chunks.mid(0, h.chunks.size() / 2));
    const qint64 secondHalf = median(h.chunks.mid(h.chunks.size() / 2));
    const qint64 rawNs = rawRead();
    const bool complete = dsRows == 1000000;
    if (!complete)
        ++missed;
    report("1,000,000 rows read to the end in 256-row pages: raw/dataset", double(rawNs) / whole, "ratio", 0.25, false,
           QStringLiteral("dataset %1 ms, raw %2 ms%3").arg(ms(whole), 0, 'f', 0).arg(ms(rawNs), 0, 'f', 0)
               .arg(complete ? QString() : QStringLiteral(", ROWS MISSING")));
    // Linear reading gives about 1 (memory growth adds some noise); offset paging would give
    // tens here, as every page deep in the table re-reads the rows before it.
    report("50,000 rows deep in the table / near its start (linear = 1)", double(secondHalf) / firstHalf, "ratio", 2.5, true);
}

// Applying 10,000 inserts and 10,000 modifications, with and without an update-error handler,
// beside raw prepared loops.
void applyInsertsAndModifications(const QSqlDatabase &club)
{
    const int n = 10000;
    for (const bool handler : {false, true}) {
        db::execScript(club, {QStringLiteral("DELETE FROM B_INS"), QStringLiteral("DELETE FROM B_RAW")});
        const Values ins = makeValues(n, 1, QStringLiteral("Linha "));
        const Values mod = makeValues(n, 1, QStringLiteral("Outra "));
        Dataset ds(db::Club);
        ds.setSql(QStringLiteral("SELECT * FROM B_INS ORDER BY CODIGO"));
        ds.setUpdateTable(QStringLiteral("B_INS"), {QStringLiteral("CODIGO")});
        if (handler)
            ds.setUpdateErrorHandler([](Dataset &, int, Dataset::UpdateKind, const db::DbError &) { return Dataset::UpdateAction::Abort; });
        ds.open();
        for (int i = 0; i < n; ++i) {
            const int r = ds.append();
            ds.setValue(r, QStringLiteral("CODIGO"), ins.codes.at(i));
            ds.setValue(r, QStringLiteral("NOME"), ins.names.at(i));
            ds.setValue(r, QStringLiteral("VALOR"), ins.amounts.at(i));
        }
        QElapsedTimer t;
        t.start();
        ds.applyUpdates();
        const qint64 applyIns = t.nsecsElapsed();
        for (int i = 0; i < n; ++i)
            ds.setValue(i, QStringLiteral("NOME"), mod.names.at(i));
        t.restart();
        ds.applyUpdates();
        const qint64 applyMod = t.nsecsElapsed();

        t.restart();
        {
            db::Transaction tx(club);
            QSqlQuery q(club);
            q.prepare(QStringLiteral("INSERT INTO B_RAW (CODIGO, NOME, VALOR) VALUES (:C, :N, :V)"));
            for (int i = 0; i < n; ++i) {
                q.bindValue(QStringLiteral(":C"), ins.codes.at(i));
                q.bindValue(QStringLiteral(":N"), ins.names.at(i));
                q.bindValue(QStringLiteral(":V"), ins.amounts.at(i));
                q.exec();
            }
            tx.commit();
        }
        const qint64 rawIns = t.nsecsElapsed();
        t.restart();
        {
            db::Transaction tx(club);
            QSqlQuery q(club);
            // the same guarded statement the dataset writes: key plus the old value
            q.prepare(QStringLiteral("UPDATE B_RAW SET NOME = :N WHERE CODIGO = :C AND NOME IS NOT DISTINCT FROM :O"));
            for (int i = 0; i < n; ++i) {
                q.bindValue(QStringLiteral(":N"), mod.names.at(i));
                q.bindValue(QStringLiteral(":C"), mod.codes.at(i));
                q.bindValue(QStringLiteral(":O"), ins.names.at(i));
                q.exec();
            }
            tx.commit();
        }
        const qint64 rawMod = t.nsecsElapsed();
        const char *what1 = handler ? "10,000 inserts, with update-error handler: raw/dataset" : "10,000 inserts: raw/dataset";
        const char *what2 = handler ? "10,000 modifications, with handler: raw/dataset" : "10,000 modifications: raw/dataset";
        report(what1, double(rawIns) / applyIns, "ratio", 0.5, false,
               QStringLiteral("dataset %1 ms, raw %2 ms").arg(ms(applyIns), 0, 'f', 0).arg(ms(rawIns), 0, 'f', 0));
        report(what2, double(rawMod) / applyMod, "ratio", 0.5, false,
               QStringLiteral("dataset %1 ms, raw %2 ms").arg(ms(applyMod), 0, 'f', 0).arg(ms(rawMod), 0, 'f', 0));
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::TestDatabases dbs(false);
    auto club = db::club();
    const QString table = QStringLiteral("(CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), VALOR DOUBLE PRECISION)");
    db::execScript(club, {QStringLiteral("CREATE TABLE B_ROWS ") + table, QStringLiteral("CREATE TABLE B_INS ") + table,
                          QStringLiteral("CREATE TABLE B_RAW ") + table});
    std::printf("backend: %s\n", qPrintable(test::backendName()));
    QElapsedTimer fillTime;
    fillTime.start();
    fill(club, 2000000);
    std::printf("(2,000,000 rows made in %.1f s)\n", fillTime.elapsed() / 1000.0);

    firstRows(club);
    readToTheEnd(club);
    applyInsertsAndModifications(club);
    std::printf("%s\n", missed ? "some goals MISSED" : "every goal met");
    return missed ? 1 : 0;
}
