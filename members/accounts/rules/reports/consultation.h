#pragma once
// Reading a member's current account for the consultation screens: the window of due dates, the
// member's documents with their days overdue and the running account balance, the payment lines
// of a document and the member's ageing row.
//
// Nothing here writes: the days and the running balance are computed by the reading statement
// for the screen, so that looking at an account never changes the documents it shows.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <array>

#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz {
class Dataset;
}

namespace rz::members::accounts {

// The running balance of a member's account, as every list of it shows it (the consultation, the
// member file's account page, the ageing analysis, the document and accounting statements and
// the member file's statement print): each signed amount is added to the balance shown before it
// and the balance rounded to cents after each addition (10,004 then 20,003 give 10,00 then 30,00).
// A balance brought forward is the first addition.
class RunningBalance {
public:
    Money4 add(Money4 amount);
    Money4 value() const { return balance_; }

private:
    Money4 balance_;
};

// Due dates shown by the consultations and statements: the working date less CC_ANOSINI years to
// the working date plus CC_ANOSFIM years (member parameters; a NULL or missing value counts as 1).
struct AccountWindow {
    QDate first, last;
    bool isValid() const { return first.isValid() && last.isValid(); }
};
AccountWindow accountWindow(const QSqlDatabase &db, const QDate &workingDate);

struct Statement {
    QString sql;
    db::Params params;
};

// The member's documents in order of due date, each with DIAS (working date minus due date, in
// whole days, negative while not yet due) and SALDOCC, the running balance that
// `fillRunningBalance` works out once the rows are read. Only the open ones unless `history`; due
// dates inside the window when it is valid. Result columns: SOCIONRO, TIPDOC, DOCNRO, OBSERV,
// DATEMI, DATVENC, DIAS, VALDOC, VALAPAGAR, SVALAPAGAR, SALDOCC, DEBCRE, TOTPAG.
Statement documentsStatement(const QSqlDatabase &db, int socio, bool history, const QDate &workingDate,
                             const AccountWindow &window = {});
// Reads every row of a dataset opened on `documentsStatement` and sets each SALDOCC to the
// running balance (`RunningBalance`) of the rows up to it.
void fillRunningBalance(Dataset &documents);

// Payment lines of one document with the settlement type's description (CNTDESCRI), by receipt;
// parameters :WSOCIONRO, :WTIPDOC, :WDOCNRO. Lines whose settlement type is unknown are left out.
QString consultationPaymentsSql();

bool memberExists(const QSqlDatabase &db, int socio);

} // namespace rz::members::accounts
