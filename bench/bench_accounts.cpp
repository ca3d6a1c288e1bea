// Member accounts on a synthetic club (20,000 members, ten years of documents): the dues launch,
// receipts, the ageing rebuild and the reports, beside the raw SQL that does the same work.
#include "accounts/club.h"
#include "figures.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int members = qEnvironmentVariableIntValue("RZ_BENCH_MEMBERS") > 0
                            ? qEnvironmentVariableIntValue("RZ_BENCH_MEMBERS") : 20000;
    rz::test::TestDatabases dbs;
    const bench::accounts::Club club = bench::accounts::buildClub(members, 10);
    bench::accounts::benchLaunch(club);
    bench::accounts::benchReceipts(club);
    bench::accounts::benchAccountReports(club);
    bench::accounts::benchAgeingReports(club);
    return bench::finish();
}
