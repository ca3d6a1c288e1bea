// Member accounts on a synthetic club (RZ_BENCH_MEMBERS members, 20,000 by default and up to
// 50,000 and more; ten years of documents): the dues launch, receipts, the next day's ageing
// rebuild and the reports, as the user waits for them, beside the raw SQL that does the same work.
#include "accounts/club.h"
#include "figures.h"

#include <QApplication>

#include "platform/core/db.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int members = qEnvironmentVariableIntValue("RZ_BENCH_MEMBERS") > 0
                            ? qEnvironmentVariableIntValue("RZ_BENCH_MEMBERS") : 20000;
    rz::test::TestDatabases dbs;
    // RZ_BENCH_COLD=<file> (SQLite) or <database> (PostgreSQL, on the same server): a club kept
    // by RZ_BENCH_KEEP (the caller's copy of it: it changes), used where it is, no copy made; the
    // ageing update screen opened and run once for the next day in this new process (for
    // PostgreSQL restart the server first, so that none of the club is in its buffers).
    // RZ_BENCH_COLD_STOP=<ms>: "Parar" pressed that long into the run. RZ_BENCH_COLD_DAY=<n>: the
    // run's working date n days after the club's (1 by default; a club whose first run was made on
    // day 1 is run cold on day 2 for a next day's).
    const QString cold = qEnvironmentVariable("RZ_BENCH_COLD");
    if (!cold.isEmpty()) {
        rz::db::Target t = rz::db::Connections::target(rz::db::Club);
        (dbs.isPostgres() ? t.database : t.sqliteFile) = cold;
        rz::db::Connections::closeAll();
        rz::db::Connections::setTarget(rz::db::Club, t);
        bool timed = false;
        const double stopAt = qEnvironmentVariable("RZ_BENCH_COLD_STOP").toDouble(&timed);
        const int day = qEnvironmentVariableIntValue("RZ_BENCH_COLD_DAY");
        bench::accounts::benchAgeingUpdateCold(bench::accounts::clubToday(), day > 0 ? day : 1, timed ? stopAt : -1);
        return bench::finish();
    }
    // RZ_BENCH_REUSE=<file> (SQLite) or <database> (PostgreSQL, on the same server): the club an
    // earlier run kept, copied instead of built.
    const QString reuse = qEnvironmentVariable("RZ_BENCH_REUSE");
    const bench::accounts::Club club = !reuse.isEmpty() ? bench::accounts::reuseClub(dbs, reuse, members, 10)
                                                        : bench::accounts::buildClub(members, 10);
    // RZ_BENCH_KEEP=<file> or <database>: a copy of the generated club, for later runs and for
    // looking at queries by hand.
    const QString keep = qEnvironmentVariable("RZ_BENCH_KEEP");
    if (!keep.isEmpty() && reuse.isEmpty())
        bench::keepClub(dbs, keep);
    // RZ_BENCH_ONLY=reports: only the report figures (the launch and receipts change the club);
    // RZ_BENCH_ONLY=ageing: only the ageing reports and the value movements; RZ_BENCH_ONLY=receipts:
    // only the receipts; RZ_BENCH_ONLY=totals: only the totals-per-member screen; RZ_BENCH_ONLY=update:
    // only the rebuild of every member (its next days beside the plain statements, RZ_BENCH_RUNS
    // pairs, 3 by default) and its screen; RZ_BENCH_ONLY=rebuild: the rebuild alone, no screen; RZ_BENCH_ONLY=launch: only the dues launch;
    // RZ_BENCH_ONLY=statements: only the statements screen; RZ_BENCH_ONLY=map: only the ageing map
    // (laid out, its screen, where its "Imprimir" spends its time).
    const QString only = qEnvironmentVariable("RZ_BENCH_ONLY");
    if (only == QLatin1String("launch")) {
        bench::accounts::benchLaunch(club);
        return bench::finish();
    }
    if (only == QLatin1String("map")) {
        bench::accounts::benchAgeingMap(club);
        return bench::finish();
    }
    if (only == QLatin1String("statements")) {
        bench::accounts::benchStatements();
        return bench::finish();
    }
    if (only == QLatin1String("totals")) {
        bench::accounts::benchMemberTotals();
        return bench::finish();
    }
    if (only == QLatin1String("update") || only == QLatin1String("rebuild")) {
        bench::accounts::benchAgeingUpdate(club);
        if (only == QLatin1String("update"))
            bench::accounts::benchAgeingUpdateScreen(club);
        return bench::finish();
    }
    if (only.isEmpty())
        bench::accounts::benchLaunch(club);
    if (only.isEmpty() || only == QLatin1String("receipts"))
        bench::accounts::benchReceipts(club);
    if (only == QLatin1String("receipts"))
        return bench::finish();
    if (only != QLatin1String("ageing"))
        bench::accounts::benchAccountReports(dbs, club);
    if (only.isEmpty() || only == QLatin1String("reports"))
        bench::accounts::benchAgeingUpdateScreen(club);
    bench::accounts::benchAgeingReports(club);
    return bench::finish();
}
