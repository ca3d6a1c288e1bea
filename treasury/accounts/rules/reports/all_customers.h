#pragma once
// The all-customers consultation: every customer with open documents, his total open amount, the
// part already due on the working date and the average payment delay over the last 12, 6 and 3
// months of his payments (counted back from his own last payment), in one read that both
// databases run. The list is read once when the screen opens and kept for its run, so no work
// table is written.
//
// Averages: for each settlement line in the window, the days from its due date to its payment
// date (negative when paid early); their sum divided by their number in whole days, the quotient
// truncated toward zero; no line in the window gives 0.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/progress.h"

namespace rz::treasury::accounts {

struct CustomerOverview {
    int cliente = 0;
    QString sigla;
    Money4 valtot;            // signed open amount
    Money4 valorAtraso;       // the part due before the working date
    int atz12 = 0, atz6 = 0, atz3 = 0;
    QString atraso;           // "#" with an overdue amount above zero
};

// The six orders of the list.
enum class OverviewOrder { Nome, RespTotal, ValAtraso, Meses12, Meses6, Meses3 };

// The list's statement: CLIENTE, SIGLA, VALTOT, VALOR_ATRASO, ATZ12, ATZ6, ATZ3, ATRASO. Customers
// whose open amounts add up to zero (to the cent) are left out; one in credit is listed.
struct OverviewStatement {
    QString sql;
    db::Params params;
};
OverviewStatement overviewStatement(const QSqlDatabase &db, OverviewOrder order, const QDate &workingDate);
// The list. `progress` shows the read under way (its length is not known before its end); `stop` is
// asked as it goes (on SQLite while the statement runs too): a stop throws Stopped, no rows kept.
QVector<CustomerOverview> customerOverview(const QSqlDatabase &db, OverviewOrder order, const QDate &workingDate,
                                           const Progress &progress = {}, const StopAsked &stop = {});

// The list put in another order, as the statement orders it (ties by customer number).
void sortOverview(QVector<CustomerOverview> &rows, OverviewOrder order);

// "Total Empresa : ": the sums of VALTOT and VALOR_ATRASO of the list.
struct OverviewTotals {
    Money4 valtot, valorAtraso;
};
OverviewTotals overviewTotals(const QVector<CustomerOverview> &rows);

} // namespace rz::treasury::accounts
