// Creating a new pair of databases through the whole version ladder (01.000 -> 01.032), on
// SQLite and on PostgreSQL (when RZ_PG_HOST / RZ_PG_PORT name a server). Targets: under 1 s on
// SQLite, under 5 s on PostgreSQL.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "shell/rules/schema/ladder.h"
#include "tests/support/testdb.h"

namespace {

void measure(const char *backend, int runs)
{
    qputenv("RZ_TEST_BACKEND", backend);
    qint64 best = -1, total = 0;
    for (int i = 0; i < runs; ++i) {
        rz::test::TestDatabases dbs(false);
        QElapsedTimer t;
        t.start();
        rz::schema::createFresh(QDate(2026, 12, 14));
        const qint64 ms = t.elapsed();
        total += ms;
        if (best < 0 || ms < best)
            best = ms;
    }
    std::printf("%-10s fresh databases through the ladder: best %lld ms, mean %lld ms over %d runs\n", backend,
                static_cast<long long>(best), static_cast<long long>(total / runs), runs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        measure("sqlite", 5);
        if (qEnvironmentVariableIsEmpty("RZ_PG_HOST"))
            std::printf("pgsql      skipped: no PostgreSQL server given (RZ_PG_HOST, RZ_PG_PORT)\n");
        else
            measure("pgsql", 3);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
