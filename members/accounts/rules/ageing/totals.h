#pragma once
// Accounts with totals per member: each member with an open balance, the overdue part of it, a
// mark for members in arrears and the mean payment delay over the last 12, 6 and 3 months of his
// payments. Computed from the open documents where they are into the user's rows of two work
// tables (CLB_WORKGTSDATPAG, CLB_WORKCLIGTS), replaced whole at each run in one transaction; the
// user's rows of the older copy of the documents (CLB_WORKGTSCLICOBMAS) are emptied.
#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "platform/core/money.h"

namespace rz::members::accounts {

// Fills the user's work rows. Overdue: documents due before the server's current date and time
// (a document due today counts). Mean delay: over the member's payment lines paid within 365,
// 180 or 90 days before his latest payment date, the days from due date to payment date summed
// and divided by the number of lines in whole numbers (the quotient truncated toward zero).
void fillMemberTotals(const QSqlDatabase &db, const QString &util);

// The list as the screen shows it, in one of its orders.
enum class TotalsOrder { Name, Balance, Overdue, Delay12, Delay6, Delay3 };
// SELECT over the user's CLB_WORKCLIGTS rows (parameter :WUTIL), ordered by result columns.
QString memberTotalsSql(TotalsOrder order);
// SUM(VALTOT) AS VALTOT, SUM(VALOR_ATRASO) AS VALOR_ATRASO of the user's rows (parameter :WUTIL).
QString memberTotalsSumSql();
// Those two sums read (0 when the user has no rows).
struct MemberTotalsSum {
    Money4 valtot, valorAtraso;
};
MemberTotalsSum memberTotalsSum(const QSqlDatabase &db, const QString &util);

// fillMemberTotals and then memberTotalsSum for a screen: on a worker thread, on a connection of
// its own to the same database (the same one transaction there), while this thread's event loop
// turns through `turn` (asked every few milliseconds; its answer is not taken: the run goes to
// its end); on PostgreSQL the work table's statistics are then taken there too, so that the
// screen's list is planned for the rows it holds. Without `turn`, or on a connection that is not
// one of the program's databases, here (the statistics left as they are).
MemberTotalsSum fillMemberTotals(const QSqlDatabase &db, const QString &util, const std::function<bool()> &turn);

} // namespace rz::members::accounts
