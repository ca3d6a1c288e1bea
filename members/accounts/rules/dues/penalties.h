#pragma once
// Late-payment penalties on overdue dues and joining-fee documents.
//
// The parameters come from row 1 of the dues table (CLB_QUOTAS) and of the joining-fee table
// (CLB_JOIAS): a fixed value or a percentage of the open amount, grace days and a periodicity.
// When a member is entered on a receipt, `propose` writes the user's work rows (WORK_PENALIDADES,
// every earlier row of the user replaced) for his open, not yet penalised documents past their
// grace days at the receipt date, with the penalty computed; `confirm` charges the ticked rows as
// "Penal. Quota" / "Penal. Joia" documents and marks their sources, all in one transaction.
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "platform/core/money.h"

namespace rz::members::accounts {

struct PenaltyParams {
    Money4 fixed;           // PEN_VALOR
    double percent = 0;     // PEN_PERC
    int grace = 0;          // ATRS_DIAS
    int period = 0;         // 0 single, 1..12 months, 13 the other period of `otherDays` days
    int otherDays = 0;      // PER_OUTRADIAS
    bool active() const { return !fixed.isZero() || percent != 0; }
};

// Row 1 of CLB_QUOTAS or CLB_JOIAS; nothing when the row is missing.
std::optional<PenaltyParams> readPenaltyParams(const QSqlDatabase &db, bool joia);

// Month boundaries crossed from `from` to `to` (negative when `to` is earlier).
int monthBoundaries(const QDate &from, const QDate &to);

// The penalty of one overdue document of open amount `open`, due `due`, on a receipt dated
// `receipt`, rounded to two decimals. Joining fees count their other period from the due date,
// dues from the end of the grace days.
Money4 penaltyFor(const PenaltyParams &p, bool joia, Money4 open, const QDate &due, const QDate &receipt);

struct PenaltyRow {
    QString tipdoc;             // the penalised document: "Quota" or "Joia"
    int docnro = 0;
    QDate datemi;
    QDate datvenc;
    int nrdias = 0;             // days from the end of the grace days to today
    Money4 valor;               // its open amount
    Money4 penalidade;          // computed
    Money4 valorFinal;          // to charge, changeable by the user
    QString observ;
    bool processa = false;      // ticked
};

struct PenaltyResult {
    QList<int> numbers;         // the penalty documents written
    int marked = 0;             // sources marked penalised
    int taken = 0;              // ticked rows whose source was penalised meanwhile at another workstation
};

class Penalties {
public:
    Penalties(const QSqlDatabase &db, const QString &user, const QDate &workingDate);

    // Replaces the user's work rows by the member's proposed penalties on a receipt dated
    // `receipt` and returns their computed total (0: nothing to propose).
    Money4 propose(int socio, const QDate &receipt);
    // The user's work rows of the member, by emission date.
    QList<PenaltyRow> rows(int socio) const;
    // Charges the ticked rows (amounts as given: "A Debitar"), marks their sources, rebuilds the
    // member's account; one transaction. A source already marked is neither charged nor counted.
    // Throws db::DbError, AccountError.
    PenaltyResult confirm(int socio, const QList<PenaltyRow> &rows);

private:
    QSqlDatabase db_;
    QString user_;
    QDate working_;
};

} // namespace rz::members::accounts
