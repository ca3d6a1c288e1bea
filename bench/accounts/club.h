#pragma once
// A synthetic club for the member-account benchmarks: members with categories and dues, ten years
// of documents, receipts and payment lines, ageing rows. Filled with set-based statements into the
// club database of the benchmark's connection.
#include <QDate>

namespace rz::test {
class TestDatabases;
}

namespace bench::accounts {

struct Club {
    int members = 0;
    int years = 0;
    QDate today;          // the working date the figures use
    qint64 documents = 0; // CLB_CLICOBMAS rows written
    qint64 paymentLines = 0;
};

// The working date of a club as built.
inline QDate clubToday() { return QDate(2026, 12, 14); }

Club buildClub(int members, int years);
// The club database replaced by a copy of a club an earlier run kept (RZ_BENCH_KEEP) with the same
// members and years, instead of building it again: a file on SQLite, a database on PostgreSQL.
Club reuseClub(rz::test::TestDatabases &dbs, const QString &file, int members, int years);

// The parts of rz_bench_accounts, each in its own file; each prints its figures.
void benchLaunch(const Club &club);         // dues launch and the per-member rebuild
void benchReceipts(const Club &club);       // closing a receipt, opening a member's receipt screen
void benchAccountReports(rz::test::TestDatabases &dbs, const Club &club); // full ageing rebuild, statement, consultation
void benchMemberTotals();                     // the totals-per-member screen
void benchAgeingReports(const Club &club);  // ageing analysis and map, value movements
void benchAgeingMap(const Club &club);      // the ageing map alone: laid out, its screen, its pieces
void benchStatements();                     // the statements screen alone
void benchAgeingUpdate(const Club &club);   // the rebuild of every member, the next day, alone
// `runs` next days of the rebuild of every member on the club as it stands (its first run made),
// each beside the plain statements doing the same writes on the day after it.
void nextDayRebuilds(const Club &club, int runs);
void benchAgeingUpdateScreen(const Club &club);   // its screen: freezes, "Parar"
// The screen opened and run once in this process on the club of the working date `today` as it
// stands (none of its pages read yet by this process; "Parar" at `stopAfterMs` when not negative),
// for the working date `day` days after `today`.
void benchAgeingUpdateCold(const QDate &today, int day, double stopAfterMs);

} // namespace bench::accounts
