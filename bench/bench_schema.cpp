// Schema figures on the backend of RZ_TEST_BACKEND (sqlite | pgsql), each with its goal:
// - a new pair of databases through the whole version ladder and the secondary indexes, beside
//   creating the same final tables and indexes at once with plain statements;
// - the version check of every start when there is nothing to do, beside one plain read of the
//   version row;
// - on 2,000,000 member account documents: adding the indexes to an existing database, and the
//   queries they are for (first page by due date, the overdue documents), beside the same
//   queries before the indexes existed.
// Exits 1 when a goal is missed.
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include "bench/figures.h"
#include "platform/core/db.h"
#include "shell/rules/schema/catalog.h"
#include "shell/rules/schema/ddl.h"
#include "shell/rules/schema/indexes.h"
#include "shell/rules/schema/ladder.h"
#include "tests/support/test_db.h"

using namespace rz;

namespace {

const QDate Today(2026, 12, 14);

// A baseline statement that fails would make the baseline cheaper than the work it stands for
// (on PostgreSQL every later statement of the transaction fails too): stop the benchmark.
void mustExec(QSqlQuery &q, const QString &sql)
{
    if (!q.exec(sql))
        qFatal("baseline statement failed: %s\n  in %s", qPrintable(q.lastError().text()), qPrintable(sql));
}

// The final layout straight from the catalogue: every table and index in one transaction per database.
void createPlainly()
{
    for (const schema::Db which : {schema::Db::Club, schema::Db::General}) {
        const QSqlDatabase d = which == schema::Db::Club ? db::club() : db::general();
        const bool sqlite = db::isSqlite(d);
        db::Transaction tx(d);
        QSqlQuery q(d);
        for (const schema::Table &t : schema::allTables())
            if (t.db == which)
                for (const QString &s : schema::createTableSql(t, sqlite))
                    mustExec(q, s);
        for (const schema::Index &ix : schema::secondaryIndexes())
            if (schema::findTable(ix.table)->db == which)
                mustExec(q, schema::createIndexSql(ix));
        tx.commit();
    }
}

double timeOnEmptyDatabases(int runs, const std::function<void()> &f)
{
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        test::TestDatabases dbs(false);
        const double ms = bench::bestMs(1, f);
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

// 2,000,000 documents of 20,000 members, one in a hundred still open, due dates over ten years.
void fillDocuments(const QSqlDatabase &club, int rows)
{
    const bool sqlite = db::isSqlite(club);
    const QString cols = QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, SVALAPAGAR, TOTPAG) ");
    const QString values = QStringLiteral("(I - 1) / 100 + 1, 'Quota', I, %1, %2, 12.5, "
                                          "CASE WHEN I % 100 = 0 THEN 12.5 ELSE 0 END, CASE WHEN I % 100 = 0 THEN 'N' ELSE 'S' END");
    const QString sql = sqlite
        ? QStringLiteral("WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < %1) ").arg(rows) + cols
              + QStringLiteral("SELECT ") + values.arg(QStringLiteral("date('2016-01-01', '+' || ((I * 37) % 3650) || ' days')"),
                                                       QStringLiteral("date('2016-01-31', '+' || ((I * 37) % 3650) || ' days')"))
              + QStringLiteral(" FROM S")
        : cols + QStringLiteral("SELECT ") + values.arg(QStringLiteral("DATE '2016-01-01' + (I * 37) % 3650"),
                                                        QStringLiteral("DATE '2016-01-31' + (I * 37) % 3650"))
              + QStringLiteral(" FROM generate_series(1, %1) AS S(I)").arg(rows);
    db::Transaction tx(club);
    db::execScript(club, {sql});
    tx.commit();
    db::execScript(club, {sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE CLB_CLICOBMAS")});
}

double queryMs(const QSqlDatabase &d, const QString &sql, const db::Params &p = {})
{
    return bench::bestMs(5, [&] {
        QSqlQuery q = db::exec(d, sql, p);
        while (q.next()) {
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        const bool pg = test::wantPostgres();
        {
            test::TestDatabases dbs(false);
            bench::printBackend(db::club());
        }

        // A new installation.
        const int runs = pg ? 3 : 5;
        const double ladder = timeOnEmptyDatabases(runs, [] { schema::createFresh(Today); });
        const double plain = timeOnEmptyDatabases(runs, createPlainly);
        bench::atMost(QStringLiteral("new databases through the ladder and indexes (ms)"), ladder, "ms", pg ? 2000 : 500,
                      plain, QStringLiteral("final tables at once"));

        test::TestDatabases dbs;
        const QSqlDatabase club = db::club(), general = db::general();

        // What every start pays when the databases are up to date.
        const double check = bench::bestMs(20, [] { schema::checkVersion(); });
        const double versionRow = bench::bestMs(20, [&] {
            QSqlQuery q(general);
            mustExec(q, QStringLiteral("SELECT VERSAO FROM ACTUAL_VERSAO"));
            if (!q.next())
                qFatal("baseline: no version row");
        });
        bench::atMost(QStringLiteral("version check at start, nothing to do (ms)"), check, "ms", pg ? 10 : 5, versionRow,
                      QStringLiteral("version row read"));

        // The indexes on a large table: before, adding them, after.
        const int rows = 2000000;
        for (const schema::Index &ix : schema::secondaryIndexes())
            if (qstrcmp(ix.table, "CLB_CLICOBMAS") == 0)
                db::execScript(club, {QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(ix.name))});
        QElapsedTimer fill;
        fill.start();
        fillDocuments(club, rows);
        std::printf("(%d member documents made in %.1f s)\n", rows, fill.elapsed() / 1000.0);

        const QString byDue = QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, DATVENC, SVALAPAGAR FROM CLB_CLICOBMAS "
                                             "ORDER BY DATVENC, SOCIONRO, TIPDOC, DOCNRO LIMIT 50");
        const QString overdue = QStringLiteral("SELECT COUNT(*), SUM(SVALAPAGAR) FROM CLB_CLICOBMAS WHERE TOTPAG = :N AND DATVENC < :D");
        const db::Params overdueParams{{QStringLiteral(":N"), QStringLiteral("N")}, {QStringLiteral(":D"), QDate(2021, 1, 1)}};
        const double byDueBefore = queryMs(club, byDue);
        const double overdueBefore = queryMs(club, overdue, overdueParams);

        QElapsedTimer t;
        t.start();
        const QStringList created = schema::ensureIndexes(club, schema::Db::Club);
        const double adding = t.elapsed();
        bench::atMost(QStringLiteral("adding %1 indexes to 2,000,000 member documents (ms)").arg(created.size()), adding, "ms",
                      pg ? 30000 : 20000);
        db::execScript(club, {db::isSqlite(club) ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE CLB_CLICOBMAS")});

        bench::atMost(QStringLiteral("2,000,000 documents, first 50 by due date (ms)"), queryMs(club, byDue), "ms", 20,
                      byDueBefore, QStringLiteral("without index"));
        bench::atMost(QStringLiteral("2,000,000 documents, overdue ones counted and summed (ms)"),
                      queryMs(club, overdue, overdueParams), "ms", 100, overdueBefore, QStringLiteral("without index"));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return bench::finish();
}
